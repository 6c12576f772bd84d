// The outdoor SSPA's analog-reading poll against a booster that answers it with one data byte,
// as the outdoor SSPA does: the 15-character reply is taken at the first try.
#include "comm/frame.h"
#include "comm/pollplans.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "models/devicetypes.h"
#include "panels/CommPanel.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QWidget>

using namespace vmc;
using namespace vmc::test;

TEST(OutdoorAdcPoll, TheOneByteReplyIsTakenAtTheFirstTry) {
    SimPlatform p;
    MainState st;
    Context ctx;
    QWidget host;
    CommPanel panel;
    UnitSimulator sim({.family = QStringLiteral("KUKWF"), .address = "001", .booster = true, .boosterAdcChars = 2});
    SimUnitLine line(p, sim);
    ctx.platform = &p;
    ctx.st = &st;
    BuildCommPanel(panel, &host, p);
    ctx.comm = &panel;
    AttachSerialLine(ctx);
    bool usable = false;
    QByteArray checked;
    ctx.ProcessRecvMsg = [&](const Reply& reply) {
        QByteArray code;
        checked = reply.received;
        usable = CheckTextReplyFrame(ctx, reply.sent, checked, code);
        return usable ? ReplyVerdict::Accepted : ReplyVerdict::Refused;
    };
    st.Source_Address_ID = QStringLiteral("999");
    st.mnCommPort = 1;
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.menBoosterModel = BoosterOutdoorSSPA;
    st.mbSSPAProtocolMode = true;
    st.Dest_Address_ID = QStringLiteral("801");
    st.mstrBoosterCommand = QStringLiteral("BD");

    const PollQuery q = BoosterQuery(st, QStringLiteral("801"));
    ASSERT_EQ(q.request, "BD");
    EXPECT_EQ(q.minReply, 15);
    ASSERT_TRUE(CmdTransceiver(ctx, FinishFrame(st, "999801" + q.request + '\r'), q.minReply, 3, true));
    EXPECT_TRUE(usable);
    EXPECT_EQ(sim.stats().requests, 1);  // no retry
    EXPECT_EQ(p.beeps, 0);
    EXPECT_TRUE(checked.contains("BD2"));  // the length character: two data characters
}
