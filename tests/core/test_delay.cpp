#include "core/delay.h"

#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vmc;
using vmc::test::SimPlatform;

TEST(Delay, ZeroHandlesEventsOnce) {
    SimPlatform p;
    int fired = 0;
    p.schedule(p.nowUs(), [&] { ++fired; });
    const auto before = p.nowUs();
    delay(p, 0);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(p.nowUs(), before);
    delay(p, -1);
    EXPECT_EQ(p.nowUs(), before);
}

TEST(Delay, TenSecondsAcrossMidnight) {
    SimPlatform p(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 55)));
    delay(p, 10);
    EXPECT_NEAR(p.secondsSinceMidnight(), 5.0, 0.001);
    EXPECT_EQ(p.now().date(), QDate(2027, 1, 1));
}

TEST(Delay, TimersTickWhileWaitingAndTheWaitSleeps) {
    SimPlatform p;
    auto t = p.createTimer();
    int ticks = 0;
    t->setHandler([&] { ++ticks; });
    t->setInterval(200);
    t->setEnabled(true);
    delay(p, 1.0);
    EXPECT_EQ(ticks, 5);
    // One pump per tick plus the start and the last stretch: no spinning.
    EXPECT_LE(p.pumpCount(), 14);
}

TEST(Delay, AnInnerWaitDoesNotStretchTheOuter) {
    SimPlatform p;
    auto t = p.createTimer();
    bool inner = false;
    t->setHandler([&] {
        if (inner) return;
        inner = true;
        delay(p, 0.8);  // an event handler waiting inside the outer wait
        inner = false;
    });
    t->setInterval(500);
    t->setEnabled(true);
    const auto start = p.nowUs();
    delay(p, 1.0);
    t->setEnabled(false);
    // The outer wait ends once the inner one returns (1.3 s), not 1 s after the inner began.
    EXPECT_LT(p.nowUs() - start, 1'400'000);
    EXPECT_GE(p.nowUs() - start, 1'000'000);
}
