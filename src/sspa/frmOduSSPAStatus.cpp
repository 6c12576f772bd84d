/*
 * Shows the outdoor SSPA's alarms, readings and identity, and refreshes them from the model's
 * Update signal. The constructor creates the controls and puts them into their blank state; the
 * first showing runs Form_Load, which places the window in its frame. SetSSPA then connects a
 * model and decides which lamps and values are visible, and ShowInfo fills them. After that,
 * mobjSSPA_Update redraws only the part that a reply concerns. OnScreen guards this cycle:
 * Form_Load sets it, closing clears it, and updates are ignored while it is false.
 */
#include "sspa/frmOduSSPAStatus.h"

#include "core/colors.h"
#include "core/text.h"
#include "core/widgets/Shape.h"
#include "core/widgets/fittext.h"
#include "core/widgets/forecolor.h"
#include "sspa/clsOduSSPA.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vmc {

namespace {

constexpr int kOuterWidth = 6360;
constexpr int kOuterHeight = 4950;
// The error texts name the indoor window in the outdoor one too, so one report reads alike.
constexpr const char* kShowInfo = "frmSSPAStatus.ShowInfo";

// Lamp and value captions: one module, two modules.
constexpr const char* kLampCaptions[8][2] = {
    {"DC Current", "DC Current 1"}, {"RF Current", "RF Current 1"}, {"Temperature", "Temperature 1"},
    {"", "DC Current 2"},           {"", "RF Current 2"},           {"", "Temperature 2"},
    {"RF Out Power", "RF Out Power"}, {"Fan Current", "Fan Current"},
};
// Row i captions lblValue[i], in the order in which ShowValues fills devValue. The empty
// one-module texts belong to the second module's rows, which SetSSPA hides in that case.
constexpr const char* kValueCaptions[6][2] = {
    {"RF Out Power:", "RF Out Power:"}, {"Fan Current:", "Fan Current:"}, {"Temperature:", "Temperature 1:"},
    {"", "Temperature 2:"},             {"RF Current:", "RF Current 1:"}, {"", "RF Current 2:"},
};

QString Tenths(double v, const char* unit) { return FormatTenths(v) + QLatin1String(unit); }

}  // namespace

// design() touches nearly every control, so makeControls() must have created them. FitTexts comes
// last, when the captions are in place.
frmOduSSPAStatus::frmOduSSPAStatus(QWidget* parent) : QWidget(parent), frame_(this, kOuterWidth, kOuterHeight) {
    setObjectName(QStringLiteral("frmOduSSPAStatus"));
    setWindowTitle(QStringLiteral("Outdoor SSPA Information"));
    makeControls();
    design();
    FitTexts(this);
}

// ctx_ is set only after the delegated constructor has finished, so nothing called during
// construction may rely on it.
frmOduSSPAStatus::frmOduSSPAStatus(Context& ctx, QWidget* parent) : frmOduSSPAStatus(parent) { ctx_ = &ctx; }

void frmOduSSPAStatus::makeControls() {
    const IdentityLabels identity = MakeDeviceInfoFrame(this);
    lblPartNo = identity.partNo;
    lblSerialNo = identity.serialNo;
    lblFirmwareVer = identity.firmwareVer;
    lblID = identity.id;

    auto* major = MakeStatusFrame(this, "fraMajorAlarm", "Major Alarm", {120, 1020, 3840, 1080});
    auto* minor = MakeStatusFrame(this, "fraMinorAlarm", "Minor Alarm", {120, 2160, 3840, 540});
    for (int i = 0; i < 8; ++i) {
        QWidget* f = i < 6 ? major : minor;
        // Lamps 0 to 5 form one column of three for each module, and 6 and 7 share one row in the
        // minor frame. Lamp 4 gets x = 1 * 1860 + 180 = 2040 and y = 270 + 1 * 240 = 510; lamp 7
        // gets x = 2040 and y = 240.
        const int x = (i < 6 ? i / 3 : i - 6) * 1860 + 180;
        const int y = i < 6 ? 270 + (i % 3) * 240 : 240;
        shpAlarm[size_t(i)] =
            MakeLamp(f, QStringLiteral("shpAlarm_%1").arg(i).toLatin1().constData(), {x, y + 30, 165, 165});
        lblAlarm[size_t(i)] =
            MakeStatusLabel(f, QStringLiteral("lblAlarm_%1").arg(i).toLatin1().constData(), {}, {x + 240, y, 1500, 225});
    }

    auto* state = MakeStatusFrame(this, "fraSSPAState", "SSPA State", {4080, 1020, 2040, 1680});
    MakeStatusLabel(state, "lblSSPACaption", QStringLiteral("SSPA"), {180, 330, 480, 225});
    lblSSPAOnOff = MakeStatusLabel(state, "lblSSPAOnOff", {}, {720, 300, 1080, 285}, true, Qt::AlignCenter);
    lblAutoShutdown = MakeStatusLabel(state, "lblAutoShutdown", QStringLiteral("Auto shutdown"), {180, 900, 1680, 255},
                                      false, Qt::AlignCenter);

    auto* values = MakeStatusFrame(this, "fraValues", "SSPA Values", {120, 2760, 6000, 1080});
    for (int i = 0; i < 6; ++i) {
        // Two values to a row, so the two modules' readings stand side by side: value 2 lands at x
        // 120, y 510 and value 3 at x 3060, y 510.
        const int x = (i % 2) * 2940 + 120;
        const int y = 270 + (i / 2) * 240;
        lblValue[size_t(i)] =
            MakeStatusLabel(values, QStringLiteral("lblValue_%1").arg(i).toLatin1().constData(), {}, {x, y, 1500, 225});
        devValue[size_t(i)] = MakeStatusLabel(values, QStringLiteral("devValue_%1").arg(i).toLatin1().constData(), {},
                                              {x + 1560, y, 1260, 225});
    }

    cmdClose = Make<QPushButton>(this, "cmdClose", QStringLiteral("Close"), {2520, 3960, 1200, 375});
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // Below the window's area, and never shown.
    fraThreshold = MakeStatusFrame(this, "fraThreshold", "Threshold Settings", {120, 4700, 6000, 1260});
    // Makes a caption and the value label 1500 to its right, but returns only the value label; the
    // caption can be reached only by its object name, the given name plus "Caption".
    auto thresh = [this](const char* caption, const char* name, int x, int y) {
        MakeStatusLabel(fraThreshold, (QByteArray(name) + "Caption").constData(), QString::fromLatin1(caption),
                        {x, y, 1500, 225});
        return MakeStatusLabel(fraThreshold, name, {}, {x + 1500, y, 1200, 225});
    };
    lblThreshTemp = thresh("Max temperature:", "lblThreshTemp", 120, 270);
    lblThreshRFOut = thresh("Min RF Out Power:", "lblThreshRFOut", 120, 510);
    lblsdtemp = thresh("Shutdown Temp:", "lblsdtemp", 3060, 270);
    lblsdrecoverytemp = thresh("Recovery Temp:", "lblsdrecoverytemp", 3060, 510);
    // The four current limits have no caption label, which is why ShowThresholds writes "Min: " or
    // "Max: " into the text itself.
    lblMinRFCur = MakeStatusLabel(fraThreshold, "lblMinRFCur", {}, {120, 750, 1260, 225});
    lblMaxRFCur = MakeStatusLabel(fraThreshold, "lblMaxRFCur", {}, {1440, 750, 1260, 225});
    lblMinFanCur = MakeStatusLabel(fraThreshold, "lblMinFanCur", {}, {3060, 750, 1260, 225});
    lblMaxFanCur = MakeStatusLabel(fraThreshold, "lblMaxFanCur", {}, {4380, 750, 1260, 225});
    // Qt keeps a child that was hidden explicitly out of sight when its parent is shown, so this
    // one call is enough.
    fraThreshold->hide();
}

// Puts the controls back into their blank state: green lamps, one-module captions and empty
// values. It runs at construction and again on closing, so a window opened later does not start
// with old readings.
void frmOduSSPAStatus::design() {
    for (QLabel* l : {lblPartNo, lblSerialNo, lblFirmwareVer, lblID}) l->clear();
    for (int i = 0; i < 8; ++i) {
        shpAlarm[size_t(i)]->setFillColor(kGreen);
        shpAlarm[size_t(i)]->show();
        lblAlarm[size_t(i)]->setText(QLatin1String(kLampCaptions[i][0]));
        lblAlarm[size_t(i)]->show();
    }
    for (int i = 0; i < 6; ++i) {
        lblValue[size_t(i)]->setText(QLatin1String(kValueCaptions[i][0]));
        lblValue[size_t(i)]->show();
        devValue[size_t(i)]->clear();
        SetForeColor(devValue[size_t(i)], kBlack);
        devValue[size_t(i)]->show();
    }
    lblSSPAOnOff->clear();
    SetBackColor(lblSSPAOnOff, kBlack);
    SetForeColor(lblSSPAOnOff, kGreen);
    lblAutoShutdown->show();
    for (QLabel* l : {lblThreshTemp, lblThreshRFOut, lblsdtemp, lblsdrecoverytemp, lblMinRFCur, lblMaxRFCur,
                      lblMinFanCur, lblMaxFanCur})
        l->clear();
}

void frmOduSSPAStatus::Form_Load() {
    OnScreen = true;  // first: putting the window into the frame shows it
    SetBackColor(lblAutoShutdown, kBlack);
    SetForeColor(lblAutoShutdown, kRed);
    // design() leaves this label visible; it has to stay hidden until the model reports an active
    // shutdown alarm.
    lblAutoShutdown->hide();
    frame_.load(ctx_);
}

// show() and hide() both end in this virtual function, so the window is loaded whichever way it is
// first made visible. Plain hiding leaves OnScreen set, so showing it again does not load it a
// second time; only closing leads to a new load.
void frmOduSSPAStatus::setVisible(bool visible) {
    // Form_Load can come back here when the frame shows the window. OnScreen is true by then,
    // which stops a second load.
    if (visible && !OnScreen) Form_Load();
    QWidget::setVisible(visible);
    frame_.follow(visible);
}

void frmOduSSPAStatus::closeEvent(QCloseEvent* e) {
    // The model stays connected after closing. With OnScreen false, mobjSSPA_Update drops its
    // signals, so the blanked controls stay blank.
    OnScreen = false;
    design();
    e->accept();
}

void frmOduSSPAStatus::cmdClose_Click() { close(); }

// Selects the controls that fit the model's module count and enables, but sets no lamp colours or
// readings; ShowInfo does that and needs this call first.
void frmOduSSPAStatus::SetSSPA(clsOduSSPA* obj) {
    if (!OnScreen) Form_Load();
    // Done even when the same object is passed again, since a second connection would run the slot
    // twice for each Update.
    if (mobjSSPA) disconnect(mobjSSPA, nullptr, this, nullptr);
    mobjSSPA = obj;
    // A null model only detaches the window; the controls keep what they show.
    if (!obj) return;
    // A direct connection runs the slot inside the model's emit, so the window reads the members
    // just as that reply left them.
    connect(obj, &clsOduSSPA::Update, this, &frmOduSSPAStatus::mobjSSPA_Update, Qt::DirectConnection);
    const clsOduSSPA& m = *obj;
    // Any count other than 1 takes the numbered captions, while the second module's controls
    // appear only for a count of exactly 2.
    const int column = m.NumOfModules == 1 ? 0 : 1;
    // Everything is hidden first and then shown selectively, so controls from a previous model
    // with two modules do not remain for one with a single module.
    for (int i = 0; i < 8; ++i) {
        shpAlarm[size_t(i)]->hide();
        lblAlarm[size_t(i)]->hide();
        lblAlarm[size_t(i)]->setText(QLatin1String(kLampCaptions[i][column]));
    }
    for (int i = 0; i < 6; ++i) {
        lblValue[size_t(i)]->hide();
        lblValue[size_t(i)]->setText(QLatin1String(kValueCaptions[i][column]));
        devValue[size_t(i)]->hide();
    }
    auto lamp = [this](int i, bool on) {
        shpAlarm[size_t(i)]->setVisible(on);
        lblAlarm[size_t(i)]->setVisible(on);
    };
    auto value = [this](int i, bool on) {
        lblValue[size_t(i)]->setVisible(on);
        devValue[size_t(i)]->setVisible(on);
    };
    // Visibility follows the enables as they are now. Later status replies change only the colours
    // of the lamps, so a change of enables or module count appears after the next SetSSPA.
    lamp(6, m.RFOutEvent.mbEnable);
    lamp(7, m.FanCurEvent.mbEnable);
    lamp(0, m.DCCurEvent.mbEnable);
    lamp(1, m.RFCurEvent.mbEnable);
    lamp(2, m.TempEvent.mbEnable);
    value(0, true);
    value(2, true);
    value(1, m.FanCurEvent.mbEnable);
    value(4, m.RFCurEvent.mbEnable);
    // Lamps 3 to 5 and values 3 and 5 belong to the second module and stay hidden without it.
    if (m.NumOfModules == 2) {
        lamp(3, m.DCCurEvent.mbEnable);
        lamp(4, m.RFCurEvent.mbEnable);
        lamp(5, m.TempEvent.mbEnable);
        value(3, true);
        value(5, m.RFCurEvent.mbEnable);
    }
    lblAutoShutdown->setVisible(m.TempShutdownEvent.IsAlarm());
}

void frmOduSSPAStatus::ShowInfo() {
    if (!mobjSSPA) return;
    ShowAlarms(*mobjSSPA);
    ShowValues(*mobjSSPA);
    // The old identity texts go first, so those of an earlier model are not left standing until
    // this model's are known.
    for (QLabel* l : {lblPartNo, lblSerialNo, lblFirmwareVer}) l->clear();
    lblID->setText(mobjSSPA->id);
    // The device is fetched through a function that tests OnScreen and the model at each call, so
    // it gives null once the window is closed or the model is gone. Each row ties a command name
    // to the signal that requests it and to the function that shows its result.
    ShowOrAskIdentity(ctx_, kShowInfo, [this] { return OnScreen && mobjSSPA ? &mobjSSPA->dev : nullptr; },
                      {{"GETPARTNO", [this] { emit GetPartNo(); }, [this] { ShowPartNo(); }},
                       {"GETSERIALNO", [this] { emit GetSerialNo(); }, [this] { ShowSerialNo(); }},
                       {"GETVERSION", [this] { emit GetFirmwareVersion(); }, [this] { ShowFirmwareVer(); }}});
}

// Names without a branch, GETADCVALUES among them, change nothing on the screen by themselves.
void frmOduSSPAStatus::mobjSSPA_Update(const QString& cmdName) {
    if (!OnScreen || !mobjSSPA) return;
    if (cmdName == QLatin1String("GETSTATUS"))
        ShowAlarms(*mobjSSPA);
    else if (cmdName == QLatin1String("GETRFPOWER"))
        ShowValues(*mobjSSPA);
    else if (cmdName == QLatin1String("GETTHRESH"))
        ShowThresholds(*mobjSSPA);
    else if (cmdName == QLatin1String("GETPARTNO"))
        ShowPartNo();
    else if (cmdName == QLatin1String("GETSERIALNO"))
        ShowSerialNo();
    else if (cmdName == QLatin1String("GETVERSION"))
        ShowFirmwareVer();
}

void frmOduSSPAStatus::ShowAlarms(const clsOduSSPA& m) {
    // A module's alarm lights only while the SSPA also reports its major alarm.
    const clsOduSSPAModule* modules[] = {&m.RFModule1, &m.RFModule2};
    // Three lamps for each module: k = 1 drives lamps 3, 4 and 5 for DC current, RF current and
    // temperature, in the order of the captions. With one module they are set as well but remain
    // hidden.
    for (int k = 0; k < 2; ++k) {
        const clsOduSSPAModule& mod = *modules[k];
        SetLed(shpAlarm[size_t(3 * k)], mod.mbDCAlarm && m.DCCurEvent.mbEnable && m.MajorAlarm, true);
        SetLed(shpAlarm[size_t(3 * k + 1)], mod.mbRFCurAlarm && m.RFCurEvent.mbEnable && m.MajorAlarm, true);
        SetLed(shpAlarm[size_t(3 * k + 2)], mod.mbTempAlarm && m.TempEvent.mbEnable && m.MajorAlarm, true);
    }
    // The two minor lamps need only their own event with its enable, not the major alarm.
    SetLed(shpAlarm[6], m.RFOutEvent.IsAlarm(), false);
    SetLed(shpAlarm[7], m.FanCurEvent.IsAlarm(), false);
    ShowOnOffState(lblSSPAOnOff, m.SSPAOnOff, true);
    // Unlike the lamps, this label is shown and hidden with each status reply.
    lblAutoShutdown->setVisible(m.TempShutdownEvent.IsAlarm());
}

// The alarm colours come from the last status reply, although a RF power reply triggers the
// redraw. A status reply alone therefore updates the lamps but not these colours.
void frmOduSSPAStatus::ShowValues(const clsOduSSPA& m) {
    auto colour = [](bool alarm, int32_t alarmColour) { return alarm ? alarmColour : kBlack; };
    // RFOutPower is already text and may carry a ">" or "<" or read "unknown", so it goes through
    // the text formatter and not through Tenths.
    ShowText(devValue[0], FormatTenthsText(m.RFOutPower) + QStringLiteral(" dBm"), colour(m.RFOutEvent.IsAlarm(), kMagenta));
    ShowText(devValue[1], Tenths(m.FanCurrent, " A"), colour(m.FanCurEvent.IsAlarm(), kRed));
    // The module colours use the bare alarm flags, without the enable or the major alarm that the
    // lamps require, so a reading can be red while its lamp shows no alarm.
    ShowText(devValue[2], FormatWhole(m.RFModule1.mnTemp) + QStringLiteral(" C"), colour(m.RFModule1.mbTempAlarm, kRed));
    ShowText(devValue[3], FormatWhole(m.RFModule2.mnTemp) + QStringLiteral(" C"), colour(m.RFModule2.mbTempAlarm, kRed));
    ShowText(devValue[4], Tenths(m.RFModule1.mdblRFCur, " A"), colour(m.RFModule1.mbRFCurAlarm, kRed));
    ShowText(devValue[5], Tenths(m.RFModule2.mdblRFCur, " A"), colour(m.RFModule2.mbRFCurAlarm, kRed));
}

// Fills labels inside fraThreshold, which stays hidden. The RF output limit is formatted in
// hundredths, the temperatures and currents in tenths.
void frmOduSSPAStatus::ShowThresholds(const clsOduSSPA& m) {
    lblThreshTemp->setText(Tenths(m.maxTempValue, " C"));
    lblThreshRFOut->setText(FormatHundredths(m.minRFOutPowerValue) + QStringLiteral(" dBm"));
    lblsdtemp->setText(Tenths(m.shutdownTempValue, " C"));
    lblsdrecoverytemp->setText(Tenths(m.shutdownRecoveryTempValue, " C"));
    lblMinRFCur->setText(QStringLiteral("Min: ") + Tenths(m.MinRFCurrent, " A"));
    lblMaxRFCur->setText(QStringLiteral("Max: ") + Tenths(m.MaxRFCurrent, " A"));
    lblMinFanCur->setText(QStringLiteral("Min: ") + Tenths(m.MinFanCurrent, " A"));
    lblMaxFanCur->setText(QStringLiteral("Max: ") + Tenths(m.MaxFanCurrent, " A"));
}

// This function and the two below dereference mobjSSPA without a test, so they may run only while
// a model is set; mobjSSPA_Update checks that before calling them.
void frmOduSSPAStatus::ShowPartNo() { lblPartNo->setText(mobjSSPA->PartNo); }
void frmOduSSPAStatus::ShowSerialNo() { lblSerialNo->setText(mobjSSPA->SN); }
void frmOduSSPAStatus::ShowFirmwareVer() { lblFirmwareVer->setText(FirmwareText(mobjSSPA->FirmwareVer)); }

}  // namespace vmc
