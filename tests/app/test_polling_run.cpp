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
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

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
QByteArray Settings(std::initializer_list<std::pair<int, QByteArray>> changes) {
    QList<QByteArray> f = QByteArray(
                              "\"KUKWF_VEK95.txt\",\"999\",\"000\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
                              "\"QTW5718004\",\"1\",#FALSE#,\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#TRUE#,"
                              "\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,\"None\",#FALSE#")
                              .split(',');
    for (const auto& [n, value] : changes) f[n - 1] = value;
    return f.join(',') + "\r\n";
}

const QByteArray kOpening = "\rG999000NOD8\r";
QByteArray Poll(const QByteArray& body) { return '\r' + Checked(body); }

constexpr double kChar = 10.0 / 9600 * 1000;  // ms a character takes on the line
constexpr double kPace = 5;                   // ms between paced characters

class PollingRun : public ::testing::Test {
protected:
    PollingRun() {
        unit.responder = [this](const QByteArray& frame) {
            return silent ? QByteArray() : UnitReply(frame, unitAddress);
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
    for (size_t i = 0; i < 7; ++i) want.push_back({Poll(QByteArray("999000") + kKukwfCycle[i]), i == 0 ? 2300 : 2300});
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
    runUntil(5 + 8);

    // The RCU screen: the RCU's status, Unit A's and Unit B's firmware, the RCU's status.
    // Frames go whole while pacing is off: the opening request, and Unit A's query after each
    // round's first RCU status.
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
                {rcu, 2300},
                {Poll("999001VE"), 2300 - pacedStart + whole},
                {Poll("999002VE"), 2300 + pacedStart - whole},
                {rcu, 2300}},
               start_);
    EXPECT_EQ(st().EstablishingLinkDone, 1);
    EXPECT_EQ(st().mstrDeviceProtocolType, QStringLiteral("KUKWF"));
    // Position 2 asks Unit B and says so.
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Establishing Link VEK95_B...\nRead Firmware Version...")));
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Wait...updating VEK95_B...\nRead Firmware Version...")));
    EXPECT_FALSE(statusTexts.contains(QStringLiteral("Wait...updating VEK95_A...\nRead Firmware Version...")));
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Wait...updating RCU...\n")));
}

}  // namespace
