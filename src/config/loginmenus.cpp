/*
 * Makes the frame menus follow the login state; the captions set here are what mnuLogin_Click
 * compares against to choose between login and logout, so both must change together.
 */
#include "config/loginmenus.h"

#include "core/Context.h"
#include "core/FrameMenus.h"

#include <QAction>
#include <QMenu>

namespace vmc {

void ShowLoginMenus(Context& ctx, bool loggedIn) {
    FrameMenus* m = ctx.menus;
    if (!m) return;
    if (m->mnuConfigure) m->mnuConfigure->setVisible(loggedIn);
    if (m->mnuCalibrate) m->mnuCalibrate->menuAction()->setVisible(loggedIn);
    if (m->mnuLogin) m->mnuLogin->setText(loggedIn ? QStringLiteral("&Logout") : QStringLiteral("&Login"));
}

}  // namespace vmc
