/*
 * Lets an operator change two alarm thresholds and two alarm masks of one SSPA model, and raises
 * the other requests as plain signals. SetSSPA attaches the model and reads the accepted ranges,
 * Show loads the window, and ShowInfo requests the thresholds and copies the alarm state. A typed
 * value passes ValidateNewValue, is scaled into a hex payload and goes out by signal;
 * mobjSSPA_Update later shows what the model then holds, as long as OnScreen is true. Code sets
 * the check boxes as well as the operator, and mbMaskClickByUser tells the two apart.
 */
#include "sspa/frmSSPAConfig.h"
#include "core/widgets/framechild.h"

#include "core/Context.h"
#include "core/appinfo.h"
#include "core/text.h"
#include "core/utility.h"
#include "core/widgets/Designer.h"
#include "core/widgets/fittext.h"
#include "platform/Platform.h"
#include "sspa/clsSSPA.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>

#include <algorithm>
#include <optional>

namespace vmc {

namespace {

// One threshold row. Its index in kRowDesign is the row number that goes into the set payload, so
// the order of the entries is part of the command.
struct RowDesign {
    const char* key;    // its list in the device description
    const char* label;  // on the window
    const char* descr;  // in the range message
    int scale;          // value x scale is the integer its set command carries
};

constexpr RowDesign kRowDesign[frmSSPAConfig::kRows] = {
    {"MaxTemperature", "Maximum temperature ('C)", "Max temperature('C)", 1},
    {"ShutdownTemp", "Shutdown temperature ('C)", "Shutdown temperature('C)", 1},
    {"ShutdownRecoverTemp", "Shutdown recovery temperature ('C)", "Shutdown reconvery termperature('C)", 1},
    {"MinRFOutPower", "Min RF Out Power (dBm)", "Min RF Out Power level(dBm)", 100},
    {"MaxRFRefPower", "Max RF Reflection Power (dBm)", "Max RF Reflection Power level(dBm)", 100},
    {"ShutdownRFRefPower", "Shutdown RF Reflection Power (dBm)", "Shutdown RF Reflection Power level(dBm)", 100},
    {"MaxRFCurrent", "Maximum RF Current (A)", "Maximum RF Current(A)", 10},
    {"MinRFCurrent", "Minimum RF Current (A)", "Minimum RF Current(A)", 10},
    {"MaxFanCurrent", "Maximum Fan Current (A)", "Max Fan Current(A)", 10},
    {"MinFanCurrent", "Minimum Fan Current (A)", "Min Fan Current(A)", 10},
};

// The set payload carries the scaled value in four hex digits as a word the SSPA reads as
// 0..32767: a row accepts only what that holds.
constexpr int kLargestWord = 32767;

// The current-value format of a row.
QString RowText(int row, float value) {
    const double v = value;
    switch (kRowDesign[row].scale) {
    case 100: return FormatHundredths(v);
    case 10: return FormatTenths(v);
    default: return QString::number(qRound(v));
    }
}

// Has to name the same rows as kShownRows: this test decides which controls stay visible, that
// list which rows get limits and values.
bool Shown(int row) { return row == 3 || row == 4; }

// A typed value: the whole text one number, "." its decimal point. A number too large for
// single precision becomes infinite and so falls outside every range.
std::optional<float> TypedNumber(const QString& text) {
    // When CDbl yields nothing the result stays empty instead of becoming zero, so unreadable text
    // cannot pass as a valid 0.
    const auto v = CDbl(text);
    if (!v) return std::nullopt;
    return static_cast<float>(*v);
}

// Inner size in twips; the frame window's child adds its borders.
constexpr int kWidth = 6240;
constexpr int kHeight = 4500;

}  // namespace

frmSSPAConfig::frmSSPAConfig(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("frmSSPAConfig"));
    QFont small = font();  // the design's 8-point face
    small.setPointSize(8);
    setFont(small);
    setFixedSize(TwipsToPixels(kWidth), TwipsToPixels(kHeight));
    makeControls();
    resetControls();
    FitTexts(this);
}

frmSSPAConfig::~frmSSPAConfig() {
    // The frame window's child holding this window goes with it.
    if (sub_) {
        // The child owns this window as its widget, so deleting it directly would destroy this
        // object a second time; setParent(nullptr) takes the window out first. sub_ reads null
        // when the frame has already destroyed the child.
        QMdiSubWindow* sub = sub_;
        setParent(nullptr);
        delete sub;
    }
}

void frmSSPAConfig::makeControls() {
    fraThresh = Make<QGroupBox>(this, "fraThresh", QStringLiteral("SSPA Threshhold limit settings"),
                                {120, 120, 6000, 2280});
    Make<QLabel>(fraThresh, "lblCurValue", QStringLiteral("Current Value"), {3000, 300, 1200, 255});
    Make<QLabel>(fraThresh, "lblNewValue", QStringLiteral("New Value"), {4200, 300, 1200, 255});
    for (int row = 0; row < kRows; ++row) {
        // The two shown rows one under the other; the others stay hidden under row 3.
        const int y = row == 4 ? 1020 : 600;
        const QByteArray n = QByteArray::number(row);
        lblThresh[row] = Make<QLabel>(fraThresh, ("lblThresh_" + n).constData(),
                                      QString::fromLatin1(kRowDesign[row].label), {120, y + 30, 2820, 255});
        txtCurValue[row] = Make<QLineEdit>(fraThresh, ("txtCurValue_" + n).constData(), {3000, y, 1080, 315});
        txtCurValue[row]->setReadOnly(true);
        txtCurValue[row]->setEnabled(false);
        txtNewValue[row] = Make<QLineEdit>(fraThresh, ("txtNewValue_" + n).constData(), {4200, y, 1080, 315});
        txtNewValue[row]->installEventFilter(this);
        cmdSetThresh[row] =
            Make<QPushButton>(fraThresh, ("cmdSetThresh_" + n).constData(), QStringLiteral("Set"), {5340, y, 540, 315});
        connect(txtNewValue[row], &QLineEdit::returnPressed, this, [this, row] { txtNewValue_KeyPress(row, 13); });
        connect(cmdSetThresh[row], &QPushButton::clicked, this, [this, row] { cmdSetThresh_Click(row); });
        // Hidden rows still get all four controls, so loops over kRows such as resetControls need
        // no null check.
        if (!Shown(row))
            for (QWidget* w : {static_cast<QWidget*>(lblThresh[row]), static_cast<QWidget*>(txtCurValue[row]),
                               static_cast<QWidget*>(txtNewValue[row]), static_cast<QWidget*>(cmdSetThresh[row])})
                w->hide();
    }
    cmdSetDefaultThresh = Make<QPushButton>(fraThresh, "cmdSetDefaultThresh",
                                            QStringLiteral("Set to default thresh limit"), {3000, 1560, 2880, 375});
    connect(cmdSetDefaultThresh, &QPushButton::clicked, this, [this] { cmdSetDefaultThresh_Click(); });

    fraMaskAlarm = Make<QGroupBox>(this, "fraMaskAlarm", QStringLiteral("Mask Alarm"), {120, 2520, 2880, 1080});
    const char* masks[] = {"RF Out Power Alarm", "Fan Alarm"};
    for (int i = 0; i < 2; ++i) {
        const QByteArray name = "chkMaskAlarm_" + QByteArray::number(i);
        chkMaskAlarm[i] = Make<QCheckBox>(fraMaskAlarm, name.constData(), QString::fromLatin1(masks[i]),
                                          {180, 300 + 360 * i, 2580, 255});
        // The mouse press reaches eventFilter before the box toggles, so mbMaskClickByUser is
        // already true when toggled calls chkMaskAlarm_Click.
        chkMaskAlarm[i]->installEventFilter(this);
        connect(chkMaskAlarm[i], &QCheckBox::toggled, this, [this, i] { chkMaskAlarm_Click(i); });
    }

    cmdLampTest = Make<QPushButton>(this, "cmdLampTest", QStringLiteral("Lamp Test"), {3360, 2640, 2520, 375});
    cmdClearAlarmHist =
        Make<QPushButton>(this, "cmdClearAlarmHist", QStringLiteral("Clear Alarm History"), {3360, 3120, 2520, 375});
    cmdCancel = Make<QPushButton>(this, "cmdCancel", QStringLiteral("Close"), {2400, 3840, 1440, 420});
    connect(cmdLampTest, &QPushButton::clicked, this, [this] { cmdLampTest_Click(); });
    connect(cmdClearAlarmHist, &QPushButton::clicked, this, [this] { cmdClearAlarmHist_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

// The controls as the design has them; a closed window opens again like this.
void frmSSPAConfig::resetControls() {
    setWindowTitle(Caption());
    for (int row = 0; row < kRows; ++row) {
        txtCurValue[row]->clear();
        txtNewValue[row]->clear();
    }
    const bool flag = mbMaskClickByUser;
    mbMaskClickByUser = false;  // a reset is no operator's click
    for (QCheckBox* box : chkMaskAlarm) box->setChecked(false);
    mbMaskClickByUser = flag;
    cmdClearAlarmHist->setEnabled(true);
}

QWidget* frmSSPAConfig::outer() { return sub_ ? static_cast<QWidget*>(sub_.data()) : this; }

void frmSSPAConfig::Form_Load() {
    resetControls();
    if (ctx_.mainForm) setWindowIcon(ctx_.mainForm->windowIcon());
    // The child is made once, and only for a window without a parent when the context has an MDI
    // area; later loads reuse it.
    if (!sub_ && !parentWidget() && ctx_.mdiArea) {
        sub_ = ctx_.mdiArea->addSubWindow(this, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        // addSubWindow gives the child it creates WA_DeleteOnClose, which would destroy it and
        // this window at the first close. Clearing it lets both be shown again.
        sub_->setAttribute(Qt::WA_DeleteOnClose, false);
        sub_->adjustSize();
        sub_->setFixedSize(sub_->sizeHint());
    }
    if (sub_) sub_->setWindowIcon(windowIcon());
    CenterForm(this);
    OnScreen = true;
}

// A window already open is not loaded again, because that would clear what the operator has typed.
void frmSSPAConfig::Show() {
    if (!OnScreen) Form_Load();
    ShowInFront(this);
}

// The model stays attached and the limits stay loaded; with OnScreen false, updates no longer
// write into the cleared boxes.
void frmSSPAConfig::Form_Unload() {
    OnScreen = false;
    resetControls();
}

void frmSSPAConfig::cmdCancel_Click() {
    if (sub_)
        sub_->close();  // closes this window first (closeEvent)
    else
        close();
}

void frmSSPAConfig::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

bool frmSSPAConfig::eventFilter(QObject* watched, QEvent* e) {
    for (int i = 0; i < 2; ++i)
        if (watched == chkMaskAlarm[i] && e->type() == QEvent::MouseButtonPress) chkMaskAlarm_MouseDown(i);
    for (int row = 0; row < kRows; ++row) {
        if (watched != txtNewValue[row]) continue;
        if (e->type() == QEvent::FocusIn) {
            txtNewValue[row]->selectAll();
        } else if (e->type() == QEvent::KeyPress) {
            // Returning true swallows the key. Only the first character is tested: 'A' is 65 and
            // lies above '9' at 57, so it is dropped, while '-' at 45 and keys without text go
            // through. A '/' passes too and pasted text is not looked at, so ValidateNewValue
            // still has to parse the whole box.
            const auto* k = static_cast<QKeyEvent*>(e);
            // Only digits, signs, the point, the comma and blanks are typed; editing keys pass.
            if (!k->text().isEmpty() && k->text().at(0).unicode() > '9') return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Connects only when the model changes, so attaching the same one again reloads its limits without
// making updates arrive twice. Null detaches the old model and keeps the limits. The window does
// not own the model, which must outlive the attachment.
void frmSSPAConfig::SetSSPA(clsSSPA* obj) {
    if (mobjSSPA != obj) {
        if (mobjSSPA) disconnect(mobjSSPA, &clsSSPA::Update, this, nullptr);
        mobjSSPA = obj;
        if (obj) connect(obj, &clsSSPA::Update, this, &frmSSPAConfig::mobjSSPA_Update, Qt::DirectConnection);
    }
    if (obj) loadLimits();
}

// Needs an attached model. Limits start at 0 and 0, so a row not loaded yet accepts nothing but 0.
// An error ends the loop: a bad list for row 3 also leaves row 4 with its earlier limits.
void frmSSPAConfig::loadLimits() {
    const clsAuxParameters* params = mobjSSPA->dev.Parameters();
    if (!params) {
        ctx_.platform->msgBox(QStringLiteral("SSPA config file missing threshold range settings"), MsgButtons::OK,
                              MsgIcon::None, AppTitle());
        return;
    }
    for (int row : kShownRows) {
        const QString key = QLatin1String(kRowDesign[row].key);
        QString why;
        const QStringList* items = params->Item(key);
        if (!params->Contains(key))
            why = key + QStringLiteral(" is not in the description");
        else if (!items)
            continue;  // an empty list leaves the row as it was
        else if (items->size() < 2)
            why = key + QStringLiteral(" has fewer than two items");
        if (!why.isEmpty()) {
            ctx_.platform->msgBox(QStringLiteral("Error(processing threshold limits): ") + why, MsgButtons::OK,
                                  MsgIcon::None, AppTitle());
            return;
        }
        // The largest value whose scaled form still fits the word. Both shown rows have scale 100,
        // so top is 32767 / 100 = 327.67; a listed limit of 400 is cut to that, and a negative one
        // becomes 0.
        const float top = static_cast<float>(kLargestWord) / static_cast<float>(kRowDesign[row].scale);
        mstrThreshDescr[row] = QLatin1String(kRowDesign[row].descr);
        mnThreshLimit[row][0] = std::clamp(static_cast<float>(Val(items->at(0))), 0.0f, top);
        mnThreshLimit[row][1] = std::clamp(static_cast<float>(Val(items->at(1))), 0.0f, top);
    }
}

// The thresholds are only requested here; the current-value boxes change when the GETTHRESH update
// arrives. The alarm part comes from what the model already holds.
void frmSSPAConfig::ShowInfo() {
    emit GetThreshValues();
    showAlarmState();
}

void frmSSPAConfig::showAlarmState() {
    if (!mobjSSPA) return;
    cmdClearAlarmHist->setEnabled(mobjSSPA->HasAlarm);
    // Must come before the setChecked calls: a box that changes fires toggled at once, and with
    // the flag still up the state just read would be sent back as a command. A ticked box means
    // masked, the opposite of the model's enable flag.
    mbMaskClickByUser = false;
    chkMaskAlarm[0]->setChecked(!mobjSSPA->RFOutAlarmEnable);
    chkMaskAlarm[1]->setChecked(!mobjSSPA->FanAlarmEnable);
}

void frmSSPAConfig::readThresholds() {
    if (!mobjSSPA) return;
    mnThreshValue[3] = mobjSSPA->minRFOutPowerValue;
    mnThreshValue[4] = mobjSSPA->maxRFReflectPowerValue;
}

void frmSSPAConfig::ShowThresh() {
    readThresholds();
    for (int row : kShownRows) {
        const QString t = RowText(row, mnThreshValue[row]);
        txtCurValue[row]->setText(t);
        txtNewValue[row]->setText(t);
    }
}

// Leaves the new-value boxes alone, so a reply cannot wipe out an entry in progress; ShowThresh
// overwrites them.
void frmSSPAConfig::mobjSSPA_Update(const QString& cmdName) {
    if (!OnScreen) return;
    if (cmdName == QLatin1String("GETSTATUS")) {
        showAlarmState();
    } else if (cmdName == QLatin1String("GETTHRESH")) {
        readThresholds();
        for (int row : kShownRows) txtCurValue[row]->setText(RowText(row, mnThreshValue[row]));
    }
}

// Enter checks the value and moves the focus on, but sends nothing: row 3 leads to the new value
// of row 4, another row to its own Set button.
void frmSSPAConfig::txtNewValue_KeyPress(int row, int KeyAscii) {
    if (KeyAscii != 13 || !ValidateNewValue(row)) return;
    if (row == 3)
        txtNewValue[4]->setFocus();
    else
        cmdSetThresh[row]->setFocus();
}

// Accepts both ends of the range and leaves its result in mbThreshChanged and, for a changed
// value, in mnThreshValue. Text that is no number fails without a message; a number outside the
// range brings up the message and selects the entry.
bool frmSSPAConfig::ValidateNewValue(int row) {
    if (row < 0 || row >= kRows) return false;
    const auto value = TypedNumber(txtNewValue[row]->text());
    if (!value) return false;
    const float low = mnThreshLimit[row][0];
    const float high = mnThreshLimit[row][1];
    if (low <= *value && *value <= high) {
        // Numbers are compared, not texts, so 45 against a shown 45.00 counts as unchanged. If the
        // current box holds no number yet, the value counts as changed.
        const auto current = TypedNumber(txtCurValue[row]->text());
        mbThreshChanged = !current || *current != *value;
        if (mbThreshChanged) mnThreshValue[row] = *value;
        return true;
    }
    ctx_.platform->msgBox(mstrThreshDescr[row] + QStringLiteral(": value must be between ") + SngText(low) +
                              QStringLiteral(" and ") + SngText(high),
                          MsgButtons::OK, MsgIcon::None, QStringLiteral("Indoor SSPA Configuration"));
    txtNewValue[row]->setFocus();
    txtNewValue[row]->selectAll();
    return false;
}

void frmSSPAConfig::cmdSetThresh_Click(int row) {
    // ValidateNewValue sets mbThreshChanged, so it has to be called before the flag is tested. An
    // unchanged value is not sent.
    if (!mobjSSPA || !ValidateNewValue(row) || !mbThreshChanged) return;
    // For row 3 and 45.5 this gives 4550, which is 11C6 in hex, and the payload becomes 6, 03 and
    // 11C6 joined: 60311C6.
    const auto n = CInt(static_cast<double>(mnThreshValue[row]) * kRowDesign[row].scale);
    if (!n || *n < 0) return;  // the limits keep every accepted value inside a word
    const QString payload = QStringLiteral("6") + QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')) + WordToHex(*n);
    mobjSSPA->SetData = payload;
    emit SetThreshValues(payload);
    // Requested after the set, so the current value shown comes from the model's next update and
    // not from the typed text.
    emit GetThreshValues();
}

void frmSSPAConfig::chkMaskAlarm_MouseDown(int) { mbMaskClickByUser = true; }

// Ignores changes made by code. The payload is 4, the box index in two digits, then 00 for masked
// or 01 for enabled: ticking the second box gives 40100.
void frmSSPAConfig::chkMaskAlarm_Click(int index) {
    if (!mbMaskClickByUser || !mobjSSPA) return;
    const QString payload = QStringLiteral("4") + QStringLiteral("%1").arg(index, 2, 10, QLatin1Char('0')) +
                            (chkMaskAlarm[index]->isChecked() ? QStringLiteral("00") : QStringLiteral("01"));
    mobjSSPA->SetData = payload;
    emit SetAlarmMask(payload);
}

}  // namespace vmc
