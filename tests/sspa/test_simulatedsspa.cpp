// The status windows on what the SSPA simulators answer, read by the program's own models: the
// identity a window asks for is answered inside its request, as the main window does it.
#include "simulator/frmOduSSPASimulator.h"
#include "simulator/frmSSPASimulator.h"
#include "simulator/simfixture.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "sspa/frmOduSSPAStatus.h"
#include "sspa/frmSSPAStatus.h"
#include "statusfixture.h"

#include <QCheckBox>
#include <QLineEdit>

using namespace vmc;
using namespace vmc::test;

namespace {

// Runs the SSPA simulators, the models and the status windows together, so that simulator settings
// end up as label texts. decode() sends a command to the simulator, unpacks the answer and passes
// its payload to the model under the command's name. Status and power are decoded before the
// window opens; identity answers are decoded inside the window's own request signals. That makes
// the labels complete as soon as ShowInfo returns, with no event loop in between.
class SimulatedSspa : public SimulatorTest {
protected:
    // The simulator's answer to `code`, decoded by the model under the command's name.
    template <class Sim, class Model>
    void decode(Sim& sim, Model& model, const char* name, const QByteArray& code) {
        const HostView v = take(sim.Reply(request(code), "999"));
        // The reply has to pass the frame check before its payload reaches the model. A failure
        // leaves only this helper, so the test goes on with the model unchanged.
        ASSERT_EQ(v.result, AuxRxOK) << name;
        model.ProcessRxData(QLatin1String(name), v.payload);
    }
};

TEST_F(SimulatedSspa, IndoorWindow) {
    frmSSPASimulator sim(ctx);
    sim.Form_Load();
    sim.Initialize();
    sim.txtFirmwareVer->setText(QStringLiteral("123"));
    clsSSPA model(p);
    model.specpower = 1;
    // The model is filled before the window opens. The three identity commands are left out on
    // purpose of the check below: unanswered, they are what the window has to request.
    for (auto [name, code] : {std::pair{"GETSTATUS", "BS"}, {"GETRFPOWER", "RF"}, {"GETATTN", "RA"}})
        decode(sim, model, name, code);
    frmSSPAStatus w(ctx);
    // Connected before ShowInfo, so it records the requests raised during opening.
    IdentityRequests<frmSSPAStatus> asked(w);
    QObject::connect(&w, &frmSSPAStatus::GetPartNo, [&] { decode(sim, model, "GETPARTNO", "BT"); });
    QObject::connect(&w, &frmSSPAStatus::GetSerialNo, [&] { decode(sim, model, "GETSERIALNO", "BL"); });
    QObject::connect(&w, &frmSSPAStatus::GetFirmwareVersion, [&] { decode(sim, model, "GETVERSION", "BV"); });
    w.SetSSPA(&model);
    w.show();
    w.ShowInfo();
    EXPECT_EQ(asked.raised.size(), 3);
    // The simulator pads both to their 14 characters, as the device does.
    EXPECT_EQ(w.lblPartNo->text(), QLatin1String("QZV7150447-RM "));
    EXPECT_EQ(w.lblSerialNo->text(), QLatin1String("000001E       "));
    // The simulator's "123" comes back through the version reply, and the window puts its
    // separator after the first digit.
    EXPECT_EQ(w.lblFirmwareVer->text(), QLatin1String("1 . 23"));
    EXPECT_EQ(w.lblRFOutValue->text(), QLatin1String("35.0 dBm"));
    EXPECT_EQ(w.lblRFRefValue->text(), QLatin1String("10.0 dBm"));
    EXPECT_EQ(w.lblDriverPowerValue->text(), QLatin1String("36.5 dBm"));
    EXPECT_EQ(w.lblTempValue->text(), QLatin1String("60.0 C"));
    EXPECT_EQ(w.lblFanCurrentValue->text(), QLatin1String("1.5 A"));
    EXPECT_EQ(w.lblAttnValue->text(), QLatin1String("3.0 dB"));
    EXPECT_EQ(w.lblSSPAOnOff->text(), QLatin1String("ON"));
    EXPECT_EQ(w.lblMuteOnOff->text(), QLatin1String("OFF"));
    EXPECT_EQ(w.lblRedundancy->text(), QLatin1String("Auto switch mode"));
    for (Shape* s : w.shpAlarm) EXPECT_EQ(s->FillColor(), kGreen);
}

TEST_F(SimulatedSspa, OutdoorWindowWithTwoModules) {
    frmOduSSPASimulator sim(ctx);
    sim.Form_Load();
    sim.Initialize();
    // "310" is read as generation 2, the layout whose status and power replies carry a second
    // module.
    sim.txtFirmwareVer->setText(QStringLiteral("310"));
    sim.chk2Modules->setChecked(true);
    clsOduSSPA model(ctx);
    // The version is decoded first because the generation it sets decides how the model reads the
    // two replies after it.
    for (auto [name, code] : {std::pair{"GETVERSION", "BV"}, {"GETSTATUS", "BS"}, {"GETRFPOWER", "RF"}})
        decode(sim, model, name, code);
    ASSERT_EQ(model.NumOfModules, 2);
    frmOduSSPAStatus w(ctx);
    // Only the part number is answered here. The version is already known from the loop above, so
    // its label is filled without a request.
    QObject::connect(&w, &frmOduSSPAStatus::GetPartNo, [&] { decode(sim, model, "GETPARTNO", "BT"); });
    w.SetSSPA(&model);
    w.show();
    w.ShowInfo();
    EXPECT_EQ(w.lblPartNo->text(), QLatin1String("QZV71B0447-M  "));
    EXPECT_EQ(w.lblFirmwareVer->text(), QLatin1String("3 . 10"));
    // In row order: RF power, fan current, the two temperatures and the two module currents. All
    // six rows must show, since the status reported two modules before the window opened.
    const char* values[] = {"35.0 dBm", "1.5 A", "55 C", "65 C", "20.0 A", "30.0 A"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(w.devValue[size_t(i)]->text(), QLatin1String(values[i])) << i;
        EXPECT_TRUE(Shown(w.devValue[size_t(i)])) << i;
    }
    EXPECT_EQ(w.lblAlarm[3]->text(), QLatin1String("DC Current 2"));
    EXPECT_EQ(w.lblSSPAOnOff->text(), QLatin1String("ON"));
    // Module 2's temperature alarm, with the major alarm the simulator derives from it.
    sim.chkTemp2Alarm->setChecked(true);
    // The window is still open, so decoding the new status is enough: the model's Update repaints
    // the lamps without another ShowInfo.
    decode(sim, model, "GETSTATUS", "BS");
    // Lamp 5 is module 2's temperature. It may be red only together with the major alarm, and the
    // next check makes sure that the red case is the one tested.
    EXPECT_EQ(w.shpAlarm[5]->FillColor(), model.MajorAlarm ? kRed : kGreen);
    EXPECT_TRUE(model.MajorAlarm);
    // Module 1's temperature lamp stays green under the same major alarm, because its own flag is
    // not set.
    EXPECT_EQ(w.shpAlarm[2]->FillColor(), kGreen);
}

}  // namespace
