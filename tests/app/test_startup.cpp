/*
 * Starts the program on a simulated platform and checks what an operator would meet: the
 * missing-file message, the windows and menus, and the questions asked before ending. Answers
 * queued in boxAnswers stand in for the operator, and prompts records what was asked, so a test
 * queues answers, triggers a menu action or closes a window, then looks at prompts and
 * programEnded(). Main() has to run before the windows and menus are used.
 */
#include "app/frmMDI.h"
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/FrameMenus.h"
#include "core/appinfo.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFrame>
#include <QFile>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

// Separators become "-", so an expected list fixes their places too. Hidden items are listed as
// well, since actions() doesn't filter by visibility.
QStringList menuCaptions(const QMenu* m) {
    QStringList out;
    for (const QAction* a : m->actions()) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
}

// Leaves an empty file at path, cutting an existing one to nothing. A failed ASSERT_TRUE returns
// only from this helper, not from its caller.
void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

}  // namespace

TEST(Startup, MissingProtocolFileIsReportedAndStartUpGoesOn) {
    SimPlatform p;
    modStart s(p);
    s.Main();
    ASSERT_FALSE(p.prompts.empty());
    EXPECT_EQ(p.prompts[0].text,
              QStringLiteral("Config file [") + p.programFile(QStringLiteral("AUXPROTOCOL.CFG")) +
                  QStringLiteral("] does not exists!"));
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(s.main()->isVisible());
}

// Puts the protocol file in place before Main(), then clears the prompts, so the counts in the
// tests cover only what the test itself causes.
class Started : public ::testing::Test {
protected:
    void SetUp() override {
        touch(p.programFile(QStringLiteral("AUXPROTOCOL.CFG")));
        s.Main();
        p.prompts.clear();
    }
    FrameMenus& m() { return s.mdi()->menus(); }
    // Must stay declared before s, which is built from it and so has to be destroyed first.
    SimPlatform p;
    modStart s{p};
};

TEST_F(Started, FrameWindowAndMenuTree) {
    // The unit screen gives both windows the program's version.
    const QString caption = QStringLiteral("Veskar M&C Software Ver ") + VersionText();
    EXPECT_EQ(s.mdi()->windowTitle(), caption);
    EXPECT_TRUE(s.mdi()->isVisible());
    EXPECT_EQ(s.main()->windowTitle(), caption);
    // Fitted to its column of frames: 8100 by 7950 twips.
    EXPECT_EQ(s.main()->size(), QSize(540, 530));
    // The frames are centred in it, the RCU picture on the unit diagram's place.
    const MainPanels& panels = s.main()->panels();
    EXPECT_EQ(panels.rcu.picRCUFrame->pos(), panels.unit.picODUFrame->pos());
    EXPECT_TRUE(s.main()->rect().contains(panels.unit.picODUFrame->geometry()));

    QStringList top;
    for (const QAction* a : s.mdi()->menuBar()->actions()) top << a->text();
    EXPECT_EQ(top, (QStringList{"&File", "&Setup", "&Login", "&Help"}));
    EXPECT_EQ(menuCaptions(m().mnuFile), (QStringList{"&View Log File", "&Clear Log File", "&Show Debug Screen", "-", "&Exit"}));
    EXPECT_EQ(menuCaptions(m().mnuSetup), (QStringList{"&Configuration", "-", "Log retaining days", "Cali&bration"}));
    EXPECT_EQ(menuCaptions(m().mnuCalibrate), (QStringList{"&IF In Lookup Table", "&RF Out Lookup Table"}));
    EXPECT_EQ(menuCaptions(m().mnuHelp), (QStringList{"Installation and Usage", "Device Information", "-", "&About"}));
    EXPECT_EQ(m().mnuLogin->menu(), nullptr);  // an item of the bar itself
}

TEST_F(Started, MenuStateAtStartUp) {
    EXPECT_FALSE(s.main()->st().gDebugMode);
    EXPECT_FALSE(m().mnuDebug->isVisible());
    EXPECT_FALSE(m().mnuConfigure->isVisible());
    // A submenu's entry is shown or hidden through its menuAction(); isVisible() on the QMenu
    // itself would tell whether it is popped up.
    EXPECT_FALSE(m().mnuCalibrate->menuAction()->isVisible());
    EXPECT_EQ(m().mnuLogin->text(), QStringLiteral("&Login"));
    EXPECT_EQ(s.mdi()->windowIcon().cacheKey(), s.main()->windowIcon().cacheKey());
    m().mnuDebug->trigger();  // debug mode off: nothing
    EXPECT_TRUE(p.prompts.empty());
}

// A Cancel at the menu's Exit brings the same question once more, so it takes two to stay.
TEST_F(Started, ExitDeclinedTwiceKeepsEverythingOpen) {
    p.boxAnswers = {MsgResult::Cancel, MsgResult::Cancel};
    m().mnuExit->trigger();
    ASSERT_EQ(p.prompts.size(), 2u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Confirm EXIT."));
    EXPECT_EQ(p.prompts[1].text, QStringLiteral("Confirm EXIT."));
    EXPECT_FALSE(p.programEnded());
    EXPECT_TRUE(s.mdi()->isVisible());
    EXPECT_TRUE(s.main()->isVisible());
}

TEST_F(Started, ExitDeclinedThenConfirmedEnds) {
    p.boxAnswers = {MsgResult::Cancel, MsgResult::OK};
    m().mnuExit->trigger();
    EXPECT_EQ(p.prompts.size(), 2u);
    EXPECT_TRUE(p.programEnded());
}

TEST_F(Started, ExitConfirmedAsksOnce) {
    p.boxAnswers = {MsgResult::OK};
    m().mnuExit->trigger();
    EXPECT_EQ(p.prompts.size(), 1u);
    EXPECT_TRUE(p.programEnded());
}

TEST_F(Started, ExitWithConfirmationsOffEndsWithoutAQuestion) {
    s.main()->st().F_blnNeedUserConfirm_B4_ChangeConfig = false;
    m().mnuExit->trigger();
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_TRUE(p.programEnded());
}

// Unlike the menu's Exit, one Cancel is enough here: close() returns false and no second question
// follows.
TEST_F(Started, ClosingTheFrameOrTheMainWindowAsksOnce) {
    p.boxAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(s.mdi()->close());
    EXPECT_EQ(p.prompts.size(), 1u);
    p.boxAnswers = {MsgResult::Cancel};
    EXPECT_FALSE(s.mdi()->mainSubWindow()->close());
    // The count runs on from the first close, so 2 means one more question.
    EXPECT_EQ(p.prompts.size(), 2u);
    EXPECT_TRUE(s.main()->isVisible());
}
