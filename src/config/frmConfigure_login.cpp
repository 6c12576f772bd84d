// The login panel of the configuration dialog, and the keys of its secret boxes.
#include "config/frmConfigure.h"

#include "config/login.h"
#include "platform/Platform.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace vmc {

namespace {

constexpr int16_t kEnter = 13;
constexpr int16_t kTab = 9;

}  // namespace

void frmConfigure::ShowLogin() {
    ShowPanel(0);
    txtPassword->clear();
    txtPassword->setFocus();
}

void frmConfigure::cmdOKPwd_Click() {
    const QString entry = txtPassword->text();
    // The entry is never kept in the box, whatever it matched.
    txtPassword->clear();
    const LoginMatch match = MatchLoginEntry(entry, mstrPasswordHash, settings_);
    switch (match) {
    case LoginMatch::Blank:
        box(QStringLiteral("Please enter password"), MsgButtons::OK, MsgIcon::Exclamation, QStringLiteral("Login"));
        txtPassword->setFocus();
        return;
    case LoginMatch::Wrong:
        box(QStringLiteral("Incorrect password.\r\nTry Again"), MsgButtons::OK, MsgIcon::None, QStringLiteral("Login"));
        txtPassword->setFocus();
        return;
    default:
        ApplyLogin(ctx_, match);
        CloseDialog();
    }
}

void frmConfigure::txtPassword_KeyPress(int16_t& KeyAscii) {
    if (KeyAscii != kEnter) return;
    KeyAscii = 0;
    cmdOKPwd_Click();
}

bool frmConfigure::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, e);
    const auto* k = static_cast<const QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    const bool tab = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
    if (!enter && !tab) return QWidget::eventFilter(watched, e);
    int16_t code = enter ? kEnter : kTab;
    const auto shift = static_cast<int16_t>((k->modifiers() & Qt::ShiftModifier) ? 1 : 0);
    if (watched == txtPassword && enter) {
        txtPassword_KeyPress(code);
    } else if (watched == txtNewPwrd) {
        if (enter)
            txtNewPwrd_KeyPress(code);
        else
            txtNewPwrd_KeyDown(code, shift);
    } else if (watched == txtConfirmPwrd) {
        if (enter)
            txtConfirmPwrd_KeyPress(code);
        else
            txtConfirmPwrd_KeyDown(code, shift);
    } else {
        return QWidget::eventFilter(watched, e);
    }
    // A key the handler took goes no further; a Tab it left moves the focus as usual.
    return code == 0 || enter;
}

}  // namespace vmc
