/*
 * Waits the given seconds while still handling events, and returns early once the program has
 * ended.
 */
#include "core/delay.h"

#include "platform/Platform.h"

namespace vmc {

void delay(Platform& p, double seconds) {
    double start = p.secondsSinceMidnight();
    for (;;) {
        double now = p.secondsSinceMidnight();
        // Starting at 86390 and reading 5 moves the start to -10, so 15 seconds have passed.
        if (start > now) start -= 86400;  // passed midnight
        p.processEvents();
        now = p.secondsSinceMidnight();
        if (start > now) start -= 86400;
        const double left = seconds - (now - start);
        if (left <= 0 || p.programEnded()) return;
        p.waitForEvents(left);
    }
}

}  // namespace vmc
