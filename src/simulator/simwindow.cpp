/*
 * Gives a simulator window its fixed size, its place in the frame window and its shared controls.
 * Derived windows supply the model through device() and modelId(), which may be null until one
 * exists. An ID typed by the operator is taken over when its box loses the focus, which Enter
 * brings about by moving the focus on. Closing only hides the window, so its controls keep their
 * state.
 */
#include "simulator/simwindow.h"

#include "core/Context.h"
#include "core/text.h"
#include "core/twips.h"
#include "core/utility.h"
#include "sspa/clsAuxDevice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

namespace vmc {

namespace {

// Caption bar and borders around the inner part of a fixed dialog border, in twips.
constexpr int kBorderWidth = 120;
constexpr int kBorderHeight = 495;

}  // namespace

SimulatorWindow::SimulatorWindow(Context& ctx, const char* name, const QString& caption, int outerWidth,
                                 int outerHeight)
    : ctx_(ctx), outerWidth_(outerWidth), outerHeight_(outerHeight) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    QFont small = font();  // the design's 8-point face; the window is laid out for it
    small.setPointSize(8);
    setFont(small);
    setFixedSize(TwipsToPixels(outerWidth - kBorderWidth), TwipsToPixels(outerHeight - kBorderHeight));
}

void SimulatorWindow::loadWindow() {
    if (ctx_.mainForm) setWindowIcon(ctx_.mainForm->windowIcon());
    // Wrapped once only: a second load finds `sub_` set, and a window that has a parent or no
    // frame area stays as it is.
    if (!sub_ && !parentWidget() && ctx_.mdiArea) {
        sub_ = ctx_.mdiArea->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        // The area's sub-window would otherwise be deleted on closing, together with this widget
        // inside it, and `sub_` would dangle.
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->setFixedSize(TwipsToPixels(outerWidth_), TwipsToPixels(outerHeight_));
    }
    CenterForm(this);
    OnScreen = true;
}

QWidget* SimulatorWindow::outer() { return sub_ ? static_cast<QWidget*>(sub_) : this; }

void SimulatorWindow::makeIdBox(const TwipRect& r) {
    txtID = Make<QLineEdit>(this, "txtID", r);
    txtID->setToolTip(QStringLiteral("3 chars(000-999)"));
    txtID->installEventFilter(this);
    connect(txtID, &QLineEdit::returnPressed, this, [this] { txtID_KeyPress(13); });
}

void SimulatorWindow::makeCloseButton(const TwipRect& r) {
    cmdClose = Make<QPushButton>(this, "cmdClose", QStringLiteral("Close"), r);
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
}

bool SimulatorWindow::eventFilter(QObject* watched, QEvent* event) {
    // Another window taking the focus is no leaving of the box.
    if (watched == txtID && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) txtID_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

// Works without a device too; the box shows the number passed in, not one read back from the
// device.
void SimulatorWindow::SetID(int16_t id) {
    if (clsAuxDevice* dev = device()) dev->SetID(id);
    txtID->setText(QString::number(id));
}

void SimulatorWindow::cmdClose_Click() {
    // Both are needed inside the frame window, where outer() is the sub-window and would stay
    // behind as an empty frame. Standing alone, outer() is this widget and the second call does
    // nothing.
    outer()->hide();
    hide();
    OnScreen = false;
}

void SimulatorWindow::txtID_KeyPress(int KeyAscii) {
    if (KeyAscii == 13) focusNextChild();
}

void SimulatorWindow::txtID_LostFocus() {
    clsAuxDevice* dev = device();
    QString* id = modelId();
    if (!dev || !id) return;
    const auto number = CDbl(txtID->text());
    // Text that is no number and a number too large for 16 bits both end up empty here, so both
    // restore the device's current ID.
    const auto value = number ? CInt(*number) : std::nullopt;
    if (!value) {
        txtID->setText(QString::number(dev->NumID()));
        return;
    }
    *id = QString::number(*value);
    dev->SetID(*value);
}

QLabel* SimulatorWindow::MakeLabel(QWidget* parent, const char* name, const char* caption, const TwipRect& r,
                                   bool right) {
    auto* l = Make<QLabel>(parent, name, QString::fromLatin1(caption), r);
    if (right) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QComboBox* SimulatorWindow::MakeSignList(QWidget* parent, const char* name, const TwipRect& r, bool typed) {
    auto* c = Make<QComboBox>(parent, name, r);
    c->addItems({QStringLiteral(">"), QStringLiteral("="), QStringLiteral("<")});
    // When typed, the text can be something other than the three signs; SignToByte then sends 1,
    // as for ">".
    c->setEditable(typed);
    return c;
}

void SimulatorWindow::SetCheck(QCheckBox* box, bool on) { box->setChecked(on); }

// GetCheck wants a full tick and ClearBit no tick at all, so they are not opposites for a partly
// checked box: it gives false here and 0 there.
bool SimulatorWindow::GetCheck(const QCheckBox* box) { return box->checkState() == Qt::Checked; }

int SimulatorWindow::ClearBit(const QCheckBox* box) { return box->checkState() == Qt::Unchecked ? 1 : 0; }

int SimulatorWindow::OnBit(const QAbstractButton* button) { return button->isChecked() ? 1 : 0; }

}  // namespace vmc
