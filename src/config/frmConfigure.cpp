#include "config/frmConfigure.h"

namespace vmc {

frmConfigure::frmConfigure(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("frmConfigure"));
    setWindowTitle(QStringLiteral("Configuration"));
}

void frmConfigure::Form_Load() {
    (void)ctx_;
    hide();
}

}  // namespace vmc
