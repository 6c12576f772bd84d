// Redundant pairs from the program's own start-up on the simulated line: a VEK1585 pair whose
// Unit A has its redundancy function off warns on each of its status replies, with nothing
// polled while the warning is open; on the RCU screen every cycle reads both units' status, so
// each unit's alarms and amplifier show on the RCU picture within a cycle and each change is
// logged once (a KUKWF pair whose Unit B has its amplifier off is grabbed to the test output).
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/widgets/forecolor.h"
#include "layout/geometry.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "support/SettingsRecord.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSet>

#include <memory>
#include <ostream>
#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

// KUKWF status payloads: healthy, the LNA alarm (field 3, bit 3), the amplifier off.
const QByteArray kHealthy = "00000000007C803228";
const QByteArray kLnaAlarm = "00080000007C803228";
const QByteArray kSspaOff = "00000000007C003228";
// One RCU sub-cycle, six poll passes 2 s apart, with room for their exchanges.
constexpr double kCycle = 14;

class PairLine : public ::testing::Test {
protected:
    void start(const QByteArray& settings, UnitSimulator::Options o) {
        ShipDataFiles(p);
        ShipLookupTables(p);
        put("config.txt", settings);
        put("VEK1585.txt", "\"VEK154xxxxx\",0,20,1,0,30,0.5,\"950~1450MHz\",\"5850~6425MHz\",\"3625~4200MHz\","
                           "\"950~1525MHz\",\"Up\"\r\n");
        sim = std::make_unique<UnitSimulator>(o);
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
    }
    void put(const char* name, const QByteArray& content) {
        QFile f(p.programFile(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) p.advance(0.1);
    }
    int statusRequestsTo(const QByteArray& address) const {
        int n = 0;
        for (const Request& r : sim->requests()) n += r.device == Device::Unit && r.code == "AS" && r.dest == address;
        return n;
    }
    // A pair behind its RCU, Unit A at "001" and Unit B at "002", with Auto Polling on.
    void startPair(const char* type, const char* boosterModel, bool indoor) {
        const QByteArray booster = boosterModel ? '"' + QByteArray(boosterModel) + '"' : QByteArray("\"None\"");
        const QByteArray driver = QByteArray(type) == "None" ? "\"None\"" : "\"QTW8954xxx\"";
        start(SettingsRecord({{13, "#TRUE#"}, {14, '"' + QByteArray(type) + '"'}, {22, driver}, {23, booster}}),
              {.family = QStringLiteral("KUKWF"),
               .address = "001",
               .booster = boosterModel != nullptr,
               .indoorSSPA = indoor,
               .rcu = true,
               .unitB = "002"});
    }
    // The requests since `from`: "V" for the RCU's status query, else code and address.
    QStringList requestsFrom(size_t from) const {
        QStringList out;
        for (size_t i = from; i < sim->requests().size(); ++i) {
            const Request& r = sim->requests()[i];
            if (r.kind == Request::RcuQuery) out << QStringLiteral("V");
            else if (r.kind == Request::Frame) out << QString::fromLatin1(r.code + ' ' + r.dest);
        }
        return out;
    }
    // The event log's lines from line `from` on, without their date and time.
    QStringList logFrom(qsizetype from) {
        QFile f(st().mstrLogFilePath);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QStringList all = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QStringList out;
        for (qsizetype i = from; i < all.size(); ++i) {
            const qsizetype at = all[i].indexOf(QLatin1String("Status Update of "));
            out << (at < 0 ? all[i] : all[i].mid(at + 17));
        }
        return out;
    }
    MainState& st() { return s.main()->st(); }
    Context& ctx() { return s.main()->ctx(); }

    SimPlatform p;
    std::unique_ptr<UnitSimulator> sim;
    std::unique_ptr<SimUnitLine> line;
    modStart s{p};
};

TEST_F(PairLine, AVek1585UnitWithItsRcfOffWarnsWithoutHoldingUpThePoll) {
    start(SettingsRecord({{13, "#TRUE#"}, {14, "\"VEK1585\""}, {22, "\"VEK154xxxxx\""}}),
          {.family = QStringLiteral("VEK1585"), .address = "001", .rcu = true, .unitB = "002"});
    // RCF off, manual, not carrying the transmit path; both paths OK.
    sim->setUnitData("001", "AS", "000000000003002828");
    sim->setUnitData("002", "AS", "000000000707002828");
    run(20);
    ASSERT_TRUE(st().mbRCUScreenShown);
    Activate_ODU_Screen(ctx(), 0);  // Unit A's screen, as its label on the RCU picture opens it
    p.prompts.clear();
    p.notices.clear();
    p.closeNotices();

    // Nobody is at the screen: the warning is a notice, shown once while it stays open, and the
    // poll goes on under it.
    const int base = statusRequestsTo("001");
    run(30);
    EXPECT_TRUE(p.prompts.empty());
    ASSERT_EQ(p.notices.size(), 1u);
    EXPECT_EQ(p.notices[0].text, QStringLiteral("Warning! Unit A RCF not Enabled!"));
    EXPECT_GE(statusRequestsTo("001"), base + 3);
    EXPECT_TRUE(s.main()->panels().poll.tmrStatusPollTimer->enabled() || st().mbTransmitInProgress);
    EXPECT_EQ(s.main()->panels().unit.txtbxUCGain->text(), QStringLiteral("10.0"));
    // Once closed, the next status reply shows it again.
    p.closeNotices();
    run(10);
    EXPECT_EQ(p.notices.size(), 2u);
}

TEST_F(PairLine, AKukwfPairWhoseUnitBHasItsAmplifierOffShowsUnitBOrange) {
    start(SettingsRecord({{13, "#TRUE#"}}),
          {.family = QStringLiteral("KUKWF"), .address = "001", .rcu = true, .unitB = "002"});
    sim->setUnitData("002", "AS", kSspaOff);
    run(40);
    ASSERT_TRUE(st().mbRCUScreenShown);
    ASSERT_EQ(st().EstablishingLinkDone, 1);
    ASSERT_GE(statusRequestsTo("002"), 2);
    const CommPanel& c = s.main()->panels().comm;
    EXPECT_EQ(ForeColor(c.LblActivate_ODU_B), kOrange);
    EXPECT_EQ(ForeColor(c.LblActivate_ODU_A), kGreen);
    EXPECT_FALSE(st().mbLNAAlm_B);
    EXPECT_TRUE(p.prompts.empty());
    const QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    QDir().mkpath(dir);
    EXPECT_TRUE(s.main()->panels().rcu.picRCUFrame->grab().save(dir + QStringLiteral("/rcu-pair-unit-b-sspa-off.png")));
}

// A healthy pair behind its RCU, polled from the program's own start-up with Auto Polling on:
// every cycle asks the RCU twice and each unit for its firmware and its status, with the
// booster queries of each position.
struct PairCase {
    const char* name;
    const char* type;          // the device type of the settings
    const char* boosterModel;  // nullptr: none
    bool indoor;
    std::vector<const char*> cycle;  // "V" the RCU's status query, else code and address
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

const PairCase kPairs[] = {
    {"KukwfPair", "KUKWF", nullptr, false, {"V", "VE 001", "VE 002", "V", "AS 001", "AS 002"}},
    {"KukwfPairWithBoosters",
     "KUKWF",
     "QZVxxxxxxx-SM",
     false,
     {"V", "VE 001", "BV 801", "VE 002", "BV 802", "V", "AS 001", "BS 801", "AS 002", "BS 802"}},
    // SSPAs only: the status at the firmware positions, the part number at the status ones.
    {"IndoorSspaPair", "None", "QZVxxxxxxx-RM", true, {"BS 801", "BS 802", "BT 801", "BT 802"}},
};

class PairCycle : public PairLine, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairCycle, EveryCycleReadsBothUnitsStatus) {
    const PairCase& c = GetParam();
    startPair(c.type, c.boosterModel, c.indoor);
    run(40);
    ASSERT_TRUE(st().mbRCUScreenShown);
    ASSERT_EQ(st().EstablishingLinkDone, 1);
    const size_t from = sim->requests().size();
    run(4 * kCycle);
    QStringList seen = requestsFrom(from);
    QStringList cycle;
    for (const char* r : c.cycle) cycle << QLatin1String(r);
    while (seen.size() >= 2 && (seen[0] != cycle[0] || seen[1] != cycle[1])) seen.removeFirst();
    ASSERT_GE(seen.size(), 3 * cycle.size()) << seen.join(QLatin1Char(',')).toStdString();
    for (qsizetype i = 0; i < seen.size(); ++i)
        ASSERT_EQ(seen[i], cycle[i % cycle.size()]) << "request " << i << ": " << seen.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(p.prompts.empty());
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairCycle, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

// Unit A's downlink alarm from the start and Unit B's amplifier off, each shown within a cycle
// on the RCU picture, each change logged once; then both cleared.
struct FaultCase {
    const char* name;
    const char* boosterModel;
    QByteArray offAddress, offCode, offData, onData;  // how Unit B's amplifier goes off
    QString offLine, onLine;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const FaultCase kFaults[] = {
    {"KukwfPair", nullptr, "002", "AS", kSspaOff, kHealthy, QStringLiteral("VEK95-ID: 002 : BUC OFF"),
     QStringLiteral("VEK95-ID: 002 : BUC ON")},
    {"KukwfPairWithBoosters", "QZVxxxxxxx-SM", "802", "BS", "0000", "0080",
     QStringLiteral("Booster-ID: 802 : BUC OFF"), QStringLiteral("Booster-ID: 802 : BUC ON")},
};

class PairFaults : public PairLine, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PairFaults, EachUnitsChangesShowWithinACycleAndAreLoggedOnce) {
    const FaultCase& f = GetParam();
    startPair("KUKWF", f.boosterModel, false);
    sim->setUnitData("001", "AS", kLnaAlarm);  // from the start
    run(40);
    ASSERT_TRUE(st().mbRCUScreenShown);
    ASSERT_EQ(st().EstablishingLinkDone, 1);
    const CommPanel& c = s.main()->panels().comm;
    const RcuPanel& r = s.main()->panels().rcu;
    const qsizetype logStart = logFrom(0).size();
    const auto dump = [&] { return logFrom(logStart).join(QLatin1Char('\n')).toStdString(); };
    const auto count = [&](const QString& line) { return logFrom(logStart).count(line); };

    run(kCycle);
    EXPECT_TRUE(st().mbLNAAlm_A);
    EXPECT_EQ(r.lbl_PassFail_Led_RxA->text(), QStringLiteral("Alm"));
    EXPECT_EQ(ForeColor(r.LblRxA), kRed);
    EXPECT_EQ(r.lbl_PassFail_Led_RxB->text(), QStringLiteral("OK"));
    EXPECT_EQ(ForeColor(c.LblActivate_ODU_B), kGreen);

    sim->setUnitData(f.offAddress, f.offCode, f.offData);
    run(kCycle);
    EXPECT_EQ(ForeColor(c.LblActivate_ODU_B), kOrange);
    EXPECT_EQ(count(f.offLine), 1) << dump();
    run(3 * kCycle);  // the state holds: nothing more
    EXPECT_EQ(ForeColor(c.LblActivate_ODU_B), kOrange);
    EXPECT_EQ(count(f.offLine), 1) << dump();

    sim->setUnitData("001", "AS", kHealthy);
    sim->setUnitData(f.offAddress, f.offCode, f.onData);
    run(kCycle);
    EXPECT_FALSE(st().mbLNAAlm_A);
    EXPECT_EQ(r.lbl_PassFail_Led_RxA->text(), QStringLiteral("OK"));
    EXPECT_EQ(ForeColor(c.LblActivate_ODU_A), kGreen);
    EXPECT_EQ(ForeColor(c.LblActivate_ODU_B), kGreen);
    run(3 * kCycle);
    EXPECT_EQ(count(f.onLine), 1) << dump();
    // No change of either unit was logged twice.
    const QStringList log = logFrom(logStart);
    EXPECT_EQ(QSet<QString>(log.begin(), log.end()).size(), log.size()) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(p.prompts.empty());
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
