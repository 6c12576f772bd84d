// The indoor SSPA status window on models set up directly: the layout by power class, what
// ShowInfo shows of each model state, the update routing, the identity asked for once, and the
// window put back as designed when it closes.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "sspa/clsSSPA.h"
#include "sspa/frmSSPAStatus.h"
#include "sspa/sspafixture.h"
#include "statusfixture.h"

#include <QFile>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>

#include <functional>

using namespace vmc;
using namespace vmc::test;

namespace {

// The window is built but not attached, so a test can set the model's members first and then call
// open(). Members written directly raise no update; the window takes them up through ShowInfo, a
// decoded reply or an Update emitted by hand.
class IndoorStatus : public ::testing::Test {
protected:
    IndoorStatus() {
        // The model reads the description in its constructor, and without it there would be no
        // command table for the identity requests.
        CopyShippedFile(p, QStringLiteral("DEVIDUSSPA.CFG"));
        ctx.platform = &p;
        ctx.st = &st;
        m = std::make_unique<clsSSPA>(p);
        m->specpower = 1;
        m->id = QStringLiteral("801");
        w = std::make_unique<frmSSPAStatus>(ctx);
    }
    // The main window's order: attach, show, fill.
    void open() {
        // SetSSPA chooses the layout from the power class and puts the window on screen for
        // updates; ShowInfo then fills in the values. The power class must therefore be set before
        // this call.
        w->SetSSPA(m.get());
        w->show();
        w->ShowInfo();
    }
    // Marks a command as already answered. ShowInfo then shows the model's stored text instead of
    // raising a request for it. The command must be in the description, since the entry is used
    // without a check.
    void answered(const char* command) { m->dev.CmdList->Item(QLatin1String(command))->RunOnce = true; }
    SimPlatform p;
    MainState st;
    Context ctx;
    std::unique_ptr<clsSSPA> m;
    std::unique_ptr<frmSSPAStatus> w;
};

// Classes 2 and 3 have a second temperature and RF current, so the first ones get a number in
// their captions and the second ones appear. Classes 0, 1 and 4 show a single set.
TEST_F(IndoorStatus, TheLayoutFollowsThePowerClass) {
    struct Case { int32_t specpower; bool two; };
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.specpower);
        m->specpower = c.specpower;
        open();
        EXPECT_EQ(w->lblTempAlm1->text(), c.two ? QLatin1String("Temperature 1") : QLatin1String("Temperature"));
        EXPECT_EQ(w->lblRFCurAlm1->text(), c.two ? QLatin1String("RF Current 1") : QLatin1String("RF Current"));
        EXPECT_EQ(w->lblTemp1->text(), c.two ? QLatin1String("Temperature1:") : QLatin1String("Temperature"));
        EXPECT_EQ(w->lblRFCur1->text(), c.two ? QLatin1String("RF Current 1:") : QLatin1String("RF Current:"));
        for (QWidget* x : std::initializer_list<QWidget*>{w->lblTempAlm2, w->lblRFCurAlm2, w->shpAlarm[6], w->shpAlarm[7],
                                                          w->lblTemp2, w->lblTemp2Value, w->lblRFCur2,
                                                          w->lblRFCurrent2Value})
            EXPECT_EQ(Shown(x), c.two) << x->objectName().toStdString();
        // Closing restores the designed single layout. Class 5 sets no layout of its own, so it
        // passes in this loop only because it starts from that.
        w->close();
    }
    // A class the window does not know leaves the layout as it is, until closing restores it.
    m->specpower = 2;
    open();
    m->specpower = 5;
    // Attaching again without closing in between: the pair shown for class 2 has to survive.
    w->SetSSPA(m.get());
    EXPECT_TRUE(Shown(w->lblTemp2Value));
    EXPECT_EQ(w->lblTempAlm1->text(), QLatin1String("Temperature 1"));
}

// RF powers are texts in the model: a plain number gets one decimal, so "12" becomes "12.0 dBm",
// while ">35.0" or "unknown" passes as it is. The driver power is never reformatted and only gets
// its unit.
TEST_F(IndoorStatus, LampsStatesAndValuesFromTheModel) {
    struct Case {
        const char* what;
        bool alarms;  // every alarm member set
        const char* power;
        const char* driver;
        const char* rfOut;   // lblRFOutValue
        const char* driverShown;
    };
    const Case cases[] = {
        {"quiet", false, "12", "12", "12.0 dBm", "12 dBm"},
        {"alarms", true, ">35.0", "<3.0", ">35.0 dBm", "<3.0 dBm"},
        {"unknown", true, "unknown", "unknown", "unknown dBm", "unknown dBm"},
        {"never read", false, "", "", " dBm", " dBm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pointers to members let one loop set all eight alarms of the model alike.
        for (bool clsSSPA::*a : {&clsSSPA::RFReflectPowerAlarm, &clsSSPA::DCAlarm, &clsSSPA::Temp1Alarm,
                                 &clsSSPA::Temp2Alarm, &clsSSPA::Current1Alarm, &clsSSPA::Current2Alarm,
                                 &clsSSPA::RFOutPowerAlarm, &clsSSPA::FanAlarm})
            (*m).*a = c.alarms;
        // On and mute run opposite to each other, so that the alarm case shows both states in red
        // and the others show both in green.
        m->SSPAOnOff = !c.alarms;
        m->MuteOnOff = c.alarms;
        m->RFOutPower = m->RFReflectPower = QLatin1String(c.power);
        m->DriverPower = QLatin1String(c.driver);
        m->Temperature1 = 35;
        // Class 1 hides the second temperature and current, but their labels are filled all the
        // same, and the checks below read them.
        m->Temperature2 = -5;
        m->RFCurrent1 = 12.3f;
        m->RFCurrent2 = 0;
        // Exactly half way between 1.2 and 1.3, and shown as 1.3: display rounds halves away from
        // zero, unlike the payloads of the configuration window.
        m->FanCurrent = 1.25f;
        m->DCVolt = 23.5f;
        m->attn = 10.5f;
        open();
        // Lamps 4 and 5 are the minor alarms and turn yellow; the rest turn red. The value labels
        // of the minor ones, RF output and fan current, turn magenta instead of yellow.
        const int32_t major = c.alarms ? kRed : kGreen, minor = c.alarms ? kYellow : kGreen;
        for (int i : {0, 1, 2, 3, 6, 7}) EXPECT_EQ(w->shpAlarm[size_t(i)]->FillColor(), major) << i;
        for (int i : {4, 5}) EXPECT_EQ(w->shpAlarm[size_t(i)]->FillColor(), minor) << i;
        EXPECT_EQ(w->lblSSPAOnOff->text(), c.alarms ? QLatin1String("OFF") : QLatin1String("ON"));
        EXPECT_EQ(ForeColor(w->lblSSPAOnOff), c.alarms ? kRed : kGreen);
        EXPECT_EQ(w->lblMuteOnOff->text(), c.alarms ? QLatin1String("ON") : QLatin1String("OFF"));
        EXPECT_EQ(ForeColor(w->lblMuteOnOff), c.alarms ? kRed : kGreen);
        EXPECT_EQ(BackColor(w->lblSSPAOnOff), kBlack);
        EXPECT_EQ(BackColor(w->lblMuteOnOff), kBlack);
        EXPECT_EQ(w->lblRedundancy->text(), QLatin1String("Disable"));

        // Attenuation and driver power have no alarm, so their colour stays black in every case.
        const struct { QLabel* label; const char* text; int32_t alarmColour; } values[] = {
            {w->lblRFOutValue, c.rfOut, kMagenta},        {w->lblRFRefValue, c.rfOut, kRed},
            {w->lblTempValue, "35.0 C", kRed},            {w->lblTemp2Value, "-5.0 C", kRed},
            {w->lblRFCurrentValue, "12.3 A", kRed},       {w->lblRFCurrent2Value, "0.0 A", kRed},
            {w->lblFanCurrentValue, "1.3 A", kMagenta},   {w->lblDCVoltage, "23.5 V", kRed},
            {w->lblAttnValue, "10.5 dB", kBlack},         {w->lblDriverPowerValue, c.driverShown, kBlack},
        };
        for (const auto& v : values) {
            EXPECT_EQ(v.label->text(), QLatin1String(v.text)) << v.label->objectName().toStdString();
            EXPECT_EQ(ForeColor(v.label), c.alarms ? v.alarmColour : kBlack) << v.label->objectName().toStdString();
        }
        w->close();
    }
}

// The members are looked at in order: a disabled redundancy hides mode and state, automatic mode
// hides the state, and only manual mode tells online from standby.
TEST_F(IndoorStatus, RedundancyTexts) {
    struct Case { bool enabled; int32_t mode, state; const char* text; };
    const Case cases[] = {{false, 1, 1, "Disable"},
                          {true, 1, 0, "Auto switch mode"},
                          {true, 0, 1, "Manual switch mode, online"},
                          {true, 0, 0, "Manual switch mode, standby"}};
    for (const Case& c : cases) {
        m->RdEnabled = c.enabled;
        m->RdSwitchMode = c.mode;
        m->RdState = c.state;
        open();
        EXPECT_EQ(w->lblRedundancy->text(), QLatin1String(c.text));
    }
}

// A count of 1 takes the singular and 0 leaves the label empty. Positions 3 and 4, counted from 0,
// stay blank even though this reply carries 7 and 9 for them.
TEST_F(IndoorStatus, AlarmCountsShowTimesAndCounters3And4StayBlank) {
    open();
    m->ProcessRxData(QStringLiteral("GETALARMCOUNT"), Pairs({1, 0, 2, 7, 9, 1, 255}));
    const char* expected[] = {"1 time", "", "2 times", "", "", "1 time", "255 times"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w->lblAlarmCnt[size_t(i)]->text(), QLatin1String(expected[i])) << i;
    EXPECT_FALSE(Shown(w->lblAlarmCnt[1]));
    EXPECT_FALSE(Shown(w->lblAlarmCnt[4]));
    // Counts falling back to 0 must remove the earlier texts, not leave them standing.
    m->ProcessRxData(QStringLiteral("GETALARMCOUNT"), Pairs({0, 0, 0, 0, 0, 0, 0}));
    for (QLabel* l : w->lblAlarmCnt) EXPECT_TRUE(l->text().isEmpty());
}

// Each predicate is true once its part shows the changed model. All seven are evaluated after
// every update, so a part refreshed without need fails just as a missed one does.
TEST_F(IndoorStatus, EachUpdateRefreshesItsPartOnly) {
    // What each part shows once the model has changed under the window.
    const std::function<bool()> parts[] = {
        [this] { return w->shpAlarm[2]->FillColor() == kRed && w->lblSSPAOnOff->text() == QLatin1String("ON") &&
                        w->lblRedundancy->text() == QLatin1String("Auto switch mode"); },
        [this] { return w->lblRFOutValue->text() == QLatin1String("40.0 dBm"); },
        [this] { return w->lblAttnValue->text() == QLatin1String("7.5 dB"); },
        [this] { return w->lblThreshRFOut->text() == QLatin1String("30.05 dBm") &&
                        w->lblThreshTemp->text() == QLatin1String("65.0 C") &&
                        w->lblMinFanCur->text() == QLatin1String("Min: 0.3 A"); },
        [this] { return w->lblPartNo->text() == QLatin1String("PN"); },
        [this] { return w->lblSerialNo->text() == QLatin1String("SN"); },
        [this] { return w->lblFirmwareVer->text() == QLatin1String("2 . 10"); },
    };
    struct Case { const char* name; int changed; };  // a bit per part, in the order above
    // GETRFPOWER refreshes two parts, the powers and the attenuation, hence 2 | 4. Names with 0
    // must leave the whole window alone.
    const Case cases[] = {{"GETSTATUS", 1},    {"GETRFPOWER", 2 | 4},    {"GETATTN", 4},  {"GETTHRESH", 8},
                          {"GETPARTNO", 16},   {"GETSERIALNO", 32},      {"GETVERSION", 64},
                          {"GETADCVALUES", 0}, {"GETALARMTHRESH", 0},    {"", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model and window for each case, so nothing shown by an earlier update can count.
        // The predicates read the window through the fixture and so follow the replacement.
        m = std::make_unique<clsSSPA>(p);
        w = std::make_unique<frmSSPAStatus>(ctx);
        // Opened before the members change: the window has to hold the old values for a refresh to
        // be noticeable.
        open();
        m->DCAlarm = m->SSPAOnOff = m->RdEnabled = true;
        m->RdSwitchMode = 1;
        m->RFOutPower = QStringLiteral("40");
        m->attn = 7.5f;
        m->minRFOutPowerValue = 30.05f;
        m->maxTempValue = 65;
        m->MinFanCurrent = 0.3f;
        m->PartNo = QStringLiteral("PN");
        m->SN = QStringLiteral("SN");
        m->FirmwareVer = QStringLiteral("210");
        emit m->Update(QLatin1String(c.name));
        // The shift binds tighter than the &, so this picks bit k: for 2 | 4, which is 6, parts 1
        // and 2 are expected and the other five are not.
        for (size_t k = 0; k < std::size(parts); ++k) EXPECT_EQ(parts[k](), (c.changed >> k & 1) != 0) << k;
    }
}

TEST_F(IndoorStatus, ClosedItIgnoresUpdatesAndShowsAsDesignedWhenOpenedAgain) {
    // A class with the second set of values, so that closing has a layout to put back as well as
    // texts and lamps.
    m->specpower = 2;
    m->DCAlarm = m->SSPAOnOff = true;
    m->RFOutPower = QStringLiteral("40");
    // Without this, ShowInfo would ask for the part number rather than show the stored one.
    answered("GETPARTNO");
    m->PartNo = QStringLiteral("PN");
    open();
    // Makes sure the window was filled; otherwise the empty labels after closing would prove
    // nothing.
    ASSERT_EQ(w->lblPartNo->text(), QLatin1String("PN"));
    w->cmdClose->click();
    EXPECT_FALSE(w->OnScreen);
    EXPECT_TRUE(w->isHidden());
    const auto designed = [this] {
        EXPECT_TRUE(w->lblPartNo->text().isEmpty());
        EXPECT_TRUE(w->lblID->text().isEmpty());
        EXPECT_TRUE(w->lblRFOutValue->text().isEmpty());
        EXPECT_TRUE(w->lblSSPAOnOff->text().isEmpty());
        for (Shape* s : w->shpAlarm) EXPECT_EQ(s->FillColor(), kGreen);
        EXPECT_FALSE(Shown(w->lblTemp2Value));
        EXPECT_EQ(w->lblTempAlm1->text(), QLatin1String("Temperature"));
    };
    designed();
    // The model still holds the alarm, the power and the part number, so any update let through
    // would show up in the second check.
    for (const char* name : {"GETSTATUS", "GETRFPOWER", "GETPARTNO", "GETVERSION", "GETTHRESH"}) {
        emit m->Update(QLatin1String(name));
    }
    designed();
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(w->OnScreen);
    EXPECT_TRUE(p.prompts.empty());
    m->ProcessRxData(QStringLiteral("GETVERSION"), Pairs({'1', '2', '3'}));  // a decoded reply as well
    EXPECT_TRUE(w->lblFirmwareVer->text().isEmpty());
}

// The signals are connected directly, so an answer is decoded while ShowInfo is still waiting for
// its raise to return, and the text must show in that same pass. An answered command is not asked
// for again on reopening; the serial number is.
TEST_F(IndoorStatus, IdentityIsAskedForUntilItsAnswerArrives) {
    IdentityRequests<frmSSPAStatus> asked(*w);
    // The main window's answer arrives before the raise returns; the serial number never comes.
    QObject::connect(w.get(), &frmSSPAStatus::GetPartNo,
                     [this] { m->ProcessRxData(QStringLiteral("GETPARTNO"), Pairs({'A', 'B', '<', 'b', '>', 0, 'Z'})); });
    QObject::connect(w.get(), &frmSSPAStatus::GetFirmwareVersion,
                     [this] { m->ProcessRxData(QStringLiteral("GETVERSION"), Pairs({'1', '2', '3'})); });
    open();
    EXPECT_EQ(asked.raised, (QStringList{"GetPartNo", "GetSerialNo", "GetFirmwareVersion"}));
    EXPECT_EQ(w->lblPartNo->text(), QLatin1String("AB<b>"));
    EXPECT_EQ(w->lblPartNo->textFormat(), Qt::PlainText);  // the SSPA's text is never markup
    EXPECT_TRUE(w->lblSerialNo->text().isEmpty());
    EXPECT_EQ(w->lblFirmwareVer->text(), QLatin1String("1 . 23"));
    EXPECT_EQ(w->lblID->text(), QLatin1String("801"));
    w->close();
    asked.raised.clear();
    open();
    // Only the serial number was left unanswered. The other two texts come from the model, as
    // closing emptied the labels.
    EXPECT_EQ(asked.raised, QStringList{"GetSerialNo"});
    EXPECT_EQ(w->lblPartNo->text(), QLatin1String("AB<b>"));
    EXPECT_EQ(w->lblFirmwareVer->text(), QLatin1String("1 . 23"));
}

// The first character, " . ", then at most two more: "1234" gives "1 . 23" and "30" gives "3 . 0".
// Marking the command as answered makes ShowInfo display the text set here.
TEST_F(IndoorStatus, FirmwareTextsOfEveryLength) {
    answered("GETVERSION");
    const std::pair<const char*, const char*> cases[] = {{"", " . "},        {"3", "3 . "},        {"30", "3 . 0"},
                                                         {"301", "3 . 01"},  {"1234", "1 . 23"},   {"12345", "1 . 23"}};
    for (const auto& [version, text] : cases) {
        m->FirmwareVer = QLatin1String(version);
        open();
        EXPECT_EQ(w->lblFirmwareVer->text(), QLatin1String(text)) << version;
    }
}

// The handler closes the window from inside ShowInfo. The filling has to notice this when the
// raise returns: no further request goes out, and the labels just emptied are not filled again.
TEST_F(IndoorStatus, ClosingDuringAnIdentityRequestEndsTheFilling) {
    IdentityRequests<frmSSPAStatus> asked(*w);
    QObject::connect(w.get(), &frmSSPAStatus::GetPartNo, [this] { w->close(); });
    open();
    EXPECT_EQ(asked.raised, QStringList{"GetPartNo"});
    EXPECT_TRUE(w->lblID->text().isEmpty());  // as designed
}

// ShowInfo looks up the part number, the serial number and the version in that order. A missing
// command is reported once and ends the filling, so the part number has been asked for but nothing
// after the serial number is done.
TEST_F(IndoorStatus, ADescriptionWithoutAnIdentityCommandIsReported) {
    QFile shipped(p.programFile(QStringLiteral("DEVIDUSSPA.CFG")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray text = shipped.readAll();
    shipped.close();
    // Puts a semicolon at the start of the command's line, which takes it out of the table while
    // the other commands stay.
    text.replace("COMMAND=GETSERIALNO", "; no serial number");
    WriteProgramFile(p, QStringLiteral("DEVIDUSSPA.CFG"), text);
    m = std::make_unique<clsSSPA>(p);
    // A version that is ready to show, so that its empty label below can only mean that the
    // filling stopped before it.
    m->FirmwareVer = QStringLiteral("123");
    m->dev.CmdList->Item(QStringLiteral("GETVERSION"))->RunOnce = true;
    IdentityRequests<frmSSPAStatus> asked(*w);
    open();
    // An assertion that ends the test, because the first prompt is read next.
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text,
              QLatin1String("Error[frmSSPAStatus.ShowInfo]: no command GETSERIALNO in the device description"));
    EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
    EXPECT_EQ(asked.raised, QStringList{"GetPartNo"});
    EXPECT_TRUE(w->lblFirmwareVer->text().isEmpty());  // the rest is skipped
    // A model whose description never loaded has no table at all.
    QFile::remove(p.programFile(QStringLiteral("DEVIDUSSPA.CFG")));
    m = std::make_unique<clsSSPA>(p);
    // Drops whatever the model reported about its missing file, leaving the window's own message
    // to be checked.
    p.prompts.clear();
    open();
    EXPECT_EQ(p.prompts.back().text,
              QLatin1String("Error[frmSSPAStatus.ShowInfo]: no command GETPARTNO in the device description"));
}

// A window made with a frame area in its context lives inside a subwindow of it. Both the close
// box and the Close button must take it off screen and hide the subwindow without destroying it,
// as the same one is shown again.
TEST_F(IndoorStatus, AChildOfTheFrameWindowWithItsFixedBorder) {
    QMdiArea area;
    area.resize(1200, 900);
    // A widget counts as visible only if its ancestors are, so the area has to be shown for the
    // checks on the subwindow.
    area.show();
    QWidget mainForm;
    mainForm.setWindowIcon(QIcon(QPixmap(16, 16)));
    ctx.mdiArea = &area;
    ctx.mainForm = &mainForm;
    // Built here because the fixture's window was made before the context had an area. Declared
    // after the area, it is destroyed first and leaves its parent, which would otherwise delete an
    // object on the stack.
    frmSSPAStatus framed(ctx);
    framed.SetSSPA(m.get());
    // Attaching alone puts the window on screen for updates, before it is shown.
    EXPECT_TRUE(framed.OnScreen);
    framed.show();
    auto* sub = qobject_cast<QMdiSubWindow*>(framed.parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(area.activeSubWindow(), sub);
    // Equal minimum and maximum sizes are what keeps the border from being dragged.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(framed.windowIcon().isNull());
    EXPECT_EQ(framed.windowTitle(), QLatin1String("Indoor SSPA Information"));
    sub->close();  // the close box
    EXPECT_FALSE(framed.OnScreen);
    EXPECT_FALSE(sub->isVisible());
    framed.SetSSPA(m.get());
    framed.show();
    EXPECT_TRUE(framed.OnScreen);
    EXPECT_TRUE(sub->isVisible());
    framed.cmdClose->click();
    EXPECT_FALSE(sub->isVisible());
}

// All replies are decoded before the window opens, so this also checks the way from payload to
// label by ShowInfo alone: the byte 235 is in tenths and gives 23.5 V, and 0x0064, which is 100,
// gives 10.0 dBm.
TEST_F(IndoorStatus, Grab) {
    m->ProcessRxData(QStringLiteral("GETSTATUS"), Pairs({0xEF, 0xFF, 0xFF, 0x03, 0x80, 0x03}));
    m->ProcessRxData(QStringLiteral("GETALARMCOUNT"), Pairs({0, 0, 1, 0, 0, 2, 0}));
    m->ProcessRxData(QStringLiteral("GETATTN"), Pairs({0, 0, 0, 105}));
    m->ProcessRxData(QStringLiteral("GETRFPOWER"),
                     Pairs({38, 0, 0, 0x01, 0x9A, 0, 0x00, 0x64, 0, 123, 0, 0, 0, 12, 235, 0, 0, 98}));
    m->ProcessRxData(QStringLiteral("GETPARTNO"), Pairs({'S', 'S', 'P', 'A', '-', '4', '0', 'W', '-', 'R', 'M', 0}));
    m->ProcessRxData(QStringLiteral("GETSERIALNO"), Pairs({'A', '1', '2', '3', '4', '5', 0}));
    m->ProcessRxData(QStringLiteral("GETVERSION"), Pairs({'1', '2', '3'}));
    open();
    EXPECT_EQ(w->lblDCVoltage->text(), QLatin1String("23.5 V"));
    EXPECT_EQ(w->lblRFRefValue->text(), QLatin1String("10.0 dBm"));
    EXPECT_TRUE(w->grab().save(GrabFolder() + QStringLiteral("/indoor-sspa-status.png")));
}

}  // namespace
