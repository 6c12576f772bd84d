/*
 * Builds the frame, labels and lamps that the SSPA status windows share and fills them with device
 * state. SspaWindowFrame fixes the window's size on construction; load then gives it a place in
 * the MDI area or makes it top-level, and follow keeps the MDI child's visibility in step
 * afterwards. The Make functions parent each control to the widget passed in, which owns it from
 * then on. ShowOrAskIdentity decides through CommandRunOnce whether a value is displayed or
 * requested, and ends in ReportWindowError when the command is not described.
 */
#include "sspa/sspastatusview.h"

#include "core/Context.h"
#include "core/appinfo.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/utility.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "platform/Platform.h"
#include "sspa/clsAuxDevice.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace vmc {

namespace {

// Caption bar and borders around the inner part of a fixed dialog border, in twips.
constexpr int kBorderWidth = 120;
constexpr int kBorderHeight = 495;

void SetWeight(QWidget* w, bool bold) {
    QFont f = w->font();
    f.setBold(bold);  // set on the control itself, so a bold frame caption does not reach it
    w->setFont(f);
}

}  // namespace

SspaWindowFrame::SspaWindowFrame(QWidget* window, int outerWidth, int outerHeight)
    : window_(window), outerWidth_(outerWidth), outerHeight_(outerHeight) {
    QFont small = window->font();  // the design's 8-point face; the windows are laid out for it
    small.setPointSize(8);
    window->setFont(small);
    // The window itself gets only the inner size: an outer width of 6240 twips leaves 6240 - 120 =
    // 6120 for the contents.
    window->setFixedSize(TwipsToPixels(outerWidth - kBorderWidth), TwipsToPixels(outerHeight - kBorderHeight));
}

SspaWindowFrame::~SspaWindowFrame() {
    // sub_ is a QPointer, so it is null here if the MDI area has already destroyed the child.
    // Otherwise the window is detached first, because deleting the child would delete the window
    // along with it.
    if (QMdiSubWindow* sub = sub_) {
        sub->setWidget(nullptr);
        delete sub;
    }
}

void SspaWindowFrame::load(Context* ctx) {
    if (ctx && ctx->mainForm) window_->setWindowIcon(ctx->mainForm->windowIcon());
    // Once wrapped, the window has a parent, so a second load does not wrap it again.
    if (!sub_ && !window_->parentWidget()) {
        if (ctx && ctx->mdiArea) {
            sub_ = ctx->mdiArea->addSubWindow(window_, Qt::SubWindow | Qt::CustomizeWindowHint |
                                                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                           Qt::WindowCloseButtonHint);
            // addSubWindow turns delete-on-close on; with it off, closing only hides the child and
            // the window inside can be shown again.
            sub_->setAttribute(Qt::WA_DeleteOnClose, false);
            sub_->setFixedSize(TwipsToPixels(outerWidth_), TwipsToPixels(outerHeight_));
            sub_->hide();
        } else {
            // Qt hides a widget whose window flags change, so load belongs before the window is
            // shown.
            window_->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
        }
    }
    CenterForm(window_);
}

void SspaWindowFrame::follow(bool visible) {
    // A child already in the wanted state is left alone, so a repeated call does not activate it
    // again. A top-level window has no child and needs nothing here.
    if (!sub_ || sub_->isVisible() == visible) return;
    sub_->setVisible(visible);
    if (visible && sub_->mdiArea()) sub_->mdiArea()->setActiveSubWindow(sub_);
}

QGroupBox* MakeStatusFrame(QWidget* parent, const char* name, const char* caption, const TwipRect& r) {
    auto* g = Make<QGroupBox>(parent, name, QString::fromLatin1(caption), r);
    SetWeight(g, true);
    return g;
}

// Only the four value labels are returned; they start blank, and the frame owns them. The columns
// keep 120 twips apart: the left values end at 1440 + 1860 = 3300 and the right captions start at
// 3420.
IdentityLabels MakeDeviceInfoFrame(QWidget* parent) {
    auto* info = MakeStatusFrame(parent, "fraDevInfo", "Device Information", {120, 60, 6000, 900});
    IdentityLabels l{};
    MakeStatusLabel(info, "lblPartNoCaption", QStringLiteral("Part Number:"), {120, 270, 1260, 225});
    l.partNo = MakeStatusLabel(info, "lblPartNo", {}, {1440, 270, 1860, 225});
    MakeStatusLabel(info, "lblSerialNoCaption", QStringLiteral("Serial Number:"), {120, 570, 1260, 225});
    l.serialNo = MakeStatusLabel(info, "lblSerialNo", {}, {1440, 570, 1860, 225});
    MakeStatusLabel(info, "lblFirmwareCaption", QStringLiteral("Firmware Ver:"), {3420, 270, 1140, 225});
    l.firmwareVer = MakeStatusLabel(info, "lblFirmwareVer", {}, {4620, 270, 1260, 225});
    MakeStatusLabel(info, "lblIDCaption", QStringLiteral("User Set ID:"), {3420, 570, 1140, 225});
    l.id = MakeStatusLabel(info, "lblID", {}, {4620, 570, 1260, 225});
    return l;
}

QLabel* MakeStatusLabel(QWidget* parent, const char* name, const QString& caption, const TwipRect& r, bool bold,
                        Qt::Alignment align) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align);
    SetWeight(l, bold);
    PlaceTwips(l, r);
    l->setText(caption);
    return l;
}

Shape* MakeLamp(QWidget* parent, const char* name, const TwipRect& r) {
    auto* s = new Shape(parent, Shape::Circle);
    s->setObjectName(QString::fromLatin1(name));
    PlaceTwips(s, r);
    s->setFillColor(kGreen);
    return s;
}

void SetLed(Shape* lamp, bool alarm, bool major) {
    if (lamp) lamp->setFillColor(!alarm ? kGreen : major ? kRed : kYellow);
}

void ShowText(QLabel* label, const QString& text, int32_t colour) {
    if (!label) return;
    label->setText(text);
    SetForeColor(label, colour);
}

void ShowOnOffState(QLabel* label, bool isOn, bool offIsAlarm) {
    if (!label) return;
    SetBackColor(label, kBlack);
    if (isOn)
        ShowText(label, QStringLiteral("ON"), kGreen);
    else
        ShowText(label, QStringLiteral("OFF"), offIsAlarm ? kRed : kYellow);
}

// The word tells the state of the mute, not of the output, so ON is the abnormal colour here, the
// reverse of ShowOnOffState.
void ShowMuteState(QLabel* label, bool isMuted, bool onIsAlarm) {
    if (!label) return;
    SetBackColor(label, kBlack);
    if (isMuted)
        ShowText(label, QStringLiteral("ON"), onIsAlarm ? kRed : kYellow);
    else
        ShowText(label, QStringLiteral("OFF"), kGreen);
}

// Characters after the third are dropped: "12345" gives "1 . 23".
QString FirmwareText(const QString& version) { return Left(version, 1) + QStringLiteral(" . ") + Mid(version, 2, 2); }

QString AlarmCountText(int count) {
    if (count <= 0) return {};
    return FormatWhole(count) + (count == 1 ? QStringLiteral(" time") : QStringLiteral(" times"));
}

// Empty and false differ: false means the command exists but is still unanswered. A device without
// a command list counts as lacking the command.
std::optional<bool> CommandRunOnce(const clsAuxDevice& dev, const char* name) {
    const clsAuxCommand* c = dev.CmdList ? dev.CmdList->Item(QLatin1String(name)) : nullptr;
    if (!c) return std::nullopt;
    return c->RunOnce;
}

void ReportWindowError(Context* ctx, const char* where, const QString& why) {
    // A message held back here is dropped, not queued. An unset lineInUse counts as a free line.
    if (!ctx || !ctx->platform || (ctx->lineInUse && ctx->lineInUse())) return;
    ctx->platform->msgBox(QStringLiteral("Error[%1]: ").arg(QLatin1String(where)) + why, MsgButtons::OK,
                          MsgIcon::None, AppTitle());
}

void ShowOrAskIdentity(Context* ctx, const char* where, const std::function<const clsAuxDevice*()>& device,
                       std::initializer_list<IdentityStep> steps) {
    // With the first command answered, the second not and the third undescribed, the first is
    // shown, the second asked for, the third reported, and later steps are skipped. The loop does
    // not return to a value it has asked for.
    for (const IdentityStep& step : steps) {
        const clsAuxDevice* dev = device();
        if (!dev) return;
        const auto answered = CommandRunOnce(*dev, step.command);
        // This tests whether the command exists; its answered state is read below.
        if (!answered) {
            ReportWindowError(ctx, where, QStringLiteral("no command %1 in the device description")
                                              .arg(QLatin1String(step.command)));
            return;
        }
        if (*answered)
            step.show();
        else
            step.ask();
    }
}

}  // namespace vmc
