// Redundant pairs from the program's own start-up on the simulated line: a VEK1585 pair whose
// Unit A has its redundancy function off warns on each of its status replies, with nothing
// polled while the warning is open; a KUKWF pair whose Unit B reports its amplifier off shows
// that unit's label orange on the RCU picture (grabbed to the test output).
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

#include <memory>
#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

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
    // On the RCU screen a unit's status is asked only at the RCU sub-cycle's positions 4 and 5,
    // which link establishment reaches past failed exchanges with Auto Polling on: here the RCU
    // and Unit A do not answer, Unit B does.
    start(SettingsRecord({{13, "#TRUE#"}}), {.family = QStringLiteral("KUKWF"), .address = "003", .unitB = "002"});
    sim->setUnitData("002", "AS", "00000000007C003228");  // the SSPA off
    run(40);
    ASSERT_TRUE(st().mbRCUScreenShown);
    ASSERT_GE(statusRequestsTo("002"), 2);
    const CommPanel& c = s.main()->panels().comm;
    EXPECT_EQ(ForeColor(c.LblActivate_ODU_B), kOrange);
    EXPECT_NE(ForeColor(c.LblActivate_ODU_A), kOrange);
    EXPECT_FALSE(st().mbLNAAlm_B);
    EXPECT_TRUE(p.prompts.empty());
    const QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    QDir().mkpath(dir);
    EXPECT_TRUE(s.main()->panels().rcu.picRCUFrame->grab().save(dir + QStringLiteral("/rcu-pair-unit-b-sspa-off.png")));
}

}  // namespace
