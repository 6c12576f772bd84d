// The outdoor SSPA model on the shipped description: the generation taken from the version
// reply and the booster frames it chooses, the status and RF power layouts of each generation,
// and the steps that stand alone.
#include "core/Context.h"
#include "core/MainState.h"
#include "panels/BoosterPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspafixture.h"

#include <QGroupBox>
#include <QWidget>

using namespace vmc;
using namespace vmc::test;

namespace {

// Feeds hex replies to the outdoor SSPA model and checks the fields it decodes from them. The
// fixture copies the shipped description, builds the booster panel and then the model, and records
// the names the model emits with Update. A reply goes in through reply(), which tells whether the
// model took it. The version reply sets FW_Ver, and that chooses how the later status, power,
// analog, threshold and text replies are read, so generation() comes before them. The model keeps
// its values between replies, and several tests rely on what an earlier reply left behind.
class Outdoor : public ::testing::Test {
protected:
    Outdoor() {
        CopyShippedFile(p, QStringLiteral("DEVODUSSPA.CFG"));
        ctx.platform = &p;
        ctx.st = &st;
        // The panel exists before any reply because a version reply shows and hides its frames
        // through ctx.booster.
        BuildBoosterPanel(panel, &form);
        ctx.booster = &panel;
        m = std::make_unique<clsOduSSPA>(ctx);
        QObject::connect(m.get(), &clsOduSSPA::Update, [this](const QString& n) { updates << n; });
    }
    // True only if the reply led to exactly one Update carrying its own name. The list is cleared
    // first, so a dropped payload leaves it empty and gives false.
    bool reply(const char* name, const QString& payload) {
        updates.clear();
        m->ProcessRxData(QLatin1String(name), payload);
        return updates == QStringList{QLatin1String(name)};
    }
    // The payloads are the texts "200", "301" and "310" in hex, for generations 0, 1 and 2. A
    // failed ASSERT here leaves this helper only; the calling test goes on.
    void generation(int g) {
        ASSERT_TRUE(reply("GETVERSION", g == 0 ? QStringLiteral("323030") : g == 1 ? QStringLiteral("333031")
                                                                                   : QStringLiteral("333130")));
        ASSERT_EQ(m->FW_Ver, g);
    }
    // Dereferences the table entry directly, so the name has to be in the shipped description.
    const clsAuxCommand& cmd(const char* name) { return *m->dev.CmdList->Item(QLatin1String(name)); }
    SimPlatform p;
    MainState st;
    Context ctx;
    QWidget form;
    BoosterPanel panel;
    std::unique_ptr<clsOduSSPA> m;
    QStringList updates;
};

TEST_F(Outdoor, TheShippedDescriptionGivesTheDefaultsAndEveryLength) {
    EXPECT_TRUE(p.prompts.empty());
    // Generation 2 is assumed until a version reply says otherwise, so tests of that layout can
    // start without one.
    EXPECT_EQ(m->FW_Ver, 2);
    EXPECT_EQ(m->NumOfModules, 1);
    EXPECT_DOUBLE_EQ(m->maxTempValue, 70);
    EXPECT_DOUBLE_EQ(m->minRFOutPowerValue, 30);
    EXPECT_DOUBLE_EQ(m->shutdownTempValue, 85);
    EXPECT_DOUBLE_EQ(m->shutdownRecoveryTempValue, 60);
    EXPECT_DOUBLE_EQ(m->MaxRFCurrent, 25);
    EXPECT_DOUBLE_EQ(m->MinRFCurrent, 2);
    EXPECT_DOUBLE_EQ(m->MaxFanCurrent, 2.5);
    EXPECT_DOUBLE_EQ(m->MinFanCurrent, 0.2);
    // Lengths count data bytes, each sent as two hex characters: a full GETSTATUS payload of 5
    // bytes is 10 characters long.
    const std::pair<const char*, int> lengths[] = {{"GETSTATUS", 5},  {"GETRFPOWER", 14}, {"GETTHRESH", 12},
                                                   {"GETVERSION", 3}, {"GETADCVALUES", 1}, {"GETPARTNO", 14},
                                                   {"GETSERIALNO", 14}};
    for (const auto& [name, n] : lengths) EXPECT_EQ(cmd(name).recvLen, n) << name;
    EXPECT_EQ(m->TempEvent.mnSetIndex, 0);
    EXPECT_EQ(m->RFOutEvent.mnSetIndex, 1);
    EXPECT_EQ(m->RFCurEvent.mnSetIndex, 2);
    EXPECT_EQ(m->FanCurEvent.mnSetIndex, 3);
    EXPECT_TRUE(m->TempEvent.mbEnable);
    EXPECT_FALSE(m->TempEvent.mbAlarm);
}

TEST_F(Outdoor, TheVersionGivesTheGenerationAndTheBoosterFrames) {
    // A first character below '3' gives generation 0, "30" gives 1, and the rest give 2. "3A."
    // shows that after a '3' only '0' means generation 1.
    const std::pair<const char*, int> versions[] = {
        {"2..", 0}, {"\x01..", 0}, {"30.", 1}, {"31.", 2}, {"4..", 2}, {"A..", 2}, {"3A.", 2}};
    for (const auto& [text, g] : versions) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(reply("GETVERSION", Pairs({text[0], text[1], text[2]})));
        EXPECT_EQ(m->FW_Ver, g);
        EXPECT_EQ(m->FirmwareVer, QString::fromLatin1(text, 3));
        // The two frames exclude each other: generation 0 shows the threshold frame, the later
        // generations show frmBst40w.
        EXPECT_EQ(panel.frmBst40w->isHidden(), g == 0);
        EXPECT_EQ(panel.frmBstr_Thrshld->isHidden(), g != 0);
    }
    // On the RCU diagram a version reply only hides.
    st.mbRCUScreenShown = true;
    // The loop ended on generation 2, which left this frame showing. It is hidden by hand so that
    // generation 1, which would otherwise show it, can be seen to leave it alone.
    panel.frmBst40w->hide();
    generation(0);
    EXPECT_TRUE(panel.frmBst40w->isHidden());
    EXPECT_TRUE(panel.frmBstr_Thrshld->isHidden());
    generation(1);
    EXPECT_TRUE(panel.frmBst40w->isHidden());
    EXPECT_TRUE(panel.frmBstr_Thrshld->isHidden());
}

TEST_F(Outdoor, GenerationTwoStatus) {
    // Two modules, module 2's DC bit clear: its alarm, and with it the DC current event.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xFB, 0xFF, 0xFF, 2, 0})));
    // 0xFB has bit 2 clear, and in this layout a clear alarm bit means an alarm. The fourth byte
    // gives the number of modules.
    EXPECT_EQ(m->NumOfModules, 2);
    EXPECT_FALSE(m->RFModule1.mbDCAlarm);
    EXPECT_TRUE(m->RFModule2.mbDCAlarm);
    EXPECT_TRUE(m->DCCurEvent.mbAlarm);
    EXPECT_TRUE(m->DCCurEvent.IsAlarm());
    // One module: the same bytes are no DC alarm.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xFB, 0xFF, 0xFF, 1, 0})));
    // Bit 2 belongs to module 2, so it is left out when the reply reports one module.
    EXPECT_FALSE(m->DCCurEvent.mbAlarm);

    // d2 = 0 disables every event whatever d0 and d1 say.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0x00, 0x00, 0x00, 2, 0})));
    // The zero bits raise every alarm flag, but IsAlarm also needs the source enabled. A
    // maintainer has to keep mbAlarm, the raw state, apart from IsAlarm, the effective one.
    for (const clsOduSSPAEvent* e : {&m->RFOutEvent, &m->RFCurEvent, &m->FanCurEvent, &m->TempEvent, &m->DCCurEvent,
                                     &m->TempShutdownEvent}) {
        EXPECT_FALSE(e->mbEnable);
        EXPECT_TRUE(e->mbAlarm);
        EXPECT_FALSE(e->IsAlarm());
    }
    // MinorAlarm stays off because the RF output source is disabled, while MajorAlarm is on with
    // no source enabled, so the major alarm does not hang on the enables.
    EXPECT_FALSE(m->SSPASwitchEnable || m->TxAttnControlEnable || m->MinorAlarm || m->SSPAOnOff);
    EXPECT_TRUE(m->MajorAlarm);
    EXPECT_TRUE(m->sspaAlarm);

    // All well and everything enabled.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xFF, 0xFF, 0xFF, 1, 0})));
    EXPECT_FALSE(m->MajorAlarm || m->MinorAlarm);
    EXPECT_TRUE(m->SSPASwitchEnable && m->TxAttnControlEnable && m->SSPAOnOff);
    EXPECT_TRUE(m->RFOutEvent.mbEnable && m->FanCurEvent.mbEnable && m->TempShutdownEvent.mbEnable);
    // The RF output alarm is minor.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xDF, 0xFF, 0xFF, 1, 0})));
    // 0xDF has only bit 5 clear, the RF output alarm. Its source is enabled here, unlike in the
    // all-zero reply above, so this time the minor alarm follows.
    EXPECT_TRUE(m->MinorAlarm);
    EXPECT_FALSE(m->MajorAlarm);
}

TEST_F(Outdoor, GenerationsZeroAndOneStatus) {
    generation(0);
    // Generation 0 reads little from the status: a first byte of 0x00 is a major alarm and 0x80 in
    // the second means on. The 0xFF bytes after them must raise no event.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0x00, 0x80, 0xFF, 0xFF, 0xFF})));
    EXPECT_TRUE(m->MajorAlarm);
    EXPECT_TRUE(m->SSPAOnOff);
    EXPECT_TRUE(m->SSPASwitchEnable);
    for (const clsOduSSPAEvent* e : {&m->RFOutEvent, &m->RFCurEvent, &m->FanCurEvent, &m->TempEvent, &m->DCCurEvent,
                                     &m->TempShutdownEvent})
        EXPECT_FALSE(e->IsAlarm());
    EXPECT_FALSE(m->MinorAlarm);
    // Two bytes are enough, although the description gives five: a payload shorter than the full
    // length is accepted.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0x01, 0x00})));
    EXPECT_FALSE(m->MajorAlarm);
    EXPECT_FALSE(m->SSPAOnOff);

    generation(1);
    // Alarms in d1 count as in d0; d4 enables; d3 bit 5 clear is a DC alarm.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0x00, 0xA5, 0x02, 0x81, 0xA5})));
    EXPECT_FALSE(m->MajorAlarm);
    EXPECT_TRUE(m->SSPAOnOff);
    EXPECT_TRUE(m->TempEvent.IsAlarm());
    EXPECT_TRUE(m->RFOutEvent.IsAlarm());
    EXPECT_TRUE(m->RFCurEvent.IsAlarm());
    EXPECT_TRUE(m->FanCurEvent.IsAlarm());
    // The fourth byte is 0x81, whose bit 5 is clear, hence the DC alarm. The next reply sends 0x20
    // with that bit set, and the alarm goes away.
    EXPECT_TRUE(m->DCCurEvent.IsAlarm());
    EXPECT_TRUE(m->TempShutdownEvent.IsAlarm());
    EXPECT_TRUE(m->MinorAlarm);
    EXPECT_EQ(m->NumOfModules, 1);
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xFF, 0x00, 0x00, 0x20, 0x00})));
    EXPECT_TRUE(m->MajorAlarm);
    EXPECT_FALSE(m->RFOutEvent.IsAlarm());  // present but not enabled
    EXPECT_TRUE(m->RFOutEvent.mbAlarm);
    // The RF output alarm is present but its enable byte is 0, so it does not count towards the
    // minor alarm either.
    EXPECT_FALSE(m->MinorAlarm);
    EXPECT_FALSE(m->DCCurEvent.mbAlarm);
}

TEST_F(Outdoor, RFPowerByGeneration) {
    // Generation 2: two modules at 40 and 45 degrees, currents 1.5 and 1.6 A, fan 0.3 A.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xFF, 0xFF, 0xFF, 2, 0})));
    // In order: flag 1 for above range, power 43, the two temperatures, then three words in tenths
    // of an ampere, so 0, 15 is 1.5 A.
    ASSERT_TRUE(reply("GETRFPOWER", Pairs({1, 43, 40, 45, 0, 15, 0, 16, 0, 3})));
    EXPECT_EQ(m->RFOutPower, QStringLiteral(">43.0"));
    EXPECT_EQ(m->TempValue, 45);
    EXPECT_EQ(m->RFModule2.mnTemp, 45);
    EXPECT_DOUBLE_EQ(m->RFModule1.mdblRFCur, 1.5);
    EXPECT_DOUBLE_EQ(m->RFModule2.mdblRFCur, 1.6);
    EXPECT_DOUBLE_EQ(m->FanCurrent, 0.3);
    // The power reply does not carry a module count; the model uses the one from the last status.
    // With one module TempValue becomes module 1's 40 instead of 45.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xFF, 0xFF, 0xFF, 1, 0})));
    // Four bytes without the currents are still accepted, and flag 255 marks a power below range.
    ASSERT_TRUE(reply("GETRFPOWER", Pairs({255, 43, 40, 45})));
    EXPECT_EQ(m->TempValue, 40);
    EXPECT_EQ(m->RFOutPower, QStringLiteral("<43.0"));

    generation(1);
    // Generation 1 uses other flag values than generation 2: 254 is above range, 255 below, 0
    // exact, and 1, which means above range in generation 2, is unknown here.
    const std::tuple<int, int, const char*> cases[] = {
        {200, 254, ">30.0"}, {35, 255, "<30.0"}, {35, 0, "30.0"}, {35, 1, "unknown"}};
    for (const auto& [t, flag, text] : cases) {
        SCOPED_TRACE(flag);
        // The temperature is the first byte, the flag the fifth and the power the sixth. The
        // currents end in the tenth and fourteenth bytes: 12 is 1.2 A and 4 is 0.4 A.
        ASSERT_TRUE(reply("GETRFPOWER", Pairs({t, 0, 0, 0, flag, 30, 0, 0, 0, 12, 0, 0, 0, 4})));
        EXPECT_EQ(m->RFOutPower, QLatin1String(text));
        // The temperature is a signed byte, so 200 reads as 200 - 256 = -56.
        EXPECT_EQ(m->RFModule1.mnTemp, t > 127 ? t - 256 : t);
        EXPECT_EQ(m->TempValue, m->RFModule1.mnTemp);
        EXPECT_EQ(m->RFModule2.mnTemp, 0);
        EXPECT_DOUBLE_EQ(m->RFModule1.mdblRFCur, 1.2);
        EXPECT_DOUBLE_EQ(m->FanCurrent, 0.4);
    }

    generation(0);
    ASSERT_TRUE(reply("GETRFPOWER", Pairs({7, 41})));
    EXPECT_EQ(m->RFOutPower, QStringLiteral("41.0"));  // the flag byte is not read
    // The reply has no fan current, and the 0.4 left by generation 1 is reset to 0 rather than
    // kept.
    EXPECT_DOUBLE_EQ(m->FanCurrent, 0);
    EXPECT_EQ(m->TempValue, 35);  // unchanged
}

TEST_F(Outdoor, AnalogReadingThresholdsAndTextsByGeneration) {
    // Generation 0 takes its temperature from the analog reading, rounded.
    generation(0);
    ASSERT_TRUE(reply("GETADCVALUES", Pairs({73})));  // 2.505 degrees
    EXPECT_EQ(m->RFModule1.mnTemp, 3);
    EXPECT_EQ(m->TempValue, 3);
    // Rounding goes to the nearest degree, not downwards: -58.497 gives -58, where rounding down
    // would give -59.
    ASSERT_TRUE(reply("GETADCVALUES", Pairs({3})));  // -58.497 degrees
    EXPECT_EQ(m->TempValue, -58);
    // A full-length reply of 12 bytes, each 0x11. Had it been decoded, the maximum temperature
    // would be 17 instead of 70.
    ASSERT_TRUE(reply("GETTHRESH", QString(24, QLatin1Char('1'))));  // counts, decodes nothing
    EXPECT_DOUBLE_EQ(m->maxTempValue, 70);
    ASSERT_TRUE(reply("GETPARTNO", Pairs({'A', 'B'})));
    EXPECT_EQ(m->PartNo, QString());

    generation(2);
    ASSERT_TRUE(reply("GETADCVALUES", Pairs({200})));
    EXPECT_EQ(m->TempValue, -58);  // later generations read no temperature here
    // A threshold reply whose d4 is 128: only MaxRFCurrent keeps its value.
    ASSERT_TRUE(reply("GETTHRESH", Pairs({75, 90, 65, 33, 0x80, 0, 0, 20, 0, 25, 0, 2})));
    EXPECT_DOUBLE_EQ(m->maxTempValue, 75);
    EXPECT_DOUBLE_EQ(m->shutdownTempValue, 90);
    EXPECT_DOUBLE_EQ(m->shutdownRecoveryTempValue, 65);
    EXPECT_DOUBLE_EQ(m->minRFOutPowerValue, 33);
    // The bytes 0x80, 0 make 32768, one more than a signed 16-bit word holds, so this limit keeps
    // its old 25 while the words after it are still decoded.
    EXPECT_DOUBLE_EQ(m->MaxRFCurrent, 25);
    EXPECT_DOUBLE_EQ(m->MinRFCurrent, 2);
    EXPECT_DOUBLE_EQ(m->MaxFanCurrent, 2.5);
    EXPECT_DOUBLE_EQ(m->MinFanCurrent, 0.2);
    // Text ends at the first zero byte, so the 'X' behind it is dropped.
    ASSERT_TRUE(reply("GETSERIALNO", Pairs({'S', 'N', '1', 0, 'X'})));
    EXPECT_EQ(m->SN, QStringLiteral("SN1"));

    // The dispatcher's name for the threshold reply is not decoded.
    EXPECT_FALSE(reply("GETALARMTHRESH", Pairs({1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0})));
    EXPECT_DOUBLE_EQ(m->maxTempValue, 75);
}

TEST_F(Outdoor, AnOverflowingWordLeavesOnlyItsMember) {
    // Gives every member a known value first, so that a kept value can be told from a decoded one
    // after the second reply.
    ASSERT_TRUE(reply("GETRFPOWER", Pairs({0, 40, 40, 41, 0, 11, 0, 12, 0, 13})));
    // Module 1's current is the overflowing word. Decoding carries on behind it: 0, 22 gives 2.2 A
    // and 0, 23 gives 2.3 A.
    ASSERT_TRUE(reply("GETRFPOWER", Pairs({0, 42, 30, 31, 0x80, 0, 0, 22, 0, 23})));
    EXPECT_DOUBLE_EQ(m->RFModule1.mdblRFCur, 1.1);  // kept
    EXPECT_DOUBLE_EQ(m->RFModule2.mdblRFCur, 2.2);
    EXPECT_DOUBLE_EQ(m->FanCurrent, 2.3);
    EXPECT_EQ(m->RFOutPower, QStringLiteral("42.0"));
    EXPECT_TRUE(cmd("GETRFPOWER").RunOnce);
}

TEST_F(Outdoor, DataAreReadyAfterStatusAndRFPowerAndBadPayloadsAreDropped) {
    for (const char* name : {"GETSTATUS", "GETVERSION", "GETRFPOWER", "GETADCVALUES", "GETTHRESH", "GETPARTNO",
                             "GETSERIALNO"}) {
        SCOPED_TRACE(name);
        const QString good(2 * cmd(name).recvLen, QLatin1Char('1'));
        // An odd length, a lower-case hex digit, blanks, one byte too many and a far longer text.
        // Where the fault is in the first pair, the rest is kept at full length so that the
        // characters alone cause the refusal.
        for (const QString& bad : {QStringLiteral("1"), QStringLiteral("1a") + good.mid(2),
                                   QStringLiteral("  ") + good.mid(2), good + QStringLiteral("11"),
                                   QString(600, QLatin1Char('F'))})
            EXPECT_FALSE(reply(name, bad)) << bad.left(20).toStdString();
    }
    EXPECT_FALSE(m->IsDataReady());
    // A version payload of 0x11 bytes would have meant generation 0, so the unchanged 2 shows that
    // none of the bad ones was decoded.
    EXPECT_EQ(m->FW_Ver, 2);
    ASSERT_TRUE(reply("GETSTATUS", QStringLiteral("FFFFFF01FF")));
    // Status alone is not enough; the data are ready once the RF power has been answered as well.
    EXPECT_FALSE(m->IsDataReady());
    ASSERT_TRUE(reply("GETRFPOWER", QString()));  // a reply without data still counts
    EXPECT_TRUE(m->IsDataReady());
}

TEST(OutdoorDescription, WithoutTheFileTheModelStartsEmpty) {
    SimPlatform p;
    MainState st;
    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    clsOduSSPA m(ctx);
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text,
              QStringLiteral("Config file [") + p.programFile(QStringLiteral("DEVODUSSPA.CFG")) +
                  QStringLiteral("] does not exists!"));
    // The limits come from the description, so without it they stay 0 instead of the shipped 70
    // and the like.
    EXPECT_DOUBLE_EQ(m.maxTempValue, 0);
    m.ProcessRxData(QStringLiteral("GETVERSION"), QStringLiteral("323030"));  // no table, no panel
    // The same payload gives generation 0 when the description is loaded. With no command table
    // the reply is ignored and the starting value stays.
    EXPECT_EQ(m.FW_Ver, 2);
    EXPECT_FALSE(m.IsDataReady());
}

}  // namespace
