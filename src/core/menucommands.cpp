#include "core/menucommands.h"

#include "core/Context.h"
#include "core/MainState.h"

#include <functional>

namespace vmc {

namespace {

void OpenDialog(Context& ctx, const std::function<void()>& show) {
    ctx.st->F_blnTempDisregardTimer = true;
    if (show)
        show();
    else
        ctx.st->F_blnTempDisregardTimer = false;  // no dialog to close and clear it
}

}  // namespace

void mnuConfigure_Click(Context& ctx) { OpenDialog(ctx, ctx.ShowConfig); }
void mnuDevInfo_Click(Context& ctx) { OpenDialog(ctx, ctx.ShowDeviceInfo); }

}  // namespace vmc
