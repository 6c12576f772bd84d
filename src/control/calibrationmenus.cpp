/*
 * Copies the shown or hidden state of two calibration buttons onto their frame menu items, then
 * derives the submenu's visibility from those items.
 */
#include "control/calibrationmenus.h"

#include "core/Context.h"
#include "core/FrameMenus.h"
#include "panels/UnitScreenPanel.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace vmc {

void EnableCalibrationMenus(Context& ctx) {
    FrameMenus* m = ctx.menus;
    const UnitScreenPanel* u = ctx.unit;
    if (!m || !u || !m->mnuIFCal || !m->mnuRFCal) return;
    // isHidden() is the button's own flag, so a panel not on screen does not make it true.
    m->mnuIFCal->setEnabled(!u->cmdCalIFInLookUpTable->isHidden());
    m->mnuRFCal->setEnabled(!u->cmdCalRFOutLookUpTable->isHidden());
    if (m->mnuCalibrate) m->mnuCalibrate->menuAction()->setVisible(m->mnuIFCal->isEnabled() || m->mnuRFCal->isEnabled());
}

}  // namespace vmc
