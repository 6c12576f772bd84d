// The guided Unit A / Unit B address set-up of a redundant pair with indoor rack SSPAs, on the
// simulated line with an SSPA simulator window as each unit's SSPA: the "Init Addrss" button on
// the RCU screen, logged in, each unit connected at its own prompt.
#include "control/ControlLine.h"

#include "core/variant.h"
#include "models/devicetypes.h"
#include "panels/RcuPanel.h"
#include "simulator/frmSSPASimulator.h"
#include "sspa/clsSSPA.h"
#include "support/SspaPeer.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

using namespace vmc;
using namespace vmc::test;

namespace {

const QString kPromptA = QStringLiteral(
    "Connect Unit A to Status A of RCU.\r\nDisconnect the other ODU from RCU.\r\nPress OK when done or Cancel to abort.");
const QString kPromptB = QStringLiteral(
    "Connect Unit B to Status B of RCU.\r\nDisconnect the other ODU from RCU.\r\nPress OK when done or Cancel to abort.");

class SspaPair : public ControlLine {
protected:
    void mainLoaded() override { peer = std::make_unique<SspaPeer>(ctx(), *sim, SspaKind::Indoor); }

    // The pair at "001" and "002" (SSPAs "801", "802") behind the RCU, linked on the RCU screen.
    void startPair() {
        start(ControlSettings({{3, "\"001\""}, {13, "#TRUE#"}, {23, "\"QZVxxxxxxx-RM\""}}),
              {.family = QStringLiteral("KUKWF"), .address = "001", .booster = true, .indoorSSPA = true, .rcu = true,
               .unitB = "002"});
        ASSERT_TRUE(st().F_blnRCUOper_Enabled);
        ASSERT_EQ(st().menBoosterModel, BoosterIndoorRackSSPA);
        st().F_blnStatusPoll_Auto = true;
        // Redundancy off and manual switching, as a new SSPA comes.
        for (int i = 0; i < 2; ++i) {
            peer->indoor(i)->chkRdEnable->setChecked(false);
            peer->indoor(i)->opRdSM[1]->setChecked(true);
        }
        // Each unit is the only one connected while its prompt is open; a question past the
        // expected ones ends the run.
        p.whileBoxOpen = [this] {
            const QString& t = p.prompts.back().text;
            if (t == kPromptA) sim->setBroadcastHearers(true, false);
            if (t == kPromptB) sim->setBroadcastHearers(false, true);
            if (p.prompts.size() > 8 && p.boxAnswers.empty()) p.boxAnswers.push_back(MsgResult::Cancel);
        };
    }
    // The SSPA status both objects hold once the screen has read it.
    void statusRead() {
        for (clsSSPA* o : ctx().mobjSSPAUnit) o->ProcessRxData(QStringLiteral("GETSTATUS"), QStringLiteral("7CDCC0C78003"));
    }
    QStringList texts() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.text;
        return out;
    }
    // "code dest" of each frame since quiet().
    QByteArrayList framesSent() const {
        QByteArrayList out;
        for (size_t i = requestsSeen; i < sim->requests().size(); ++i) {
            const Request& r = sim->requests()[i];
            out << r.code + ' ' + r.dest + (r.code == "RM" ? ' ' + r.text.mid(10, 4) : QByteArray());
        }
        return out;
    }

    std::unique_ptr<SspaPeer> peer;
};

TEST_F(SspaPair, EachUnitAndItsSspaTakeTheirAddressesAndTheRedundancyCommands) {
    startPair();
    statusRead();
    quiet();
    const QString dest = VarText(st().Dest_Address_ID);
    const int answered = peer->answered();
    p.boxAnswers = {MsgResult::OK};  // the "Init Addrss" question
    ctx().rcu->cmdInit_ODU_AB_Addrs->click();

    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Set address of Unit A to 001 and\r\nUnit B to 002 ?"), kPromptA,
                                    kPromptB, QStringLiteral("Address Initialization Completed.")}));
    // Per unit: its set-ID, its SSPA's set-ID, redundancy enabled, automatic switching; every
    // one answered at the first send.
    const QByteArrayList frames = framesSent();
    ASSERT_EQ(frames.size(), 8) << frames.join(" | ").toStdString();
    EXPECT_EQ(frames.mid(0, 3), (QByteArrayList{"ID 000", "BI 000", "RM 000 0001"}));
    EXPECT_EQ(frames[3], QByteArray("RM 801 0101"));
    EXPECT_EQ(frames.mid(4, 3), (QByteArrayList{"ID 000", "BI 000", "RM 000 0001"}));
    EXPECT_TRUE(frames[7].startsWith("RM ")) << frames.join(" | ").toStdString();
    EXPECT_EQ(peer->unanswered(), 0);
    EXPECT_EQ(peer->answered() - answered, 6);

    EXPECT_EQ(sim->address(), QByteArray("001"));
    EXPECT_EQ(sim->boosterAddress(), QByteArray("801"));
    EXPECT_EQ(sim->boosterAddressB(), QByteArray("802"));
    EXPECT_TRUE(peer->indoor(0)->chkRdEnable->isChecked());
    EXPECT_TRUE(peer->indoor(1)->chkRdEnable->isChecked());
    EXPECT_TRUE(peer->indoor(0)->opRdSM[0]->isChecked()) << "Unit A's SSPA switches by itself";

    EXPECT_EQ(VarText(st().Dest_Address_ID), dest);
    EXPECT_FALSE(st().mbSSPAProtocolMode);
    EXPECT_TRUE(ctx().rcu->cmdInit_ODU_AB_Addrs->isEnabled());
    EXPECT_TRUE(pollTimerOn());

    // The pair now answers the RCU screen's polls at "001" and "002" and their SSPAs.
    quiet();
    run(20);
    QByteArrayList dests;
    for (size_t i = requestsSeen; i < sim->requests().size(); ++i)
        if (sim->requests()[i].kind == Request::Frame) dests << sim->requests()[i].dest;
    for (const char* a : {"001", "002", "801", "802"}) EXPECT_TRUE(dests.contains(a)) << a;
    EXPECT_EQ(peer->unanswered(), 0);
    EXPECT_TRUE(p.prompts.empty());
}

}  // namespace
