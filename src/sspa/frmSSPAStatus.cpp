/*
 * Shows one indoor SSPA from what its model holds: alarm lamps and counters, on/off and mute
 * state, measured values and identity. SetSSPA comes first, as it loads the window, attaches the
 * model and lays out the rows for one or two modules; ShowInfo then fills the window and sees to
 * the identity values. After that mobjSSPA_Update redraws just the part a reply belongs to. The
 * small Show methods read the model without checking it, so their callers do. Closing restores the
 * design state, and SetSSPA has to run again for the next opening.
 */
#include "sspa/frmSSPAStatus.h"

#include "core/colors.h"
#include "core/text.h"
#include "core/widgets/Shape.h"
#include "core/widgets/fittext.h"
#include "core/widgets/forecolor.h"
#include "sspa/clsSSPA.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vmc {

namespace {

constexpr int kOuterWidth = 6360;
constexpr int kOuterHeight = 5520;
constexpr const char* kShowInfo = "frmSSPAStatus.ShowInfo";

// The lamps: which alarm each shows and whether it is a major one.
struct LampRow {
    int lamp;
    bool clsSSPA::*alarm;
    bool major;
};
// The lamp number is the index into shpAlarm and does not follow the order on screen: the second
// temperature is lamp 6, the second RF current lamp 7. The major flags agree with the colours in
// ShowValues, red for major and magenta for minor, so a change here needs one there.
constexpr LampRow kLamps[] = {
    {1, &clsSSPA::RFReflectPowerAlarm, true}, {2, &clsSSPA::DCAlarm, true},
    {0, &clsSSPA::Temp1Alarm, true},          {6, &clsSSPA::Temp2Alarm, true},
    {3, &clsSSPA::Current1Alarm, true},       {7, &clsSSPA::Current2Alarm, true},
    {4, &clsSSPA::RFOutPowerAlarm, false},    {5, &clsSSPA::FanAlarm, false},
};

QString Tenths(double v, const char* unit) { return FormatTenths(v) + QLatin1String(unit); }
QString Hundredths(double v, const char* unit) { return FormatHundredths(v) + QLatin1String(unit); }

}  // namespace

// design writes to the controls that makeControls creates, and FitTexts comes last so that the
// captions set by design are in place. The other constructor adds the context only after this one
// has finished, so nothing called here may rely on it.
frmSSPAStatus::frmSSPAStatus(QWidget* parent) : QWidget(parent), frame_(this, kOuterWidth, kOuterHeight) {
    setObjectName(QStringLiteral("frmSSPAStatus"));
    setWindowTitle(QStringLiteral("Indoor SSPA Information"));
    makeControls();
    design();
    FitTexts(this);
}

frmSSPAStatus::frmSSPAStatus(Context& ctx, QWidget* parent) : frmSSPAStatus(parent) { ctx_ = &ctx; }

void frmSSPAStatus::makeControls() {
    const IdentityLabels identity = MakeDeviceInfoFrame(this);
    lblPartNo = identity.partNo;
    lblSerialNo = identity.serialNo;
    lblFirmwareVer = identity.firmwareVer;
    lblID = identity.id;

    // The two RF-current rows lie below the frame's visible part.
    auto* major = MakeStatusFrame(this, "fraMajorAlarm", "Major Alarm", {120, 1020, 3720, 1320});
    // A lamp is 165 high in a row of 225, so an offset of 30 centres it: (225 - 165) / 2 = 30.
    auto lamp = [](QWidget* f, int i, int x, int y) {
        return MakeLamp(f, QStringLiteral("shpAlarm_%1").arg(i).toLatin1().constData(), {x, y + 30, 165, 165});
    };
    // Counters are numbered apart from lamps: RF reflection is lamp 1 with counter 2, DC lamp 2
    // with counter 5, the fan lamp 5 with counter 6. The index given here must be the one
    // ShowAlarmCounts passes to GetAlarmCount.
    auto count = [this](QWidget* f, int i, const TwipRect& r) {
        lblAlarmCnt[size_t(i)] = MakeStatusLabel(f, QStringLiteral("lblAlarmCnt_%1").arg(i).toLatin1().constData(), {}, r);
    };
    shpAlarm[1] = lamp(major, 1, 180, 300);
    MakeStatusLabel(major, "lblRFRefAlm", QStringLiteral("RF Reflection"), {420, 300, 1560, 225});
    count(major, 2, {2040, 300, 1500, 225});
    shpAlarm[2] = lamp(major, 2, 180, 540);
    MakeStatusLabel(major, "lblDCAlm", QStringLiteral("DC"), {420, 540, 1560, 225});
    count(major, 5, {2040, 540, 1500, 225});
    shpAlarm[0] = lamp(major, 0, 180, 780);
    lblTempAlm1 = MakeStatusLabel(major, "lblTempAlm1", {}, {420, 780, 1560, 225});
    count(major, 0, {2040, 780, 1500, 225});
    count(major, 3, {2040, 900, 1500, 225});
    shpAlarm[6] = lamp(major, 6, 180, 1020);
    lblTempAlm2 = MakeStatusLabel(major, "lblTempAlm2", {}, {420, 1020, 1560, 225});
    count(major, 1, {2040, 1020, 1500, 225});
    shpAlarm[3] = lamp(major, 3, 180, 1500);
    lblRFCurAlm1 = MakeStatusLabel(major, "lblRFCurAlm1", {}, {420, 1500, 1560, 225});
    count(major, 4, {2040, 1500, 1500, 225});
    shpAlarm[7] = lamp(major, 7, 180, 1740);
    lblRFCurAlm2 = MakeStatusLabel(major, "lblRFCurAlm2", {}, {420, 1740, 1560, 225});

    auto* minor = MakeStatusFrame(this, "fraMinorAlarm", "Minor Alarm", {3960, 1020, 2160, 1320});
    shpAlarm[4] = lamp(minor, 4, 180, 300);
    MakeStatusLabel(minor, "lblRFOutAlm", QStringLiteral("RF Out Power"), {420, 300, 1620, 225});
    shpAlarm[5] = lamp(minor, 5, 180, 540);
    MakeStatusLabel(minor, "lblFanAlm", QStringLiteral("FAN"), {420, 540, 600, 225});
    count(minor, 6, {1080, 540, 1020, 225});

    auto* state = MakeStatusFrame(this, "fraSSPAState", "SSPA State", {120, 2400, 2880, 600});
    MakeStatusLabel(state, "lblSSPACaption", QStringLiteral("SSPA"), {120, 285, 480, 225});
    lblSSPAOnOff = MakeStatusLabel(state, "lblSSPAOnOff", {}, {600, 255, 780, 270}, true, Qt::AlignCenter);
    MakeStatusLabel(state, "lblMuteCaption", QStringLiteral("Mute"), {1500, 285, 480, 225});
    lblMuteOnOff = MakeStatusLabel(state, "lblMuteOnOff", {}, {1980, 255, 780, 270}, true, Qt::AlignCenter);

    auto* rd = MakeStatusFrame(this, "fraRedundancy", "Redundancy", {3120, 2400, 3000, 600});
    lblRedundancy = MakeStatusLabel(rd, "lblRedundancy", {}, {120, 285, 2760, 225});

    // Two columns; the RF-current rows lie below the frame's visible part.
    auto* params = MakeStatusFrame(this, "fraParameters", "SSPA Parameters", {120, 3060, 6000, 1320});
    // A caption and its value form a row by sharing one y. The returned caption is kept only where
    // SetSSPA changes its text or hides it.
    auto left = [params](const char* name, const QString& caption, int y) {
        return MakeStatusLabel(params, name, caption, {120, y, 1680, 225});
    };
    auto right = [params](const char* name, const QString& caption, int y) {
        return MakeStatusLabel(params, name, caption, {3060, y, 1500, 225});
    };
    auto leftValue = [params](const char* name, int y) { return MakeStatusLabel(params, name, {}, {1860, y, 1140, 225}); };
    auto rightValue = [params](const char* name, int y) { return MakeStatusLabel(params, name, {}, {4620, y, 1320, 225}); };
    left("lblRFOutCaption", QStringLiteral("RF Out Power:"), 270);
    lblRFOutValue = leftValue("lblRFOutValue", 270);
    left("lblRFRefCaption", QStringLiteral("RF Reflection Power:"), 510);
    lblRFRefValue = leftValue("lblRFRefValue", 510);
    left("lblDriverPowerCaption", QStringLiteral("Driver Out Power:"), 750);
    lblDriverPowerValue = leftValue("lblDriverPowerValue", 750);
    lblTemp1 = left("lblTemp1", {}, 990);
    lblTempValue = leftValue("lblTempValue", 990);
    lblRFCur1 = left("lblRFCur1", {}, 1500);
    lblRFCurrentValue = leftValue("lblRFCurrentValue", 1500);
    right("lblDCVoltageCaption", QStringLiteral("DC Voltage:"), 270);
    lblDCVoltage = rightValue("lblDCVoltage", 270);
    right("lblAttnCaption", QStringLiteral("Attenuation:"), 510);
    lblAttnValue = rightValue("lblAttnValue", 510);
    right("lblFanCurrentCaption", QStringLiteral("Fan Current: "), 750);
    lblFanCurrentValue = rightValue("lblFanCurrentValue", 750);
    lblTemp2 = right("lblTemp2", QStringLiteral("Temperature2:"), 990);
    lblTemp2Value = rightValue("lblTemp2Value", 990);
    lblRFCur2 = right("lblRFCur2", QStringLiteral("RF Current 2:"), 1500);
    lblRFCurrent2Value = rightValue("lblRFCurrent2Value", 1500);

    cmdClose = Make<QPushButton>(this, "cmdClose", QStringLiteral("Close"), {2520, 4500, 1200, 375});
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // Below the window's area, and never shown.
    fraThreshold = MakeStatusFrame(this, "fraThreshold", "Threshold Settings", {120, 5400, 6000, 1560});
    // Makes a caption and, 1500 to its right, the value label, and returns the latter for
    // ShowThresholds to fill.
    auto thresh = [this](QWidget* f, const char* caption, const char* name, int x, int y) {
        MakeStatusLabel(f, (QByteArray(name) + "Caption").constData(), QString::fromLatin1(caption), {x, y, 1500, 225});
        return MakeStatusLabel(f, name, {}, {x + 1500, y, 1200, 225});
    };
    lblThreshTemp = thresh(fraThreshold, "Max temperature:", "lblThreshTemp", 120, 270);
    lblThreshRFOut = thresh(fraThreshold, "Min RF Out Power:", "lblThreshRFOut", 120, 510);
    lblThreshRFRef = thresh(fraThreshold, "Max RF Ref Power:", "lblThreshRFRef", 120, 750);
    auto* shutdown = MakeStatusFrame(fraThreshold, "fraShutdown", "Shutdown", {3000, 180, 2880, 840});
    lblsdtemp = thresh(shutdown, "Temperature:", "lblsdtemp", 60, 240);
    lblsdrecoverytemp = thresh(shutdown, "Recovery Temp:", "lblsdrecoverytemp", 60, 465);
    lblsdrfrefpower = thresh(shutdown, "RF Reflection Pwr:", "lblsdrfrefpower", 60, 690);
    auto* rfCur = Hidden(MakeStatusFrame(fraThreshold, "fraRFCurrent", "RF Current (A)", {120, 1020, 2760, 480}));
    lblMinRFCur = MakeStatusLabel(rfCur, "lblMinRFCur", {}, {120, 225, 1260, 225});
    lblMaxRFCur = MakeStatusLabel(rfCur, "lblMaxRFCur", {}, {1440, 225, 1260, 225});
    auto* fanCur = Hidden(MakeStatusFrame(fraThreshold, "fraFanCurrent", "Fan Current (A)", {3000, 1020, 2880, 480}));
    lblMinFanCur = MakeStatusLabel(fanCur, "lblMinFanCur", {}, {120, 225, 1260, 225});
    lblMaxFanCur = MakeStatusLabel(fanCur, "lblMaxFanCur", {}, {1440, 225, 1260, 225});
    fraThreshold->hide();
}

// Used by the constructor and again on closing. It has to undo what SetSSPA and the Show methods
// change, such as captions, colours and visibility, or the next model would open with traces of
// the last one.
void frmSSPAStatus::design() {
    for (QLabel* l : {lblPartNo, lblSerialNo, lblFirmwareVer, lblID, lblRedundancy}) l->clear();
    for (Shape* s : shpAlarm) s->setFillColor(kGreen);
    for (QLabel* l : lblAlarmCnt) l->clear();
    lblAlarmCnt[1]->hide();
    lblAlarmCnt[4]->hide();
    for (QLabel* l : {lblSSPAOnOff, lblMuteOnOff}) {
        l->clear();
        SetBackColor(l, kBlack);
        SetForeColor(l, kGreen);
    }
    for (QLabel* l : {lblRFOutValue, lblRFRefValue, lblDriverPowerValue, lblTempValue, lblTemp2Value,
                      lblRFCurrentValue, lblRFCurrent2Value, lblFanCurrentValue, lblDCVoltage, lblAttnValue}) {
        l->clear();
        SetForeColor(l, kBlack);
    }
    for (QLabel* l : {lblThreshTemp, lblThreshRFOut, lblThreshRFRef, lblsdtemp, lblsdrecoverytemp, lblsdrfrefpower,
                      lblMinRFCur, lblMaxRFCur, lblMinFanCur, lblMaxFanCur})
        l->clear();
    // One module, as the main window's models are.
    lblTempAlm1->setText(QStringLiteral("Temperature"));
    lblTempAlm2->setText(QStringLiteral("Temperature 2"));
    lblRFCurAlm1->setText(QStringLiteral("RF Current"));
    lblRFCurAlm2->setText(QStringLiteral("RF Current 2"));
    lblTemp1->setText(QStringLiteral("Temperature"));
    lblRFCur1->setText(QStringLiteral("RF Current:"));
    // The controls of the second module. SetSSPA shows or hides the same list, so the two lists
    // have to change together.
    for (QWidget* w : std::initializer_list<QWidget*>{lblTempAlm2, lblRFCurAlm2, shpAlarm[6], shpAlarm[7], lblRFCur2,
                                                      lblRFCurrent2Value, lblTemp2, lblTemp2Value})
        w->hide();
}

// Called when OnScreen is false. If the flag were set after load, the show inside it would enter
// setVisible, find the flag still down and load again.
void frmSSPAStatus::Form_Load() {
    OnScreen = true;  // first: putting the window into the frame shows it
    frame_.load(ctx_);
}

// Whichever way the window is shown, it is loaded first when needed. Hiding does not clear
// OnScreen, closeEvent does, so a window that is merely hidden still takes updates.
void frmSSPAStatus::setVisible(bool visible) {
    if (visible && !OnScreen) Form_Load();
    QWidget::setVisible(visible);
    frame_.follow(visible);
}

// The model stays attached, but its updates are dropped from here on. design brings back the
// one-module rows, so a model with two modules needs SetSSPA again at the next opening.
void frmSSPAStatus::closeEvent(QCloseEvent* e) {
    OnScreen = false;
    design();
    e->accept();
}

void frmSSPAStatus::cmdClose_Click() { close(); }

void frmSSPAStatus::SetSSPA(clsSSPA* obj) {
    if (!OnScreen) Form_Load();
    // Cuts every connection from the old model to this window, so setting the same model again
    // does not make its updates arrive twice. After a null model, ShowInfo and mobjSSPA_Update do
    // nothing.
    if (mobjSSPA) disconnect(mobjSSPA, nullptr, this, nullptr);
    mobjSSPA = obj;
    if (!obj) return;
    connect(obj, &clsSSPA::Update, this, &frmSSPAStatus::mobjSSPA_Update, Qt::DirectConnection);
    // Values 2 and 3 mean two modules, 0 and 1 mean one. With 2 the captions read "Temperature 1"
    // and "RF Current 1" and the second rows appear; with 1 the number goes and those rows are
    // hidden. Another value, such as 5, leaves the rows as they are, which after a fresh load is
    // the one-module design.
    const bool two = obj->specpower == 2 || obj->specpower == 3;
    if (!two && obj->specpower != 0 && obj->specpower != 1) return;
    lblTempAlm1->setText(two ? QStringLiteral("Temperature 1") : QStringLiteral("Temperature"));
    lblRFCurAlm1->setText(two ? QStringLiteral("RF Current 1") : QStringLiteral("RF Current"));
    lblRFCur1->setText(two ? QStringLiteral("RF Current 1:") : QStringLiteral("RF Current:"));
    lblTemp1->setText(two ? QStringLiteral("Temperature1:") : QStringLiteral("Temperature"));
    for (QWidget* w : std::initializer_list<QWidget*>{lblTempAlm2, lblRFCurAlm2, shpAlarm[6], shpAlarm[7], lblRFCur2,
                                                      lblRFCurrent2Value, lblTemp2, lblTemp2Value})
        w->setVisible(two);
}

// Does not touch the threshold labels; those wait for a GETTHRESH update.
void frmSSPAStatus::ShowInfo() {
    clsSSPA* m = mobjSSPA;
    if (!m) return;
    // Emptied first, so that the identity of an earlier model does not stay on screen while the
    // new one is still unknown.
    for (QLabel* l : {lblPartNo, lblSerialNo, lblFirmwareVer}) l->clear();
    lblID->setText(m->id);
    ShowAlarms();
    ShowAlarmCounts();
    ShowStates();
    ShowValues();
    // Each entry joins a reply name, the signal that asks for the value and the method that shows
    // it. The first lambda looks up the window and the model at the moment it is called, and gives
    // null once the window is closed or has no model.
    ShowOrAskIdentity(ctx_, kShowInfo, [this] { return OnScreen && mobjSSPA ? &mobjSSPA->dev : nullptr; },
                      {{"GETPARTNO", [this] { emit GetPartNo(); }, [this] { ShowPartNo(); }},
                       {"GETSERIALNO", [this] { emit GetSerialNo(); }, [this] { ShowSerialNo(); }},
                       {"GETVERSION", [this] { emit GetFirmwareVersion(); }, [this] { ShowFirmwareVer(); }}});
}

void frmSSPAStatus::mobjSSPA_Update(const QString& cmdName) {
    // Guards the methods below, which dereference mobjSSPA unchecked. The model can still emit
    // after the window is closed, and the labels must then stay as design left them.
    if (!OnScreen || !mobjSSPA) return;
    // Redraws lamps and states only. The text colours in ShowValues depend on the same alarm flags
    // but are redrawn with GETRFPOWER.
    if (cmdName == QLatin1String("GETSTATUS")) {
        ShowAlarms();
        ShowStates();
    } else if (cmdName == QLatin1String("GETALARMCOUNT")) {
        ShowAlarmCounts();
    } else if (cmdName == QLatin1String("GETRFPOWER")) {
        ShowValues();
    } else if (cmdName == QLatin1String("GETATTN")) {
        ShowAttn();
    } else if (cmdName == QLatin1String("GETTHRESH")) {
        ShowThresholds();
    } else if (cmdName == QLatin1String("GETPARTNO")) {
        ShowPartNo();
    } else if (cmdName == QLatin1String("GETSERIALNO")) {
        ShowSerialNo();
    } else if (cmdName == QLatin1String("GETVERSION")) {
        ShowFirmwareVer();
    }
}

void frmSSPAStatus::ShowAlarms() {
    const clsSSPA& m = *mobjSSPA;
    // Reads the flag through the table's member pointer: the entry for Temp2Alarm, for example,
    // sets shpAlarm[6] as a major lamp.
    for (const LampRow& r : kLamps) SetLed(shpAlarm[size_t(r.lamp)], m.*r.alarm, r.major);
}

void frmSSPAStatus::ShowAlarmCounts() {
    for (int i = 0; i < 7; ++i) {
        // Counters 3 and 4 have no alarm behind them.
        const int n = i == 3 || i == 4 ? 0 : mobjSSPA->GetAlarmCount(i).value_or(0);
        lblAlarmCnt[size_t(i)]->setText(AlarmCountText(n));
    }
}

void frmSSPAStatus::ShowStates() {
    const clsSSPA& m = *mobjSSPA;
    ShowOnOffState(lblSSPAOnOff, m.SSPAOnOff, true);
    ShowMuteState(lblMuteOnOff, m.MuteOnOff, true);
    lblRedundancy->setText(m.GetRedundancyDescr());
}

// Second-module values are written even while their labels are hidden, so no module check is
// needed here.
void frmSSPAStatus::ShowValues() {
    const clsSSPA& m = *mobjSSPA;
    // The colour is passed on every call, so a value goes back to black once its alarm has ended.
    auto colour = [](bool alarm, int32_t alarmColour) { return alarm ? alarmColour : kBlack; };
    ShowText(lblRFOutValue, FormatTenthsText(m.RFOutPower) + QStringLiteral(" dBm"), colour(m.RFOutPowerAlarm, kMagenta));
    ShowText(lblRFRefValue, FormatTenthsText(m.RFReflectPower) + QStringLiteral(" dBm"),
             colour(m.RFReflectPowerAlarm, kRed));
    ShowText(lblTempValue, Tenths(m.Temperature1, " C"), colour(m.Temp1Alarm, kRed));
    ShowText(lblTemp2Value, Tenths(m.Temperature2, " C"), colour(m.Temp2Alarm, kRed));
    ShowText(lblRFCurrentValue, Tenths(m.RFCurrent1, " A"), colour(m.Current1Alarm, kRed));
    ShowText(lblRFCurrent2Value, Tenths(m.RFCurrent2, " A"), colour(m.Current2Alarm, kRed));
    ShowText(lblFanCurrentValue, Tenths(m.FanCurrent, " A"), colour(m.FanAlarm, kMagenta));
    ShowText(lblDCVoltage, Tenths(m.DCVolt, " V"), colour(m.DCAlarm, kRed));
    // Attenuation and driver power have no alarm flag here; only their text is set, and the black
    // from design stays.
    ShowAttn();
    lblDriverPowerValue->setText(m.DriverPower + QStringLiteral(" dBm"));
}

void frmSSPAStatus::ShowAttn() { lblAttnValue->setText(Tenths(mobjSSPA->attn, " dB")); }

// The only place that fills these labels, reached by the GETTHRESH update. Powers are formatted in
// hundredths, temperatures and currents in tenths.
void frmSSPAStatus::ShowThresholds() {
    const clsSSPA& m = *mobjSSPA;
    lblThreshTemp->setText(Tenths(m.maxTempValue, " C"));
    lblThreshRFOut->setText(Hundredths(m.minRFOutPowerValue, " dBm"));
    lblThreshRFRef->setText(Hundredths(m.maxRFReflectPowerValue, " dBm"));
    lblsdtemp->setText(Tenths(m.shutdownTempValue, " C"));
    lblsdrecoverytemp->setText(Tenths(m.shutdownRecoveryTempValue, " C"));
    lblsdrfrefpower->setText(Hundredths(m.shutdownRFReflectPowerValue, " dBm"));
    lblMinRFCur->setText(QStringLiteral("Min: ") + Tenths(m.MinRFCurrent, " A"));
    lblMaxRFCur->setText(QStringLiteral("Max: ") + Tenths(m.MaxRFCurrent, " A"));
    lblMinFanCur->setText(QStringLiteral("Min: ") + Tenths(m.MinFanCurrent, " A"));
    lblMaxFanCur->setText(QStringLiteral("Max: ") + Tenths(m.MaxFanCurrent, " A"));
}

// This and the next two are reached in two ways, through ShowOrAskIdentity in ShowInfo and from
// mobjSSPA_Update when the reply arrives. Both check for a model first.
void frmSSPAStatus::ShowPartNo() { lblPartNo->setText(mobjSSPA->PartNo); }
void frmSSPAStatus::ShowSerialNo() { lblSerialNo->setText(mobjSSPA->SN); }
void frmSSPAStatus::ShowFirmwareVer() { lblFirmwareVer->setText(FirmwareText(mobjSSPA->FirmwareVer)); }

}  // namespace vmc
