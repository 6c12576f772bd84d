// The whole program from its own start-up on the simulated line with an SSPA simulator window as
// the unit's booster: a KUKWF unit at "001" with an indoor SSPA, then with an outdoor one. Every
// booster poll is answered by the window and taken at the first try, and what the dispatcher
// hands on decodes to what the window shows; changing a control changes the next answers.
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/MainState.h"
#include "simulator/frmOduSSPASimulator.h"
#include "simulator/frmSSPASimulator.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "support/RecordingDecoders.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"
#include "support/SimUnitLine.h"
#include "support/SspaPeer.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

using namespace vmc;
using namespace vmc::test;

namespace {

// The record has 29 fields and no comma inside a field, so it can be split, patched and joined
// again. The indexes count from 0: f[22] is the 23rd field, the booster model, and f[12] the 13th,
// which puts the program on the RCU screen. The quotes round the model are added here, so callers
// pass it bare.
QByteArray Settings(const QByteArray& boosterModel, bool rcu = false) {
    QList<QByteArray> f = QByteArray(
                              "\"KUKWF_VEK95.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
                              "\"QTW5718004\",\"1\",#FALSE#,\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
                              "\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,\"None\",#FALSE#")
                              .split(',');
    f[22] = "\"" + boosterModel + "\"";
    if (rcu) f[12] = "#TRUE#";
    return f.join(',') + "\r\n";
}

// A test calls start() before anything else, since sim, line and peer are null until then.
class SspaPeers : public ::testing::Test {
protected:
    // The data files and the unit on the line must be in place before Main() runs the program
    // against them, and the window comes last because it needs the context of the running program.
    // boosterModel is what the program is told and kind is what stands on the line, so the two
    // have to agree: the tests pair "-RM" with Indoor and "-M" with Outdoor.
    void start(const QByteArray& boosterModel, SspaKind kind, bool pair = false) {
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Settings(boosterModel, pair));
        f.close();
        sim = std::make_unique<UnitSimulator>(UnitSimulator::Options{.family = QStringLiteral("KUKWF"),
                                                                     .address = "001",
                                                                     .booster = true,
                                                                     .indoorSSPA = kind == SspaKind::Indoor,
                                                                     .rcu = pair,
                                                                     .unitB = pair ? "002" : ""});
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
        ASSERT_NE(s.main()->ctx().gProtocol, nullptr);
        // Starting from zero is also what lets expectCleanPolls() compare the window's answers
        // with the booster requests of the whole run.
        ASSERT_EQ(boosterRequests(), 0);  // nothing went to the booster before the window stands there
        peer = std::make_unique<SspaPeer>(s.main()->ctx(), *sim, kind);
    }
    void run(double seconds) {
        // Simulated time moves in steps of a tenth of a second, so run(60) makes about 600 calls
        // of advance().
        for (double t = 0; t < seconds; t += 0.1) p.advance(0.1);
    }
    int boosterRequests() const {
        int n = 0;
        for (const Request& r : sim->requests()) n += r.device == Device::Booster;
        return n;
    }
    // A booster frame asked again straight after itself: a retry.
    int boosterRetries() const {
        // Only neighbours are compared, so the same poll coming round after other requests is no
        // retry, while a frame sent three times in a row counts as two. Testing i + 1 against the
        // size also covers an empty list, where size() - 1 would wrap round.
        const auto& rs = sim->requests();
        int n = 0;
        for (size_t i = 0; i + 1 < rs.size(); ++i) n += rs[i].device == Device::Booster && rs[i + 1].text == rs[i].text;
        return n;
    }
    // Every booster poll answered by the window, each at the first try.
    void expectCleanPolls(int atLeast) {
        // atLeast is a total since the window was made, not for the last run() alone: the tests
        // ask for 8 after 60 seconds and for 12 after 30 more.
        EXPECT_GE(peer->answered(), atLeast);
        EXPECT_EQ(peer->unanswered(), 0);
        EXPECT_EQ(peer->answered(), boosterRequests());
        EXPECT_EQ(boosterRetries(), 0);
        EXPECT_EQ(p.beeps, 0);
        EXPECT_TRUE(p.prompts.empty());
    }
    QStringList payloadsOf(const char* decoder) const {
        QStringList out;
        for (const DecoderCall& c : decoders.calls)
            if (c.decoder == QLatin1String(decoder)) out << c.payload;
        return out;
    }

    // Members are destroyed in reverse order, so the peer goes before the program whose context it
    // was given, and the program before the line, the simulator and the platform.
    RecordingDecoders decoders;
    SimPlatform p;
    std::unique_ptr<UnitSimulator> sim;
    std::unique_ptr<SimUnitLine> line;
    modStart s{p};
    std::unique_ptr<SspaPeer> peer;
};

TEST_F(SspaPeers, AnIndoorSspaWindowAnswersTheBoosterPolls) {
    start("QZVxxxxxxx-RM", SspaKind::Indoor);
    frmSSPASimulator* w = peer->indoor();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(peer->outdoor(), nullptr);
    EXPECT_EQ(peer->indoor(1), nullptr);
    run(60);
    expectCleanPolls(8);

    clsSSPA* a = s.main()->ctx().mobjSSPAUnit[0];
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, QStringLiteral("801"));
    EXPECT_TRUE(a->IsDataReady());
    EXPECT_TRUE(a->SSPAOnOff);
    EXPECT_FALSE(a->MuteOnOff || a->MajorAlarm || a->MinorAlarm || a->AnyAlarm);
    EXPECT_EQ(a->GetRedundancyDescr(), QStringLiteral("Auto switch mode"));
    EXPECT_EQ(a->RFOutPower, QStringLiteral("35.0"));
    EXPECT_EQ(a->DriverPower, QStringLiteral("36.5"));
    EXPECT_EQ(a->Temperature1, 60);
    EXPECT_FLOAT_EQ(a->attn, 3);
    // The part number comes padded with blanks to 14 characters: one blank after these 13, eight
    // after "UNIT-B" in the pair test.
    EXPECT_EQ(a->PartNo, QStringLiteral("QZV7150447-RM "));
    EXPECT_TRUE(payloadsOf("Decode_StatBytes").contains(QStringLiteral("7CDCC0C78003")));

    // The window's controls are the knobs.
    w->chkTemp1Alarm->setChecked(true);
    w->txtUserSetAttn->setText(QStringLiteral("7.5"));
    w->optMute[0]->setChecked(true);
    run(30);
    EXPECT_TRUE(a->Temp1Alarm && a->MajorAlarm && a->MuteOnOff);
    EXPECT_FLOAT_EQ(a->attn, 7.5f);
    expectCleanPolls(12);
}

TEST_F(SspaPeers, AnOutdoorSspaWindowAnswersTheBoosterPolls) {
    start("QZVxxxxxxx-M", SspaKind::Outdoor);
    frmOduSSPASimulator* w = peer->outdoor();
    ASSERT_NE(w, nullptr);
    run(60);
    expectCleanPolls(8);

    clsOduSSPA* a = s.main()->ctx().mobjOduSSPAUnit[0];
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->id, QStringLiteral("801"));
    EXPECT_TRUE(a->IsDataReady());
    EXPECT_EQ(a->FirmwareVer, QStringLiteral("200"));
    EXPECT_TRUE(a->SSPAOnOff);
    EXPECT_FALSE(a->MajorAlarm);
    EXPECT_EQ(a->RFOutPower, QStringLiteral("35.0"));
    EXPECT_EQ(a->TempValue, 55);  // the sensor count of 55 degrees, read back
    EXPECT_TRUE(payloadsOf("Decode_StatBytes").contains(QStringLiteral("FF91FF0100")));

    w->optSSPA[1]->setChecked(true);
    w->txtRFOutPowerValue->setText(QStringLiteral("41"));
    w->txtTemp1Value->setText(QStringLiteral("70"));
    run(30);
    EXPECT_FALSE(a->SSPAOnOff);
    EXPECT_EQ(a->RFOutPower, QStringLiteral("41.0"));
    EXPECT_EQ(a->TempValue, 70);
    expectCleanPolls(12);

    // A window that does not answer is a booster that does not: the program retries.
    w->txtRFOutPowerValue->setText(QStringLiteral("300"));
    // expectCleanPolls() cannot be used after this point, because its counts cover the whole test
    // and these polls are meant to fail.
    run(20);
    EXPECT_GT(peer->unanswered(), 0);
    EXPECT_GT(boosterRetries(), 0);
}

TEST_F(SspaPeers, EachBoosterOfARedundantPairHasItsWindow) {
    start("QZVxxxxxxx-RM", SspaKind::Indoor, true);
    ASSERT_NE(peer->indoor(1), nullptr);
    // Different part numbers tell the two windows apart: an answer of the first one decoded into
    // the second unit's model would show as "UNIT-A" there.
    peer->indoor(0)->txtPartNo->setText(QStringLiteral("UNIT-A"));
    peer->indoor(1)->txtPartNo->setText(QStringLiteral("UNIT-B"));
    run(90);
    // Two boosters share the polls, so the total asked for is twice 8. The count for "802" below
    // makes sure that the second one got its half and the first did not take them all.
    expectCleanPolls(16);
    int toB = 0;
    for (const Request& r : sim->requests()) toB += r.device == Device::Booster && r.dest == "802";
    EXPECT_GE(toB, 8);
    const Context& ctx = s.main()->ctx();
    EXPECT_EQ(ctx.mobjSSPAUnit[1]->id, QStringLiteral("802"));
    EXPECT_EQ(ctx.mobjSSPAUnit[1]->PartNo, QStringLiteral("UNIT-B        "));
}

}  // namespace
