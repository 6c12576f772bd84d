/*
 * Sorts a typed login entry into one kind of match and turns that match into access rights, state
 * flags and menu changes. MatchLoginEntry only compares and changes nothing, so its result must be
 * handed to ApplyLogin to take effect. The login menu item either opens the panel or logs out,
 * depending on its own caption. Logging out takes back the access level and ends debug mode, which
 * the Test match starts.
 */
#include "config/login.h"

#include "comm/frmDebug.h"
#include "config/loginmenus.h"
#include "config/loginsettings.h"
#include "config/passwordhash.h"
#include "core/Context.h"
#include "core/FrameMenus.h"
#include "core/MainState.h"
#include "core/confirm.h"
#include "core/text.h"
#include "panels/UnitScreenPanel.h"

#include <QAction>
#include <QPushButton>

namespace vmc {

namespace {

constexpr int16_t kConfirmLogout = 16;

// The hook is optional; without one the access level simply does not change.
void ScreenAccessOf(Context& ctx, bool maintenance, bool user) {
    if (ctx.ScreenAccess) ctx.ScreenAccess(maintenance, user);
}

void ShowDebugMenu(Context& ctx, bool shown) {
    if (ctx.menus && ctx.menus->mnuDebug) ctx.menus->mnuDebug->setVisible(shown);
}

}  // namespace

// The password is tried before the words, so it wins if both would match. It is case-sensitive,
// the words are not: "abc" is checked as "abc" against the password and as "ABC" against each
// word, whose record must therefore come from upper-case text.
LoginMatch MatchLoginEntry(const QString& entry, const QString& passwordRecord, const LoginSettings& words) {
    if (TrimBlanks(entry).isEmpty()) return LoginMatch::Blank;
    if (VerifyPassword(entry, passwordRecord)) return LoginMatch::Password;
    const QString upper = entry.toUpper();
    // The array order is the order of trial. A word that is not set needs no test of its own,
    // because VerifyPassword refuses a record that does not parse.
    const std::pair<const QString*, LoginMatch> order[] = {
        {&words.C_strLoginWord_NMS, LoginMatch::NMS},
        {&words.C_strLoginWord_Maintenance, LoginMatch::Maintenance},
        {&words.C_strLoginWord_Test, LoginMatch::Test},
        {&words.C_strLoginWord_Demo, LoginMatch::Demo},
    };
    for (const auto& [record, match] : order)
        if (VerifyPassword(upper, *record)) return match;
    return LoginMatch::Wrong;
}

// Needs ctx.st. Each case touches only its own flags, so debug mode begun by Test survives a later
// NMS or Maintenance login and ends with a Password login or a logout.
void ApplyLogin(Context& ctx, LoginMatch match) {
    MainState& st = *ctx.st;
    switch (match) {
    case LoginMatch::Password:
        ScreenAccessOf(ctx, false, true);
        st.gDebugMode = false;
        ShowDebugMenu(ctx, false);
        break;
    case LoginMatch::NMS:
        st.C_blnEnableNMS = true;
        ScreenAccessOf(ctx, false, true);
        break;
    case LoginMatch::Maintenance: ScreenAccessOf(ctx, true, true); break;
    case LoginMatch::Test:
        ScreenAccessOf(ctx, false, true);
        st.gDebugMode = true;
        ShowDebugMenu(ctx, true);
        ShowDebugScreen(ctx);
        break;
    case LoginMatch::Demo:
        // Demonstration mode leaves the access level and the menus as they are.
        st.tstByPassCommPort = true;
        st.tstDemoLogin = true;
        st.mnPollIndex = 0;
        break;
    case LoginMatch::Blank:
    case LoginMatch::Wrong: break;
    }
}

void mnuLogin_Click(Context& ctx) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    // The caption serves as the login state, so it must match the texts ShowLoginMenus sets.
    // Without the menu item it is empty and neither branch runs.
    const QString caption = ctx.menus && ctx.menus->mnuLogin ? ctx.menus->mnuLogin->text() : QString();
    if (caption == QLatin1String("&Login")) {
        st.C_blnPresent_ProcName = QStringLiteral("mnuLogin_Click");
        // Polls pause while the panel is open, unless the unit's edits are already offered.
        if (!ctx.unit || !ctx.unit->cmdTxFreq || ctx.unit->cmdTxFreq->isHidden()) st.F_blnTempDisregardTimer = true;
        if (ctx.ShowLogin) ctx.ShowLogin();
    } else if (caption == QLatin1String("&Logout")) {
        mnuLogout_click(ctx);
    }
    // The panel is not modal: this runs at once, with the level from before the login.
    ShowLoginMenus(ctx, st.F_blnUsrLoginOK);
}

void mnuLogout_click(Context& ctx) {
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("mnuLogout_Click");
    // A declined confirmation keeps the access level and the dial-up right; the debug steps below
    // run regardless of the answer.
    st.mnLastConfirmAnswer = Confirm_link(ctx, kConfirmLogout);
    if (st.mnLastConfirmAnswer) {
        // The dial-up right belongs to the login that gave it, not to every later one.
        st.C_blnEnableNMS = false;
        ScreenAccessOf(ctx, false, false);
    }
    if (st.gDebugMode) UnloadDebugScreen(ctx);
    st.gDebugMode = false;
    ShowDebugMenu(ctx, false);
}

}  // namespace vmc
