// The "Communication" tab: port, baud rate and line kind applied by "&OK", and the boxes that
// write their setting the moment they are clicked.

#include "config/frmConfigure.h"

#include "comm/serialline.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace vmc {

void frmConfigure::loadCommTab() {
    const MainState* st = ctx_.st;
    if (!st) return;
    cmbCommPort->setCurrentIndex(FindComboIndex(cmbCommPort, QString::number(st->mnCommPort)));
    cmbBaudRate->setCurrentIndex(FindComboIndex(cmbBaudRate, st->mstrBaudRate));
    opCommMode[1]->setChecked(st->mbDeviceUseRS485);
    opCommMode[0]->setChecked(!st->mbDeviceUseRS485);
}

bool frmConfigure::ApplyCommSettings() {
    if (!ctx_.st || !ctx_.platform) return false;
    MainState& st = *ctx_.st;
    const int16_t oldPort = st.mnCommPort;
    const auto newPort = static_cast<int16_t>(cmbCommPort->currentIndex() + 1);  // 0: none chosen
    const QString oldBaud = st.mstrBaudRate;
    const QString newBaud = cmbBaudRate->currentText();
    const bool oldRs485 = st.mbDeviceUseRS485;
    const bool newRs485 = opCommMode[1]->isChecked();

    const bool portChanged = newBaud != oldBaud || (newPort != oldPort && newPort > 0);
    const bool kindChanged = newRs485 != oldRs485;
    if (!portChanged && !kindChanged) return true;
    if (box(QStringLiteral("Update new communication setting?"), MsgButtons::YesNo, MsgIcon::Question,
            QStringLiteral("Updating Communication")) != MsgResult::Yes)
        return true;

    if (kindChanged) {
        st.mbDeviceUseRS485 = newRs485;
        if (!portChanged) return true;
    }
    SerialPort& port = ctx_.platform->serialPort();
    if (port.isOpen()) port.close();
    st.mstrBaudRate = newBaud;
    st.mnCommPort = newPort;
    if (!OpenComPort(ctx_, newPort)) {
        // The dialog stays open with the old line in force, its kind included.
        st.mnCommPort = oldPort;
        st.mstrBaudRate = oldBaud;
        st.mbDeviceUseRS485 = oldRs485;
        return false;
    }
    box(QStringLiteral("Comm Port set to Port ") + QString::number(newPort) + QStringLiteral("."), MsgButtons::OK,
        MsgIcon::None, QStringLiteral("Communication Setting"));
    return true;
}

void frmConfigure::chkNeedUsrConfirmation_Click() {
    if (!ctx_.st) return;
    bool& setting = ctx_.st->F_blnNeedUserConfirm_B4_ChangeConfig;
    // The box shown with the setting, and put back below, arrives here as well: nothing to write.
    const bool checked = chkNeedUsrConfirmation->isChecked();
    if (checked == setting) return;
    // The dialog stays open across a logout; the confirmations guard the next user's commands.
    if (RequireAccess(ctx_, AccessLevel::User, Refusal::Tell))
        setting = checked;
    else
        chkNeedUsrConfirmation->setChecked(setting);
}

}  // namespace vmc
