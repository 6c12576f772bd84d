// The whole program from its own start-up on the simulated line, against the unit simulator:
// every reply it accepts reaches the decoder of its code with the payload the device sent, for
// a KUKWF unit with a booster, a CKWF unit and a redundant pair behind an RCU; an RCU reply
// that starts with a lower-case "h" leaves the PC line red; an indoor SSPA's replies reach its
// model first.
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "panels/RcuPanel.h"
#include "sspa/clsSSPA.h"
#include "support/RecordingDecoders.h"
#include "support/SettingsRecord.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QFile>
#include <QFrame>

#include <map>

using namespace vmc;
using namespace vmc::test;

namespace {

QByteArray Settings(SettingsChanges changes) { return SettingsRecord({}, changes); }

// `n` characters of payload that say which reply they came from.
QByteArray Tagged(const QByteArray& tag, int n) {
    QByteArray out;
    while (out.size() < n) out += tag;
    return out.left(n);
}

class DispatchLine : public ::testing::Test {
protected:
    void start(const QByteArray& settings, UnitSimulator::Options o) {
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(settings);
        f.close();
        sim = std::make_unique<UnitSimulator>(o);
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) p.advance(0.1);
    }
    MainState& st() { return s.main()->st(); }
    // The payloads each decoder was handed.
    std::map<QString, QStringList> byDecoder() const {
        std::map<QString, QStringList> out;
        for (const DecoderCall& c : decoders.calls) out[c.decoder] << c.payload;
        return out;
    }

    RecordingDecoders decoders;
    SimPlatform p;
    std::unique_ptr<UnitSimulator> sim;
    std::unique_ptr<SimUnitLine> line;
    modStart s{p};
};

TEST_F(DispatchLine, AKukwfUnitAndItsBooster) {
    start(Settings({{23, "\"QZVxxxxxxx-SM\""}}),
          {.family = QStringLiteral("KUKWF"), .address = "001", .booster = true});
    // Unit payloads at the lengths its queries ask for; the status and the booster's status
    // keep their healthy defaults.
    const std::pair<const char*, int> unitData[] = {{"VE", 8}, {"RD4B660", 30}, {"RD4B670", 30}, {"RD4B680", 30},
                                                    {"AF", 12}, {"AD", 22}};
    for (const auto& [code, n] : unitData) sim->setData(Device::Unit, code, Tagged(QByteArray(code).right(4).toHex(), n));
    sim->setData(Device::Booster, "BV", "0B565631");
    sim->setData(Device::Booster, "BD", "5A5A5A5A5A");
    run(60);

    auto tag = [](const char* code, int n) { return QString::fromLatin1(Tagged(QByteArray(code).right(4).toHex(), n)); };
    const auto got = byDecoder();
    const std::map<QString, QStringList> want{
        {"Decode_FirmBytes", {tag("VE", 8), "0B565631"}},
        {"Decode_ExtKuBandBytes", {tag("RD4B660", 30)}},
        {"Decode_KUKWFModelNumber", {tag("RD4B670", 30)}},
        {"Decode_KUKWFSerialNumber", {tag("RD4B680", 30)}},
        {"Decode_StatBytes", {"00000000007C803228", "0080"}},
        {"Decode_FreqBytes", {tag("AF", 12)}},
        {"Decode_ADCBytes", {tag("AD", 22), "5A5A5A5A5A"}},
    };
    ASSERT_EQ(got.size(), want.size());
    for (const auto& [decoder, payloads] : want) {
        SCOPED_TRACE(decoder.toStdString());
        ASSERT_TRUE(got.count(decoder));
        // Every call carried one of the payloads its codes bring, and each of them came.
        for (const QString& payload : got.at(decoder)) EXPECT_TRUE(payloads.contains(payload)) << payload.toStdString();
        for (const QString& payload : payloads) EXPECT_TRUE(got.at(decoder).contains(payload)) << payload.toStdString();
    }
    // A unit's address is recorded before its decoder runs (a booster's after).
    const QStringList boosterPayloads{"0B565631", "0080", "5A5A5A5A5A"};
    for (const DecoderCall& c : decoders.calls)
        EXPECT_TRUE(boosterPayloads.contains(c.payload) || c.replyAddress == QLatin1String("001")) << c.payload.toStdString();
    EXPECT_EQ(st().EstablishingLinkDone, 1);
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(DispatchLine, AnIndoorSspaBoosterReachesItsModel) {
    start(Settings({{23, "\"QZVxxxxxxx-RM\""}}),
          {.family = QStringLiteral("KUKWF"), .address = "001", .booster = true, .indoorSSPA = true});
    Context& ctx = s.main()->ctx();
    clsSSPA* a = ctx.mobjSSPAUnit[0];
    ASSERT_NE(a, nullptr);
    QStringList updates;
    QObject::connect(a, &clsSSPA::Update, [&](const QString& name) { updates << name; });
    // What the status decoder finds on the model when it gets the booster's status.
    int statusesSeen = 0, statusesRead = 0;
    decoders.onCall = [&](Context& c, const DecoderCall& call) {
        if (call.decoder != QLatin1String("Decode_StatBytes") || call.payload != QLatin1String("7CC4C0C78003")) return;
        ++statusesSeen;
        statusesRead += c.mobjCurSSPA == a && a->RdEnabled && a->RdSwitchMode == 1 && a->RdState == 1;
    };
    run(60);

    // The simulator's indoor SSPA: on, not muted, no alarm, redundancy on line and automatic.
    ASSERT_GE(statusesSeen, 1);
    EXPECT_EQ(statusesRead, statusesSeen);
    EXPECT_TRUE(a->SSPAOnOff);
    EXPECT_FALSE(a->MuteOnOff || a->MajorAlarm || a->MinorAlarm);
    EXPECT_EQ(a->GetRedundancyDescr(), QStringLiteral("Auto switch mode"));
    EXPECT_EQ(a->id, QStringLiteral("801"));
    EXPECT_EQ(a->PartNo, QStringLiteral("SIMBOOSTER    "));  // fourteen characters, no 0 byte
    EXPECT_TRUE(a->IsDataReady());  // status, RF power and attenuation, each read
    for (const char* name : {"GETSTATUS", "GETRFPOWER", "GETATTN", "GETPARTNO"})
        EXPECT_TRUE(updates.contains(QLatin1String(name))) << name;
    // Unit B's model heard nothing; the redundancy message can now be built for Unit A.
    EXPECT_FALSE(ctx.mobjSSPAUnit[1]->IsDataReady());
    EXPECT_EQ(ctx.mobjSSPAUnit[1]->id, QString());
    EXPECT_EQ(ctx.sspaBuildRDMCmdMsg(0, QStringLiteral("MANUAL")), QStringLiteral("RM40100"));
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(DispatchLine, ACkwfUnit) {
    start(Settings({{3, "\"A\""}, {14, "\"CKWF\""}, {22, "\"QTW5718004\""}}), {.family = QStringLiteral("CKWF"), .address = "A"});
    QList<QByteArray> buffers;
    decoders.onCall = [&](Context& ctx, const DecoderCall&) { buffers << ctx.st->mabRxBytes; };
    run(30);
    ASSERT_GE(decoders.calls.size(), 5u);
    for (const DecoderCall& c : decoders.calls) EXPECT_EQ(c, (DecoderCall{QStringLiteral("Decode_StatBytes"), QStringLiteral("1-8")}));
    for (const QByteArray& b : buffers) EXPECT_EQ(b, QByteArray("S\x7E\x2D\x06\x02\x08\x04\x00" "A", 9));
    EXPECT_EQ(st().F_strReply_Address_ID, QStringLiteral("A"));
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(DispatchLine, ARedundantPairBehindAnRcu) {
    start(Settings({{13, "#TRUE#"}}),
          {.family = QStringLiteral("KUKWF"), .address = "001", .rcu = true, .unitB = "002"});
    sim->setData(Device::Unit, "VE", "10303132");
    // Every RCU status text that reaches the picture, on its way there.
    int shownCount = 0;
    QByteArray lastShown;
    Context& ctx = s.main()->ctx();
    ctx.ShowRCUStatus = [&, real = ctx.ShowRCUStatus](const QByteArray& reply) {
        ++shownCount;
        lastShown = reply;
        if (real) real(reply);
    };
    run(30);
    // Both units' firmware and status replies, each from its unit; the RCU status on its picture.
    QStringList from;
    for (const DecoderCall& c : decoders.calls) {
        EXPECT_TRUE(c == (DecoderCall{QStringLiteral("Decode_FirmBytes"), QStringLiteral("10303132")}) ||
                    c == (DecoderCall{QStringLiteral("Decode_StatBytes"), QStringLiteral("00000000007C803228")}))
            << c.decoder.toStdString() << ' ' << c.payload.toStdString();
        const QString key = c.decoder + QLatin1Char(' ') + c.replyAddress;
        if (!from.contains(key)) from << key;
    }
    from.sort();
    EXPECT_EQ(from, (QStringList{"Decode_FirmBytes 001", "Decode_FirmBytes 002", "Decode_StatBytes 001",
                                 "Decode_StatBytes 002"}));
    const int shown = shownCount;
    EXPECT_GE(shown, 3);
    EXPECT_EQ(lastShown, "H\x5F" "0\x21HHHH");
    EXPECT_EQ(s.main()->panels().rcu.lblCtrl_Mode->text(), QStringLiteral("Remote"));
    Line* pcLine = s.main()->panels().comm.LinPC_Connection;
    EXPECT_EQ(pcLine->BorderColor(), kGreen);

    // A reply that starts with a lower-case "h": taken by the line, refused by its framing.
    sim->setData(Device::Rcu, "H", "h\x5F" "0\x21HHHH");
    const auto rcuQueries = [&] {
        int n = 0;
        for (const Request& r : sim->requests()) n += r.kind == Request::RcuQuery;
        return n;
    };
    const int before = rcuQueries();
    while (rcuQueries() < before + 2) p.advance(0.1);
    while (st().mbTransmitInProgress) p.advance(0.01);
    EXPECT_EQ(shownCount, shown);
    EXPECT_EQ(pcLine->BorderColor(), kRed);
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    QDir().mkpath(dir);
    EXPECT_TRUE(s.main()->panels().rcu.picRCUFrame->grab().save(dir + QStringLiteral("/rcu-pc-line-red.png")));
    EXPECT_TRUE(p.prompts.empty());
}

}  // namespace
