// TEMPORARY stand-in: the RCU status display arrives with the RCU control and replaces this
// file. Until then it keeps the text it was given, so that the way of a reply can be seen.
#include "control/rcustatus.h"

#include "core/Context.h"
#include "core/MainState.h"

namespace vmc {

void ShowRCUStatus(Context& ctx, const QByteArray& reply) {
    ctx.st->mstrRCUStatusShown = reply;
    ++ctx.st->mnRCUStatusShownCount;
}

}  // namespace vmc
