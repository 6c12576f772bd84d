/*
 * Builds the SSPA simulator window and loads it with the start values of a new model. The
 * constructor makes the controls first, because the remaining methods use their pointers
 * unchecked. Initialize takes the protocol from the context, creates and owns the model, gives it
 * its start values and then copies them to the controls. SetSSPA attaches a model owned elsewhere
 * and leaves the controls alone. The redundancy box governs its dependent controls in two ways:
 * Initialize shows or hides them, while later toggles enable or disable them.
 */
#include "simulator/frmSSPASimulator.h"

#include "core/Context.h"
#include "core/text.h"
#include "core/widgets/Designer.h"
#include "sspa/clsSSPA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vmc {

frmSSPASimulator::frmSSPASimulator(Context& ctx)
    : SimulatorWindow(ctx, "frmSSPASimulator", QStringLiteral("SSPA Simulator"), 10320, 7275) {
    makeControls();
}

// Placed here, where the include makes clsSSPA complete, because owned_ deletes such an object.
frmSSPASimulator::~frmSSPASimulator() = default;

// Lays out the window from tables where controls repeat and stores each widget's address in its
// member. Meant to run once, from the constructor; another run would create duplicates and
// redirect the members to them.
void frmSSPASimulator::makeControls() {
    MakeLabel(this, "lblDeviceID", "Device ID", {120, 150, 900, 255});
    makeIdBox({1050, 120, 900, 300});
    MakeLabel(this, "lblPartNo", "Part No", {2100, 150, 800, 255});
    txtPartNo = Make<QLineEdit>(this, "txtPartNo", {2900, 120, 2000, 300});
    txtPartNo->setToolTip(QStringLiteral("14 ASCII chars"));
    MakeLabel(this, "lblSN", "Serial No", {5050, 150, 900, 255});
    txtSN = Make<QLineEdit>(this, "txtSN", {5950, 120, 2000, 300});
    txtSN->setToolTip(QStringLiteral("14 ASCII chars"));

    auto* status = Make<QGroupBox>(this, "fraStatus", QStringLiteral("Status"), {120, 540, 5400, 3720});
    auto* alarm = Make<QGroupBox>(status, "fraAlarm", QStringLiteral("Alarm"), {120, 240, 2580, 2640});
    // Rows: the alarm box and, beside it, its counter (none for "RF Out Power").
    struct AlarmRow {
        // Address of the member to fill, so one table line creates the box and sets its pointer.
        QCheckBox** box;
        const char* name;
        const char* caption;
        // Index into txtAlarmCnt, or -1 for a row without a counter.
        int counter;
    };
    // Counter numbers are given explicitly because they do not follow the screen order: FAN is the
    // fifth row but uses counter 6. Rows can be moved without renumbering, but a counter must not
    // be given to two rows, and Initialize writes to each element of txtAlarmCnt, so none may be
    // left without a row.
    const AlarmRow rows[] = {
        {&chkTemp1Alarm, "chkTemp1Alarm", "Temperature 1", 0},
        {&chkTemp2Alarm, "chkTemp2Alarm", "Temperature 2", 1},
        {&chkRFOutPowerAlarm, "chkRFOutPowerAlarm", "RF Out Power", -1},
        {&chkRFRelfectPowerAlarm, "chkRFRelfectPowerAlarm", "RF Reflect Power", 2},
        {&chkFanAlarm, "chkFanAlarm", "FAN", 6},
        {&chkCurrent1Alarm, "chkCurrent1Alarm", "Current 1", 3},
        {&chkCurrent2Alarm, "chkCurrent2Alarm", "Current 2", 4},
        {&chkDCAlarm, "chkDCAlarm", "DC", 5},
    };
    int y = 270;
    for (const AlarmRow& r : rows) {
        *r.box = Make<QCheckBox>(alarm, r.name, QString::fromLatin1(r.caption), {120, y, 1800, 255});
        // Without this test the -1 of "RF Out Power" would index in front of the array.
        if (r.counter >= 0) {
            // Gives names such as txtAlarmCnt_6. The array is a named local so that the pointer
            // passed on the next line stays valid.
            const QByteArray name = "txtAlarmCnt_" + QByteArray::number(r.counter);
            txtAlarmCnt[r.counter] = Make<QLineEdit>(alarm, name.constData(), {1920, y - 15, 540, 285});
        }
        y += 285;
    }

    auto* rdn = Make<QGroupBox>(status, "fraRedundancy", QStringLiteral("Redundancey"), {2760, 240, 2520, 2640});
    chkRdEnable = Make<QCheckBox>(rdn, "chkRdEnable", QStringLiteral("Enable"), {120, 270, 1500, 255});
    // Switch mode and state each get a parent of their own, since radio buttons exclude each other
    // among siblings. With a shared parent, choosing "Manual" would clear "Online".
    fraSwitchMode = Make<QGroupBox>(rdn, "fraSwitchMode", QStringLiteral("Switch Mode"), {120, 570, 2280, 600});
    opRdSM[0] = Make<QRadioButton>(fraSwitchMode, "opRdSM_0", QStringLiteral("Auto"), {120, 270, 900, 255});
    opRdSM[1] = Make<QRadioButton>(fraSwitchMode, "opRdSM_1", QStringLiteral("Manual"), {1200, 270, 1000, 255});
    // This box exists to group the two state buttons, so it has no title and its border is
    // removed.
    fraRdState = Make<QGroupBox>(rdn, "fraRdState", {120, 1230, 2280, 330});
    fraRdState->setFlat(true);
    // The selector carries the object name, which keeps the rule from applying to other group
    // boxes.
    fraRdState->setStyleSheet(QStringLiteral("QGroupBox#fraRdState { border: none; }"));
    opRdState[0] = Make<QRadioButton>(fraRdState, "opRdState_0", QStringLiteral("Online"), {120, 30, 900, 255});
    opRdState[1] = Make<QRadioButton>(fraRdState, "opRdState_1", QStringLiteral("StandBy"), {1200, 30, 1050, 255});
    // These choices remain when the model has redundancy off, because Initialize then skips both
    // pairs.
    opRdSM[0]->setChecked(true);
    opRdState[0]->setChecked(true);
    chkTxStatusAlarm =
        Make<QCheckBox>(rdn, "chkTxStatusAlarm", QStringLiteral("Tx Status Alarm"), {120, 1680, 2340, 255});
    chkRdUnitAlarm =
        Make<QCheckBox>(rdn, "chkRdUnitAlarm", QStringLiteral("Redundancy Unit Alarm"), {120, 1980, 2340, 255});
    // toggled, unlike clicked, is also emitted when code changes the box, so the dependent frames
    // follow in both cases.
    connect(chkRdEnable, &QCheckBox::toggled, this, [this] { chkRdEnable_Click(); });

    auto* sspa = Make<QGroupBox>(status, "fraSSPA", QStringLiteral("SSPA"), {120, 3000, 2580, 600});
    optSSPA[0] = Make<QRadioButton>(sspa, "optSSPA_0", QStringLiteral("On"), {120, 270, 900, 255});
    optSSPA[1] = Make<QRadioButton>(sspa, "optSSPA_1", QStringLiteral("Off"), {1200, 270, 900, 255});
    auto* mute = Make<QGroupBox>(status, "fraMute", QStringLiteral("Mute"), {2760, 3000, 2520, 600});
    // Index 0 is "On", meaning muted, as in the SSPA pair where index 0 also stands for on.
    // Initialize relies on this order when it picks a button from a bool.
    optMute[0] = Make<QRadioButton>(mute, "optMute_0", QStringLiteral("On"), {120, 270, 900, 255});
    optMute[1] = Make<QRadioButton>(mute, "optMute_1", QStringLiteral("Off"), {1200, 270, 900, 255});

    auto* thresh = Make<QGroupBox>(this, "fraThresh", QStringLiteral("Thresh Level"), {5640, 540, 4440, 3720});
    struct ThreshRow {
        QLineEdit** box;
        const char* name;
        const char* caption;
    };
    // Screen order, which is also the index order of thresholdBox. The loop does not depend on
    // that, but Initialize pairs its values with thresholdBox, so a new threshold needs an entry
    // in all three tables.
    const ThreshRow threshRows[] = {
        {&txtThreshMaxTemp, "txtThreshMaxTemp", "Max Temperature(C)"},
        {&txtThreshShutDownTemp, "txtThreshShutDownTemp", "Shutdown temperature(C)"},
        {&txtThreshShutdownRecoveryTemp, "txtThreshShutdownRecoveryTemp", "Shutdown Recovery Temp(C)"},
        {&txtThreshMinRFOut, "txtThreshMinRFOut", "Min RF Out Power(dBm)"},
        {&txtThreshMaxRFReflect, "txtThreshMaxRFReflect", "Max RF Reflect Pwr(dBm)"},
        {&txtThreshShutdownRFRefPower, "txtThreshShutdownRFRefPower", "Shutdown RF Reflect Power(dBm)"},
        {&txtMaxRFCur, "txtMaxRFCur", "Max RF Current (A)"},
        {&txtMinRFCur, "txtMinRFCur", "Min RF Current (A)"},
        {&txtMaxFanCur, "txtMaxFanCur", "Max Fan Current (A)"},
        {&txtMinFanCur, "txtMinFanCur", "Min Fan Current (A)"},
    };
    y = 270;
    for (const ThreshRow& r : threshRows) {
        // Replaces the "txt" prefix with "lbl": txtMaxFanCur gives lblMaxFanCur. This works only
        // for names with a three-character prefix.
        const QByteArray name = QByteArray("lbl") + (r.name + 3);
        MakeLabel(thresh, name.constData(), r.caption, {120, y + 15, 2900, 255}, true);
        *r.box = Make<QLineEdit>(thresh, r.name, {3120, y, 1140, 285});
        // Ten rows from 270 put the last box at 3240, ending at 3525 within the frame's 3720. An
        // eleventh would run past the bottom.
        y += 330;
    }

    auto* values = Make<QGroupBox>(this, "fraValues", QStringLiteral("Values"), {120, 4380, 5400, 2280});
    struct ValueRow {
        QLineEdit** box;
        const char* name;
        const char* caption;
        // Address of the member for a sign list beside the value, or null when the row has none;
        // signName is used only when this is set.
        QComboBox** sign;
        const char* signName;
    };
    const ValueRow left[] = {
        {&txtUserSetAttn, "txtUserSetAttn", "User Set Attn (dB)", nullptr, nullptr},
        {&txtTemp1Value, "txtTemp1Value", "Temperature 1(C)", nullptr, nullptr},
        {&txtTemp2Value, "txtTemp2Value", "Temperature 2(C)", nullptr, nullptr},
        {&txtFanCur, "txtFanCur", "Fan Current (A)", nullptr, nullptr},
        {&txtDCVolt, "txtDCVolt", "DC Voltage(V)", nullptr, nullptr},
    };
    const ValueRow right[] = {
        {&txtRFOutPowerValue, "txtRFOutPowerValue", "RF Out Power(dBm)", &cmbRFOutSign, "cmbRFOutSign"},
        {&txtRFReflectPowerValue, "txtRFReflectPowerValue", "RF Reflect Power(dBm)", &cmbRFRefSign, "cmbRFRefSign"},
        {&txtDriverOutPower, "txtDriverOutPower", "Driver Out Power(dBm)", &cmbDriverOutSign, "cmbDriverOutSign"},
        {&txtRFCur1, "txtRFCur1", "RF Current 1(A)", nullptr, nullptr},
        {&txtRFCur2, "txtRFCur2", "RF Current 2(A)", nullptr, nullptr},
    };
    // Both columns start at 270 and step by 360, so the rows of the left and right tables line up.
    // Changing one step means changing the other.
    y = 270;
    for (const ValueRow& r : left) {
        MakeLabel(values, (QByteArray("lbl") + (r.name + 3)).constData(), r.caption, {120, y + 15, 1500, 255});
        *r.box = Make<QLineEdit>(values, r.name, {1620, y, 600, 285});
        y += 360;
    }
    y = 270;
    for (const ValueRow& r : right) {
        MakeLabel(values, (QByteArray("lbl") + (r.name + 3)).constData(), r.caption, {2300, y + 15, 1950, 255});
        // The driver power list is picked out by comparing member addresses, and it alone gets
        // true as the last argument. Creating the list before its value box also puts it first in
        // Qt's default tab order.
        if (r.sign) *r.sign = MakeSignList(values, r.signName, {4260, y, 520, 285}, r.sign == &cmbDriverOutSign);
        *r.box = Make<QLineEdit>(values, r.name, {4800, y, 500, 285});
        y += 360;
    }

    auto* version = Make<QGroupBox>(this, "fraVersion", QStringLiteral("Version and Config"), {5640, 4380, 2640, 1140});
    MakeLabel(version, "lblFirmwareVer", "Firmware Ver:", {120, 300, 1200, 255});
    txtFirmwareVer = Make<QLineEdit>(version, "txtFirmwareVer", {1350, 270, 1140, 285});
    OpMode[0] = Make<QRadioButton>(version, "OpMode_0", QStringLiteral("Auto Mode"), {120, 690, 1230, 255});
    OpMode[1] = Make<QRadioButton>(version, "OpMode_1", QStringLiteral("Test Mode"), {1380, 690, 1200, 255});

    auto* mask = Make<QGroupBox>(this, "fraMaskAlarm", QStringLiteral("Mask Alarm"), {8400, 4380, 1680, 1140});
    chkAlarmMaskRFOut =
        Make<QCheckBox>(mask, "chkAlarmMaskRFOut", QStringLiteral("RF Out Power"), {120, 300, 1500, 255});
    chkAlarmMaskFan = Make<QCheckBox>(mask, "chkAlarmMaskFan", QStringLiteral("Fan"), {120, 660, 1500, 255});

    auto* shutdown = Make<QGroupBox>(this, "fraShutdown", QStringLiteral("Shutdown"), {5640, 5640, 2640, 1020});
    chkHighTempShutdown =
        Make<QCheckBox>(shutdown, "chkHighTempShutdown", QStringLiteral("High temp"), {120, 300, 2400, 255});
    chkHighRefShutdown =
        Make<QCheckBox>(shutdown, "chkHighRefShutdown", QStringLiteral("High RF reflection"), {120, 630, 2400, 255});

    makeCloseButton({8640, 6060, 1440, 480});
}

// Null as long as no model is attached. The returned address points into the model, so it must not
// be kept across a call of Initialize or SetSSPA.
clsAuxDevice* frmSSPASimulator::device() { return mobjSimSSPA ? &mobjSimSSPA->dev : nullptr; }
QString* frmSSPASimulator::modelId() { return mobjSimSSPA ? &mobjSimSSPA->id : nullptr; }

// Stores the pointer without taking ownership, so the object must outlive its use here. A model
// made by Initialize remains in owned_ but is no longer the one in use. The controls and
// mobjProtocol are not changed.
void frmSSPASimulator::SetSSPA(clsSSPA* obj) { mobjSimSSPA = obj; }

// Sets no control itself; the start state comes from makeControls and Initialize.
void frmSSPASimulator::Form_Load() { loadWindow(); }

// Disabling a group box disables the buttons inside it as well, so the two frames are enough. The
// chosen buttons keep their state while disabled.
void frmSSPASimulator::chkRdEnable_Click() {
    const bool on = GetCheck(chkRdEnable);
    fraSwitchMode->setEnabled(on);
    fraRdState->setEnabled(on);
}

// Sets the model first and the controls from it second, so both start out equal. A repeated call
// destroys the earlier owned model and resets what the user typed into the boxes filled here.
void frmSSPASimulator::Initialize() {
    mobjProtocol = ctx_.gProtocol;
    // Dereferences the context's platform, which therefore has to be set before this call.
    owned_ = std::make_unique<clsSSPA>(*ctx_.platform);
    mobjSimSSPA = owned_.get();
    clsSSPA& m = *mobjSimSSPA;
    // Applied to the model created here; one attached through SetSSPA is left as it came.
    m.ToSimulator();

    // Device and model text each hold the ID, so they are set together; the ID box follows below.
    m.dev.SetID(0);
    m.id = QStringLiteral("0");
    m.PartNo = QStringLiteral("QZV7150447-RM");
    m.SN = QStringLiteral("000001E");
    // Unlike the fixed figures around it, this start value is taken from the model's own
    // AttnParam.
    m.attn = static_cast<float>(Val(m.AttnParam.value(3)));
    m.AutoAttn = 10;
    m.RFOutPower = QStringLiteral("35");
    m.RFReflectPower = QStringLiteral("10");
    m.DriverPower = QStringLiteral("36.5");
    m.TempValue = 40;
    m.RdEnabled = true;
    // In the button choice below, 1 stands for "Auto" here and for "Online" in RdState.
    m.RdSwitchMode = 1;
    m.RdState = 1;
    m.SSPAOnOff = true;
    m.MuteOnOff = false;
    m.RFCurrent1 = 20;
    m.RFCurrent2 = 20;
    m.FanCurrent = 1.5f;
    m.Temperature1 = 60;
    m.Temperature2 = 60;

    // The counters have no counterpart in the model and start again from zero with each call.
    for (QLineEdit* c : txtAlarmCnt) c->setText(QStringLiteral("0"));
    txtID->setText(m.id);
    txtPartNo->setText(m.PartNo);
    txtSN->setText(m.SN);
    SetCheck(chkDCAlarm, m.DCAlarm);
    SetCheck(chkTemp1Alarm, m.Temp1Alarm);
    SetCheck(chkTemp2Alarm, m.Temp2Alarm);
    SetCheck(chkRFOutPowerAlarm, m.RFOutPowerAlarm);
    SetCheck(chkRFRelfectPowerAlarm, m.RFReflectPowerAlarm);
    SetCheck(chkFanAlarm, m.FanAlarm);
    SetCheck(chkCurrent1Alarm, m.Current1Alarm);
    SetCheck(chkCurrent2Alarm, m.Current2Alarm);
    SetCheck(chkRdEnable, m.RdEnabled);

    // Read back from the box just set, so visibility follows what the window shows. The switch
    // mode frame is hidden as a whole; for the state it is enough to hide the two buttons, as
    // their frame has no border or title.
    const bool shown = GetCheck(chkRdEnable);
    fraSwitchMode->setVisible(shown);
    opRdState[0]->setVisible(shown);
    opRdState[1]->setVisible(shown);
    if (shown) {
        // Any mode other than 1 selects "Manual", and any state other than 1 selects "StandBy".
        opRdSM[m.RdSwitchMode == 1 ? 0 : 1]->setChecked(true);
        opRdState[m.RdState == 1 ? 0 : 1]->setChecked(true);
    }
    // The "On" button is index 0, so true has to map to 0. With the start values above, SSPA shows
    // "On" and Mute shows "Off".
    optSSPA[m.SSPAOnOff ? 0 : 1]->setChecked(true);
    optMute[m.MuteOnOff ? 0 : 1]->setChecked(true);
    SetCheck(chkTxStatusAlarm, m.TxRelayAlarm);
    SetCheck(chkRdUnitAlarm, m.RdUnitAlarm);

    // Must keep the order of thresholdBox, as values and boxes are paired by index: entry 4, the
    // maximum reflected power, goes to txtThreshMaxRFReflect. The loop's 10 is the size of both
    // tables; going further would read past this array and use a null box.
    const float thresholds[] = {m.maxTempValue,           m.shutdownTempValue,          m.shutdownRecoveryTempValue,
                                m.minRFOutPowerValue,     m.maxRFReflectPowerValue,     m.shutdownRFReflectPowerValue,
                                m.MaxRFCurrent,           m.MinRFCurrent,               m.MaxFanCurrent,
                                m.MinFanCurrent};
    for (int i = 0; i < 10; ++i) thresholdBox(i)->setText(SngText(thresholds[i]));
    txtUserSetAttn->setText(SngText(m.attn));
    txtRFCur1->setText(SngText(m.RFCurrent1));
    txtRFCur2->setText(SngText(m.RFCurrent2));
    txtFanCur->setText(SngText(m.FanCurrent));
    txtTemp1Value->setText(QString::number(m.Temperature1));
    txtTemp2Value->setText(QString::number(m.Temperature2));

    for (QComboBox* c : {cmbRFOutSign, cmbRFRefSign, cmbDriverOutSign}) c->setCurrentIndex(1);
    txtRFOutPowerValue->setText(m.RFOutPower);
    txtRFReflectPowerValue->setText(m.RFReflectPower);
    txtDriverOutPower->setText(m.DriverPower);
    txtFirmwareVer->setText(QStringLiteral("200"));
    // The operating mode is not taken from the model; each call goes back to "Auto Mode".
    OpMode[0]->setChecked(true);
}

// Accepts 0 to 9 and gives null otherwise, so a caller with an index from outside has to test the
// result. Entries 4 and 5 are the reflected power limits, which puts the maximum RF current at 6,
// whereas the outdoor window has it at 4; the two index tables are not interchangeable.
QLineEdit* frmSSPASimulator::thresholdBox(int index) const {
    QLineEdit* const boxes[] = {txtThreshMaxTemp, txtThreshShutDownTemp, txtThreshShutdownRecoveryTemp,
                                txtThreshMinRFOut, txtThreshMaxRFReflect, txtThreshShutdownRFRefPower,
                                txtMaxRFCur,      txtMinRFCur,            txtMaxFanCur,
                                txtMinFanCur};
    return index >= 0 && index < 10 ? boxes[index] : nullptr;
}

}  // namespace vmc
