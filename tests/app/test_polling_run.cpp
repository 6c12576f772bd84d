// The program on the simulated platform against a scripted unit: from start-up through link
// establishment into the 2000-ms poll cycle, a unit that falls silent and comes back, a plain
// booster under M&C and a redundant pair behind an RCU. Every transmission is checked byte for
// byte, in order, with the virtual time between them.
#include "app/frmMain.h"
#include "app/modStart.h"
#include "panels/PollPanel.h"
#include "support/PollingLine.h"
#include "support/RecordingDecoders.h"
#include "support/ScriptedPeer.h"
#include "support/SettingsRecord.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <ostream>

namespace vmc::test {
inline void PrintTo(const Transmission& t, std::ostream* os) {
    *os << '"' << QString::fromLatin1(t.text).replace('\r', QStringLiteral("\\r")).toStdString() << "\" at "
        << t.atUs / 1000.0 << " ms";
}
}  // namespace vmc::test

using namespace vmc;
using namespace vmc::test;

namespace {

// The settings file a fresh folder gets, with some fields changed.
// The broadcast address and confirmations on, as a first start-up has them.
QByteArray Settings(SettingsChanges changes) { return SettingsRecord({{3, "\"000\""}, {20, "#TRUE#"}}, changes); }

const QByteArray kOpening = "\rG999000NOD8\r";
QByteArray Poll(const QByteArray& body) { return '\r' + Checked(body); }

constexpr double kChar = 10.0 / 9600 * 1000;  // ms a character takes on the line
constexpr double kPace = 5;                   // ms between paced characters

class PollingRun : public ::testing::Test {
protected:
    PollingRun() {
        unit.responder = [this](const QByteArray& frame) {
            if (silent) return QByteArray();
            const QByteArray reply = UnitReply(frame, unitAddress);
            return tamper ? tamper(frame, reply) : reply;
        };
        unit.add({"xxxxxVVVVV", "H0A0HHHH", 0.05});  // the RCU's status
    }

    void writeSettings(const QByteArray& record) {
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(record);
    }

    void start() {
        s.Main();
        start_ = p.nowUs();
        QObject::connect(w().panels().comm.txtStatus, &QPlainTextEdit::textChanged,
                         [this] { statusTexts << w().panels().comm.txtStatus->toPlainText(); });
    }

    frmMain& w() { return *s.main(); }
    MainState& st() { return w().st(); }

    std::vector<Transmission> line() {
        QByteArray bytes;
        std::vector<int64_t> times;
        for (const auto& c : p.port().written())
            for (char b : c.bytes) {
                bytes += b;
                times.push_back(c.atUs);
            }
        return CutTransmissions(bytes, times);
    }

    // Lets virtual time run until `n` transmissions have been made (at most `limit` seconds).
    void runUntil(size_t n, double limit = 120) {
        for (double t = 0; t < limit && line().size() < n; t += 0.05) p.advance(0.05);
    }

    // Checks the line from transmission `from` on against `expected`: the bytes, and the time
    // since the one before (ms, first byte to first byte; the first against `since`).
    struct Expect {
        QByteArray text;
        double gapMs;
        double toleranceMs = 0.5;
    };
    void expectLine(size_t from, const std::vector<Expect>& expected, int64_t since = -1) {
        const auto got = line();
        ASSERT_GE(got.size(), from + expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            const Transmission& t = got[from + i];
            SCOPED_TRACE(testing::Message() << "transmission " << from + i);
            EXPECT_EQ(t.text, expected[i].text);
            const int64_t before = from + i > 0 ? got[from + i - 1].atUs : since;
            if (i == 0 && since >= 0) {
                EXPECT_NEAR((t.atUs - since) / 1000.0, expected[i].gapMs, expected[i].toleranceMs);
            } else if (i > 0 || from > 0) {
                EXPECT_NEAR((t.atUs - before) / 1000.0, expected[i].gapMs, expected[i].toleranceMs);
            }
        }
    }

    RecordingDecoders decoders;
    SimPlatform p;
    ScriptedPeer unit{p.port()};
    modStart s{p};
    bool silent = false;
    std::function<QByteArray(const QByteArray& frame, const QByteArray& reply)> tamper;
    QByteArray unitAddress = "001";
    QStringList statusTexts;
    int64_t start_ = 0;
};

// The KUKWF cycle after the skips: firmware, the three memory reads, status, frequencies, ADC.
const char* const kKukwfCycle[] = {"VE", "RD4B660", "RD4B670", "RD4B680", "AS", "AF", "AD"};

TEST_F(PollingRun, AKukwfUnitOnAnEmptyFolderIsLinkedAndPolledAndRecoversFromSilence) {
    start();
    runUntil(8 + 7);

    // Link establishment: 500 ms to the first step, the opening request, then one step every
    // 200 ms after the 0.3-s exchange; the cycle every 2000 ms after the last exchange.
    const double first = 500 + kPace + kChar;
    const double afterOpening = (kOpening.size() - 1) * kPace + kChar + 500 + kPace;
    std::vector<Expect> want{{kOpening, first}};
    for (size_t i = 0; i < 7; ++i)
        want.push_back({Poll(QByteArray("999000") + kKukwfCycle[i]), i == 0 ? afterOpening : 500});
    for (size_t i = 0; i < 7; ++i) want.push_back({Poll(QByteArray("999000") + kKukwfCycle[i]), 2300.0});
    expectLine(0, want, start_);
    EXPECT_EQ(line()[1].text, "\rG999000VED6\r");

    EXPECT_EQ(st().EstablishingLinkDone, 1);
    EXPECT_FALSE(st().mbEstablishingLinkMode);
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Establishing Link VEK95...\nRead Firmware Version...")));
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Wait...updating VEK95...\nRead Status...")));
    EXPECT_EQ(statusTexts.indexOf(QStringLiteral("Establishing Link...Done")),
              statusTexts.lastIndexOf(QStringLiteral("Establishing Link...Done")));
    EXPECT_FALSE(w().panels().poll.cmdRefreshAll->isHidden());
    EXPECT_TRUE(w().panels().poll.cmdEstablishLink->isHidden());

    // Every accepted reply reached the decoder of its code, with its payload, from the unit
    // that answered the broadcast address.
    const QString data = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    const char* const decoderOf[] = {"Decode_FirmBytes",         "Decode_ExtKuBandBytes", "Decode_KUKWFModelNumber",
                                     "Decode_KUKWFSerialNumber", "Decode_StatBytes",      "Decode_FreqBytes",
                                     "Decode_ADCBytes"};
    std::vector<DecoderCall> calls;
    for (int pass = 0; pass < 2; ++pass)
        for (const char* d : decoderOf) calls.push_back({QLatin1String(d), data});
    EXPECT_EQ(decoders.calls, calls);
    EXPECT_EQ(st().F_strReply_Address_ID, QStringLiteral("001"));

    // Silence: each exchange is sent three times, a CR after each unanswered one; the cycle
    // goes back to its first step and keeps its 2000-ms pace.
    silent = true;
    statusTexts.clear();
    const size_t before = line().size();
    runUntil(before + 10);
    const QByteArray ve = Poll("999000VE");
    const double retry = ve.size() * kPace + 800;  // the frame paced out, then the 0.8-s wait
    expectLine(before, {{ve, 2300},
                        {"\r", retry, 5},
                        {ve, kChar + kPace, 3},
                        {"\r", retry, 5},
                        {ve, kChar + kPace, 3},
                        {ve, retry + 500 + 2000, 10},
                        {"\r", retry, 5},
                        {ve, kChar + kPace, 3},
                        {"\r", retry, 5},
                        {ve, kChar + kPace, 3}});
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Establishing Remote M&C Link")));
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("No Response from VEK95.")));
    EXPECT_EQ(decoders.calls.size(), 14u);

    // Back again: the cycle starts over from the firmware step and goes on.
    silent = false;
    const size_t back = line().size();
    runUntil(back + 3);
    expectLine(back, {{ve, retry + 500 + 2000, 10}, {Poll("999000RD4B660"), 2300}, {Poll("999000RD4B670"), 2300}});
    EXPECT_EQ(decoders.calls.size(), 17u);
    EXPECT_EQ(st().EstablishingLinkDone, 1);
}

TEST_F(PollingRun, RefreshClickedDuringAPollExchangeRunsRightAfterIt) {
    start();
    // The operator clicks Refresh 0.1 s into the cycle's first exchange (the ninth transmission,
    // after the link's eight), while it waits for the reply.
    int64_t pollStart = -1, clickedAt = -1;
    const auto written = p.port().onWritten;
    p.port().onWritten = [&](const QByteArray& b) {
        written(b);
        if (pollStart >= 0 || line().size() < 9) return;
        pollStart = p.nowUs();
        p.schedule(pollStart + 100'000, [&] {
            clickedAt = p.nowUs();
            w().panels().poll.cmdRefreshAll->click();
        });
    };
    runUntil(9 + 8 + 1);
    ASSERT_GE(pollStart, 0);
    ASSERT_EQ(clickedAt, pollStart + 100'000);

    // The poll exchange ends as it would have (its reply dispatched, the 0.3-s minimum), and the
    // refresh's frames follow it at once, back to back; then the cycle goes on 2000 ms later.
    auto unit = [](const char* q) { return Poll(QByteArray("999000") + q); };
    const double next = 300;  // the minimum exchange time, first byte to first byte
    expectLine(8, {{unit("VE"), 2300},
                   {unit("AF"), next, 1},
                   {unit("DA"), next, 1},
                   {unit("RD4B660"), next, 1},
                   {unit("RD4B670"), next, 1},
                   {unit("RD4B680"), next, 1},
                   {unit("AS"), next, 1},
                   {unit("AD"), next, 1},
                   {unit("VE"), next, 1},
                   {unit("RD4B660"), 2300, 1}});
    ASSERT_GE(decoders.calls.size(), 7u + 1 + 8);
    EXPECT_EQ(decoders.calls[7].decoder, QStringLiteral("Decode_FirmBytes"));  // the poll's, before the refresh's
    EXPECT_EQ(decoders.calls[8].decoder, QStringLiteral("Decode_FreqBytes"));
    EXPECT_FALSE(st().mbRefreshAllInProgress);
    EXPECT_TRUE(w().panels().poll.cmdRefreshAll->isEnabled());
    EXPECT_EQ(st().EstablishingLinkDone, 1);
}

TEST_F(PollingRun, EveryReplyIsCheckedBeforeItCounts) {
    writeSettings(Settings({{3, "\"001\""}}));
    // Once the link is made: the status reply with a wrong checksum, then a reply to the next
    // model read from unit 002, then every answer as it should be.
    int statusReplies = 0, modelReplies = 0;
    tamper = [&](const QByteArray& frame, const QByteArray& reply) {
        if (st().EstablishingLinkDone != 1) return reply;
        QByteArray out = reply;
        if (frame.contains("AS") && ++statusReplies == 1) {
            out[out.size() - 2] = out[out.size() - 2] == '0' ? '1' : '0';
        } else if (frame.contains("RD4B660") && statusReplies == 1 && ++modelReplies == 1) {
            const QByteArray body = reply.mid(1, reply.size() - 4);
            out = Checked("002" + body.mid(3));
        }
        return out;
    };
    start();
    runUntil(8 + 9);

    auto unit = [](const char* q) { return Poll(QByteArray("999001") + q); };
    // The cycle after the link: firmware, three model reads, the status with a bad checksum;
    // the cycle starts again at its first step, the model read answered by unit 002 is refused
    // and asked again, and the cycle goes on.
    expectLine(8, {{unit("VE"), 2300},
                   {unit("RD4B660"), 2300},
                   {unit("RD4B670"), 2300},
                   {unit("RD4B680"), 2300},
                   {unit("AS"), 2300},
                   {unit("VE"), 2300},
                   {unit("RD4B660"), 2300},
                   {unit("RD4B660"), 2300},
                   {unit("RD4B670"), 2300}});
    EXPECT_EQ(w().panels().unit.txtDeviceID->text(), QStringLiteral("001"));
    EXPECT_EQ(st().F_strReply_Address_ID, QStringLiteral("001"));
    EXPECT_EQ(st().EstablishingLinkDone, 1);
}

TEST_F(PollingRun, APlainBoosterUnderMAndCIsAskedAfterTheStepsThatCallForIt) {
    writeSettings(Settings({{3, "\"001\""}, {23, "\"QZVxxxxxxx-SM\""}}));
    start();
    runUntil(10 + 10);

    // The booster answers at "801"; an SM booster's frames go out without the lead-in CR.
    auto unit = [](const char* q) { return Poll(QByteArray("999001") + q); };
    auto booster = [](const char* q) { return Checked(QByteArray("999801") + q); };
    const double first = 500 + kPace + kChar;
    const double afterOpening = (kOpening.size() - 1) * kPace + kChar + 500 + kPace;
    // Link establishment: "BV" after the firmware step, "BS" after the status step, "BD" after
    // the analog step (which ends it, so "BD" follows the 0.5 s of "Done").
    expectLine(0,
               {{kOpening, first},
                {unit("VE"), afterOpening},
                {booster("BV"), 300},
                {unit("RD4B660"), 500},
                {unit("RD4B670"), 500},
                {unit("RD4B680"), 500},
                {unit("AS"), 500},
                {booster("BS"), 300},
                {unit("AF"), 500},
                {unit("AD"), 500},
                {booster("BD"), 800},
                // The cycle: each pass 2000 ms after its last exchange, booster queries back to back.
                {unit("VE"), 2300},
                {booster("BV"), 300},
                {unit("RD4B660"), 2300},
                {unit("RD4B670"), 2300},
                {unit("RD4B680"), 2300},
                {unit("AS"), 2300},
                {booster("BS"), 300},
                {unit("AF"), 2300},
                {unit("AD"), 2300}},
               start_);
    EXPECT_EQ(st().EstablishingLinkDone, 1);
    EXPECT_EQ(st().Dest_Address_ID.toString(), QStringLiteral("001"));  // the unit's again after each
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Wait...updating Booster...\nRead Status Booster...")));
}

TEST_F(PollingRun, ARedundantPairIsLinkedThroughTheRcuAndPolledUnitByUnit) {
    writeSettings(Settings({{3, "\"001\""}, {13, "#TRUE#"}}));
    start();
    runUntil(5 + 12);

    // The RCU screen: link establishment reads the RCU's status, Unit A's and Unit B's
    // firmware, the RCU's status; every cycle then also Unit A's and Unit B's status. Frames go
    // whole while pacing is off: the opening request, the RCU's status after a cycle's last
    // exchange and Unit A's query after it.
    const QByteArray rcu = "\rxxxxxVVVVV";
    const double whole = 13 * kChar;
    const double pacedStart = kPace + kChar;
    expectLine(0,
               {{kOpening, 500 + whole},
                {rcu, 500 + pacedStart, 3},
                {Poll("999001VE"), 500},
                {Poll("999002VE"), 500},
                {rcu, 500},
                {rcu, 2300},
                {Poll("999001VE"), 2300 - pacedStart + whole},
                {Poll("999002VE"), 2300 + pacedStart - whole},
                {rcu, 2300},
                {Poll("999001AS"), 2300},
                {Poll("999002AS"), 2300},
                {rcu, 2300},
                {Poll("999001VE"), 2300 - pacedStart + whole},
                {Poll("999002VE"), 2300 + pacedStart - whole},
                {rcu, 2300},
                {Poll("999001AS"), 2300},
                {Poll("999002AS"), 2300}},
               start_);
    EXPECT_EQ(st().EstablishingLinkDone, 1);
    EXPECT_EQ(st().mstrDeviceProtocolType, QStringLiteral("KUKWF"));
    // Position 2 asks Unit B and says so.
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Establishing Link VEK95_B...\nRead Firmware Version...")));
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Wait...updating VEK95_B...\nRead Firmware Version...")));
    EXPECT_FALSE(statusTexts.contains(QStringLiteral("Wait...updating VEK95_A...\nRead Firmware Version...")));
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Wait...updating RCU...\n")));
}

TEST_F(PollingRun, ACkwfPairBehindAnRcuIsLinkedAndPolledForAnHour) {
    writeSettings(Settings({{3, "\"A\""}, {13, "#TRUE#"}, {14, "\"CKWF\""}, {22, "\"QTW5718004\""}}));
    const QByteArray status("\x01\x02\x03\x04\x05\x06\x07", 7);
    unit.add({"xxxxxQQQQA", "S" + status + "A", 0.05});
    unit.add({"xxxxxQQQQB", "S" + status + "B", 0.05});
    start();
    ASSERT_TRUE(st().mbRCUScreenShown);
    p.prompts.clear();  // the start-up's own, about data files this folder lacks
    runUntil(5 + 10);

    // Link establishment by the RCU positions: the RCU's status, Unit A's and Unit B's status
    // queries, the RCU's status; then every 2000 ms after the last exchange the whole
    // sub-cycle, whose positions 4 and 5 ask the units' status again.
    const QByteArray rcu = "\rxxxxxVVVVV", a = "\rxxxxxQQQQA", b = "\rxxxxxQQQQB";
    std::vector<Expect> want{{kOpening, 500 + 13 * kChar, 3}};
    for (const QByteArray* q : {&rcu, &a, &b, &rcu}) want.push_back({*q, 500, 3});
    want[1].gapMs = 500 + kPace + kChar;  // after the whole opening request, the first paced tick
    for (const QByteArray* q : {&rcu, &a, &b, &rcu, &a, &b, &rcu, &a, &b, &rcu}) want.push_back({*q, 2300, 3});
    expectLine(0, want, start_);
    EXPECT_EQ(st().EstablishingLinkDone, 1);
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Establishing Link...Done")));
    EXPECT_FALSE(statusTexts.contains(QStringLiteral("Establishing Link...Failed")));

    // An hour: every cycle is there, none stalls.
    const size_t before = line().size();
    for (int i = 0; i < 3600 * 20; ++i) p.advance(0.05);
    const auto got = line();
    ASSERT_GT(got.size(), before + 3600 / 2.4);
    double longest = 0;
    for (size_t i = before; i < got.size(); ++i) {
        longest = std::max(longest, (got[i].atUs - got[i - 1].atUs) / 1e6);
        EXPECT_TRUE(got[i].text == rcu || got[i].text == a || got[i].text == b) << i;
    }
    EXPECT_LT(longest, 2.35);
    EXPECT_EQ(st().EstablishingLinkDone, 1);
    for (const auto& box : p.prompts) ADD_FAILURE() << box.title.toStdString() << ": " << box.text.toStdString();
}

}  // namespace
