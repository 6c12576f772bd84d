// The indoor SSPA model on the shipped description: its start values, each reply it decodes,
// the replies it drops, the redundancy-mode message and when its data count as ready.
#include "sspa/clsSSPA.h"
#include "sspafixture.h"

#include <QDir>

#include <functional>

using namespace vmc;
using namespace vmc::test;

namespace {

// Runs the model against the description file that ships with the program and records the names
// given by its Update signal, which is how the tests tell a decoded reply from a dropped one.
class Indoor : public ::testing::Test {
protected:
    Indoor() {
        // The copy has to come first, because the constructor of clsSSPA reads the description.
        // That is also why m is a pointer filled in here and not a plain member.
        CopyShippedFile(p, QStringLiteral("DEVIDUSSPA.CFG"));
        m = std::make_unique<clsSSPA>(p);
        QObject::connect(m.get(), &clsSSPA::Update, [this](const QString& n) { updates << n; });
    }
    // Decodes one reply; true when it raised Update with its name.
    bool reply(const char* name, const QString& payload) {
        // Cleared for each call, so the comparison below holds only if this reply raised Update
        // exactly once and with its own name. A dropped reply leaves the list empty.
        updates.clear();
        m->ProcessRxData(QLatin1String(name), payload);
        return updates == QStringList{QLatin1String(name)};
    }
    // The entry is dereferenced at once, so the name must be one the description holds.
    const clsAuxCommand& cmd(const char* name) { return *m->dev.CmdList->Item(QLatin1String(name)); }
    // Declared before m, so that it outlives the model that refers to it.
    SimPlatform p;
    std::unique_ptr<clsSSPA> m;
    QStringList updates;
};

TEST_F(Indoor, TheShippedDescriptionGivesTheDefaultsAndEveryLength) {
    EXPECT_TRUE(p.prompts.empty());
    // A default is the third item of its parameter list: MaxRFCurrent=0,40,25 gives 25 and
    // ShutdownTemp=50,100,85 gives 85.
    EXPECT_FLOAT_EQ(m->maxTempValue, 70);
    EXPECT_FLOAT_EQ(m->minRFOutPowerValue, 30);
    EXPECT_FLOAT_EQ(m->maxRFReflectPowerValue, 40);
    EXPECT_FLOAT_EQ(m->shutdownTempValue, 85);
    EXPECT_FLOAT_EQ(m->shutdownRecoveryTempValue, 60);
    EXPECT_FLOAT_EQ(m->shutdownRFReflectPowerValue, 45);
    EXPECT_FLOAT_EQ(m->MaxRFCurrent, 25);
    EXPECT_FLOAT_EQ(m->MinRFCurrent, 2);
    EXPECT_FLOAT_EQ(m->MaxFanCurrent, 2.5f);
    EXPECT_FLOAT_EQ(m->MinFanCurrent, 0.2f);
    EXPECT_EQ(m->AttnParam.size(), 21);
    EXPECT_EQ(m->AttnParam.value(3), QStringLiteral("3"));
    // Lengths in bytes, half the character counts in the file. The decoders rely on them, since a
    // reply longer than its command's length is refused.
    const std::pair<const char*, int> lengths[] = {{"GETSTATUS", 6},  {"GETALARMCOUNT", 7}, {"GETATTN", 4},
                                                   {"GETVERSION", 3}, {"GETRFPOWER", 18},   {"GETTHRESH", 17},
                                                   {"GETPARTNO", 14}, {"GETSERIALNO", 14},  {"GETADCVALUES", 2}};
    for (const auto& [name, n] : lengths) EXPECT_EQ(cmd(name).recvLen, n) << name;
    // Every command the frame builder sends to an indoor SSPA is there with its code.
    const std::pair<const char*, const char*> codes[] = {{"SSPAON", "BO"},   {"SSPAOFF", "BF"},  {"MUTEON", "MO"},
                                                         {"MUTEOFF", "MF"},  {"SETID", "BI"},    {"SETATTN", "BA"},
                                                         {"SETTHRESH", "PO"}, {"SETRDN", "RM"},  {"MASKALARM", "BE"},
                                                         {"CLEARALARMLOG", "CH"}};
    for (const auto& [name, code] : codes) EXPECT_EQ(cmd(name).id, QLatin1String(code)) << name;
}

TEST_F(Indoor, StatusReplies) {
    // Most alarm bits are active low, so a status of zeros reports them all at once.
    ASSERT_TRUE(reply("GETSTATUS", QStringLiteral("000000000000")));
    for (bool f : {m->Temp1Alarm, m->Temp2Alarm, m->DCAlarm, m->RFReflectPowerAlarm, m->MuteOnOff, m->RefShutDown,
                   m->TempShutDown, m->TxRelayAlarm, m->RdUnitAlarm, m->MajorAlarm, m->AnyAlarm, m->sspaAlarm,
                   m->TempAlarm, m->ShutDown})
        EXPECT_TRUE(f);
    // These stay false on zeros for different reasons: the RF output and fan alarms need their
    // enable bits, which are 0 here, and SSPAOnOff and RdEnabled are true on a set bit.
    for (bool f : {m->RFOutPowerAlarm, m->FanAlarm, m->MinorAlarm, m->SSPAOnOff, m->RdEnabled, m->RFOutAlarmEnable,
                   m->FanAlarmEnable, m->CurrentAlarm})
        EXPECT_FALSE(f);
    EXPECT_EQ(m->RunMode, 0);
    EXPECT_EQ(m->GetRedundancyDescr(), QStringLiteral("Disable"));

    ASSERT_TRUE(reply("GETSTATUS", QStringLiteral("FFFFFFFFFFFF")));
    for (bool f : {m->MajorAlarm, m->MinorAlarm, m->AnyAlarm, m->TempAlarm, m->DCAlarm, m->RFOutPowerAlarm,
                   m->FanAlarm, m->MuteOnOff, m->ShutDown, m->TxRelayAlarm, m->RdUnitAlarm, m->Current1Alarm})
        EXPECT_FALSE(f);
    EXPECT_TRUE(m->SSPAOnOff && m->RFOutAlarmEnable && m->FanAlarmEnable && m->RdEnabled);
    EXPECT_EQ(m->RdSwitchMode, 1);
    EXPECT_EQ(m->RdState, 1);
    EXPECT_EQ(m->RunMode, 1);
    EXPECT_EQ(m->GetRedundancyDescr(), QStringLiteral("Auto switch mode"));

    // Masked alarms: with d5 = 0 a clear RF-out or fan bit is no alarm.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xDF, 0xFB, 0xFF, 0x05, 0x00, 0x00})));
    EXPECT_FALSE(m->RFOutPowerAlarm);
    EXPECT_FALSE(m->FanAlarm);
    EXPECT_FALSE(m->MinorAlarm);
    EXPECT_EQ(m->GetRedundancyDescr(), QStringLiteral("Manual switch mode, online"));
    // Enabled, the same bits raise the minor alarm but not AnyAlarm for the RF output alone.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xDF, 0xFF, 0xFF, 0x01, 0x00, 0x03})));
    EXPECT_TRUE(m->RFOutPowerAlarm);
    EXPECT_TRUE(m->MinorAlarm);
    EXPECT_FALSE(m->AnyAlarm);
    EXPECT_FALSE(m->MajorAlarm);
    EXPECT_EQ(m->GetRedundancyDescr(), QStringLiteral("Manual switch mode, standby"));
    // Bits 3 and 4 of d1 never make a current alarm.
    ASSERT_TRUE(reply("GETSTATUS", Pairs({0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF})));
    EXPECT_FALSE(m->Current1Alarm || m->Current2Alarm || m->CurrentAlarm);
    // d1 = 0 also clears the fan bit, and d5 = FF has the fan alarm enabled.
    EXPECT_TRUE(m->FanAlarm);
    EXPECT_TRUE(m->AnyAlarm);
}

// The members the status display reads, on the status replies an SSPA sends.
TEST_F(Indoor, TheStatusMembersTheStatusDisplayReads) {
    struct Case {
        const char* data;
        bool on, muted, temp, rfOut, major, minor, rcf;
        int32_t mode, state;
    };
    // Neighbouring cases differ in few bits. C7 to C3 drops bit 2 of d3 and with it RdState; 7C to
    // 5C drops bit 5 of d0, the RF output; the last byte going from 03 to 00 takes the enables
    // away and the alarm with them.
    const Case cases[] = {
        {"7CC4C0C78003", true, false, false, false, false, false, true, 1, 1},   // healthy, RCF on line
        {"7CC4C0C38003", true, false, false, false, false, false, true, 1, 0},   // standing by
        {"5CC4C0C00003", true, false, false, true, false, true, false, 0, 0},    // RF out low, enabled
        {"5CC4C0C00000", true, false, false, false, false, false, false, 0, 0},  // the same, masked
        {"780080C08003", false, true, true, false, true, true, false, 0, 0},     // off, muted, hot, fan
        {"6C84C0C18002", true, true, false, false, true, false, true, 0, 0},     // DC alarm, muted
    };
    // One comparison for the decoded cases and for the replies that must change nothing; the trace
    // in the calling scope tells which payload failed.
    auto expect = [this](const Case& c) {
        EXPECT_EQ(m->SSPAOnOff, c.on);
        EXPECT_EQ(m->MuteOnOff, c.muted);
        EXPECT_EQ(m->TempAlarm, c.temp);
        EXPECT_EQ(m->RFOutPowerAlarm, c.rfOut);
        EXPECT_EQ(m->MajorAlarm, c.major);
        EXPECT_EQ(m->MinorAlarm, c.minor);
        EXPECT_EQ(m->RdEnabled, c.rcf);
        EXPECT_EQ(m->RdSwitchMode, c.mode);
        EXPECT_EQ(m->RdState, c.state);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        ASSERT_TRUE(reply("GETSTATUS", QLatin1String(c.data)));
        expect(c);
    }
    // A short status keeps the bytes it did not carry: here the alarm enables of the last one.
    ASSERT_TRUE(reply("GETSTATUS", QStringLiteral("5CC4C0C000")));
    EXPECT_FALSE(m->RFOutPowerAlarm);  // low, but masked as byte 5 of the last status said
    EXPECT_FALSE(m->RdEnabled);
    // A status it cannot read, or another reply, changes none of them.
    ASSERT_TRUE(reply("GETSTATUS", QLatin1String(cases[5].data)));
    // Lower case, a bad character after five good pairs, an odd length and one pair too many. The
    // byte buffer may already have taken the good pairs, but the members are set only after the
    // whole text was accepted.
    for (const char* bad : {"7cc4c0c38003", "7CC4C0C780XY", "7CC4C0C7800", "7CC4C0C7800300"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(reply("GETSTATUS", QLatin1String(bad)));
        expect(cases[5]);
    }
    ASSERT_TRUE(reply("GETATTN", QStringLiteral("00000000")));
    expect(cases[5]);
}

TEST_F(Indoor, RFPowerFlagsGiveTheRangePrefix) {
    // Temperatures 40 and 41; RF out 1, 35.0; reflected 255, 1.2; currents 2.0, 2.1, 0.5;
    // 24.0 V; driver power with the flag under test.
    const std::pair<int, const char*> flags[] = {{1, ">12.5"}, {255, "<12.5"}, {0, "12.5"}, {7, "unknown"}};
    for (const auto& [flag, text] : flags) {
        SCOPED_TRACE(flag);
        // Words are sent high byte first and count tenths: 01 5E is 350 and reads 35.0, 00 0C is
        // 12 and reads 1.2, 00 7D is 125 and reads 12.5. The supply voltage is a single byte, also
        // in tenths, so 240 is 24.0.
        ASSERT_TRUE(reply("GETRFPOWER", Pairs({40, 41, 1, 0x01, 0x5E, 255, 0x00, 0x0C, 0x00, 20, 0x00, 21, 0x00, 5,
                                               240, flag, 0x00, 125})));
        EXPECT_EQ(m->DriverPower, QLatin1String(text));
    }
    EXPECT_EQ(m->Temperature1, 40);
    EXPECT_EQ(m->Temperature2, 41);
    // TempValue follows the first reading here, not the higher one or the mean.
    EXPECT_FLOAT_EQ(m->TempValue, 40);
    EXPECT_EQ(m->RFOutPower, QStringLiteral(">35.0"));
    EXPECT_EQ(m->RFReflectPower, QStringLiteral("<1.2"));
    EXPECT_FLOAT_EQ(m->RFCurrent1, 2.0f);
    EXPECT_FLOAT_EQ(m->RFCurrent2, 2.1f);
    EXPECT_FLOAT_EQ(m->FanCurrent, 0.5f);
    EXPECT_FLOAT_EQ(m->DCVolt, 24.0f);
}

TEST_F(Indoor, ThresholdsAttenuationVersionCountersAndTexts) {
    // Three temperatures in whole degrees, then words of two scales. The powers count hundredths:
    // 0B B8 is 3000 and gives 30. The currents count tenths: 00 FA is 250 and gives 25, and 00 02
    // gives 0.2.
    const QString thresholds =
        Pairs({75, 90, 65, 0x0B, 0xB8, 0x0F, 0xA0, 0x11, 0x94, 0x00, 0xFA, 0x00, 0x14, 0x00, 0x19, 0x00, 0x02});
    ASSERT_TRUE(reply("GETTHRESH", thresholds));
    EXPECT_FLOAT_EQ(m->maxTempValue, 75);
    EXPECT_FLOAT_EQ(m->shutdownTempValue, 90);
    EXPECT_FLOAT_EQ(m->shutdownRecoveryTempValue, 65);
    EXPECT_FLOAT_EQ(m->minRFOutPowerValue, 30);
    EXPECT_FLOAT_EQ(m->maxRFReflectPowerValue, 40);
    EXPECT_FLOAT_EQ(m->shutdownRFReflectPowerValue, 45);
    EXPECT_FLOAT_EQ(m->MaxRFCurrent, 25);
    EXPECT_FLOAT_EQ(m->MinRFCurrent, 2);
    EXPECT_FLOAT_EQ(m->MaxFanCurrent, 2.5f);
    EXPECT_FLOAT_EQ(m->MinFanCurrent, 0.2f);

    // d3 = 128: the temperatures change, the decoding stops there.
    EXPECT_FALSE(reply("GETTHRESH", Pairs({50, 60, 40, 0x80, 0x00, 0x01, 0x00})));
    EXPECT_TRUE(updates.isEmpty());
    EXPECT_FLOAT_EQ(m->maxTempValue, 50);
    EXPECT_FLOAT_EQ(m->shutdownRecoveryTempValue, 40);
    EXPECT_FLOAT_EQ(m->minRFOutPowerValue, 30);
    EXPECT_FLOAT_EQ(m->MinFanCurrent, 0.2f);

    // The two words are scaled differently: 01 02 is taken whole as 258, while 00 7B is 123
    // tenths.
    ASSERT_TRUE(reply("GETATTN", Pairs({0x01, 0x02, 0x00, 0x7B})));
    EXPECT_FLOAT_EQ(m->AutoAttn, 258);
    EXPECT_FLOAT_EQ(m->attn, 12.3f);
    ASSERT_TRUE(reply("GETVERSION", Pairs({'2', '1', 'A'})));
    EXPECT_EQ(m->FirmwareVer, QStringLiteral("21A"));

    ASSERT_TRUE(reply("GETALARMCOUNT", QStringLiteral("00000000000000")));
    EXPECT_FALSE(m->HasAlarm);
    // One count in the last position is enough for HasAlarm. Positions run from 0 to 6, and
    // outside them GetAlarmCount gives no value, which keeps a bad index apart from a count of 0.
    ASSERT_TRUE(reply("GETALARMCOUNT", Pairs({0, 0, 0, 0, 0, 0, 1})));
    EXPECT_TRUE(m->HasAlarm);
    EXPECT_EQ(m->GetAlarmCount(6), 1);
    EXPECT_EQ(m->GetAlarmCount(0), 0);
    EXPECT_FALSE(m->GetAlarmCount(7).has_value());
    EXPECT_FALSE(m->GetAlarmCount(-1).has_value());

    // Text ends at the first 0 byte, so X and Y are not part of it. Five bytes of the possible
    // fourteen are accepted.
    ASSERT_TRUE(reply("GETPARTNO", Pairs({'Q', 'Z', 0, 'X', 'Y'})));
    EXPECT_EQ(m->PartNo, QStringLiteral("QZ"));
    ASSERT_TRUE(reply("GETSERIALNO", Pairs({'S', 'N', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'A', 'B'})));
    EXPECT_EQ(m->SN, QStringLiteral("SN0123456789AB"));  // all fourteen, no 0 byte

    // The reply is accepted and announced, but the attenuation stays as it was.
    const float before = m->attn;
    EXPECT_TRUE(reply("GETADCVALUES", QStringLiteral("1234")));
    EXPECT_FLOAT_EQ(m->attn, before);
}

TEST_F(Indoor, RedundancyModeMessageWaitsForAStatusReply) {
    // The refusal is an empty message together with a prompt, so a caller must not send what it
    // gets without looking.
    EXPECT_EQ(m->BuildRDMCmdMsg(QStringLiteral("AUTO")), QString());
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Please read status first, operation aborted!"));
    EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
    // A status reply that does not decode does not count.
    EXPECT_FALSE(reply("GETSTATUS", QStringLiteral("00000")));
    EXPECT_EQ(m->BuildRDMCmdMsg(QStringLiteral("AUTO")), QString());
    ASSERT_TRUE(reply("GETSTATUS", QStringLiteral("FFFFFFFFFFFF")));
    // Drops the two refusals above, so that the last line speaks for the modes alone.
    p.prompts.clear();
    // After RM4 come two digits for the setting and two for its value: 00 is enable or disable, 01
    // automatic or manual, 02 online or standby, with 01 for the first of each. The letter case of
    // the mode is ignored. AUTOONLINE matches none of them as a whole, and the message ends after
    // RM4.
    const std::pair<const char*, const char*> modes[] = {{"ENABLE", "RM40001"},  {"disable", "RM40000"},
                                                         {"Auto", "RM40101"},    {"MANUAL", "RM40100"},
                                                         {"ONLINE", "RM40201"},  {"standby", "RM40200"},
                                                         {"AUTOONLINE", "RM4"}};
    for (const auto& [mode, msg] : modes) EXPECT_EQ(m->BuildRDMCmdMsg(QLatin1String(mode)), QLatin1String(msg)) << mode;
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(Indoor, DataAreReadyAfterStatusRFPowerAndAttenuation) {
    EXPECT_FALSE(m->IsDataReady());
    ASSERT_TRUE(reply("GETSTATUS", QStringLiteral("FFFFFFFFFFFF")));
    // 36 zeros are the full 18 bytes of this reply.
    ASSERT_TRUE(reply("GETRFPOWER", QString(36, QLatin1Char('0'))));
    EXPECT_FALSE(m->IsDataReady());
    // The first word is 8000, beyond a signed 16-bit word, so the decoding breaks off before the
    // reply is marked as received.
    EXPECT_FALSE(reply("GETATTN", QStringLiteral("80000000")));  // an overflow does not count
    EXPECT_FALSE(m->IsDataReady());
    ASSERT_TRUE(reply("GETATTN", QStringLiteral("00000000")));
    EXPECT_TRUE(m->IsDataReady());
}

TEST_F(Indoor, BadPayloadsUnderEveryNameAreDropped) {
    const char* names[] = {"GETSTATUS", "GETALARMCOUNT", "GETATTN",     "GETVERSION", "GETRFPOWER",
                           "GETADCVALUES", "GETPARTNO",  "GETSERIALNO", "GETTHRESH"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const int n = cmd(name).recvLen;
        // Two characters for each byte, so this text fills the command's buffer exactly and one
        // more pair is too many.
        const QString good(2 * n, QLatin1Char('1'));
        // In turn an odd length, lower-case digits, a bad character in the first pair, one pair
        // too many, and 300 bytes, far beyond the longest reply.
        for (const QString& bad : {QStringLiteral("123"), good.toLower().replace(QLatin1Char('1'), QLatin1Char('a')),
                                   QStringLiteral("1G") + good.mid(2), good + QStringLiteral("11"),
                                   QString(600, QLatin1Char('1'))}) {
            EXPECT_FALSE(reply(name, bad)) << bad.left(20).toStdString();
            // RunOnce marks a command whose reply was decoded; no good reply is given in this
            // test, so it has to stay false throughout.
            EXPECT_FALSE(cmd(name).RunOnce);
        }
    }
    // Names the model does not decode, and one the description lacks.
    EXPECT_FALSE(reply("GETALARMTHRESH", QStringLiteral("00")));
    // SSPAON is in the description and an empty payload is valid text, yet no Update follows,
    // because the model has nothing to decode under this name.
    EXPECT_FALSE(reply("SSPAON", QString()));
}

TEST_F(Indoor, AnOverflowingWordStopsTheDecodingWhereItIs) {
    // A reply, the places where a word starts in it, and a check on what was decoded before the
    // first word. GETATTN begins with a word, so it has no such check.
    struct Case {
        const char* name;
        std::vector<int> highBytes;                         // where a word's high byte lies
        std::function<void(const clsSSPA&)> earlierStayNew;  // members set before the word
    } cases[] = {
        {"GETATTN", {0, 2}, nullptr},
        {"GETRFPOWER", {8, 10, 12, 3, 6, 16}, [](const clsSSPA& s) { EXPECT_EQ(s.Temperature1, 0x11); }},
        {"GETTHRESH", {3, 5, 7, 9, 11, 13, 15}, [](const clsSSPA& s) { EXPECT_FLOAT_EQ(s.maxTempValue, 0x11); }},
    };
    for (const Case& c : cases) {
        for (int at : c.highBytes) {
            SCOPED_TRACE(std::string(c.name) + " byte " + std::to_string(at));
            // Every byte is 11 except one high byte of 80, which makes that word 8011, or 32785,
            // and leaves all others in range. Byte n begins at character 2n.
            QString payload(2 * cmd(c.name).recvLen, QLatin1Char('1'));
            payload.replace(2 * at, 2, QStringLiteral("80"));
            EXPECT_FALSE(reply(c.name, payload));
            EXPECT_FALSE(cmd(c.name).RunOnce);
            // An empty std::function throws when called, so it is tested first.
            if (c.earlierStayNew) c.earlierStayNew(*m);
        }
    }
    EXPECT_FALSE(m->IsDataReady());
}

TEST(IndoorDescription, AMissingListOrADefaultThatIsNoNumberStartsAtZero) {
    // Read once and used as the base of each case. If the file cannot be opened the text is empty,
    // and the assertion below stops the test before the cases are built.
    const QByteArray full = [] {
        QFile f(QDir(qEnvironmentVariable("VMC_BIN_DIR")).filePath(QStringLiteral("DEVIDUSSPA.CFG")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(full.isEmpty());
    // Each case changes a copy of the shipped text. Renaming a key makes its list missing. The
    // replacements match the shipped lines literally, so a change of those defaults in the file
    // needs the same change here, or the case runs on an unchanged description.
    struct Case {
        const char* what;
        QByteArray text;
        const char* why;
    } cases[] = {
        {"no TxAttn", QByteArray(full).replace("TxAttn=", "Other="), "no parameter list TxAttn"},
        {"no MinFanCurrent", QByteArray(full).replace("MinFanCurrent=", "MinFan="), "no parameter list MinFanCurrent"},
        {"item 3 no number", QByteArray(full).replace("MaxRFCurrent=0,40,25", "MaxRFCurrent=0,40,x"),
         "the default of MaxRFCurrent is not a number"},
        {"two items", QByteArray(full).replace("ShutdownTemp=50,100,85", "ShutdownTemp=50,100"),
         "the default of ShutdownTemp is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimPlatform p;
        WriteProgramFile(p, QStringLiteral("DEVIDUSSPA.CFG"), c.text);
        // The constructor reads the file and reports the fault, so the prompt is there before any
        // call on the model.
        clsSSPA m(p);
        ASSERT_EQ(p.prompts.size(), 1u);
        EXPECT_EQ(p.prompts[0].text, QStringLiteral("Error when processing device config file ") +
                                         p.programFile(QStringLiteral("DEVIDUSSPA.CFG")) + QStringLiteral(" : ") +
                                         QLatin1String(c.why));
        // The list for this value is intact in every case. One faulty list is enough to leave the
        // defaults at 0, not just the value it belongs to.
        EXPECT_FLOAT_EQ(m.maxTempValue, 0);
        EXPECT_FLOAT_EQ(m.MinFanCurrent, 0);
        // What was read still works.
        m.ProcessRxData(QStringLiteral("GETVERSION"), QStringLiteral("313233"));
        EXPECT_EQ(m.FirmwareVer, QStringLiteral("123"));
    }
    // Without the file: its message only, and a model that drops every reply.
    SimPlatform p;
    clsSSPA m(p);
    // One prompt only: when the file is absent, the missing parameter lists are not reported as
    // well.
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_TRUE(p.prompts[0].text.startsWith(QStringLiteral("Config file [")));
    // With the description in place this payload would set SSPAOnOff; without a command table
    // there is no entry to take the bytes.
    m.ProcessRxData(QStringLiteral("GETSTATUS"), QStringLiteral("FFFFFFFFFFFF"));
    EXPECT_FALSE(m.SSPAOnOff);
    EXPECT_FALSE(m.IsDataReady());
    EXPECT_TRUE(m.AttnParam.isEmpty());
}

}  // namespace
