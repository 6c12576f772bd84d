// The main window wires its serial line: the port's events fill the receive buffer, the pacing
// timer sends, the reply reaches the dispatcher, and the status box hooks reach txtStatus.
#include "app/frmMain.h"
#include "comm/transceiver.h"
#include "support/PollingLine.h"
#include "support/RecordingDecoders.h"
#include "support/ScriptedPeer.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>

using namespace vmc;
using namespace vmc::test;

TEST(MainWindowLine, AnExchangeGoesOutPacedAndItsReplyComesBack) {
    RecordingDecoders decoders;
    SimPlatform p;
    frmMain w{p};
    ScriptedPeer unit(p.port());
    const QByteArray query("G999001ASD0\r");
    const QByteArray reply = Checked("001999AS4ABCD");
    unit.add({query, reply, 0.02});
    w.st().mstrDeviceProtocolType = QStringLiteral("KUKWF");
    w.st().Dest_Address_ID = QStringLiteral("001");

    EXPECT_TRUE(CmdTransceiver(w.ctx(), query, 12, 3, true));
    EXPECT_EQ(p.port().written().size(), static_cast<size_t>(query.size() + 1));  // one a tick
    // The receive buffer holds the reply as it came; checked, its data reached the status decoder.
    EXPECT_EQ(w.st().mstrRxMsg, reply);
    EXPECT_EQ(decoders.calls, (std::vector<DecoderCall>{{QStringLiteral("Decode_StatBytes"), QStringLiteral("ABCD")}}));
    EXPECT_EQ(w.st().F_strReply_Address_ID, QStringLiteral("001"));

    w.ctx().setStatusText(QStringLiteral("Command Confirmed!"));
    w.ctx().showStatus(true);
    EXPECT_EQ(w.panels().comm.txtStatus->toPlainText(), QStringLiteral("Command Confirmed!"));
    EXPECT_FALSE(w.panels().comm.txtStatus->isHidden());
}
