// The outdoor SSPA simulator: its start state, its answers decoded by the program's own outdoor
// SSPA model, the major-alarm rule, the second module, the set commands and the refusals.
#include "simfixture.h"
#include "simulator/frmOduSSPASimulator.h"
#include "sspa/clsOduSSPA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

using namespace vmc;
using namespace vmc::test;

namespace {

// Drives the outdoor SSPA window through Reply and decodes its answers with the program's own
// clsOduSSPA model, or sends set commands and looks at the controls. The window can stand for one
// or two modules, and that choice decides which controls show and which alarms count towards the
// major alarm. The model in turn reads answers by the firmware generation it has last been told,
// so a test that decodes the version changes how later answers are read. Window and model keep
// their state within a test and are built anew for the next one.
class OduSim : public SimulatorTest {
protected:
    OduSim() {
        w.Form_Load();
        w.Initialize();
    }
    QByteArray answer(const QByteArray& code, const QByteArray& data = {}) {
        return w.Reply(request(code, data), "999");
    }
    HostView ask(const QByteArray& code, const QByteArray& data = {}) { return take(answer(code, data)); }
    // Feeds one answer to the model under the command's name. The model keeps what earlier calls
    // gave it, so the order of the calls counts.
    void decode(const char* name, const QByteArray& code) {
        const HostView v = ask(code);
        ASSERT_EQ(v.result, AuxRxOK) << name;
        host.ProcessRxData(QLatin1String(name), v.payload);
    }
    // Byte `i` of the status answer.
    int statusByte(int i) { return ask("BS").payload.mid(2 * i, 2).toInt(nullptr, 16); }
    frmOduSSPASimulator w{ctx};
    clsOduSSPA host{ctx};
};

TEST_F(OduSim, StartsWithOneHealthyModule) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("ODU SSPA Simulator"));
    EXPECT_TRUE(w.OnScreen);
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {w.txtID, "0"},          {w.txtPartNo, "QZV71B0447-M"},   {w.txtSN, "000001E"},
        {w.txtFirmwareVer, "200"}, {w.txtThreshMaxTemp, "70"},    {w.txtThreshShutDownTemp, "85"},
        {w.txtThreshShutdownRecoveryTemp, "60"}, {w.txtThreshMinRFOut, "30"}, {w.txtMaxRFCur, "25"},
        {w.txtMinRFCur, "2"},    {w.txtMaxFanCur, "2.5"},          {w.txtMinFanCur, "0.2"},
        {w.txtTemp1Value, "55"}, {w.txtTemp2Value, "65"},          {w.txtRFCur1, "20.0"},
        {w.txtRFCur2, "30.0"},   {w.txtFanCur, "1.5"},             {w.txtRFOutPowerValue, "35"},
    };
    for (const auto& [box, text] : boxes)
        EXPECT_EQ(box->text(), QLatin1String(text)) << box->objectName().toStdString();
    EXPECT_EQ(w.cmbRFOutSign->currentText(), QStringLiteral("="));
    EXPECT_FALSE(w.chkMajorAlarm->isEnabled());
    EXPECT_TRUE(w.optSSPA[0]->isChecked() && w.opShutdown[0]->isChecked());
    EXPECT_FALSE(w.chk2Modules->isChecked());
    // With one module the second module's controls are hidden, but they keep their values and
    // still go into the answers, as the 65 degrees and 30 A below show.
    for (QWidget* second : std::initializer_list<QWidget*>{w.chkTemp2Alarm, w.chkCurrent2Alarm, w.chkDC2Alarm,
                                                           w.txtTemp2Value, w.txtRFCur2, w.lblTemp2Value, w.lblRFCur2})
        EXPECT_TRUE(second->isHidden()) << second->objectName().toStdString();

    // Byte 0 holds the alarms, low when active, so FF means none. Byte 2 holds the alarm enables
    // and byte 3 the number of modules.
    EXPECT_EQ(ask("BS").payload, QStringLiteral("FF91FF0100"));  // 255 145 255 1, the fifth byte unused
    EXPECT_EQ(ask("BV").payload, QStringLiteral("323030"));
    // Read as generation 2, the layout the window writes.
    decode("GETSTATUS", "BS");
    EXPECT_FALSE(host.MajorAlarm || host.MinorAlarm);
    EXPECT_TRUE(host.SSPAOnOff && host.SSPASwitchEnable && host.TxAttnControlEnable);
    EXPECT_EQ(host.NumOfModules, 1);
    decode("GETRFPOWER", "RF");
    EXPECT_EQ(host.RFOutPower, QStringLiteral("35.0"));
    EXPECT_EQ(host.RFModule1.mnTemp, 55);
    EXPECT_EQ(host.RFModule2.mnTemp, 65);
    // With a single module the model takes the first module's 55, although the second module's 65
    // came in the same answer.
    EXPECT_EQ(host.TempValue, 55);
    EXPECT_DOUBLE_EQ(host.RFModule1.mdblRFCur, 20);
    EXPECT_DOUBLE_EQ(host.RFModule2.mdblRFCur, 30);
    EXPECT_DOUBLE_EQ(host.FanCurrent, 1.5);
    decode("GETTHRESH", "RO");
    EXPECT_DOUBLE_EQ(host.maxTempValue, 70);
    EXPECT_DOUBLE_EQ(host.minRFOutPowerValue, 30);
    EXPECT_DOUBLE_EQ(host.MinFanCurrent, 0.2);
    // The version "200" is generation 0 to the model, which still reads the power and the
    // sensor's temperature from these answers.
    decode("GETVERSION", "BV");
    // The version is decoded only after the status, power and thresholds have been checked,
    // because from here on the model treats the device as generation 0.
    EXPECT_EQ(host.FirmwareVer, QStringLiteral("200"));
    EXPECT_EQ(host.FW_Ver, 0);
    decode("GETRFPOWER", "RF");
    EXPECT_EQ(host.RFOutPower, QStringLiteral("35.0"));
    decode("GETADCVALUES", "BD");
    EXPECT_EQ(host.TempValue, 55);
}

TEST_F(OduSim, TheMajorAlarmAndTheSecondModule) {
    w.chkTemp1Alarm->setChecked(true);
    // Bit 0 is the major alarm and bit 3 the first temperature alarm, both low when active, which
    // gives F6.
    EXPECT_EQ(statusByte(0), 0xFF & ~0x09);  // major alarm and temperature 1
    EXPECT_TRUE(w.chkMajorAlarm->isChecked());
    // Switching the temperature enable off takes back only the major alarm. The alarm's own bit
    // stays low, so the byte is F7.
    w.chkTempAlarmEnable->setChecked(false);
    EXPECT_EQ(statusByte(0), 0xFF & ~0x08);
    EXPECT_FALSE(w.chkMajorAlarm->isChecked());
    w.chkTemp1Alarm->setChecked(false);
    w.chkTempAlarmEnable->setChecked(true);

    // One module: the second module's alarm has its bit but makes no major alarm.
    w.chkTemp2Alarm->setChecked(true);
    // Bit 4 is the second temperature alarm. The byte is EF with one module and becomes EE once
    // the second module is switched on, as the alarm then also counts as major.
    EXPECT_EQ(statusByte(0), 0xFF & ~0x10);
    w.chk2Modules->setChecked(true);
    EXPECT_FALSE(w.txtTemp2Value->isHidden());
    EXPECT_EQ(statusByte(0), 0xFF & ~0x11);
    EXPECT_EQ(statusByte(3), 2);
    w.chkTemp2Alarm->setChecked(false);
    w.chkDC2Alarm->setChecked(true);
    decode("GETSTATUS", "BS");
    EXPECT_EQ(host.NumOfModules, 2);
    // One alarm box must show up in three places in the model: the second module's own flag, the
    // shared DC event and the major alarm.
    EXPECT_TRUE(host.RFModule2.mbDCAlarm && host.DCCurEvent.mbAlarm && host.MajorAlarm);
    w.chkDC2Alarm->setChecked(false);
    w.chkCurrent1Alarm->setChecked(true);
    w.chkFanAlarm->setChecked(true);
    w.optSSPA[1]->setChecked(true);
    w.opShutdown[1]->setChecked(true);
    decode("GETSTATUS", "BS");
    EXPECT_TRUE(host.RFModule1.mbRFCurAlarm && host.RFCurEvent.IsAlarm() && host.FanCurEvent.IsAlarm());
    EXPECT_TRUE(host.MinorAlarm && host.MajorAlarm);
    EXPECT_FALSE(host.SSPAOnOff);
    // Byte 1 started as hex 91; with the SSPA off and the shutdown button moved none of its bits
    // is left.
    EXPECT_EQ(statusByte(1), 0x00);

    w.txtTemp1Value->setText(QStringLiteral("40"));
    w.txtTemp2Value->setText(QStringLiteral("45.9"));  // fraction dropped
    decode("GETRFPOWER", "RF");
    // With two modules the reported temperature is the second one's 45, which is above the first
    // one's 40.
    EXPECT_EQ(host.TempValue, 45);
    w.chk2Modules->setChecked(false);
    EXPECT_TRUE(w.txtTemp2Value->isHidden());
}

TEST_F(OduSim, SetCommandsOnTheControls) {
    // The threshold numbers differ from the indoor window's: here 4 is the maximum RF current, in
    // tenths, so hex 0019 gives 2.5.
    EXPECT_EQ(ask("PO", "040019").result, AuxRxOK);
    EXPECT_EQ(w.txtMaxRFCur->text(), QStringLiteral("2.5"));
    EXPECT_EQ(ask("PO", "00004B").result, AuxRxOK);
    EXPECT_EQ(w.txtThreshMaxTemp->text(), QStringLiteral("75"));
    // RF output is sent in whole dBm here, so hex 001E is 30 and is shown as "30.00"; the indoor
    // window expects hundredths for the same threshold.
    EXPECT_EQ(ask("PO", "03001E").result, AuxRxOK);
    EXPECT_EQ(w.txtThreshMinRFOut->text(), QStringLiteral("30.00"));
    EXPECT_EQ(ask("PO", "090001").result, AuxRxOK);  // no such box
    decode("GETTHRESH", "RO");
    EXPECT_DOUBLE_EQ(host.MaxRFCurrent, 2.5);
    EXPECT_DOUBLE_EQ(host.maxTempValue, 75);

    // The first byte picks the alarm and a second byte of 1 disables it, while 0 enables it, the
    // reverse of the indoor window. Disabling RF power clears bit 1 of the enable byte, FF to FD.
    EXPECT_EQ(ask("BE", "0101").result, AuxRxOK);
    EXPECT_FALSE(w.chkRFPowerAlarmEnable->isChecked());
    EXPECT_EQ(statusByte(2), 0xFF & ~0x02);
    decode("GETSTATUS", "BS");
    EXPECT_FALSE(host.RFOutEvent.mbEnable);
    EXPECT_EQ(ask("BE", "0100").result, AuxRxOK);
    EXPECT_TRUE(w.chkRFPowerAlarmEnable->isChecked());
    EXPECT_EQ(ask("BE", "0401").result, AuxRxOK);  // no such alarm
    EXPECT_TRUE(w.chkDCCurAlarmEnable->isChecked());

    EXPECT_EQ(ask("BF").result, AuxRxOK);
    EXPECT_TRUE(w.optSSPA[1]->isChecked());
    EXPECT_EQ(ask("BO").result, AuxRxOK);
    EXPECT_TRUE(w.optSSPA[0]->isChecked());

    w.SetID(802);
    // The answer comes from 802 although the data spell "803": the command only changes the text
    // in the box, to the raw digits.
    EXPECT_EQ(ask("BI", "383033").src, 802);
    EXPECT_EQ(w.txtID->text(), QStringLiteral("383033"));

    decode("GETPARTNO", "BT");
    EXPECT_EQ(host.PartNo, QStringLiteral("QZV71B0447-M  "));  // padded with blanks
    w.txtPartNo->clear();
    EXPECT_EQ(ask("BT").payload, QStringLiteral("20").repeated(14));
    // No version has been asked for in this test yet, so the stored bytes are still zero. A text
    // of three characters fills them at the next BV request, and a shorter one afterwards leaves
    // them alone.
    w.txtFirmwareVer->setText(QStringLiteral("31"));
    EXPECT_EQ(ask("BV").payload, QStringLiteral("000000"));  // too short: the bytes stay, zero at first
    w.txtFirmwareVer->setText(QStringLiteral("200"));
    EXPECT_EQ(ask("BV").payload, QStringLiteral("323030"));
    w.txtFirmwareVer->setText(QStringLiteral("31"));
    EXPECT_EQ(ask("BV").payload, QStringLiteral("323030"));
    w.txtFirmwareVer->setText(QStringLiteral("310"));
    decode("GETVERSION", "BV");
    // The text "310" makes the model generation 2, where "200" made it 0.
    EXPECT_EQ(host.FW_Ver, 2);
}

TEST_F(OduSim, RefusedRequestsGetNoAnswer) {
    ASSERT_NE(host.dev.CmdList, nullptr);
    for (const auto& c : *host.dev.CmdList) {
        SCOPED_TRACE(c->Name.toStdString());
        const int want = 2 * c->sendLen;
        const QByteArray code = c->id.toLatin1();
        // The lengths tried lie around the described one; a command without data must answer
        // whatever comes with it.
        for (int n : {want - 2, want + 2, 1}) {
            if (n < 0 || n == want) continue;
            EXPECT_EQ(answer(code, QByteArray(n, '0')).isEmpty(), want > 0) << n;
        }
        if (want > 0) {
            EXPECT_EQ(answer(code), QByteArray());
        }
    }
    EXPECT_EQ(answer("MO"), QByteArray());  // the indoor SSPA's mute: not described here
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* code;
    };
    // Two rows depend on rounding: -0.6 is refused only because it rounds to -1, and 255.5 because
    // it rounds to 256, one more than a byte holds. A fan current of 5000 is 50000 tenths, too
    // large for a signed word.
    const Case cases[] = {
        {w.txtRFOutPowerValue, "256", "RF"}, {w.txtTemp1Value, "-0.6", "RF"}, {w.txtRFCur2, "-1", "RF"},
        {w.txtFanCur, "5000", "RF"},         {w.txtThreshMinRFOut, "255.5", "RO"}, {w.txtMinFanCur, "-2", "RO"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString before = c.box->text();
        c.box->setText(QLatin1String(c.text));
        EXPECT_EQ(answer(c.code), QByteArray());
        // Puts the old text back, so that the next row starts clean and the answer shows that the
        // value alone caused the refusal.
        c.box->setText(before);
        EXPECT_NE(answer(c.code), QByteArray());
    }
    EXPECT_EQ(answer("PO", "04FF00"), QByteArray());
    EXPECT_EQ(w.txtMaxRFCur->text(), QStringLiteral("25"));
    // Odd digits behind the right length character: refused, but the box changes from the
    // bytes that stand.
    ASSERT_EQ(ask("PO", "040019").result, AuxRxOK);
    w.txtMaxRFCur->setText(QStringLiteral("9"));
    EXPECT_EQ(w.Reply(Framed("999801PO604001"), "999"), QByteArray());
    EXPECT_EQ(w.txtMaxRFCur->text(), QStringLiteral("2.5"));
}

TEST_F(OduSim, CommandsTheShippedDescriptionLacks) {
    QFile shipped(QDir(qEnvironmentVariable("VMC_BIN_DIR")).filePath(QStringLiteral("DEVODUSSPA.CFG")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // Adds commands to the shipped description; the Initialize below makes the window take them
    // up. Lengths count hex digits, so 28 stands for 14 characters.
    WriteProgramFile(p, "DEVODUSSPA.CFG",
                     shipped.readAll() +
                         "COMMAND=SETPARTNO,SP,28,0,Y\nCOMMAND=SETSERIALNO,SL,28,0,Y\nCOMMAND=SETWATTS,SW,4,0,Y\n"
                         "COMMAND=SETMODE,SM,2,0,Y\n");
    w.Initialize();
    EXPECT_EQ(ask("SP", QByteArray(28, '4')).result, AuxRxOK);
    EXPECT_EQ(ask("SL", QByteArray(28, '4')).result, AuxRxOK);
    EXPECT_EQ(ask("SW", "0102").result, AuxRxOK);
    // The 28 digits would have spelled fourteen times "D"; the command is answered, but the text
    // stays.
    EXPECT_EQ(w.txtPartNo->text(), QStringLiteral("QZV71B0447-M"));
    EXPECT_EQ(answer("SM", "80"), QByteArray());  // no mode on this window
}

TEST_F(OduSim, AFixedChildOfTheFrameWindow) {
    QMdiArea area;
    area.resize(1200, 900);
    // The area must be set before Form_Load, which puts the window into it. The fixture's own
    // window was loaded before that, so a second one is made here.
    ctx.mdiArea = &area;
    frmOduSSPASimulator child(ctx);
    child.Form_Load();
    auto* sub = qobject_cast<QMdiSubWindow*>(child.parentWidget());
    ASSERT_NE(sub, nullptr);
    // One pixel is 15 twips at 96 dots per inch: 8160 / 15 = 544 and 5610 / 15 = 374.
    EXPECT_EQ(sub->size(), QSize(544, 374));  // 8160 x 5610 twips
    // Equal smallest and largest sizes are what keeps the frame from being resized.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    child.Initialize();
    child.cmdClose_Click();
    // Closing must hide the frame around the window too, or an empty frame would stay in the area.
    EXPECT_FALSE(sub->isVisible());
    EXPECT_FALSE(child.OnScreen);
}

TEST_F(OduSim, TheWindowOnScreen) {
    w.show();
    w.chk2Modules->setChecked(true);
    w.chkCurrent2Alarm->setChecked(true);
    // The status is asked for before the picture is taken, so whatever the request changes in the
    // window is in it.
    ask("BS");
    EXPECT_TRUE(w.grab().save(OutputFolder() + QStringLiteral("/odu-sspa-simulator.png")));
}

}  // namespace
