// SIGTERM and SIGHUP reach the program as a call of its exit path from the event loop, not
// inside the signal handler, once per signal.
#include "app/termsignal.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>

#include <csignal>

using vmc::TerminateSignal;

namespace {

void pumpUntil(const int& calls, int wanted) {
    QElapsedTimer t;
    t.start();
    while (calls < wanted && t.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(TerminateSignal, EachSigtermOrSighupRunsTheExitPathFromTheEventLoop) {
    for (const int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        int calls = 0;
        TerminateSignal term([&calls] { ++calls; });
        std::raise(sig);
        EXPECT_EQ(calls, 0);  // the handler itself only wakes the loop
        pumpUntil(calls, 1);
        EXPECT_EQ(calls, 1);
        std::raise(sig);
        pumpUntil(calls, 2);
        EXPECT_EQ(calls, 2);
    }
}

TEST(TerminateSignal, ASecondOneCanBeMadeWhenTheFirstIsGone) {
    int calls = 0;
    { TerminateSignal first([] {}); }
    TerminateSignal second([&calls] { ++calls; });
    std::raise(SIGTERM);
    pumpUntil(calls, 1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
