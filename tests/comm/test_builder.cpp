// The command builder: its three paths, the address checks, the log line and the hand-over to
// the transceiver, against a scripted unit on the simulated line.
#include "linefixture.h"

#include "comm/builder.h"
#include "comm/serialline.h"
#include "panels/PollPanel.h"

#include <QFile>

using namespace vmc;
using namespace vmc::test;

namespace {

class Builder : public LineTest {
protected:
    // The base fixture has already built the host and the context. The poll panel is added so that
    // the builder can reach the poll timer, and the log goes to the simulated program folder.
    Builder() {
        BuildPollPanel(poll, &host, p);
        ctx.poll = &poll;
        st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
        st.mnCurrentDeviceIndex = 1;
    }
    // A missing file and an empty one both give an empty list, so a test that expects no log line
    // passes either way. Only CR LF ends a line here.
    QStringList logLines() const {
        QFile f(st.mstrLogFilePath);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        return lines;
    }
    // Take it before the builder is called: the line carries the time the command was made, and
    // the exchange may move virtual time on.
    QString stamp() const { return QStringLiteral("Date: ") + p.dateText() + QStringLiteral(" Time: ") + p.timeText(); }
    PollPanel poll;
};

// Code 2 becomes "SO". The characters of "999001SO" add up to 478, and 478 mod 256 is 222, hex DE,
// so the frame is "G999001SODE" and a CR. The reply has the same characters in another order and
// so the same checksum.
TEST_F(Builder, AFamilyCommandIsLoggedSentAndConfirmed) {
    peer.add({Frame("999001SO"), Frame("001999SO"), 0.02});
    // The timer runs and the disregard flag is set beforehand, so the checks at the end show that
    // the builder itself turned both off.
    poll.tmrStatusPollTimer->setInterval(2000);
    poll.tmrStatusPollTimer->setEnabled(true);
    st.F_blnTempDisregardTimer = true;
    ASSERT_TRUE(OpenComPort(ctx, 1));  // opened beforehand, so the record below is the builder's
    const QString at = stamp();
    EXPECT_TRUE(GenerateAndTransmit_Codes(ctx, 2, 0));
    EXPECT_EQ(transmissionsOf(Frame("999001SO")), 1);
    EXPECT_EQ(logLines(), QStringList{at + " Comand send to KUKWF-ID: 001 :  SSPA ON."});
    EXPECT_EQ(dispatched, std::vector<QByteArray>{Frame("999001SO")});
    EXPECT_TRUE(st.mbReplyAddressOnly);
    EXPECT_TRUE(st.mbNeedReply);
    EXPECT_EQ(statusSequence().front(), QStringLiteral("Sending...."));
    EXPECT_FALSE(poll.tmrStatusPollTimer->enabled());  // and the builder leaves it off
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
    EXPECT_EQ(st.C_blnPresent_ProcName.toString(), QStringLiteral("GenerateAndTransmit_Codes 20"));
}

// No reply is scripted, so the frame goes out three times and the call fails. The log therefore
// records commands attempted, not commands confirmed.
TEST_F(Builder, AFailedExchangeKeepsItsLogLine) {
    EXPECT_FALSE(GenerateAndTransmit_Codes(ctx, 3, 0));
    EXPECT_EQ(transmissionsOf(Frame("999001SF")), 3);
    ASSERT_EQ(logLines().size(), 1);
    EXPECT_TRUE(logLines()[0].endsWith(" Comand send to KUKWF-ID: 001 :  SSPA OFF."));
}

// Unit "002" and CKWF letter "B" both map to booster address 802. The builder puts that address in
// the frame and the log only, and the unit's own address must be back in the state afterwards, or
// later commands would go to the booster.
TEST_F(Builder, ABoosterTransactionBorrowsTheAddress) {
    struct Case {
        const char* type;
        const char* dest;
    };
    for (const Case& c : {Case{"KUKWF", "002"}, Case{"CKWF", "B"}}) {
        SCOPED_TRACE(c.type);
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.F_blnBoosterWithMC = true;
        st.mbSSPAProtocolMode = true;
        st.Dest_Address_ID = QString::fromLatin1(c.dest);
        QFile::remove(st.mstrLogFilePath);
        ScriptedPeer unit(p.port());
        const QByteArray lead = QByteArray(c.type) == "CKWF" ? "xxxxx" : "";
        unit.add({lead + Frame("999802BO"), Frame("802999BO"), 0.02});
        const QString at = stamp();
        EXPECT_TRUE(GenerateAndTransmit_Codes(ctx, 2, 0));
        // The frame is counted without its lead-in CR, because for CKWF "xxxxx" stands between the
        // two and transmissionsOf would find nothing.
        EXPECT_EQ(p.port().writtenBytes().count(Frame("999802BO")), 1);
        EXPECT_EQ(logLines(), QStringList{at + " Comand send to Booster-ID: 802 :  SSPA ON."});
        EXPECT_EQ(st.Dest_Address_ID.toString(), QString::fromLatin1(c.dest));
        // Both passes send the same frame, so without this the second count would be 2.
        p.port().clearWritten();
    }
}

TEST_F(Builder, ARefusedAddressSendsAndLogsNothing) {
    struct Case {
        bool booster;
        const char* dest;
    };
    // A two-digit address fails on the ordinary path, a small letter and four digits on the
    // booster path. The line is not cleared between cases, so the checks after the loop cover all
    // three.
    for (const Case& c : {Case{false, "01"}, Case{true, "b"}, Case{true, "0001"}}) {
        SCOPED_TRACE(c.dest);
        p.prompts.clear();
        st.mbSSPAProtocolMode = c.booster;
        st.Dest_Address_ID = QString::fromLatin1(c.dest);
        EXPECT_FALSE(GenerateAndTransmit_Codes(ctx, 2, 0));
        ASSERT_EQ(p.prompts.size(), 1u);
        EXPECT_EQ(p.prompts[0].text, QStringLiteral("Please Login and select a new Unit ID."));
        EXPECT_EQ(p.prompts[0].title, QStringLiteral("New Unit ID Required"));
        EXPECT_EQ(st.Dest_Address_ID.toString(), QString::fromLatin1(c.dest));
    }
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
    EXPECT_TRUE(logLines().isEmpty());
}

// An empty text from sspaBuildRDMCmdMsg means there is no command to send. The builder then asks
// for one status refresh and returns false, leaving line, log and address untouched.
TEST_F(Builder, ARedundancyCommandWithoutSspaStatusReadsTheStatusInstead) {
    st.mbSSPAProtocolMode = true;
    st.F_blnBoosterWithMC = true;
    st.Dest_Address_ID = QStringLiteral("001");
    std::vector<int> asked;
    ctx.sspaBuildRDMCmdMsg = [&](int unit, const QString&) {
        asked.push_back(unit);
        return QString();  // status not read yet
    };
    int refreshes = 0;
    ctx.RefreshStatus = [&] { ++refreshes; };
    EXPECT_FALSE(GenerateAndTransmit_Codes(ctx, 41, 0));
    EXPECT_EQ(asked, std::vector<int>{0});
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_EQ(st.Dest_Address_ID.toString(), QStringLiteral("001"));
}

TEST_F(Builder, ARedundancyCommandGoesToTheUnitItNames) {
    st.mbSSPAProtocolMode = true;
    st.F_blnBoosterWithMC = true;
    st.Dest_Address_ID = QStringLiteral("001");
    // It answers only for unit 1 and "AUTO", so a wrong unit or mode from the builder would give
    // an empty command and no frame.
    ctx.sspaBuildRDMCmdMsg = [](int unit, const QString& mode) {
        return unit == 1 && mode == QLatin1String("AUTO") ? QStringLiteral("RM40101") : QString();
    };
    peer.add({Frame("999802RM40101"), Frame("802999RM"), 0.02});
    const QString at = stamp();
    // The last argument names the unit: index 1 goes to 802 although the selected address is 001,
    // which stays selected.
    EXPECT_TRUE(GenerateAndTransmit_Codes(ctx, 39, 1));
    EXPECT_EQ(transmissionsOf(Frame("999802RM40101")), 1);
    EXPECT_EQ(logLines(), QStringList{at + " Comand send to Booster-ID: 802 :  RCF Auto Mode."});
    EXPECT_EQ(st.Dest_Address_ID.toString(), QStringLiteral("001"));
}

// The raw form has no "G" and no checksum: one "xxxxx" lead-in, then the command twice with a
// space between. No reply is awaited, so the call succeeds with a silent unit. Unlike the booster
// path, "801" is replaced by "A" in the state for good.
TEST_F(Builder, CkwfRawCommandsAreSentTwiceWithoutAReply) {
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    for (const char* dest : {"A", "801"}) {  // a booster address stands for its unit's letter
        SCOPED_TRACE(dest);
        QFile::remove(st.mstrLogFilePath);
        p.port().clearWritten();
        statusTexts.clear();
        st.Dest_Address_ID = QString::fromLatin1(dest);
        EXPECT_TRUE(GenerateAndTransmit_Codes(ctx, 2, 0));
        EXPECT_EQ(p.port().writtenBytes(), "\rxxxxxPUUUA PUUUA");
        EXPECT_FALSE(st.mbNeedReply);
        EXPECT_EQ(st.Dest_Address_ID.toString(), QStringLiteral("A"));
        ASSERT_EQ(logLines().size(), 1);
        EXPECT_TRUE(logLines()[0].endsWith(" Comand send to CKWF-ID: A :  SSPA ON."));
        EXPECT_EQ(statusSequence().back(), QStringLiteral("Sending...Done."));
    }
}

// Code 20 takes the new address from F_strNewDeviceID_Alpha. Empty text and two letters are both
// refused by a prompt that quotes what was typed, before anything is logged.
TEST_F(Builder, CkwfNewAddressMustBeOneLetter) {
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    st.Dest_Address_ID = QStringLiteral("A");
    for (const char* typed : {"", "AB"}) {
        SCOPED_TRACE(typed);
        p.prompts.clear();
        st.F_strNewDeviceID_Alpha = QString::fromLatin1(typed);
        EXPECT_FALSE(GenerateAndTransmit_Codes(ctx, 20, 0));
        ASSERT_EQ(p.prompts.size(), 1u);
        EXPECT_EQ(p.prompts[0].title, QStringLiteral("Set New ID Error"));
        EXPECT_TRUE(p.prompts[0].text.startsWith(QStringLiteral("Invalid New ID: ") + typed));
    }
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(Builder, ACommandRefusedForItsValueOrCodeSaysSoAndIsLogged) {
    struct Case {
        int16_t code;
        const char* attn;
        const char* why;
    };
    // Code 4 reads its value from ODUA_UCattn, where a negative number and an empty text are
    // refused. Code 250 gets a usable "3", so the code alone is the reason. Unlike a refused
    // address, these go to the status box and the log, with no prompt.
    for (const Case& c : {Case{4, "-3", "its value does not fit the command"},
                          Case{4, "", "its value does not fit the command"},
                          Case{250, "3", "this unit has no such command"}}) {
        SCOPED_TRACE(c.code);
        QFile::remove(st.mstrLogFilePath);
        st.ODUA_UCattn = QString::fromLatin1(c.attn);
        const QString at = stamp();
        EXPECT_FALSE(GenerateAndTransmit_Codes(ctx, c.code, 0));
        const QString text = QStringLiteral("Command not sent: ") + c.why + QLatin1Char('.');
        EXPECT_EQ(StatusText(panel), text);
        EXPECT_FALSE(panel.txtStatus->isHidden());
        EXPECT_EQ(logLines(), QStringList{at + " Comand send to KUKWF-ID: 001 :  Command " + QString::number(c.code) +
                                          " not sent: " + c.why + "."});
    }
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
    EXPECT_TRUE(p.prompts.empty());
}

// The address is still the valid 001 of the fixture, so it is the type that stops the command, and
// it does so without a prompt or a log line.
TEST_F(Builder, TypesWithoutAPathBuildNothing) {
    for (const char* type : {"None", "RCU_Status"}) {
        st.mstrDeviceProtocolType = QString::fromLatin1(type);
        EXPECT_FALSE(GenerateAndTransmit_Codes(ctx, 2, 0)) << type;
    }
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
    EXPECT_TRUE(logLines().isEmpty());
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(Builder, TheLogLabelNamesTheModel) {
    struct Case {
        const char* type;
        const char* sub;
        bool kuTransceiver;
        const char* label;
    };
    // KUKWF is labelled by the transceiver flag, ECKWF by its subtype, and VEK1585 by its own
    // type.
    for (const Case& c : {Case{"KUKWF", "", false, "VEK95"}, Case{"KUKWF", "", true, "KUKWF"},
                          Case{"VEK1585", "", false, "VEK1585"}, Case{"ECKWF", "XKWF", false, "XKWF"},
                          Case{"ECKWF", "ECJUV", false, "ECJUV"}, Case{"ECKWF", "ECKWF", false, "ECKWF"}}) {
        SCOPED_TRACE(c.label);
        QFile::remove(st.mstrLogFilePath);
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.F_subDeviceProtocolType = QString::fromLatin1(c.sub);
        st.mbIsKukwfNotVek95 = c.kuTransceiver;
        st.Dest_Address_ID = QStringLiteral("001");
        // The result is ignored: no reply is scripted, and the label can be read from the log line
        // whether or not the exchange succeeds.
        GenerateAndTransmit_Codes(ctx, 3, 0);
        ASSERT_EQ(logLines().size(), 1);
        EXPECT_TRUE(logLines()[0].contains(QStringLiteral(" Comand send to ") + c.label + "-ID: 001 :  SSPA OFF."))
            << logLines()[0].toStdString();
    }
}

}  // namespace
