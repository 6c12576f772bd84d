// Polling never stops by itself: the whole program from its start-up against a healthy simulated
// line, for every family, on and off the RCU screen, with and without a booster under M&C, with
// Auto Polling on and off. Link establishment always ends; with Auto Polling on every 2000-ms
// cycle follows, with it off the line falls quiet after the link.
#include "app/frmMain.h"
#include "app/modStart.h"
#include "comm/scheduler.h"
#include "core/MainState.h"
#include "platform/Platform.h"
#include "support/FileBytes.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <ostream>
#include <string>

using namespace vmc;
using namespace vmc::test;

namespace {

struct Family {
    const char* name;
    const char* type;
    const char* driverModel;
    bool lnb = false;  // an LNB under M&C, whose downlink state the RCU reports
};
const Family kFamilies[] = {
    {"KUKWF", "KUKWF", "QTW8954xxx"},
    {"JUV", "JUV", "QTW354x4xx"},
    {"CKWF", "CKWF", "QTW5718004"},
    {"FCKWF", "FCKWF", "QTW576xxxx"},
    {"ECKWF", "ECKWF", "QTW854xxxx"},
    {"None", "None", "None"},
    {"BUC", "BUC", "HXT754xx3x"},
    {"BUCWithLNB", "BUC", "HXT754xx3x", true},
    {"GOF", "GOF", "GOF954xxxx"},
    {"RUX", "RUX", "RUX95xxxxx"},
    {"VEK1585", "VEK1585", "VEK154xxxxx"},
};

struct Case {
    Family family;
    bool rcuScreen, booster, autoPolling;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.family.name << (c.rcuScreen ? " RCU screen" : "") << (c.booster ? " booster" : "")
        << (c.autoPolling ? " Auto" : " manual");
}

std::vector<Case> AllCases() {
    std::vector<Case> out;
    for (const Family& f : kFamilies)
        for (bool rcu : {false, true})
            for (bool booster : {false, true})
                for (bool autoPolling : {true, false}) out.push_back({f, rcu, booster, autoPolling});
    return out;
}

QByteArray Settings(const Case& c) {
    const bool ckwf = QByteArray(c.family.type) == "CKWF";
    QList<QByteArray> f = QByteArray(
                              "\"KUKWF_VEK95.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
                              "\"QTW5718004\",\"1\",#FALSE#,\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
                              "\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,\"None\",#FALSE#")
                              .split(',');
    f[3 - 1] = ckwf ? "\"A\"" : "\"001\"";
    f[12 - 1] = c.autoPolling ? "\"1\"" : "\"0\"";
    f[13 - 1] = c.rcuScreen ? "#TRUE#" : "#FALSE#";
    f[14 - 1] = '"' + QByteArray(c.family.type) + '"';
    f[22 - 1] = '"' + QByteArray(c.family.driverModel) + '"';
    f[23 - 1] = c.booster ? "\"QZVxxxxxxx-SM\"" : "\"None\"";
    f[28 - 1] = c.family.lnb ? "\"KPxxxxxxxx-M\"" : "\"None\"";
    return f.join(',') + "\r\n";
}

class PollingNeverStops : public ::testing::TestWithParam<Case> {};

TEST_P(PollingNeverStops, TheLinkEndsAndTheCycleGoesOnWhileAutoPollingIsOn) {
    const Case& c = GetParam();
    const bool ckwf = QByteArray(c.family.type) == "CKWF";
    // A booster-only installation without its booster under M&C has nothing on the line.
    const bool nothingToPoll = QByteArray(c.family.type) == "None" && !c.booster && !c.family.lnb;
    SimPlatform p;
    ShipDataFiles(p);
    ShipLookupTables(p);
    auto put = [&p](const char* name, const QByteArray& content) { write(p.programFile(QLatin1String(name)), content); };
    put("config.txt", Settings(c));
    // The one driver file without a default content, as its maker ships it.
    put("VEK1585.txt", "\"VEK154xxxxx\",0,20,1,0,30,0.5,\"950~1450MHz\",\"5850~6425MHz\",\"3625~4200MHz\","
                       "\"950~1525MHz\",\"Up\"\r\n");
    UnitSimulator sim({.family = QString::fromLatin1(c.family.type),
                       .address = ckwf ? "A" : "001",
                       .booster = c.booster,
                       .rcu = c.rcuScreen || c.family.lnb,
                       .unitB = c.rcuScreen ? (ckwf ? "B" : "002") : ""});
    SimUnitLine line(p, sim);
    modStart s(p);
    s.Main();
    MainState& st = s.main()->st();
    ASSERT_EQ(st.mbRCUScreenShown, c.rcuScreen);

    // Ten minutes: the line's longest quiet spell once the link is made, and what came after it.
    double longestQuiet = 0, lastSeen = 0, linkEnded = -1;
    int64_t requests = 0, requestsAtLinkEnd = 0;
    for (double t = 0.1; t <= 600; t += 0.1) {
        p.advance(0.1);
        if (sim.stats().requests != requests) {
            requests = sim.stats().requests;
            lastSeen = t;
        }
        if (linkEnded < 0 && !st.mbEstablishingLinkMode) {
            linkEnded = t;
            requestsAtLinkEnd = requests;
        }
        if (linkEnded >= 0) longestQuiet = std::max(longestQuiet, t - std::max(lastSeen, linkEnded));
    }

    ASSERT_GE(linkEnded, 0) << "link establishment never ended";
    EXPECT_LT(linkEnded, 30);
    EXPECT_EQ(st.EstablishingLinkDone, nothingToPoll ? 0 : 1);
    Timer* timer = PollTimer(s.main()->ctx());
    ASSERT_NE(timer, nullptr);
    if (c.autoPolling) {
        EXPECT_TRUE(timer->enabled()) << "the poll timer was left stopped";
        if (!nothingToPoll) {
            // A pass 2000 ms after the last exchange of the one before; a pass has at most a
            // few exchanges of about 0.3 s. A GOF unit whose reference box shows neither
            // reference has a step with nothing to send, which leaves out one exchange.
            const bool gof = QByteArray(c.family.type) == "GOF";
            EXPECT_LT(longestQuiet, gof ? 5.5 : 3.5);
            EXPECT_GT(requests - requestsAtLinkEnd, 100);
        }
    } else {
        EXPECT_FALSE(timer->enabled());
        EXPECT_EQ(requests, requestsAtLinkEnd) << "polled after the link with Auto Polling off";
    }
    if (!nothingToPoll) {
        EXPECT_GT(requestsAtLinkEnd, 0);
    }
    for (const auto& box : p.prompts) ADD_FAILURE() << "prompt: " << box.title.toStdString() << ": " << box.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryFamily, PollingNeverStops, ::testing::ValuesIn(AllCases()), [](const auto& info) {
    const Case& c = info.param;
    return std::string(c.family.name) + (c.rcuScreen ? "_RcuScreen" : "_UnitScreen") +
           (c.booster ? "_Booster" : "_NoBooster") + (c.autoPolling ? "_Auto" : "_Manual");
});

}  // namespace
