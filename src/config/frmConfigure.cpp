#include "config/frmConfigure.h"

#include "core/Context.h"
#include "core/MainState.h"

namespace vmc {

frmConfigure::frmConfigure(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("frmConfigure"));
    setWindowTitle(QStringLiteral("Configuration"));
}

void frmConfigure::Form_Load() { hide(); }

void frmConfigure::ShowConfig() {
    show();
    raise();
}

void frmConfigure::ShowDeviceInfo() {
    show();
    raise();
}

void frmConfigure::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    // Closing the dialog lets the poll ticks run again and returns to the main window.
    ctx_.st->F_blnTempDisregardTimer = false;
    if (ctx_.showMainInFront) ctx_.showMainInFront();
}

}  // namespace vmc
