// The serial port of the main window: opening and its three messages, the receive buffers and
// their restart rules, the byte helpers, the dial-up lamps and a vanished device.
#include "linefixture.h"

#include "comm/serialline.h"
#include "core/colors.h"
#include "core/widgets/Shape.h"

#include <QCheckBox>

using namespace vmc;
using namespace vmc::test;

namespace {

// One way for the open to fail. `arrange` runs on the simulated port and the state just before the
// call, and `autoPollingAfter` tells whether the Auto Polling box is still ticked afterwards.
struct OpenFailure {
    const char* name;
    std::function<void(SimSerialPort&, MainState&)> arrange;
    int16_t port;
    QString text;
    bool autoPollingAfter;
};

class OpenFails : public LineTest, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFails, TellsTheOperatorAndReturnsFalse) {
    const OpenFailure& c = GetParam();
    // Ticked beforehand so that both outcomes show: a missing port or one that cannot be opened
    // unticks the box, a rejected baud rate leaves it ticked.
    panel.chkAutoPollingEnable->setChecked(true);
    c.arrange(p.port(), st);
    EXPECT_FALSE(OpenComPort(ctx, c.port));
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, c.text);
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Error"));
    EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
    EXPECT_FALSE(p.port().isOpen());
    EXPECT_EQ(panel.chkAutoPollingEnable->isChecked(), c.autoPollingAfter);
}

// The texts are compared to the letter. A port that does not exist ends in "Not available", a port
// that exists but fails to open in "Not Available", so the two cases stay distinguishable.
INSTANTIATE_TEST_SUITE_P(
    Messages, OpenFails,
    ::testing::Values(
        OpenFailure{"NoSuchPort", [](SimSerialPort&, MainState&) {}, 20, "Com Port 20 Not available", false},
        OpenFailure{"RejectedBaud",
                    [](SimSerialPort& port, MainState& st) {
                        port.rejectedBauds = {14400};
                        st.mstrBaudRate = QStringLiteral("14400");
                        port.open();  // an open port is closed first and stays closed
                    },
                    1, "Baud_Rate 14400 bps SetErr:Invalid property value", true},
        OpenFailure{"CannotOpen", [](SimSerialPort& port, MainState&) { port.failOpen = true; }, 2,
                    "Com Port 2 Not Available", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The receive threshold of 5 matters to the receive tests further down: none of their chunks is
// shorter than five bytes. The RTS level after opening is low because the RTS setting is switched
// off first.
TEST_F(LineTest, OpenSetsThePortUp) {
    st.F_blnKWF_UseRTS = false;
    ASSERT_TRUE(OpenComPort(ctx, 3));
    auto& port = p.port();
    EXPECT_TRUE(port.isOpen());
    EXPECT_EQ(port.commPort(), 3);
    EXPECT_EQ(port.settings(), QStringLiteral("9600,n,8,1"));
    EXPECT_EQ(port.rThreshold, 5);
    EXPECT_EQ(port.sThreshold, 1);
    EXPECT_EQ(port.inBufferSize, 3072);
    EXPECT_TRUE(port.dtr);
    EXPECT_FALSE(port.rts());
    EXPECT_EQ(st.C_blnPresent_ProcName.toString(), QStringLiteral("OpenComPort: 3"));
    EXPECT_TRUE(p.prompts.empty());
}

// Each exchange compares the port with the current state before it sends. Equal settings keep the
// port open (count stays 1); a new baud rate makes it 2 and a new port number 3. The scripted
// reply has no use limit, so it answers all four exchanges.
TEST_F(LineTest, AnExchangeReopensThePortOnlyWhenItsSettingsChanged) {
    peer.add({kQuery, kReply, 0.02});
    ASSERT_TRUE(exchange(kQuery));
    EXPECT_EQ(p.port().openCount, 1);
    ASSERT_TRUE(exchange(kQuery));
    EXPECT_EQ(p.port().openCount, 1);

    st.mstrBaudRate = QStringLiteral("4800");
    ASSERT_TRUE(exchange(kQuery));
    EXPECT_EQ(p.port().openCount, 2);
    EXPECT_EQ(p.port().settings(), QStringLiteral("4800,n,8,1"));

    st.mnCommPort = 2;
    ASSERT_TRUE(exchange(kQuery));
    EXPECT_EQ(p.port().openCount, 3);
    EXPECT_EQ(p.port().commPort(), 2);
}

// A failed check must leave nothing half done: no byte goes out, the poll cycle returns from step
// 4 to step 1, and the in-progress flag is down so that a later exchange is not refused. The trace
// names the port and its settings as port@settings.
TEST_F(LineTest, AFailedPortCheckSendsNothing) {
    st.gDebugMode = true;
    st.mnPollIndex = 4;
    p.port().failOpen = true;
    EXPECT_FALSE(exchange(kQuery));
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
    EXPECT_EQ(st.mnPollIndex, 1);
    EXPECT_FALSE(st.mbTransmitInProgress);
    EXPECT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(traceLines(), QStringList{"Cannot open COM port: 1@9600,n,8,1"});
}

TEST_F(LineTest, AVanishedDeviceIsClosedAndReopenedByTheNextExchange) {
    peer.add({kQuery, kReply, 0.02});
    ASSERT_TRUE(exchange(kQuery));
    p.port().vanish();
    EXPECT_FALSE(p.port().isOpen());

    EXPECT_FALSE(exchange(kQuery));  // still gone: the port check tells the operator
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Com Port 1 Not available"));
    // Still one: the failed exchange ended at the port check, before any byte was sent. It does
    // not count as an opening either, which is why the recovered port ends with two openings and
    // not three.
    EXPECT_EQ(transmissionsOf(kQuery), 1);

    p.port().reappear();
    EXPECT_TRUE(exchange(kQuery));
    EXPECT_EQ(transmissionsOf(kQuery), 2);
    EXPECT_EQ(p.port().openCount, 2);
}

// --- Receiving ----------------------------------------------------------------------------------

class Receiving : public LineTest {
protected:
    // Opened here so that each test starts with the receive threshold and the default text-line
    // setup in place; a test changes protocol type or input mode afterwards.
    Receiving() { EXPECT_TRUE(OpenComPort(ctx, 1)); }
    // Delivery alone only queues the bytes; advancing by zero lets the receive event run without
    // moving the virtual clock, so the buffers can be checked right after the call.
    void arrive(const QByteArray& bytes) {
        p.port().deliver(bytes);
        p.advance(0);
    }
};

// The length is tested before the new text is added, and 50 is still within the limit. So 50 + 5
// gives 55 characters, and only the next arrival finds more than 50 held and starts over with its
// own five.
TEST_F(Receiving, TheTextBufferRestartsBeyondFiftyCharacters) {
    st.mstrRxMsg = QByteArray(50, 'a');
    arrive("bbbbb");
    EXPECT_EQ(st.mstrRxMsg, QByteArray(50, 'a') + "bbbbb");
    arrive("ccccc");  // now 55 held
    EXPECT_EQ(st.mstrRxMsg, "ccccc");
}

// Same limit and same order for the binary line. The text buffer must stay empty, since a CKWF
// reply without booster is gathered as bytes.
TEST_F(Receiving, TheByteBufferIsErasedBeyondFiftyBytes) {
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    p.port().setInputMode(InputMode::Binary);
    st.mabRxBytes = QByteArray(50, '\x01');
    arrive("\x90\x91\x92\x93\x94");
    EXPECT_EQ(st.mabRxBytes, QByteArray(50, '\x01') + "\x90\x91\x92\x93\x94");
    arrive("SABCD");  // 55 held: erased first
    EXPECT_EQ(st.mabRxBytes, "SABCD");
    EXPECT_TRUE(st.mstrRxMsg.isEmpty());
}

// The bytes are read from the port and dropped. Reading them matters: left in the port, they would
// be taken for the start of the next reply.
TEST_F(Receiving, TheCkwfLineInTextModeAddsNothingToTheByteBuffer) {
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    p.port().setInputMode(InputMode::Text);
    arrive("SABCDEFGA");
    EXPECT_TRUE(st.mabRxBytes.isEmpty());
    EXPECT_TRUE(st.mstrRxMsg.isEmpty());
    EXPECT_EQ(p.port().inBufferCount(), 0);  // taken from the port all the same
}

// The booster flag outranks the CKWF type here just as it does when the reply kind is chosen;
// otherwise the reply would be looked for in the wrong buffer.
TEST_F(Receiving, BoosterRepliesOnTheCkwfLineAreText) {
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    st.mbSSPAProtocolMode = true;
    arrive("G801999BS");
    EXPECT_EQ(st.mstrRxMsg, "G801999BS");
}

TEST_F(Receiving, DialUpLampsBlinkOnlyDuringACall) {
    panel.shpDialupRx_LED->setFillColor(kWhite);
    panel.shpDialupTx_LED->setFillColor(kWhite);
    arrive("12345");
    p.port().output("x");
    // Gives the character time to leave: at 9600 baud with 10 bits per character it takes about 1
    // ms, well within these 10 ms.
    p.advance(0.01);
    EXPECT_EQ(panel.shpDialupRx_LED->FillColor(), kWhite);
    EXPECT_EQ(panel.shpDialupTx_LED->FillColor(), kWhite);

    st.F_blnDialUpModem_InProcess = true;
    arrive("12345");
    EXPECT_EQ(panel.shpDialupRx_LED->FillColor(), kGreen);
    arrive("12345");
    EXPECT_EQ(panel.shpDialupRx_LED->FillColor(), kWhite);
    // The lamp is not a plain two-state toggle: green turns white, and both white and red turn
    // green.
    panel.shpDialupRx_LED->setFillColor(kRed);
    arrive("12345");
    EXPECT_EQ(panel.shpDialupRx_LED->FillColor(), kGreen);
    p.port().output("x");
    p.advance(0.01);
    EXPECT_EQ(panel.shpDialupTx_LED->FillColor(), kGreen);
}

// Positions count from 1, so that 0 can mean "not found": in 01 'S' 'S' the first S is at index 1
// and the result is 2. An empty buffer or an empty search text also gives 0.
TEST(ByteBuffer, Helpers) {
    QByteArray buf;
    AddReceivedBytesIntoBuffer(buf, QByteArray());
    EXPECT_TRUE(buf.isEmpty());
    AddReceivedBytesIntoBuffer(buf, QByteArray("\x01", 1));
    AddReceivedBytesIntoBuffer(buf, QByteArray("SS"));
    EXPECT_EQ(buf, QByteArray("\x01SS"));
    EXPECT_EQ(InBytesArray(buf, QStringLiteral("S")), 2);
    EXPECT_EQ(InBytesArray(buf, QStringLiteral("Sx")), 2);  // the first character counts
    EXPECT_EQ(InBytesArray(buf, QStringLiteral("A")), 0);
    EXPECT_EQ(InBytesArray(buf, QString()), 0);
    EXPECT_EQ(InBytesArray(QByteArray(), QStringLiteral("S")), 0);

    // Bytes from 0x80 up become '&', so 53 C8 41 reads "S&A"; 0x7F and below, NUL included, pass
    // unchanged. The length stays the same, which keeps positions in the text valid for the bytes.
    EXPECT_EQ(BytesArray_to_Str(QByteArray("\x53\xc8\x41")), QByteArray("S&A"));
    // The explicit length is needed because the array starts with a NUL, which would otherwise end
    // it at once.
    EXPECT_EQ(BytesArray_to_Str(QByteArray("\x00\x7f\x80", 3)), QByteArray("\x00\x7f&", 3));
    EXPECT_TRUE(BytesArray_to_Str(QByteArray()).isEmpty());
}

}  // namespace
