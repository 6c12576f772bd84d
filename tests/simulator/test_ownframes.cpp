// With the shipped AUXPROTOCOL.CFG the simulators speak the program's own booster frame: what
// the command builder sends to a booster passes the codec, and the windows' answers pass the
// program's reply check.
#include "simfixture.h"

#include "comm/frame.h"
#include "comm/optioncodes.h"
#include "simulator/frmOduSSPASimulator.h"
#include "simulator/frmSSPASimulator.h"

#include <QCheckBox>

using namespace vmc;
using namespace vmc::test;

namespace {

class OwnFrames : public SimulatorTest {
protected:
    OwnFrames() {
        st.Source_Address_ID = QStringLiteral("999");
        st.Dest_Address_ID = QStringLiteral("801");
        st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
        st.ODUA_UCattn = 12.5;
        st.F_intNewDeviceID_Numeric = 2;
        ctx.sspaBuildRDMCmdMsg = [](int, const QString& mode) {
            return QStringLiteral("RM4") + QLatin1String(mode == QLatin1String("AUTO") ? "0101" : "0001");
        };
        ctx.sspaCurSetData = [this] { return std::optional(setData); };
        indoor.Form_Load();
        indoor.Initialize();
        indoor.SetID(801);
        outdoor.Form_Load();
        outdoor.Initialize();
        outdoor.SetID(801);
    }
    // The program's frame of booster option `code`; empty when the builder refuses it.
    QByteArray frameOf(int16_t code) {
        const OptionCommand cmd = BoosterCommand(ctx, code, 0);
        return cmd ? CommandText(st, cmd) : QByteArray();
    }
    // The program's reply check of `answer` to `sent`.
    bool checked(const QByteArray& sent, const QByteArray& answer) {
        QByteArray rx = answer;
        st.mbReplyAddressOnly = false;
        QByteArray code;
        return CheckTextReplyFrame(ctx, sent, rx, code);
    }
    QString setData = QStringLiteral("6030BB8");
    frmSSPASimulator indoor{ctx};
    frmOduSSPASimulator outdoor{ctx};
};

TEST_F(OwnFrames, TheProgramsBoosterCommandsAndTheAnswers) {
    EXPECT_EQ(codec->Name, QStringLiteral("SSPA line"));
    EXPECT_EQ(codec->Descr, QStringLiteral("G frame with checksum and CR"));
    EXPECT_EQ(codec->Timeout, 1000);
    EXPECT_EQ(codec->Retry, 3);
    int indoorAnswers = 0, outdoorAnswers = 0, frames = 0;
    for (int16_t code = 1; code <= 60; ++code) {
        const QByteArray sent = frameOf(code);
        if (sent.isEmpty()) continue;
        SCOPED_TRACE(sent.toStdString());
        ++frames;
        QByteArray copy = sent;
        ASSERT_EQ(codec->ProcessRxMsg(copy), AuxRxOK);
        EXPECT_EQ(copy, sent);
        EXPECT_EQ(codec->srcAddr, 999);
        EXPECT_EQ(codec->DstAddr, 801);
        // Each window answers what its description names with the data it expects.
        for (int k = 0; k < 2; ++k) {
            const QByteArray answer = k == 0 ? indoor.Reply(sent, "999") : outdoor.Reply(sent, "999");
            if (answer.isEmpty()) continue;
            ++(k == 0 ? indoorAnswers : outdoorAnswers);
            EXPECT_TRUE(checked(sent, answer)) << answer.toStdString();
        }
    }
    EXPECT_GE(frames, 20);
    EXPECT_GE(indoorAnswers, 16);
    EXPECT_GE(outdoorAnswers, 8);
    // The set commands with the configuration window's payloads.
    setData = QStringLiteral("40000");
    EXPECT_TRUE(checked(frameOf(56), indoor.Reply(frameOf(56), "999")));
    EXPECT_TRUE(indoor.chkAlarmMaskRFOut->isChecked());
}

}  // namespace
