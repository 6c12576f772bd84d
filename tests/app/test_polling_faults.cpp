// The whole program on the simulated platform polling the unit simulator for an hour of virtual
// time, with a fault of any kind every few exchanges: a single unit, a unit with a booster under
// M&C, a CKWF unit, a redundant pair behind an RCU. It polls throughout, its poll cycle moves on
// again after every fault, it never asks the operator anything, no reading box shows a value of a
// spoiled reply, and config.txt and Logfile.txt stay whole.
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/MainState.h"
#include "core/settingsfile.h"
#include "support/SettingsRecord.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>

#include <algorithm>
#include <ostream>

using namespace vmc;
using namespace vmc::test;

namespace {

QByteArray Settings(SettingsChanges changes) { return SettingsRecord({}, changes); }

struct Line {
    const char* name;
    QByteArray settings;
    UnitSimulator::Options sim;
};

void PrintTo(const Line& l, std::ostream* os) { *os << l.name; }

// What the reading boxes show, by name.
QMap<QString, QString> Boxes(const QWidget& w) {
    QMap<QString, QString> out;
    for (const QLineEdit* e : w.findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty()) out[e->objectName()] = e->text();
    return out;
}

class PollingUnderFaults : public ::testing::TestWithParam<Line> {};

TEST_P(PollingUnderFaults, PollsThroughoutAndRecoversFromEveryFault) {
    const Line& c = GetParam();
    SimPlatform p;
    // The data files the program ships with, as in a real program folder.
    ShipDataFiles(p);
    ShipLookupTables(p);
    {
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.settings);
    }
    UnitSimulator sim(c.sim);
    sim.setRandomFaults(3, 8);
    SimUnitLine line(p, sim);
    modStart s(p);
    s.Main();

    constexpr double kHour = 3600;
    // Every reading the simulator sends holds still: once each has been read, a box that changes
    // shows a value of a spoiled reply.
    constexpr double kAllRead = 600;
    QMap<QString, QString> shown;
    double longestQuiet = 0, lastSeen = 0;
    int64_t requests = 0;
    for (double t = 0; t < kHour; t += 0.5) {
        p.advance(0.5);
        if (sim.stats().requests != requests) {
            requests = sim.stats().requests;
            lastSeen = t;
        }
        longestQuiet = std::max(longestQuiet, t - lastSeen);
        if (t < kAllRead) continue;
        const QMap<QString, QString> now = Boxes(*s.main());
        if (t == kAllRead) shown = now;
        for (auto it = now.cbegin(); it != now.cend(); ++it)
            if (shown.value(it.key()) != it.value())
                ADD_FAILURE() << "at " << t << " s " << it.key().toStdString() << " went from \""
                              << shown.value(it.key()).toStdString() << "\" to \"" << it.value().toStdString() << '"';
        shown = now;
    }

    const auto& st = sim.stats();
    // An exchange takes some 2.3 s with the 2-s interval; a failed one up to 5 s.
    EXPECT_GT(st.answered, 800);
    EXPECT_LT(longestQuiet, 12);
    EXPECT_GT(st.faults, st.answered / 12);
    for (Fault f : kEveryFault) {
        // A line without frames has no checksum to spoil.
        if (f == Fault::WrongChecksum && c.sim.family == QLatin1String("CKWF")) continue;
        EXPECT_GT(st.byKind[int(f)], 0) << FaultName(f);
    }
    EXPECT_LE(st.outstanding, 3);
    EXPECT_EQ(st.recoveredFaults + st.outstanding, st.faults);
    for (const auto& box : p.prompts) ADD_FAILURE() << "prompt: " << box.title.toStdString() << ": " << box.text.toStdString();
    EXPECT_TRUE(s.main()->st().F_blnStatusPoll_Auto);

    QFile config(p.programFile(QStringLiteral("config.txt")));
    ASSERT_TRUE(config.open(QIODevice::ReadOnly));
    MainState read;
    EXPECT_EQ(ParseConfigRecord(config.readAll(), read), 29);
    EXPECT_FALSE(ConfigDamaged(read));
    QFile log(p.programFile(QStringLiteral("Logfile.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray lines = log.readAll();
    EXPECT_TRUE(lines.endsWith("\r\n"));
    EXPECT_FALSE(lines.contains('\0'));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, PollingUnderFaults,
    ::testing::Values(
        Line{"KukwfUnit", Settings({}), {.family = QStringLiteral("KUKWF"), .address = "001", .seed = 11}},
        Line{"KukwfWithBoosterUnderMC",
             Settings({{23, "\"QZVxxxxxxx-SM\""}}),
             {.family = QStringLiteral("KUKWF"), .address = "001", .booster = true, .seed = 12}},
        Line{"CkwfUnit",
             Settings({{3, "\"A\""}, {14, "\"CKWF\""}, {22, "\"QTW5718004\""}}),
             {.family = QStringLiteral("CKWF"), .address = "A", .seed = 13}},
        Line{"RedundantPairBehindAnRcu",
             Settings({{13, "#TRUE#"}}),
             {.family = QStringLiteral("KUKWF"), .address = "001", .rcu = true, .unitB = "002", .seed = 14}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
