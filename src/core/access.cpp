/*
 * Decides from the login flags in the state record whether an action is allowed, and tells the
 * operator when asked to. Without a state record access is refused.
 */
#include "core/access.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/appinfo.h"
#include "core/unattended.h"
#include "platform/Platform.h"

namespace vmc {

bool HasAccess(const Context& ctx, AccessLevel level) {
    if (!ctx.st) return false;
    const MainState& st = *ctx.st;
    switch (level) {
    case AccessLevel::User: return st.F_blnUsrLoginOK;
    // Both flags are needed, so a maintenance flag left set after the user login ends grants
    // nothing.
    case AccessLevel::Maintenance: return st.F_blnUsrLoginOK && st.F_blnMaintenanceLoginOK;
    }
    return false;
}

bool RequireAccess(Context& ctx, AccessLevel level, Refusal refusal) {
    if (HasAccess(ctx, level)) return true;
    if (refusal == Refusal::Tell && ctx.platform && ctx.st) {
        // The flag must be set before the box opens and cleared after it closes, since timers can
        // fire meanwhile.
        ctx.st->F_blnTempDisregardTimer = true;  // no poll pass while the box is open
        ctx.platform->msgBox(QStringLiteral("Please Login first."), MsgButtons::OK, MsgIcon::Exclamation, AppTitle());
        ctx.st->F_blnTempDisregardTimer = false;
    }
    return false;
}

void TellNewUnitIdRequired(Context& ctx) {
    TellOperator(ctx, QStringLiteral("Please Login and select a new Unit ID."), MsgIcon::None,
                 QStringLiteral("New Unit ID Required"));
}

}  // namespace vmc
