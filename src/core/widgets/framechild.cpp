/*
 * Shows a window and brings it forward: one wrapped in an MDI child through its area, another by
 * raising and activating it directly.
 */
#include "core/widgets/framechild.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

namespace vmc {

void ShowInFront(QWidget* window) {
    if (!window) return;
    window->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        sub->show();
        sub->raise();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    } else {
        window->raise();
        window->activateWindow();
    }
}

}  // namespace vmc
