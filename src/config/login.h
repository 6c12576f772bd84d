#pragma once
// Login and logout: what the typed entry grants, and the frame window's "&Login" / "&Logout"
// item. The access level itself is laid out by the screen layout, reached through the context.

#include <QString>

namespace vmc {

struct Context;
struct LoginSettings;

// What an entry on the login panel matches, in the order it is tried.
enum class LoginMatch {
    Blank,        // nothing but blanks
    Password,     // the installation password, as typed
    NMS,          // the login words, upper-cased entry
    Maintenance,
    Test,
    Demo,
    Wrong,
};

// The first rule the entry meets. Each comparison is one hash check of the record it is tried
// against; a setting not set matches nothing.
LoginMatch MatchLoginEntry(const QString& entry, const QString& passwordRecord, const LoginSettings& words);

// The access level, flags and menus an accepted entry brings (nothing for Blank and Wrong);
// the caller closes the dialog.
void ApplyLogin(Context& ctx, LoginMatch match);

// The frame window's login item: opens the login panel while it reads "&Login", logs out while
// it reads "&Logout"; then the login menus follow the level in force.
void mnuLogin_Click(Context& ctx);

// Asks "Confirm LOGOUT." (when confirmations are on) and on OK drops the access level and the
// dial-up right; debug mode ends either way.
void mnuLogout_click(Context& ctx);

}  // namespace vmc
