// The password of the configuration dialog: loading it with the login settings, and the
// "Password" tab that changes it.
#include "config/frmConfigure.h"

#include "core/Context.h"
#include "core/text.h"
#include "platform/Platform.h"

#include <QLineEdit>
#include <QPushButton>

namespace vmc {

namespace {

// These codes must equal the ones eventFilter passes to the handlers below, or the handlers ignore
// the key.
constexpr int16_t kEnter = 13;
constexpr int16_t kTab = 9;
const char kChanging[] = "Changing Password.....";

}  // namespace

// Built anew on each call, so it reflects the path and settings of that moment; a copy kept from
// before loadPassword would lack both.
PasswordFile frmConfigure::passwordFile() const {
    return {ctx_.platform, mstrPasswordFile, settings_.C_strInitialPassword, hashIterations};
}

// The order matters: passwordFile() takes the initial record from settings_ and the path from
// mstrPasswordFile, so both must be set before the record is loaded. Without a platform all three
// members stay as they were.
void frmConfigure::loadPassword() {
    if (!ctx_.platform) return;
    settings_ = ReadLoginSettings(*ctx_.platform);
    mstrPasswordFile = ctx_.platform->programFile(PasswordFileName());
    mstrPasswordHash = LoadPasswordRecord(passwordFile());
}

// True only once the new record is both on disk and in force. Blanks are trimmed just for the
// emptiness tests; the comparison and the hash use the text as typed, so a leading blank is part
// of the password.
bool frmConfigure::ChangePassword() {
    const QString title = QLatin1String(kChanging);
    if (TrimBlanks(txtNewPwrd->text()).isEmpty()) {
        box(QStringLiteral("Please enter new password!"), MsgButtons::OK, MsgIcon::Exclamation, title);
        txtNewPwrd->setFocus();
        return false;
    }
    if (TrimBlanks(txtConfirmPwrd->text()).isEmpty()) {
        box(QStringLiteral("Please enter confirm new password!"), MsgButtons::OK, MsgIcon::Exclamation, title);
        txtNewPwrd->setFocus();
        return false;
    }
    // A mismatch starts the entry over: the confirm box stays disabled until Enter or Tab in the
    // new-password box enables it again.
    if (txtNewPwrd->text() != txtConfirmPwrd->text()) {
        box(QStringLiteral("Both Password not matched.Try again"), MsgButtons::OK, MsgIcon::None,
            QStringLiteral("Password"));
        txtNewPwrd->clear();
        txtConfirmPwrd->clear();
        txtNewPwrd->setFocus();
        txtConfirmPwrd->setEnabled(false);
        return false;
    }
    if (box(QStringLiteral("Change to new Password?"), MsgButtons::YesNo, MsgIcon::Question,
            QStringLiteral("Change Password")) != MsgResult::Yes)
        return false;
    // The file is written before the member changes, so a failed write leaves file and memory
    // agreeing on the old password.
    const QString record = HashPassword(txtNewPwrd->text(), hashIterations);
    if (!WritePasswordFile(passwordFile(), record, true)) return false;  // the old one stays in force
    mstrPasswordHash = record;
    box(QStringLiteral("Password changed."), MsgButtons::OK, MsgIcon::None, QStringLiteral("Password"));
    txtConfirmPwrd->setEnabled(false);
    txtNewPwrd->clear();
    txtConfirmPwrd->clear();
    return true;
}

// Setting the code to zero marks the key as handled. Enter on an empty box also counts as handled,
// but disables the confirm box and keeps the focus here.
void frmConfigure::txtNewPwrd_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    if (!txtNewPwrd->text().isEmpty()) {
        txtConfirmPwrd->setEnabled(true);
        txtConfirmPwrd->setFocus();
        return;
    }
    box(QStringLiteral("Key in a Password"), MsgButtons::OK, MsgIcon::None, QStringLiteral("Password"));
    txtConfirmPwrd->setEnabled(false);
    txtNewPwrd->setFocus();
}

// With an empty box the code stays 9, which makes eventFilter let the Tab through as an ordinary
// focus move.
void frmConfigure::txtNewPwrd_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) {
    if (KeyCode != kTab || txtNewPwrd->text().isEmpty()) return;
    KeyCode = 0;
    txtConfirmPwrd->setEnabled(true);
    txtConfirmPwrd->setFocus();
}

// Enter in the confirm box acts as a click on the dialog's OK button.
void frmConfigure::txtConfirmPwrd_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    cmdConfigOK_Click();
}

// Moves to the OK button without pressing it; an empty box leaves the Tab to its usual course.
void frmConfigure::txtConfirmPwrd_KeyDown(int16_t& KeyCode, int16_t /*Shift*/) {
    if (KeyCode != kTab || txtConfirmPwrd->text().isEmpty()) return;
    KeyCode = 0;
    cmdConfigOK->setFocus();
}

}  // namespace vmc
