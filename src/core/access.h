#pragma once
// The one access check. The screen layout shows a user's edit buttons and a maintenance
// login's engineering controls, but hiding a control is no protection: a handler can still be
// reached (a menu item, a keystroke, a combo left open across a logout, a later caller). So
// every handler that sends a set-point or configuration command to a unit, changes a setting
// or calibrates a lookup table calls RequireAccess first and does nothing when it is refused.
// New handlers of that kind use this check too; none tests the login flags itself.

namespace vmc {

struct Context;

enum class AccessLevel {
    User,         // a user login (the maintenance login includes it)
    Maintenance,  // the maintenance login
};

// Whether the refusal is told to the operator: silent where the control behind the handler is
// hidden at that level anyway, told where the entry point stays in sight without a login.
enum class Refusal { Silent, Tell };

// True when the login in force grants `level`. The maintenance level needs the user login as
// well: the converter screen leaves F_blnMaintenanceLoginOK set across a logout.
bool HasAccess(const Context& ctx, AccessLevel level);

// HasAccess, and on a refusal with Refusal::Tell the box "Please Login first.".
bool RequireAccess(Context& ctx, AccessLevel level, Refusal refusal = Refusal::Silent);

// "Please Login and select a new Unit ID." titled "New Unit ID Required": the unit's address is
// unusable. Unattended, a notice and a log line (core/unattended.h).
void TellNewUnitIdRequired(Context& ctx);

}  // namespace vmc
