#pragma once
// The three access levels of the unit screen: no login (values only), a user login (edit
// buttons and combos, set-point commands, the NMS button) and a maintenance login (a user login
// plus the individual synthesizer pictures, the detail buttons, the poll list and the RTS
// options of the configuration dialog). Showing and hiding is all this does; the handlers
// behind the controls check the level themselves (core/access.h).

namespace vmc {

struct Context;

// Records the level and lays the screen out for it, then the login and calibration menus.
void ScreenAccess(Context& ctx, bool MaintenanceLogin, bool UsrLogin);

// The per-family rules of every family but the "VEK1585" converters; only ScreenAccess calls it.
void LayoutMainScreen(Context& ctx, bool MaintenanceLogin, bool UsrLogin);

}  // namespace vmc
