// The indoor SSPA simulator: its start state, each command's answer decoded by the program's
// own indoor SSPA model, the set commands on the controls, and the requests it refuses.
#include "simfixture.h"
#include "simulator/frmSSPASimulator.h"
#include "sspa/clsSSPA.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest/QTest>

using namespace vmc;
using namespace vmc::test;

namespace {

// Drives the indoor SSPA window as a device on the line: a request goes in through Reply, the
// frame that comes back is taken apart by the host side, and its payload is fed to the program's
// own clsSSPA model. Tests work in both directions: they change a control and look at the answer
// or the model, or send a set command and look at the control. A refused request shows as an empty
// answer. The window keeps its state between requests, so the order of steps within a test
// matters, while each test starts with a newly built window and model.
class IndoorSim : public SimulatorTest {
protected:
    // The members below are already built when this body runs. Form_Load comes before Initialize,
    // and a later Initialize alone is enough to put start values back or to take up a changed
    // command description.
    IndoorSim() {
        w.Form_Load();
        w.Initialize();
    }
    // Returns the raw frame, empty when the window refuses the request, so the refusal checks use
    // this and not ask(). The "999" is the address the answer is sent to.
    QByteArray answer(const QByteArray& code, const QByteArray& data = {}) {
        return w.Reply(request(code, data), "999");
    }
    // Sends like answer() and lets take() split the frame into result, payload, addresses and
    // code.
    HostView ask(const QByteArray& code, const QByteArray& data = {}) { return take(answer(code, data)); }
    // The answer to `code` as the program's own model reads it.
    void decode(const char* name, const QByteArray& code) {
        // The name picks the model's decoder and the code picks the request, so both must belong
        // to the same command. A failed ASSERT leaves only this helper, not the calling test: the
        // model then keeps its earlier values and the checks that follow run against those.
        const HostView v = ask(code);
        ASSERT_EQ(v.result, AuxRxOK) << name;
        host.ProcessRxData(QLatin1String(name), v.payload);
    }
    // ctx and p come from the base fixture, so they exist before the window and the model are
    // built and outlive both.
    frmSSPASimulator w{ctx};
    clsSSPA host{p};
};

TEST_F(IndoorSim, StartsAsAHealthySspaOnLineInAutomaticSwitching) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("SSPA Simulator"));
    EXPECT_TRUE(w.OnScreen);
    // These texts are the starting point for the later tests, which change one box and rely on the
    // others: the 30 of the minimum RF output and the 3 of the attenuation are checked again after
    // refused commands.
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {w.txtID, "0"},           {w.txtPartNo, "QZV7150447-RM"}, {w.txtSN, "000001E"},
        {w.txtFirmwareVer, "200"}, {w.txtUserSetAttn, "3"},      {w.txtThreshMaxTemp, "70"},
        {w.txtThreshShutDownTemp, "85"}, {w.txtThreshShutdownRecoveryTemp, "60"}, {w.txtThreshMinRFOut, "30"},
        {w.txtThreshMaxRFReflect, "40"}, {w.txtThreshShutdownRFRefPower, "45"}, {w.txtMaxRFCur, "25"},
        {w.txtMinRFCur, "2"},     {w.txtMaxFanCur, "2.5"},     {w.txtMinFanCur, "0.2"},
        {w.txtRFOutPowerValue, "35"}, {w.txtRFReflectPowerValue, "10"}, {w.txtDriverOutPower, "36.5"},
        {w.txtTemp1Value, "60"},  {w.txtTemp2Value, "60"},     {w.txtRFCur1, "20"},
        {w.txtRFCur2, "20"},      {w.txtFanCur, "1.5"},        {w.txtDCVolt, ""},
    };
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(box->text(), QLatin1String(text)) << box->objectName().toStdString();
    for (QLineEdit* c : w.txtAlarmCnt) EXPECT_EQ(c->text(), QStringLiteral("0"));
    for (QComboBox* c : {w.cmbRFOutSign, w.cmbRFRefSign, w.cmbDriverOutSign})
        EXPECT_EQ(c->currentText(), QStringLiteral("="));
    EXPECT_TRUE(w.cmbDriverOutSign->isEditable());
    EXPECT_FALSE(w.cmbRFOutSign->isEditable());
    EXPECT_TRUE(w.chkRdEnable->isChecked() && w.opRdSM[0]->isChecked() && w.opRdState[0]->isChecked());
    EXPECT_TRUE(w.optSSPA[0]->isChecked() && w.optMute[1]->isChecked() && w.OpMode[0]->isChecked());
    EXPECT_EQ(w.txtID->toolTip(), QStringLiteral("3 chars(000-999)"));
    EXPECT_EQ(w.txtPartNo->toolTip(), QStringLiteral("14 ASCII chars"));

    // The answer comes from the device's address "000" to the one asked for, whoever asked.
    const HostView v = take(w.Reply(request("BS", {}, "123"), "456"));
    ASSERT_EQ(v.result, AuxRxOK);
    // Six bytes as twelve hex digits, counted from 0. Later tests pick them apart: byte 1 (DC)
    // holds the current alarms, the low three bits of byte 3 (C7) the redundancy, byte 4 (80) the
    // operating mode and the low two bits of byte 5 (03) the alarm enables.
    EXPECT_EQ(v.payload, QStringLiteral("7CDCC0C78003"));
    EXPECT_EQ(v.src, 0);
    EXPECT_EQ(v.dst, 456);
    EXPECT_EQ(v.code, "BS");
    host.ProcessRxData(QStringLiteral("GETSTATUS"), v.payload);
    EXPECT_TRUE(host.SSPAOnOff);
    EXPECT_FALSE(host.MuteOnOff || host.MajorAlarm || host.MinorAlarm || host.AnyAlarm || host.ShutDown);
    EXPECT_TRUE(host.RFOutAlarmEnable && host.FanAlarmEnable);
    EXPECT_EQ(host.GetRedundancyDescr(), QStringLiteral("Auto switch mode"));
    EXPECT_EQ(host.RunMode, 1);
}

TEST_F(IndoorSim, StatusBoxesReachTheModel) {
    // Pairs a control with the model flag it must drive. The flag is a pointer to member, read as
    // host.*flag, so one loop can serve all rows.
    struct Case {
        QAbstractButton* knob;
        bool clsSSPA::*flag;
        bool value;  // the flag with the knob set
    };
    // The last row is the odd one: optSSPA[1] is the off button, so setting it must make SSPAOnOff
    // false, and the reset must make it true again.
    const Case cases[] = {
        {w.chkTemp1Alarm, &clsSSPA::Temp1Alarm, true},
        {w.chkTemp2Alarm, &clsSSPA::Temp2Alarm, true},
        {w.chkRFRelfectPowerAlarm, &clsSSPA::RFReflectPowerAlarm, true},
        {w.chkRFOutPowerAlarm, &clsSSPA::RFOutPowerAlarm, true},
        {w.chkDCAlarm, &clsSSPA::DCAlarm, true},
        {w.chkFanAlarm, &clsSSPA::FanAlarm, true},
        {w.chkTxStatusAlarm, &clsSSPA::TxRelayAlarm, true},
        {w.chkRdUnitAlarm, &clsSSPA::RdUnitAlarm, true},
        {w.chkHighTempShutdown, &clsSSPA::TempShutDown, true},
        {w.chkHighRefShutdown, &clsSSPA::RefShutDown, true},
        {w.optMute[0], &clsSSPA::MuteOnOff, true},
        {w.optSSPA[1], &clsSSPA::SSPAOnOff, false},
    };
    // Each knob is tried alone and then taken back, and both states go through a full answer and
    // decode. This shows that the flag follows the knob and is not merely stuck at the expected
    // value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knob->objectName().toStdString());
        c.knob->setChecked(true);
        decode("GETSTATUS", "BS");
        EXPECT_EQ(host.*c.flag, c.value);
        // Initialize brings back the start state for the knobs not named in the next loop; the
        // four boxes there are cleared by hand. Without both steps a knob would stay set into the
        // next row.
        w.Initialize();
        for (QCheckBox* b : {w.chkTxStatusAlarm, w.chkRdUnitAlarm, w.chkHighTempShutdown, w.chkHighRefShutdown})
            b->setChecked(false);
        decode("GETSTATUS", "BS");
        EXPECT_EQ(host.*c.flag, !c.value);
    }
    // The current alarms have bits of their own, which the model does not read.
    w.chkCurrent1Alarm->setChecked(true);
    // Alarm bits are low when active. The first current alarm clears bit 4 of byte 1, DC to CC;
    // the second, with the first still set, also clears bit 3, CC to C4.
    EXPECT_EQ(ask("BS").payload, QStringLiteral("7CCCC0C78003"));
    w.chkCurrent2Alarm->setChecked(true);
    EXPECT_EQ(ask("BS").payload, QStringLiteral("7CC4C0C78003"));
}

TEST_F(IndoorSim, ValuesAndThresholdsReadBackAsTheWindowShowsThem) {
    w.txtTemp1Value->setText(QStringLiteral("41.5"));  // rounded to even: 42
    w.txtTemp2Value->setText(QStringLiteral("42.9"));  // fraction dropped: 42
    // Index 0 is the ">" sign and index 2 the "<" sign. The driver power keeps its "=", which the
    // model shows as no sign at all.
    w.cmbRFOutSign->setCurrentIndex(0);
    w.cmbRFRefSign->setCurrentIndex(2);
    w.txtRFCur2->setText(QStringLiteral("19.5"));
    w.txtDCVolt->setText(QStringLiteral("24"));
    decode("GETRFPOWER", "RF");
    EXPECT_EQ(host.Temperature1, 42);
    EXPECT_EQ(host.Temperature2, 42);
    EXPECT_EQ(host.RFOutPower, QStringLiteral(">35.0"));
    EXPECT_EQ(host.RFReflectPower, QStringLiteral("<10.0"));
    EXPECT_EQ(host.DriverPower, QStringLiteral("36.5"));
    EXPECT_FLOAT_EQ(host.RFCurrent1, 20);
    EXPECT_FLOAT_EQ(host.RFCurrent2, 19.5f);
    EXPECT_FLOAT_EQ(host.FanCurrent, 1.5f);
    EXPECT_FLOAT_EQ(host.DCVolt, 24);

    decode("GETTHRESH", "RO");
    // The values stand in the order of the threshold numbers that PO uses: position 0 is the
    // maximum temperature, 3 the minimum RF output, 4 the maximum reflected power and 8 the
    // maximum fan current. Both arrays must keep the same order, as they are compared by position.
    const float want[] = {70, 85, 60, 30, 40, 45, 25, 2, 2.5f, 0.2f};
    const float got[] = {host.maxTempValue,       host.shutdownTempValue,      host.shutdownRecoveryTempValue,
                         host.minRFOutPowerValue, host.maxRFReflectPowerValue, host.shutdownRFReflectPowerValue,
                         host.MaxRFCurrent,       host.MinRFCurrent,           host.MaxFanCurrent,
                         host.MinFanCurrent};
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(got[i], want[i]) << i;

    // SETTHRESH: index 3 with 3000 is 30.00 dBm; index 12 names no box and is still answered.
    w.txtThreshMinRFOut->setText(QStringLiteral("12"));
    // The box was set to 12 first, because it starts at 30 and the command sets 30 again; only the
    // change from 12 shows that the command wrote it.
    EXPECT_EQ(ask("PO", "030BB8").result, AuxRxOK);
    EXPECT_EQ(w.txtThreshMinRFOut->text(), QStringLiteral("30.00"));
    // The scale depends on the threshold number. Temperatures are whole degrees, so hex 0050 gives
    // 80, while fan current is in tenths, so hex 0019 is 25 and gives 2.5.
    EXPECT_EQ(ask("PO", "000050").result, AuxRxOK);
    EXPECT_EQ(w.txtThreshMaxTemp->text(), QStringLiteral("80"));
    EXPECT_EQ(ask("PO", "080019").result, AuxRxOK);
    EXPECT_EQ(w.txtMaxFanCur->text(), QStringLiteral("2.5"));
    EXPECT_EQ(ask("PO", "0C0001").result, AuxRxOK);
    decode("GETTHRESH", "RO");
    EXPECT_FLOAT_EQ(host.minRFOutPowerValue, 30);
    EXPECT_FLOAT_EQ(host.maxTempValue, 80);

    // SETATTN 100 then GETATTN.
    EXPECT_EQ(ask("BA", "0064").result, AuxRxOK);
    EXPECT_EQ(w.txtUserSetAttn->text(), QStringLiteral("10"));
    EXPECT_EQ(ask("RA").payload, QStringLiteral("00000064"));
    decode("GETATTN", "RA");
    EXPECT_FLOAT_EQ(host.attn, 10);
    EXPECT_EQ(ask("BA", "0005").result, AuxRxOK);
    EXPECT_EQ(w.txtUserSetAttn->text(), QStringLiteral("0.5"));

    // Version, part and serial numbers, the sensor counts.
    EXPECT_EQ(ask("BV").payload, QStringLiteral("323030"));
    w.txtFirmwareVer->setText(QStringLiteral("31"));  // too short: the bytes stay
    EXPECT_EQ(ask("BV").payload, QStringLiteral("323030"));
    decode("GETPARTNO", "BT");
    EXPECT_EQ(host.PartNo, QStringLiteral("QZV7150447-RM "));  // 13 characters and one blank
    // The serial number field is exactly 14 characters: longer text is cut there and shorter text
    // is filled up with blanks.
    w.txtSN->setText(QStringLiteral("SERIAL-NUMBER-TOO-LONG"));
    decode("GETSERIALNO", "BL");
    EXPECT_EQ(host.SN, QStringLiteral("SERIAL-NUMBER-"));
    w.txtSN->clear();
    EXPECT_EQ(ask("BL").payload, QStringLiteral("20").repeated(14));  // blanks only
    w.txtTemp1Value->setText(QStringLiteral("60"));
    w.txtTemp2Value->setText(QStringLiteral("-20"));
    EXPECT_EQ(ask("BD").payload, QStringLiteral("8B2F"));  // the sensor counts 139 and 47
}

TEST_F(IndoorSim, RedundancyMasksAndTheAlarmLog) {
    // The first byte of RM picks the setting and the second its value: 00 switches redundancy on
    // or off, 01 chooses automatic or manual switching, 02 online or standby.
    EXPECT_EQ(ask("RM", "0000").result, AuxRxOK);
    EXPECT_FALSE(w.chkRdEnable->isChecked());
    EXPECT_FALSE(w.fraSwitchMode->isEnabled() || w.fraRdState->isEnabled());
    EXPECT_EQ(ask("BS").payload.mid(6, 2), QStringLiteral("C0"));  // bits 0 to 2 of byte 3 clear
    decode("GETSTATUS", "BS");
    EXPECT_EQ(host.GetRedundancyDescr(), QStringLiteral("Disable"));
    EXPECT_EQ(ask("RM", "0001").result, AuxRxOK);
    EXPECT_TRUE(w.fraSwitchMode->isEnabled() && w.fraRdState->isEnabled());
    // The model's description depends on both choices, so manual switching and standby are set one
    // after the other and read back together.
    EXPECT_EQ(ask("RM", "0100").result, AuxRxOK);
    EXPECT_EQ(ask("RM", "0200").result, AuxRxOK);
    EXPECT_EQ(ask("RM", "0307").result, AuxRxOK);  // changes nothing
    decode("GETSTATUS", "BS");
    EXPECT_EQ(host.GetRedundancyDescr(), QStringLiteral("Manual switch mode, standby"));
    // The program's own redundancy messages select the same.
    for (const char* mode : {"AUTO", "ONLINE"}) {
        host.BuildRDMCmdMsg(QLatin1String(mode));
        EXPECT_EQ(ask("RM", host.BuildRDMCmdMsg(QLatin1String(mode)).mid(3).toLatin1()).result, AuxRxOK);
    }
    decode("GETSTATUS", "BS");
    EXPECT_EQ(host.GetRedundancyDescr(), QStringLiteral("Auto switch mode"));

    // The first byte of BE names the alarm, 0 for RF output and 1 for fan. A second byte of 0
    // masks it and 1 lifts the mask; the outdoor window reads this byte the other way round.
    // Masking RF output clears bit 0 of the last status byte, 03 to 02.
    EXPECT_EQ(ask("BE", "0000").result, AuxRxOK);
    EXPECT_TRUE(w.chkAlarmMaskRFOut->isChecked());
    EXPECT_EQ(ask("BS").payload.right(2), QStringLiteral("02"));
    EXPECT_EQ(ask("BE", "0100").result, AuxRxOK);
    EXPECT_TRUE(w.chkAlarmMaskFan->isChecked());
    // The alarm is raised while its mask is set, and the model must still report no fan alarm.
    w.chkFanAlarm->setChecked(true);
    decode("GETSTATUS", "BS");
    EXPECT_FALSE(host.RFOutAlarmEnable || host.FanAlarmEnable || host.FanAlarm);  // masked
    EXPECT_EQ(ask("BE", "0001").result, AuxRxOK);
    EXPECT_FALSE(w.chkAlarmMaskRFOut->isChecked());
    EXPECT_EQ(ask("BE", "0700").result, AuxRxOK);  // no such alarm

    // The counts become 0, 10 and so on up to 60, so each position has its own value and a shifted
    // read of number 6 would not give 60.
    for (int i = 0; i < 7; ++i) w.txtAlarmCnt[i]->setText(QString::number(i * 10));
    decode("GETALARMCOUNT", "RH");
    EXPECT_TRUE(host.HasAlarm);
    EXPECT_EQ(host.GetAlarmCount(6), 60);
    EXPECT_EQ(ask("CH").result, AuxRxOK);
    for (QLineEdit* c : w.txtAlarmCnt) EXPECT_EQ(c->text(), QStringLiteral("0"));
    decode("GETALARMCOUNT", "RH");
    EXPECT_FALSE(host.HasAlarm);

    EXPECT_EQ(ask("BF").result, AuxRxOK);
    EXPECT_TRUE(w.optSSPA[1]->isChecked());
    EXPECT_EQ(ask("BO").result, AuxRxOK);
    EXPECT_TRUE(w.optSSPA[0]->isChecked());
    EXPECT_EQ(ask("MO").result, AuxRxOK);
    EXPECT_TRUE(w.optMute[0]->isChecked());
    EXPECT_EQ(ask("MF").result, AuxRxOK);
    EXPECT_TRUE(w.optMute[1]->isChecked());
}

TEST_F(IndoorSim, SetIdShowsTheTextButTheAnswersKeepTheirAddress) {
    w.SetID(801);
    EXPECT_EQ(w.txtID->text(), QStringLiteral("801"));
    EXPECT_EQ(ask("BS").src, 801);
    // The data are the character codes of "802", but the box shows the raw hex digits and the
    // address stays 801.
    const HostView v = ask("BI", "383032");
    EXPECT_EQ(v.src, 801);
    EXPECT_EQ(w.txtID->text(), QStringLiteral("383032"));
    EXPECT_EQ(ask("BS").src, 801);
    // Setting 999 gives address 0, not 999.
    w.SetID(999);
    EXPECT_EQ(ask("BS").src, 0);

    // The box's number becomes the address when it loses the focus; no number leaves it.
    w.txtID->setText(QStringLiteral("007"));
    w.txtID_LostFocus();
    EXPECT_EQ(ask("BS").src, 7);
    w.txtID->setText(QStringLiteral("seven"));
    w.txtID_LostFocus();
    EXPECT_EQ(w.txtID->text(), QStringLiteral("7"));
    EXPECT_EQ(ask("BS").src, 7);

    // Enter moves the focus on, and the address is taken on the way.
    w.show();
    w.activateWindow();
    // Focus only moves in an active window, so the test must wait here; otherwise the Enter key
    // would not reach the lost-focus step that takes the address.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.txtID->setFocus();
    w.txtID->setText(QStringLiteral("12"));
    QTest::keyClick(w.txtID, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), w.txtID);
    EXPECT_EQ(ask("BS").src, 12);

    w.cmdClose->click();
    EXPECT_FALSE(w.OnScreen);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(ask("BS").src, 12);  // closed, it still answers
}

TEST_F(IndoorSim, RefusedRequestsGetNoAnswer) {
    // A wrong length character for every command that takes data; the others do not look.
    ASSERT_NE(host.dev.CmdList, nullptr);
    for (const auto& c : *host.dev.CmdList) {
        SCOPED_TRACE(c->Name.toStdString());
        const int want = 2 * c->sendLen;  // the host's send length is the simulator's request length
        const QByteArray code = c->id.toLatin1();
        // Tries one byte too few, one too many and a single digit. A command with four digits of
        // data gets 2, 6 and 1; one without data gets 2 and 1 and must still answer. Such commands
        // really run here, switching and clearing included, so the checks below look only at value
        // boxes.
        for (int n : {want - 2, want + 2, 1}) {
            if (n < 0 || n == want) continue;
            const QByteArray reply = answer(code, QByteArray(n, '0'));
            EXPECT_EQ(reply.isEmpty(), want > 0) << n;
        }
        if (want > 0) {
            EXPECT_EQ(answer(code), QByteArray());  // no data where data are expected
        }
    }
    QByteArray spoiled = request("BS");
    // Overwriting the character before the last one is enough to have the whole frame refused.
    spoiled[spoiled.size() - 2] = 'X';
    EXPECT_EQ(w.Reply(spoiled, "999"), QByteArray());
    EXPECT_EQ(answer("ZZ"), QByteArray());
    EXPECT_EQ(answer("bs"), QByteArray());

    // Values that do not fit their byte or word.
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* code;
    };
    // Each text goes just or far past what its field can hold. A fan current of 3276.8 is 32768
    // tenths, one more than a signed word takes; an attenuation of 4000 is 40000 tenths; an alarm
    // count of 256 is one more than a byte takes.
    const Case cases[] = {
        {w.txtTemp1Value, "300", "RF"},       {w.txtTemp2Value, "-1", "RF"},
        {w.txtRFCur1, "-0.1", "RF"},          {w.txtFanCur, "3276.8", "RF"},
        {w.txtUserSetAttn, "4000", "RA"},     {w.txtAlarmCnt[3], "256", "RH"},
        {w.txtThreshMinRFOut, "400", "RO"},   {w.txtThreshMaxTemp, "1e10", "RO"},
        {w.txtTemp1Value, "9000", "BD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString before = c.box->text();
        c.box->setText(QLatin1String(c.text));
        EXPECT_EQ(answer(c.code), QByteArray());
        // With the old text back the same request must be answered, which ties the refusal to the
        // value and not to the command.
        c.box->setText(before);
        EXPECT_NE(answer(c.code), QByteArray());
    }
    // A request word with a high byte of 128 or more changes nothing.
    EXPECT_EQ(answer("PO", "038000"), QByteArray());
    EXPECT_EQ(w.txtThreshMinRFOut->text(), QStringLiteral("30"));
    EXPECT_EQ(answer("BA", "FFFF"), QByteArray());
    EXPECT_EQ(w.txtUserSetAttn->text(), QStringLiteral("3"));
}

TEST_F(IndoorSim, ARefusedSetCommandStillChangesTheControls) {
    // Leaves the bytes 03 0B B8 stored in the window, which the two bad requests below build on.
    // The 12 then makes a rewrite of the box visible.
    ASSERT_EQ(ask("PO", "030BB8").result, AuxRxOK);
    w.txtThreshMinRFOut->setText(QStringLiteral("12"));
    // Odd digits behind the right length character: nothing is stored, the box takes the bytes
    // that stand, and there is no answer.
    EXPECT_EQ(w.Reply(Framed("999801PO6050FA"), "999"), QByteArray());
    // The refused request named threshold 5, yet box 3 changes, because the stored bytes 03 0B B8
    // are applied again.
    EXPECT_EQ(w.txtThreshMinRFOut->text(), QStringLiteral("30.00"));
    // A character that is no hex digit stops the decoding after the bytes before it: 04 0F B8.
    EXPECT_EQ(answer("PO", "040FZ0"), QByteArray());
    // The bytes 04 and 0F are new and B8 is left from the first request, so threshold 4 gets hex
    // 0FB8, 4024 hundredths.
    EXPECT_EQ(w.txtThreshMaxRFReflect->text(), QStringLiteral("40.24"));
}

TEST_F(IndoorSim, CommandsTheShippedDescriptionLacks) {
    QFile shipped(QDir(qEnvironmentVariable("VMC_BIN_DIR")).filePath(QStringLiteral("DEVIDUSSPA.CFG")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // The lengths in these lines count hex digits, not bytes: SETMODE's 2 is the "00" sent below,
    // and 28 digits are a 14-character text. The file must be written before Initialize, which
    // takes the new commands up.
    WriteProgramFile(p, "DEVIDUSSPA.CFG",
                     shipped.readAll() +
                         "COMMAND=SETMODE,SM,2,0,Y\nCOMMAND=SETPARTNO,SP,28,0,Y\nCOMMAND=SETSERIALNO,SL,28,0,Y\n"
                         "COMMAND=SETWATTS,SW,4,0,Y\nCOMMAND=GETWATTS,GW,0,4,Y\n");
    w.Initialize();
    EXPECT_EQ(ask("SM", "00").result, AuxRxOK);
    EXPECT_TRUE(w.OpMode[1]->isChecked());
    EXPECT_EQ(ask("BS").payload.mid(8, 2), QStringLiteral("00"));  // test mode
    EXPECT_EQ(ask("SM", "80").result, AuxRxOK);
    EXPECT_TRUE(w.OpMode[0]->isChecked());
    // The seven letters make 14 hex digits, filled up with zeros to the 28 the description asks
    // for. The command is answered, but the part number box keeps its text.
    EXPECT_EQ(ask("SP", QByteArray("NEWPART").toHex().toUpper().leftJustified(28, '0')).result, AuxRxOK);
    EXPECT_EQ(ask("SL", QByteArray(28, 'A')).result, AuxRxOK);
    EXPECT_EQ(ask("SW", "0102").result, AuxRxOK);
    EXPECT_EQ(answer("SW", "010"), QByteArray());
    EXPECT_EQ(w.txtPartNo->text(), QStringLiteral("QZV7150447-RM"));
    EXPECT_EQ(answer("GW"), QByteArray());  // described, but no command of the window
}

TEST_F(IndoorSim, TheWindowOnScreen) {
    w.show();
    w.chkTemp1Alarm->setChecked(true);
    // Only the saving of the picture is checked; nothing compares its contents.
    EXPECT_TRUE(w.grab().save(OutputFolder() + QStringLiteral("/sspa-simulator.png")));
}

}  // namespace
