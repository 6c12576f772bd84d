// One exchange at a time: senders that arrive while the line is in use are kept whole and run,
// in order, as soon as the work on it has returned.
#include "comm/linequeue.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

class LineQueueTest : public ::testing::Test {
protected:
    LineQueueTest() {
        ctx.platform = &p;
        ctx.st = &st;
        ctx.line = &line;
    }
    SimPlatform p;
    MainState st;
    LineQueue line;
    Context ctx;
    QStringList ran;
};

TEST_F(LineQueueTest, SendersArrivingWhileTheLineIsInUseRunAfterItInOrder) {
    OnLine(ctx, [&] {
        ran << "first begins";
        // Events handled inside the first one's waits: clicks, a tick, a decoder's request.
        OnLine(ctx, [&] { ran << "click"; });
        OnLine(ctx, [&] {
            ran << "tick";
            OnLine(ctx, [&] { ran << "asked by the tick"; });
        }, "tick");
        OnLine(ctx, [&] { ran << "second tick"; }, "tick");  // one kept tick stands for both
        OnLine(ctx, [&] { ran << "another click"; });
        EXPECT_EQ(line.waiting(), 3u);
        ran << "first ends";
    });
    EXPECT_EQ(ran, (QStringList{"first begins", "first ends", "click", "tick", "another click", "asked by the tick"}));
    EXPECT_FALSE(line.inUse());
    EXPECT_EQ(line.waiting(), 0u);
}

TEST_F(LineQueueTest, AnExchangeHoldsTheLineAndAFreeLineRunsASenderAtOnce) {
    OnLine(ctx, [&] { ran << "free"; });
    EXPECT_EQ(ran, QStringList{"free"});
    {
        LineHold exchange(ctx);
        OnLine(ctx, [&] { ran << "kept"; });
        EXPECT_EQ(ran, QStringList{"free"});
    }
    EXPECT_EQ(ran, (QStringList{"free", "kept"}));
}

TEST_F(LineQueueTest, AFailingSenderDoesNotStopTheOthersAndAnEndedProgramRunsNoMore) {
    OnLine(ctx, [&] {
        OnLine(ctx, [] { throw 1; });
        OnLine(ctx, [&] {
            ran << "after the failing one";
            p.endProgram();
        });
        OnLine(ctx, [&] { ran << "never"; });
    });
    EXPECT_EQ(ran, QStringList{"after the failing one"});
    EXPECT_EQ(line.waiting(), 0u);
}

}  // namespace
