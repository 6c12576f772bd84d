#pragma once

namespace vmc {

struct Context;

// Shows the Configuration item and the Calibration submenu to a logged-in user and captions the
// login item "&Logout" then, "&Login" otherwise.
void ShowLoginMenus(Context& ctx, bool loggedIn);

}  // namespace vmc
