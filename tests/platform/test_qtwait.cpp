// The real event wait shares one wake-up timer between waits: none of them may sleep past its
// own end, whatever the wait before it or a wait inside one of its events asked for. A wait may
// end early on any event; its callers look at the clock and wait again, as these do.
#include "platform/QtPlatform.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

#include <functional>

using namespace vmc;

namespace {

// Waits until `seconds` have passed, or `done` holds, as the program's waits do; returns the
// seconds it took. The bounds below are generous: a wait that sleeps past its end here sleeps
// until the next unrelated event, and there is none.
double WaitUntil(QtPlatform& p, double seconds, const std::function<bool()>& done = {}) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() / 1000.0 < seconds && !(done && done())) p.waitForEvents(seconds - t.elapsed() / 1000.0);
    return t.elapsed() / 1000.0;
}

}  // namespace

TEST(QtWait, AShortWaitAfterALongOneEndsByItsOwnTime) {
    QtPlatform p(QString{});
    bool arrived = false;
    QTimer::singleShot(0, [&] { arrived = true; });
    // The long wait ends early on the event and leaves its wake-up running.
    EXPECT_LT(WaitUntil(p, 5.0, [&] { return arrived; }), 2.0);
    const double took = WaitUntil(p, 0.05);
    EXPECT_GE(took, 0.05);
    EXPECT_LT(took, 2.0);
}

TEST(QtWait, AShorterWaitInsideALongOneEndsByItsOwnTime) {
    QtPlatform p(QString{});
    double inner = -1;
    QTimer::singleShot(1, [&] { inner = WaitUntil(p, 0.05); });
    EXPECT_LT(WaitUntil(p, 5.0, [&] { return inner >= 0; }), 2.0);
    EXPECT_GE(inner, 0.05);
    EXPECT_LT(inner, 2.0);
}
