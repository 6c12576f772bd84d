// A redundant pair behind an RCU switching by itself, polled with active monitoring armed, on the
// simulated line and its clock: a fault of Unit A moves the paths to Unit B exactly once, soon
// enough, and never back while the fault lasts; a fault of the RCU shows on its line and moves
// nothing.
#include "control/RcuLine.h"

#include "core/colors.h"
#include "panels/CommPanel.h"

#include <QPushButton>

#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

// A KUKWF status with the LNA alarm (field 3, bit 3), otherwise the healthy default.
const QByteArray kLnaAlarm = "00080000007C803228";

class RedundancyUnderFaults : public RcuLine {
protected:
    struct Shown {
        double at;
        int16_t tx, rx;
    };

    void SetUp() override {
        startPair();
        rcuIs(true, true);  // switching by itself, both paths on Unit A
        ctx().ShowRCUStatus = [this, real = ctx().ShowRCUStatus](const QByteArray& reply) {
            if (real) real(reply);
            shown.push_back({p.nowUs() / 1e6, st().mnRCUTxPath, st().mnRCURxPath});
        };
        rcu().cmdActvRCUMon->click();  // arms monitoring and switches Auto Polling on
        ASSERT_TRUE(st().mbActvRCUMon);
        ASSERT_TRUE(st().F_blnStatusPoll_Auto);
        run(30);
        ASSERT_GE(shown.size(), 3u);
        // The time between two RCU reports as the poll runs: the RCU, Unit A's firmware, Unit
        // B's, the RCU again, Unit A's status, Unit B's.
        cycle = (shown.back().at - shown.front().at) / double(shown.size() - 1);
        shown.clear();
        quiet();
        newLog();
        tries = sim->rcuTries();
    }

    // The paths shown since the fault began: how often they changed, and when first to B.
    struct Moves {
        int changes = 0;
        double firstToB = -1;  // seconds after the fault began
    };
    Moves moves(double faultAt) const {
        Moves m;
        int16_t tx = 0, rx = 0;
        for (const Shown& s : shown) {
            if (s.tx != tx || s.rx != rx) ++m.changes;
            if (m.firstToB < 0 && s.rx == 1) m.firstToB = s.at - faultAt;
            tx = s.tx;
            rx = s.rx;
        }
        return m;
    }
    double nowS() const { return p.nowUs() / 1e6; }
    std::vector<Shown> shown;
    double cycle = 0;
    int tries = 0;
};

TEST_F(RedundancyUnderFaults, UnitAGoingSilentSwitchesOnceAndStays) {
    const double at = nowS();
    sim->setUnitSilent("001", true);  // the RCU sees it fail and moves both paths to Unit B
    run(120);
    const Moves m = moves(at);
    EXPECT_EQ(m.changes, 1);
    ASSERT_GE(m.firstToB, 0);
    // The next RCU report shows it, delayed by the time-outs of Unit A's poll at most.
    EXPECT_LE(m.firstToB, 2 * cycle) << "cycle " << cycle;
    EXPECT_EQ(st().mnRCUTxPath, 1);
    EXPECT_EQ(st().mnRCURxPath, 1);
    EXPECT_EQ(rcu().lbl_PassFail_Led_RxA->text(), QStringLiteral("Alm"));
    EXPECT_EQ(rcu().lbl_PassFail_Led_RxB->text(), QStringLiteral("OK"));
    // The RCU did it: the program sent it nothing, and polling went on.
    EXPECT_EQ(sim->rcuTries(), tries);
    EXPECT_GE(shown.size(), size_t(120 / cycle) - 1);

    // Unit A back: the paths stay on Unit B.
    sim->setUnitSilent("001", false);
    sim->rcu().txA_OK = sim->rcu().rxA_OK = true;
    run(60);
    EXPECT_EQ(moves(at).changes, 1);
    EXPECT_EQ(st().mnRCURxPath, 1);
    EXPECT_EQ(sim->rcuTries(), tries);
}

// Unit A reports a downlink alarm in every status reply: one switch-over, which the RCU takes;
// the alarm reports after it find the receive path on Unit B and start nothing more.
TEST_F(RedundancyUnderFaults, UnitADownlinkAlarmSwitchesOnceAndStays) {
    const double at = nowS();
    sim->setUnitData("001", "AS", kLnaAlarm);
    run(120);
    int statusPolls = 0;
    for (size_t i = requestsSeen; i < sim->requests().size(); ++i)
        statusPolls += sim->requests()[i].code == "AS" && sim->requests()[i].dest == "001";
    EXPECT_GE(statusPolls, int(120 / (3 * cycle)));  // the alarm was reported all along
    const Moves m = moves(at);
    EXPECT_EQ(m.changes, 1);
    ASSERT_GE(m.firstToB, 0);
    // Unit A's next status, within the sub-cycle, reports it; the switch-over's first try
    // reads the RCU at once.
    EXPECT_LE(m.firstToB, 3 * cycle) << "cycle " << cycle;
    EXPECT_EQ(sim->rcuTries(), tries + 1);
    EXPECT_EQ(st().mnRCUTxPath, 1);
    EXPECT_EQ(st().mnRCURxPath, 1);
    EXPECT_TRUE(sim->rcu().automatic);  // the command ends by switching it back to automatic
    EXPECT_TRUE(st().mbLNAAlm_A);
    EXPECT_EQ(rcu().lbl_PassFail_Led_RxA->text(), QStringLiteral("Alm"));
    const QStringList log = newLog().filter(QStringLiteral("Comand send to RCU"));
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].endsWith(QLatin1String("->Done.")));

    // The alarm gone: the paths stay on Unit B.
    sim->setUnitData("001", "AS", "00000000007C803228");
    run(60);
    EXPECT_EQ(moves(at).changes, 1);
    EXPECT_EQ(sim->rcuTries(), tries + 1);
    EXPECT_FALSE(st().mbLNAAlm_A);
}

// Unit A in alarm while the RCU reports Unit B's receive path failed: nowhere better to go.
TEST_F(RedundancyUnderFaults, UnitAInAlarmWithUnitBsPathFailedSwitchesNothing) {
    sim->rcu().rxB_OK = false;
    run(3 * cycle);  // the RCU has reported it
    shown.clear();
    sim->setUnitData("001", "AS", kLnaAlarm);
    run(120);
    EXPECT_TRUE(st().mbLNAAlm_A);
    EXPECT_FALSE(st().mbRCU_RxB_OK);
    EXPECT_EQ(sim->rcuTries(), tries);
    EXPECT_EQ(st().mnRCURxPath, 0);
    EXPECT_EQ(moves(0).changes, 0);
}

// The RCU's own fault, silence or a garbled reply, while Unit A has nothing: the PC-to-RCU line
// turns red at its poll and the paths stay where they are, with nothing sent to the RCU.
struct RcuFault {
    const char* name;
    bool silent;
    QByteArray reply;  // with !silent: what the RCU answers
};

class RcuItself : public RedundancyUnderFaults, public ::testing::WithParamInterface<RcuFault> {};

TEST_P(RcuItself, ShowsOnItsLineAndSwitchesNothing) {
    const RcuFault& f = GetParam();
    if (f.silent)
        sim->setRcuSilent(true);
    else
        sim->setData(Device::Rcu, "H", f.reply);
    w().panels().comm.LinPC_Connection->setBorderColor(kGreen);
    run(3 * cycle);
    EXPECT_EQ(w().panels().comm.LinPC_Connection->BorderColor(), kRed);
    run(60);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(sim->rcuTries(), tries);
    EXPECT_EQ(st().mnRCUTxPath, 0);
    EXPECT_EQ(st().mnRCURxPath, 0);
    EXPECT_EQ(sim->rcu().rxPath, 0);
    EXPECT_EQ(w().panels().comm.LinPC_Connection->BorderColor(), kRed);
    // Polling went on to the units.
    int unitPolls = 0;
    for (size_t i = requestsSeen; i < sim->requests().size(); ++i) unitPolls += sim->requests()[i].kind == Request::Frame;
    EXPECT_GE(unitPolls, 60 / cycle);
}

INSTANTIATE_TEST_SUITE_P(Faults, RcuItself,
                         ::testing::Values(RcuFault{"Silent", true, {}},
                                           RcuFault{"Garbled", false, QByteArray("H\x5F" "0!HH", 6)},
                                           RcuFault{"Truncated", false, QByteArray("H\x5F" "0", 3)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
