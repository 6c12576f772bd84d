// The outdoor SSPA status window on models set up directly: the rows laid out by module count
// and enabled alarm sources, the lamps that light only with the major alarm, the values, the
// update routing, the identity asked for once, and the window as designed after closing.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/twips.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/frmOduSSPAStatus.h"
#include "sspa/sspafixture.h"
#include "statusfixture.h"

#include <QMdiArea>
#include <QFile>
#include <QMdiSubWindow>

#include <functional>

using namespace vmc;
using namespace vmc::test;

namespace {

// Builds an outdoor SSPA model and its status window on a simulated platform, puts the model into
// a chosen state and reads the widgets back. A test sets model fields directly, feeds a hex reply
// through ProcessRxData or emits Update itself. The helper open() binds the model, shows the
// window and calls ShowInfo, which lays out the rows and fills them. The order matters: what the
// model holds before open() shapes the layout, while what arrives afterwards reaches the window
// through the model's Update signal. Tests that need a clean start replace both m and w.
class OduStatus : public ::testing::Test {
protected:
    OduStatus() {
        // The model reads its description while it is constructed, so the file has to be in place
        // before m is made.
        CopyShippedFile(p, QStringLiteral("DEVODUSSPA.CFG"));
        ctx.platform = &p;
        ctx.st = &st;
        m = std::make_unique<clsOduSSPA>(ctx);
        m->specpower = 5;
        m->id = QStringLiteral("802");
        w = std::make_unique<frmOduSSPAStatus>(ctx);
    }
    // ShowInfo reads from the model handed over by SetSSPA, so the binding comes first. Calling
    // this on a window that is already open refreshes it from the model's present fields.
    void open() {
        w->SetSSPA(m.get());
        w->show();
        w->ShowInfo();
    }
    // Which lamps and value rows show, one bit per index.
    int lampsShown() const {
        int bits = 0;
        for (int i = 0; i < 8; ++i) {
            // A lamp and its caption have to show or hide together, so the one bit taken from the
            // lamp below stands for both.
            EXPECT_EQ(Shown(w->shpAlarm[size_t(i)]), Shown(w->lblAlarm[size_t(i)])) << i;
            // Index 0 is the lowest bit: 0b11000111 means lamps 0, 1, 2, 6 and 7 show, and module
            // 2's lamps 3 to 5 are hidden.
            bits |= Shown(w->shpAlarm[size_t(i)]) << i;
        }
        return bits;
    }
    // Works like lampsShown for the six value rows: 0b010111 is rows 0, 1, 2 and 4, the one-module
    // set.
    int valuesShown() const {
        int bits = 0;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(Shown(w->lblValue[size_t(i)]), Shown(w->devValue[size_t(i)])) << i;
            bits |= Shown(w->lblValue[size_t(i)]) << i;
        }
        return bits;
    }
    SimPlatform p;
    MainState st;
    Context ctx;
    // Members are destroyed in reverse order, so the window goes before the model it points to,
    // and both go before the context they were built on.
    std::unique_ptr<clsOduSSPA> m;
    std::unique_ptr<frmOduSSPAStatus> w;
};

TEST_F(OduStatus, RowsAndCaptionsByModulesAndEnables) {
    struct Case {
        const char* what;
        int16_t modules;
        bool dc, rfCur, temp, rfOut, fan, shutdownAlarm;
        int lamps, values;
        // Selects the caption table. It is separate from the masks because a module count other
        // than 1 or 2 shows the one-module rows under the numbered captions.
        bool twoCaptions;
    };
    // Take "RF current disabled" with two modules: lamps 1 and 4 drop out of 0b11111111, giving
    // 0b11101101, and value rows 4 and 5 drop out of 0b111111, giving 0b001111. With everything
    // disabled no lamp is left, but the RF power and temperature rows remain (0b001101), so those
    // values do not depend on their alarm sources.
    const Case cases[] = {
        {"one module", 1, true, true, true, true, true, false, 0b11000111, 0b010111, false},
        {"two modules", 2, true, true, true, true, true, false, 0b11111111, 0b111111, true},
        {"no module count", 0, true, true, true, true, true, false, 0b11000111, 0b010111, true},
        {"seven modules", 7, true, true, true, true, true, false, 0b11000111, 0b010111, true},
        {"fan disabled", 1, true, true, true, true, false, false, 0b01000111, 0b010101, false},
        {"RF current disabled", 2, true, false, true, true, true, false, 0b11101101, 0b001111, true},
        {"everything disabled", 2, false, false, false, false, false, true, 0, 0b001101, true},
        {"auto shutdown", 1, true, true, true, true, true, true, 0b11000111, 0b010111, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m->NumOfModules = c.modules;
        m->DCCurEvent.mbEnable = c.dc;
        m->RFCurEvent.mbEnable = c.rfCur;
        m->TempEvent.mbEnable = c.temp;
        m->RFOutEvent.mbEnable = c.rfOut;
        m->FanCurEvent.mbEnable = c.fan;
        // The shutdown source stays enabled in each case, so its alarm flag alone decides whether
        // lblAutoShutdown shows.
        m->TempShutdownEvent.mbEnable = true;
        m->TempShutdownEvent.mbAlarm = c.shutdownAlarm;
        open();
        EXPECT_EQ(lampsShown(), c.lamps);
        EXPECT_EQ(valuesShown(), c.values);
        EXPECT_EQ(Shown(w->lblAutoShutdown), c.shutdownAlarm);
        // Captions are compared for hidden rows too. With one module the unused captions must be
        // blank, while with counts 0 and 7 the hidden rows still carry their module 2 texts.
        const char* lamp[2][8] = {
            {"DC Current", "RF Current", "Temperature", "", "", "", "RF Out Power", "Fan Current"},
            {"DC Current 1", "RF Current 1", "Temperature 1", "DC Current 2", "RF Current 2", "Temperature 2",
             "RF Out Power", "Fan Current"}};
        const char* value[2][6] = {
            {"RF Out Power:", "Fan Current:", "Temperature:", "", "RF Current:", ""},
            {"RF Out Power:", "Fan Current:", "Temperature 1:", "Temperature 2:", "RF Current 1:", "RF Current 2:"}};
        for (int i = 0; i < 8; ++i) EXPECT_EQ(w->lblAlarm[size_t(i)]->text(), QLatin1String(lamp[c.twoCaptions][i])) << i;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(w->lblValue[size_t(i)]->text(), QLatin1String(value[c.twoCaptions][i])) << i;
        // The rows are laid out on opening, so the window is closed here to let the next case get
        // a layout of its own.
        w->close();
    }
}

TEST_F(OduStatus, AModuleLampLightsOnlyWithTheMajorAlarm) {
    struct Case {
        const char* what;
        bool major, enabled;
        bool module1, module2;  // every alarm flag of the module
        int32_t lamp0, lamp3;   // DC lamps; the RF-current and temperature lamps follow the same rule
    };
    // Red needs three things at once: the major alarm, an enabled source and the module's own
    // flag. In "major, module 2 only" lamps 3 to 5 turn red while 0 to 2 stay green; in the last
    // case both modules have their flags set, but the disabled sources keep all six green.
    const Case cases[] = {
        {"module alarm, no major", false, true, true, true, kGreen, kGreen},
        {"major, module 2 only", true, true, false, true, kGreen, kRed},
        {"major, both", true, true, true, true, kRed, kRed},
        {"major, sources disabled", true, false, true, true, kGreen, kGreen},
    };
    m->NumOfModules = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m->MajorAlarm = c.major;
        for (clsOduSSPAEvent* e : {&m->DCCurEvent, &m->RFCurEvent, &m->TempEvent}) e->mbEnable = c.enabled;
        // The pairs hold pointers, so the flags are set in the model's own modules although each
        // pair is a copy.
        for (auto [mod, on] : {std::pair{&m->RFModule1, c.module1}, std::pair{&m->RFModule2, c.module2}})
            mod->mbDCAlarm = mod->mbRFCurAlarm = mod->mbTempAlarm = on;
        open();
        for (int i : {0, 1, 2}) EXPECT_EQ(w->shpAlarm[size_t(i)]->FillColor(), c.lamp0) << i;
        for (int i : {3, 4, 5}) EXPECT_EQ(w->shpAlarm[size_t(i)]->FillColor(), c.lamp3) << i;
    }
    // The minor lamps follow their sources alone, yellow.
    m->MajorAlarm = false;
    m->RFOutEvent.mbAlarm = m->FanCurEvent.mbAlarm = true;
    // The fan alarm flag stays set while its source is disabled, which is why lamp 7 is expected
    // green and lamp 6, with the same flag, yellow.
    m->FanCurEvent.mbEnable = false;
    open();
    EXPECT_EQ(w->shpAlarm[6]->FillColor(), kYellow);
    EXPECT_EQ(w->shpAlarm[7]->FillColor(), kGreen);
}

TEST_F(OduStatus, OnOffState) {
    for (bool on : {true, false}) {
        m->SSPAOnOff = on;
        open();
        EXPECT_EQ(w->lblSSPAOnOff->text(), on ? QLatin1String("ON") : QLatin1String("OFF"));
        EXPECT_EQ(ForeColor(w->lblSSPAOnOff), on ? kGreen : kRed);
        EXPECT_EQ(BackColor(w->lblSSPAOnOff), kBlack);
    }
    // The shutdown label keeps its red on black even here, where nothing has raised the shutdown
    // alarm.
    EXPECT_EQ(ForeColor(w->lblAutoShutdown), kRed);
    EXPECT_EQ(BackColor(w->lblAutoShutdown), kBlack);
}

TEST_F(OduStatus, ValuesWithTheirFormatsAndColours) {
    struct Case {
        const char* what;
        const char* power;
        bool alarms;
        const char* shown[6];
    };
    // A power text that is a number gets one decimal, so "12" becomes "12.0", while ">40.0" and
    // "unknown" pass through as they are and an empty text leaves just the unit with its leading
    // space. The fan current 1.25 shows as 1.3, so a half is rounded up.
    const Case cases[] = {
        {"plain", "12", false, {"12.0 dBm", "1.3 A", "45 C", "-56 C", "12.3 A", "0.0 A"}},
        {"above range", ">40.0", true, {">40.0 dBm", "1.3 A", "45 C", "-56 C", "12.3 A", "0.0 A"}},
        {"unknown", "unknown", true, {"unknown dBm", "1.3 A", "45 C", "-56 C", "12.3 A", "0.0 A"}},
        {"never read", "", false, {" dBm", "1.3 A", "45 C", "-56 C", "12.3 A", "0.0 A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m->RFOutPower = QLatin1String(c.power);
        m->FanCurrent = 1.25;
        m->RFModule1.mnTemp = 45;
        // Module 2's values are expected in their labels although this test never sets a module
        // count: the texts are filled in whether or not the rows show.
        m->RFModule2.mnTemp = -56;
        m->RFModule1.mdblRFCur = 12.3;
        m->RFModule2.mdblRFCur = 0;
        m->RFOutEvent.mbAlarm = m->FanCurEvent.mbAlarm = c.alarms;
        for (clsOduSSPAModule* mod : {&m->RFModule1, &m->RFModule2}) mod->mbTempAlarm = mod->mbRFCurAlarm = c.alarms;
        open();
        // The RF output power alone turns magenta in alarm; the other five values turn red.
        // Without an alarm all six are black.
        const int32_t colours[] = {kMagenta, kRed, kRed, kRed, kRed, kRed};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(w->devValue[size_t(i)]->text(), QLatin1String(c.shown[i])) << i;
            EXPECT_EQ(ForeColor(w->devValue[size_t(i)]), c.alarms ? colours[i] : kBlack) << i;
        }
    }
}

TEST_F(OduStatus, EachUpdateRefreshesItsPartOnly) {
    // Each entry tells whether one part of the window has taken the new model values; its index k
    // is the bit it has in Case::changed.
    const std::function<bool()> parts[] = {
        [this] { return w->shpAlarm[6]->FillColor() == kYellow && w->lblSSPAOnOff->text() == QLatin1String("ON"); },
        [this] { return w->devValue[0]->text() == QLatin1String("41.0 dBm"); },
        [this] { return w->lblThreshRFOut->text() == QLatin1String("35.00 dBm"); },  // the hidden frame
        [this] { return w->lblPartNo->text() == QLatin1String("PN"); },
        [this] { return w->lblSerialNo->text() == QLatin1String("SN"); },
        [this] { return w->lblFirmwareVer->text() == QLatin1String("3 . 01"); },
    };
    struct Case { const char* name; int changed; };
    // GETTHRESH is 4, bit 2, so only the third check may come out true. The three names with 0
    // must leave all six parts as they were.
    const Case cases[] = {{"GETSTATUS", 1},   {"GETRFPOWER", 2},   {"GETTHRESH", 4},      {"GETPARTNO", 8},
                          {"GETSERIALNO", 16}, {"GETVERSION", 32}, {"GETADCVALUES", 0},   {"GETALARMTHRESH", 0},
                          {"GETATTN", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model and window for each name keep a part refreshed by an earlier case from
        // counting in this one.
        m = std::make_unique<clsOduSSPA>(ctx);
        w = std::make_unique<frmOduSSPAStatus>(ctx);
        // The window is opened while the model still has its starting values. The fields set next
        // reach the labels only if the emitted Update makes the window read them.
        open();
        m->RFOutEvent.mbAlarm = m->SSPAOnOff = true;
        m->RFOutPower = QStringLiteral("41");
        m->minRFOutPowerValue = 35;
        m->PartNo = QStringLiteral("PN");
        m->SN = QStringLiteral("SN");
        m->FirmwareVer = QStringLiteral("301");
        emit m->Update(QLatin1String(c.name));
        // The shift binds tighter than the mask, so this takes bit k of changed: for 16 it is set
        // at k = 4, the serial number, and nowhere else.
        for (size_t k = 0; k < std::size(parts); ++k) EXPECT_EQ(parts[k](), (c.changed >> k & 1) != 0) << k;
        // GETTHRESH fills the threshold labels, yet their frame must stay hidden.
        EXPECT_FALSE(Shown(w->fraThreshold));
    }
}

TEST_F(OduStatus, TheLayoutIsMadeOnlyWhenOpened) {
    open();
    // The fourth byte raises the module count to 2 in the model, but the open window must keep the
    // rows and captions of one module.
    m->ProcessRxData(QStringLiteral("GETSTATUS"), Pairs({0xFF, 0xFF, 0xFF, 0x02}));
    EXPECT_EQ(lampsShown(), 0b11000111);
    EXPECT_EQ(w->lblAlarm[0]->text(), QLatin1String("DC Current"));
    w->close();
    open();
    EXPECT_EQ(lampsShown(), 0b11111111);  // the reply enabled everything and said two modules
}

TEST_F(OduStatus, ClosedItIgnoresUpdatesAndShowsAsDesignedWhenOpenedAgain) {
    m->NumOfModules = 2;
    m->SSPAOnOff = m->MajorAlarm = m->RFModule1.mbDCAlarm = true;
    m->RFOutPower = QStringLiteral("40");
    open();
    ASSERT_EQ(w->shpAlarm[0]->FillColor(), kRed);
    w->cmdClose->click();
    EXPECT_FALSE(w->OnScreen);
    // The state of a closed window: blank texts and green lamps. It is checked right after closing
    // and again after the updates, to show that none of them was drawn.
    const auto designed = [this] {
        EXPECT_TRUE(w->lblID->text().isEmpty());
        EXPECT_TRUE(w->devValue[0]->text().isEmpty());
        EXPECT_TRUE(w->lblSSPAOnOff->text().isEmpty());
        for (Shape* s : w->shpAlarm) EXPECT_EQ(s->FillColor(), kGreen);
    };
    designed();
    for (const char* name : {"GETSTATUS", "GETRFPOWER", "GETPARTNO", "GETVERSION", "GETTHRESH"})
        emit m->Update(QLatin1String(name));
    // This goes through the model rather than a bare signal: the model decodes the version, and
    // the closed window still has to leave its label empty.
    m->ProcessRxData(QStringLiteral("GETVERSION"), Pairs({'3', '0', '1'}));
    designed();
    EXPECT_TRUE(w->lblFirmwareVer->text().isEmpty());
    EXPECT_TRUE(w->isHidden());
    EXPECT_FALSE(w->OnScreen);
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(OduStatus, IdentityIsAskedForUntilItsAnswerArrives) {
    IdentityRequests<frmOduSSPAStatus> asked(*w);
    bool threshAsked = false;
    QObject::connect(w.get(), &frmOduSSPAStatus::GetThreshValues, [&] { threshAsked = true; });
    // The answer is decoded inside the signal, so the part number is already in its label when
    // open() returns. The zero byte ends the text.
    QObject::connect(w.get(), &frmOduSSPAStatus::GetPartNo,
                     [this] { m->ProcessRxData(QStringLiteral("GETPARTNO"), Pairs({'Q', 'Z', 'V', '&', 'x', 0})); });
    open();
    EXPECT_EQ(asked.raised, (QStringList{"GetPartNo", "GetSerialNo", "GetFirmwareVersion"}));
    EXPECT_EQ(w->lblPartNo->text(), QLatin1String("QZV&x"));
    // With plain text format the label shows what the device sent literally, without reading any
    // of it as markup.
    EXPECT_EQ(w->lblPartNo->textFormat(), Qt::PlainText);
    EXPECT_TRUE(w->lblFirmwareVer->text().isEmpty());  // nobody answers the firmware request
    EXPECT_EQ(w->lblID->text(), QLatin1String("802"));
    m->ProcessRxData(QStringLiteral("GETVERSION"), Pairs({'3', '0', '1'}));
    EXPECT_EQ(w->lblFirmwareVer->text(), QLatin1String("3 . 01"));
    w->close();
    asked.raised.clear();
    open();
    // The part number came during the first opening and the version after it, so the serial number
    // is the one identity still unanswered and the only one asked for again.
    EXPECT_EQ(asked.raised, QStringList{"GetSerialNo"});
    EXPECT_EQ(w->lblPartNo->text(), QLatin1String("QZV&x"));
    EXPECT_EQ(w->lblFirmwareVer->text(), QLatin1String("3 . 01"));
    EXPECT_FALSE(threshAsked);
    // Firmware texts of every length.
    const std::pair<const char*, const char*> versions[] = {{"", " . "},       {"3", "3 . "},       {"30", "3 . 0"},
                                                            {"123", "1 . 23"}, {"1234", "1 . 23"}, {"12345", "1 . 23"}};
    // The first character stands before the dot and at most two more after it: "12345" gives "1 .
    // 23", and an empty version leaves the bare " . ".
    for (const auto& [version, text] : versions) {
        m->FirmwareVer = QLatin1String(version);
        open();
        EXPECT_EQ(w->lblFirmwareVer->text(), QLatin1String(text)) << version;
    }
}

TEST_F(OduStatus, ADescriptionWithoutAnIdentityCommandIsReportedUnderTheIndoorWindowsName) {
    QFile::remove(p.programFile(QStringLiteral("DEVODUSSPA.CFG")));
    m = std::make_unique<clsOduSSPA>(ctx);
    // Building the model without its file raises a prompt of its own, which is dropped here so
    // that the count below covers the window's message alone.
    p.prompts.clear();
    open();
    // No identity command exists at all, yet a single prompt comes, for the part number, the first
    // one asked for.
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text,
              QLatin1String("Error[frmSSPAStatus.ShowInfo]: no command GETPARTNO in the device description"));
    // ... but not while an exchange is on the line.
    ctx.lineInUse = [] { return true; };
    open();
    EXPECT_EQ(p.prompts.size(), 1u);
}

TEST_F(OduStatus, AChildOfTheFrameWindowOfItsDesignedSize) {
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    // The frame area has to be in the context before the window is built and shown; the fixture's
    // own window was made without one.
    ctx.mdiArea = &area;
    frmOduSSPAStatus framed(ctx);
    framed.SetSSPA(m.get());
    framed.show();
    auto* sub = qobject_cast<QMdiSubWindow*>(framed.parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->size(), QSize(TwipsToPixels(6360), TwipsToPixels(4950)));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    EXPECT_FALSE(sub->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(framed.windowTitle(), QLatin1String("Outdoor SSPA Information"));
    // Closing the surrounding subwindow, not the form itself, must clear OnScreen as well.
    sub->close();
    EXPECT_FALSE(framed.OnScreen);
    EXPECT_FALSE(sub->isVisible());
}

TEST_F(OduStatus, GrabsWithOneAndTwoModules) {
    // d3 is the fourth byte of the status reply, the module count.
    struct Case { const char* file; int d3; };
    for (const Case& c : {Case{"outdoor-sspa-status-one-module.png", 1}, Case{"outdoor-sspa-status-two-modules.png", 2}}) {
        m = std::make_unique<clsOduSSPA>(ctx);
        w = std::make_unique<frmOduSSPAStatus>(ctx);
        m->id = QStringLiteral("801");
        m->ProcessRxData(QStringLiteral("GETVERSION"), Pairs({'3', '1', '0'}));
        // Module 2's temperature in alarm, the RF output low, everything enabled, on.
        m->ProcessRxData(QStringLiteral("GETSTATUS"), Pairs({0xCE, 0xFF, 0xFF, c.d3}));
        // Decoded as generation 2: RF power 38, temperatures 41 and 67, then words in tenths of an
        // ampere, giving 12.4 A and 11.9 A for the modules and 1.4 A for the fan.
        m->ProcessRxData(QStringLiteral("GETRFPOWER"), Pairs({0, 38, 41, 67, 0, 124, 0, 119, 0, 14}));
        m->ProcessRxData(QStringLiteral("GETPARTNO"), Pairs({'Q', 'Z', 'V', '4', '0', '-', 'M', 0}));
        m->ProcessRxData(QStringLiteral("GETSERIALNO"), Pairs({'B', '7', '7', '0', '1', 0}));
        // Opening comes last because the rows are laid out from the module count the status reply
        // has just set.
        open();
        // Only a failed save fails the test; the picture is not compared with anything.
        EXPECT_TRUE(w->grab().save(GrabFolder() + QLatin1Char('/') + QLatin1String(c.file))) << c.file;
    }
}

}  // namespace
