/*
 * Checks the confirmation question: a code picks the text, and the answer in the box becomes the
 * boolean result, true for OK and false for Cancel. The fixture joins a simulated platform, which
 * takes queued answers and records the prompts, to a fresh state for each test. One state flag
 * turns the asking off altogether; another is up while a box is open and down afterwards.
 */
#include "core/confirm.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

using namespace vmc;
using vmc::test::SimPlatform;

class Confirm : public ::testing::Test {
protected:
    Confirm() {
        ctx.platform = &p;
        ctx.st = &st;
        ctx.repaintMain = [this] { ++repaints; };
    }
    SimPlatform p;
    MainState st;
    Context ctx;
    int repaints = 0;
};

TEST_F(Confirm, ShowsTheCodesTextInAQuestionBox) {
    p.boxAnswers = {MsgResult::OK};
    EXPECT_TRUE(Confirm_link(ctx, 6));
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Confirm Transmit Frequency."));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Confirmation"));
    EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::Question);
    EXPECT_EQ(repaints, 1);
}

TEST_F(Confirm, TextTable) {
    struct Case { int16_t code; const char* text; };
    const Case cases[] = {
        {1, "Confirm ODU ID."}, {7, "Confirm Recieve Frequency."}, {12, "Confirm Recieve Temperature Compensation OFF."},
        {14, "Confirm 140 MHz as IF Frequency."}, {17, "Confirm EXIT."}, {27, "This May Disrupt Transmission."},
        {38, "Confirm Change to use External Freq Ref."}, {56, "Confirm Mask Alarm?"},
        {8, ""}, {0, ""}, {28, ""}, {55, ""}, {57, ""}, {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ConfirmMessage(st, c.code), QString::fromLatin1(c.text)) << c.code;
    // With the countdown flag up, code 17 gets a longer text; the table above reads it with the
    // flag down.
    st.F_blnSSPA_DelayOn_CountDown_InProgress = true;
    EXPECT_EQ(ConfirmMessage(st, 17), QStringLiteral("Exit will stop all Delay On SSPA process.\r\nConfirm EXIT?"));
}

TEST_F(Confirm, CodesWithoutTextStillAsk) {
    for (int16_t code : {8, 0, 57}) {
        // An empty text does not skip the question: the box still opens, and its answer decides
        // the result.
        p.boxAnswers = {MsgResult::Cancel};
        EXPECT_FALSE(Confirm_link(ctx, code));
        EXPECT_EQ(p.prompts.back().text, QString());
    }
    p.boxAnswers = {MsgResult::OK};
    EXPECT_TRUE(Confirm_link(ctx, 8));
}

TEST_F(Confirm, OffMeansTrueWithoutABox) {
    st.F_blnNeedUserConfirm_B4_ChangeConfig = false;
    // Raised beforehand to show that the path without a box leaves the flag alone; a question
    // would have left it down.
    st.F_blnTempDisregardTimer = true;
    for (int16_t code : {17, 6, 0}) EXPECT_TRUE(Confirm_link(ctx, code));
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_TRUE(st.F_blnTempDisregardTimer);  // not touched
}

TEST_F(Confirm, TheTimerFlagIsSetWhileOpenAndClearedAfter) {
    bool seenWhileOpen = false;
    p.whileBoxOpen = [&] { seenWhileOpen = st.F_blnTempDisregardTimer; };
    st.F_blnTempDisregardTimer = true;  // a caller that set it before asking
    p.boxAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(Confirm_link(ctx, 16));
    EXPECT_TRUE(seenWhileOpen);
    // The flag is cleared, not put back to its earlier value, so a caller that raised it before
    // asking no longer holds the timer afterwards.
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}
