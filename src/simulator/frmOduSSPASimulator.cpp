/*
 * Builds the outdoor SSPA window and fills its controls with the start values of a fresh model.
 * The constructor creates the controls, so the other methods can use the pointers without checks.
 * Initialize then takes the protocol from the context, makes and owns a model and copies its
 * values to the controls; SetSSPA instead attaches a model owned elsewhere. From then on the
 * controls are the simulator's state: replies are read from them and set commands are written to
 * them. The "Double modules" box decides whether the second module is shown and counted in the
 * major alarm.
 */
#include "simulator/frmOduSSPASimulator.h"

#include "core/Context.h"
#include "core/text.h"
#include "sspa/clsOduSSPA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace vmc {

frmOduSSPASimulator::frmOduSSPASimulator(Context& ctx)
    : SimulatorWindow(ctx, "frmOduSSPASimulator", QStringLiteral("ODU SSPA Simulator"), 8160, 5610) {
    makeControls();
}

// Defined here because the header only declares clsOduSSPA, and the unique_ptr needs the complete
// type to delete it.
frmOduSSPASimulator::~frmOduSSPASimulator() = default;

// Creates the controls and stores their addresses in the members. Runs once, from the constructor;
// a second run would add a second set of widgets and leave the members pointing at those.
void frmOduSSPASimulator::makeControls() {
    MakeLabel(this, "lblDeviceID", "Device ID", {90, 120, 870, 225});
    makeIdBox({990, 90, 540, 285});
    MakeLabel(this, "lblPartNo", "Part No", {1620, 120, 660, 225});
    txtPartNo = Make<QLineEdit>(this, "txtPartNo", {2280, 90, 1620, 285});
    txtPartNo->setToolTip(QStringLiteral("14 ASCII chars"));
    MakeLabel(this, "lblSN", "Serial No", {3990, 120, 840, 225});
    txtSN = Make<QLineEdit>(this, "txtSN", {4830, 90, 1380, 285});
    txtSN->setToolTip(QStringLiteral("14 ASCII chars"));
    MakeLabel(this, "lblFirmwareVer", "Firmware:", {6300, 120, 840, 225});
    txtFirmwareVer = Make<QLineEdit>(this, "txtFirmwareVer", {7140, 90, 780, 285});

    auto* status = Make<QGroupBox>(this, "fraStatus", QStringLiteral("Status"), {90, 450, 4230, 3450});
    auto* alarm = Make<QGroupBox>(status, "fraAlarm", QStringLiteral("Alarm"), {90, 195, 1680, 2340});
    // One table line for a check box: box is the address of the member that receives the new
    // widget, so a new row both creates the control and fills its pointer.
    struct Row {
        QCheckBox** box;
        const char* name;
        const char* caption;
    };
    const Row alarms[] = {
        {&chkMajorAlarm, "chkMajorAlarm", "Major alarm"},
        {&chkTemp1Alarm, "chkTemp1Alarm", "Temperature 1"},
        {&chkTemp2Alarm, "chkTemp2Alarm", "Temperature 2"},
        {&chkRFOutPowerAlarm, "chkRFOutPowerAlarm", "RF Out Power"},
        {&chkFanAlarm, "chkFanAlarm", "FAN"},
        {&chkCurrent1Alarm, "chkCurrent1Alarm", "Current 1"},
        {&chkCurrent2Alarm, "chkCurrent2Alarm", "Current 2"},
        {&chkDC1Alarm, "chkDC1Alarm", "DC1"},
        {&chkDC2Alarm, "chkDC2Alarm", "DC2"},
    };
    int y = 225;
    // Rows follow each other without a gap: nine boxes from y 225, the last at 2025 and ending at
    // 2250, inside the frame's height of 2340. Another row would not fit without a taller frame.
    for (const Row& r : alarms) {
        *r.box = Make<QCheckBox>(alarm, r.name, QString::fromLatin1(r.caption), {120, y, 1500, 225});
        y += 225;
    }
    // The user cannot tick this one, since GETSTATUS overwrites it with the result of
    // AnyMajorAlarm.
    chkMajorAlarm->setEnabled(false);

    // Radio buttons exclude each other among siblings of one parent. The SSPA pair and the
    // shutdown pair therefore need a group box each, or choosing in one would clear the other.
    auto* sspa = Make<QGroupBox>(status, "fraSSPA", QStringLiteral("SSPA"), {1860, 195, 2280, 480});
    optSSPA[0] = Make<QRadioButton>(sspa, "optSSPA_0", QStringLiteral("On"), {120, 210, 900, 225});
    optSSPA[1] = Make<QRadioButton>(sspa, "optSSPA_1", QStringLiteral("Off"), {1140, 210, 900, 225});
    auto* enable = Make<QGroupBox>(status, "fraEnable", QStringLiteral("Enable/Disable"), {1860, 720, 2280, 2100});
    // These rows set the screen order only. The bit order in the status reply comes from a
    // separate array in answer, so a new box has to be added there as well.
    const Row enables[] = {
        {&chkTempAlarmEnable, "chkTempAlarmEnable", "Temperature alarm"},
        {&chkRFPowerAlarmEnable, "chkRFPowerAlarmEnable", "RF Out Power"},
        {&chkRFCurAlarmEnable, "chkRFCurAlarmEnable", "RF Current"},
        {&chkFanCurAlarmEnable, "chkFanCurAlarmEnable", "FAN current"},
        {&chkDCCurAlarmEnable, "chkDCCurAlarmEnable", "DC Current"},
        {&chkShutdownAlarmEnable, "chkShutdownAlarmEnable", "Temp shutdown sspa"},
        {&chkSSPASWenable, "chkSSPASWenable", "SSPA On/Off"},
        {&chkTxAttnCtrlEnable, "chkTxAttnCtrlEnable", "TX Attn Control"},
    };
    y = 225;
    for (const Row& r : enables) {
        *r.box = Make<QCheckBox>(enable, r.name, QString::fromLatin1(r.caption), {120, y, 2100, 225});
        y += 225;
    }
    auto* shutdown =
        Make<QGroupBox>(status, "fraShutdown", QStringLiteral("Auto Shutdown SSPA"), {1860, 2880, 2280, 480});
    opShutdown[0] = Make<QRadioButton>(shutdown, "opShutdown_0", QStringLiteral("Normal"), {120, 210, 900, 225});
    opShutdown[1] = Make<QRadioButton>(shutdown, "opShutdown_1", QStringLiteral("shutdown"), {1140, 210, 1080, 225});

    auto* thresh = Make<QGroupBox>(this, "fraThresh", QStringLiteral("Thresh Level"), {4410, 450, 3540, 2580});
    struct BoxRow {
        QLineEdit** box;
        const char* name;
        const char* caption;
    };
    const BoxRow threshRows[] = {
        {&txtThreshMaxTemp, "txtThreshMaxTemp", "Max Temperature(C)"},
        {&txtThreshShutDownTemp, "txtThreshShutDownTemp", "Shutdown temperature(C)"},
        {&txtThreshShutdownRecoveryTemp, "txtThreshShutdownRecoveryTemp", "Shutdown Recovery Temp(C)"},
        {&txtThreshMinRFOut, "txtThreshMinRFOut", "Min RF Out Power(dBm)"},
        {&txtMaxRFCur, "txtMaxRFCur", "Max RF Current (A)"},
        {&txtMinRFCur, "txtMinRFCur", "Min RF Current (A)"},
        {&txtMaxFanCur, "txtMaxFanCur", "Max Fan Current (A)"},
        {&txtMinFanCur, "txtMinFanCur", "Min Fan Current (A)"},
    };
    y = 240;
    for (const BoxRow& r : threshRows) {
        // Skipping three characters drops the "txt" prefix, so txtMaxRFCur gets the label name
        // lblMaxRFCur. The temporary byte array lives until the call ends, which keeps constData
        // valid. A box name without a three-letter prefix would give a wrong label name.
        MakeLabel(thresh, (QByteArray("lbl") + (r.name + 3)).constData(), r.caption, {60, y + 15, 2550, 240}, true);
        *r.box = Make<QLineEdit>(thresh, r.name, {2670, y, 780, 270});
        y += 285;
    }
    chk2Modules = Make<QCheckBox>(this, "chk2Modules", QStringLiteral("Double modules"), {4500, 3090, 1800, 240});
    // toggled is emitted when code changes the box too, not just on a user's click, but not when
    // the state stays the same.
    connect(chk2Modules, &QCheckBox::toggled, this, [this] { chk2Modules_Click(); });

    auto* values = Make<QGroupBox>(this, "fraValues", QStringLiteral("Values"), {90, 3960, 6360, 1080});
    MakeLabel(values, "lblFanCur", "Fan Current (A)", {90, 255, 1500, 225});
    txtFanCur = Make<QLineEdit>(values, "txtFanCur", {1620, 240, 720, 255});
    MakeLabel(values, "lblTemp1Value", "Temperature 1(C)", {90, 525, 1500, 225});
    txtTemp1Value = Make<QLineEdit>(values, "txtTemp1Value", {1620, 510, 720, 255});
    // This label and the one for RF Current 2 are kept in members because ShowSecondModule hides
    // them; the other labels in the frame are never touched again.
    lblTemp2Value = MakeLabel(values, "lblTemp2Value", "Temperature 2(C)", {90, 795, 1500, 225});
    txtTemp2Value = Make<QLineEdit>(values, "txtTemp2Value", {1620, 780, 720, 255});
    MakeLabel(values, "lblRFOutPowerValue", "RF Out Power(dBm)", {2430, 255, 1770, 225});
    cmbRFOutSign = MakeSignList(values, "cmbRFOutSign", {4230, 240, 540, 255});
    txtRFOutPowerValue = Make<QLineEdit>(values, "txtRFOutPowerValue", {4800, 240, 720, 255});
    MakeLabel(values, "lblRFCur1", "RF Current 1(A)", {2430, 525, 1770, 225});
    txtRFCur1 = Make<QLineEdit>(values, "txtRFCur1", {4800, 510, 720, 255});
    lblRFCur2 = MakeLabel(values, "lblRFCur2", "RF Current 2(A)", {2430, 795, 1770, 225});
    txtRFCur2 = Make<QLineEdit>(values, "txtRFCur2", {4800, 780, 720, 255});

    makeCloseButton({6660, 4440, 1200, 420});
}

// Null until Initialize or SetSSPA has attached a model, so callers have to allow for that. The
// pointer leads into the model and dies with it.
clsAuxDevice* frmOduSSPASimulator::device() { return mobjSimSSPA ? &mobjSimSSPA->dev : nullptr; }
QString* frmOduSSPASimulator::modelId() { return mobjSimSSPA ? &mobjSimSSPA->id : nullptr; }

// Only the pointer changes. The controls keep their contents, mobjProtocol is not set, and a model
// made earlier by Initialize stays alive in owned_. The attached object must outlive its use here;
// null detaches.
void frmOduSSPASimulator::SetSSPA(clsOduSSPA* obj) { mobjSimSSPA = obj; }

// Puts the switches that the model does not supply into their start state, then lets the base
// class load the window.
void frmOduSSPASimulator::Form_Load() {
    for (QCheckBox* b : {chkTempAlarmEnable, chkRFPowerAlarmEnable, chkRFCurAlarmEnable, chkFanCurAlarmEnable,
                         chkDCCurAlarmEnable, chkShutdownAlarmEnable, chkSSPASWenable, chkTxAttnCtrlEnable})
        SetCheck(b, true);
    SetCheck(chk2Modules, false);
    // Called directly because an unticked box set to false again emits no toggled signal, and the
    // second module's controls would stay visible.
    ShowSecondModule(false);
    opShutdown[0]->setChecked(true);
    loadWindow();
}

void frmOduSSPASimulator::chk2Modules_Click() { ShowSecondModule(GetCheck(chk2Modules)); }

// Changes visibility only. The hidden boxes keep their contents, and the status and value replies
// still read them.
void frmOduSSPASimulator::ShowSecondModule(bool visible) {
    // The element type is spelled out because the list mixes check boxes, labels and line edits,
    // from which no common type could be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{chkTemp2Alarm, chkCurrent2Alarm, chkDC2Alarm, lblTemp2Value,
                                                      txtTemp2Value, lblRFCur2, txtRFCur2})
        w->setVisible(visible);
}

// An alarm counts when both its own box and the enable box of its kind are ticked. Second-module
// alarms count only with "Double modules" ticked: Temperature 2 alone gives false for a single
// module. RF output power and fan alarms have no part in the result.
bool frmOduSSPASimulator::AnyMajorAlarm() const {
    const bool temp = GetCheck(chkTempAlarmEnable), cur = GetCheck(chkRFCurAlarmEnable),
               dc = GetCheck(chkDCCurAlarmEnable);
    bool any = (temp && GetCheck(chkTemp1Alarm)) || (cur && GetCheck(chkCurrent1Alarm)) ||
               (dc && GetCheck(chkDC1Alarm));
    if (GetCheck(chk2Modules))
        any = any || (temp && GetCheck(chkTemp2Alarm)) || (cur && GetCheck(chkCurrent2Alarm)) ||
              (dc && GetCheck(chkDC2Alarm));
    return any;
}

// Can be called again: the new model replaces the owned one, which is destroyed, and also takes
// the place of one attached through SetSSPA. Pointers to the earlier owned model must not be kept.
void frmOduSSPASimulator::Initialize() {
    mobjProtocol = ctx_.gProtocol;
    owned_ = std::make_unique<clsOduSSPA>(ctx_);
    mobjSimSSPA = owned_.get();
    clsOduSSPA& m = *mobjSimSSPA;
    m.ToSimulator();

    // The ID is held in the device, in the model's text and in the ID box, and the three are set
    // to the same value here.
    m.dev.SetID(0);
    m.id = QStringLiteral("0");
    m.PartNo = QStringLiteral("QZV71B0447-M");
    m.SN = QStringLiteral("000001E");
    m.RFOutPower = QStringLiteral("35");
    m.SSPAOnOff = true;
    m.RFModule1.mdblRFCur = 20.0;
    m.RFModule2.mdblRFCur = 30.0;
    m.FanCurrent = 1.5;
    m.RFModule1.mnTemp = 55;
    m.RFModule2.mnTemp = 65;

    txtID->setText(m.id);
    txtPartNo->setText(m.PartNo);
    txtSN->setText(m.SN);
    SetCheck(chkMajorAlarm, m.MajorAlarm);
    SetCheck(chkDC1Alarm, m.RFModule1.mbDCAlarm);
    SetCheck(chkDC2Alarm, m.RFModule2.mbDCAlarm);
    SetCheck(chkTemp1Alarm, m.RFModule1.mbTempAlarm);
    SetCheck(chkTemp2Alarm, m.RFModule2.mbTempAlarm);
    SetCheck(chkRFOutPowerAlarm, m.RFOutEvent.mbAlarm);
    SetCheck(chkFanAlarm, m.FanCurEvent.mbAlarm);
    SetCheck(chkCurrent1Alarm, m.RFModule1.mbRFCurAlarm);
    SetCheck(chkCurrent2Alarm, m.RFModule2.mbRFCurAlarm);
    optSSPA[m.SSPAOnOff ? 0 : 1]->setChecked(true);
    // The order must match thresholdBox entry by entry, as the loop pairs them by index: entry 3,
    // the minimum RF output power, goes to txtThreshMinRFOut. The count of 8 must suit both
    // tables, because thresholdBox returns null beyond its end and the result is used unchecked.
    const double thresholds[] = {m.maxTempValue, m.shutdownTempValue, m.shutdownRecoveryTempValue,
                                 m.minRFOutPowerValue, m.MaxRFCurrent, m.MinRFCurrent,
                                 m.MaxFanCurrent, m.MinFanCurrent};
    for (int i = 0; i < 8; ++i) thresholdBox(i)->setText(NumText(thresholds[i]));
    txtTemp1Value->setText(QString::number(m.RFModule1.mnTemp));
    txtTemp2Value->setText(QString::number(m.RFModule2.mnTemp));
    txtRFCur1->setText(FormatTenths(m.RFModule1.mdblRFCur));
    txtRFCur2->setText(FormatTenths(m.RFModule2.mdblRFCur));
    txtFanCur->setText(FormatTenths(m.FanCurrent));
    cmbRFOutSign->setCurrentIndex(1);
    txtRFOutPowerValue->setText(m.RFOutPower);
    // GETVERSION sends the first three characters of this text, so it needs at least three.
    txtFirmwareVer->setText(QStringLiteral("200"));
}

// Maps a SETTHRESH index from the wire to its box. An index outside 0 to 7 gives null, which
// setCommand takes as nothing to change.
QLineEdit* frmOduSSPASimulator::thresholdBox(int index) const {
    QLineEdit* const boxes[] = {txtThreshMaxTemp, txtThreshShutDownTemp, txtThreshShutdownRecoveryTemp,
                                txtThreshMinRFOut, txtMaxRFCur, txtMinRFCur, txtMaxFanCur, txtMinFanCur};
    return index >= 0 && index < 8 ? boxes[index] : nullptr;
}

// Covers the first four of the eight enable boxes; from index 4 on the result is null and
// MASKALARM changes no box.
QCheckBox* frmOduSSPASimulator::enableBox(int index) const {
    QCheckBox* const boxes[] = {chkTempAlarmEnable, chkRFPowerAlarmEnable, chkRFCurAlarmEnable, chkFanCurAlarmEnable};
    return index >= 0 && index < 4 ? boxes[index] : nullptr;
}

}  // namespace vmc
