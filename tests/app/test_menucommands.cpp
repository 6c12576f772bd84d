/*
 * Drives the menu items, buttons and diagram labels of a fully started program and checks the
 * windows, questions, files and pictures that result. What a click may do depends on the access
 * level set through ScreenAccess and on flags in the shared main state, so the tests set these
 * first and trigger afterwards. Several tests try the refused case before the allowed one, on the
 * same program. The configuration and modem windows share one flag, F_blnTempDisregardTimer, which
 * is set when they open and must be cleared again when the user leaves them.
 */
#include "app/frmMDI.h"
#include "app/frmMain.h"
#include "app/frmPicture.h"
#include "app/modStart.h"
#include "comm/frmDebug.h"
#include "comm/frmNMS.h"
#include "config/frmConfigure.h"
#include "core/FrameMenus.h"
#include "core/appinfo.h"
#include "core/frmAbout.h"
#include "models/help.h"
#include "layout/screenaccess.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

// The platform is declared before the program so that it outlives it: members are destroyed in
// reverse order.
class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        // An empty file is enough for the start-up these tests need; its content plays no part in
        // them.
        QFile f(p.programFile(QStringLiteral("AUXPROTOCOL.CFG")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        s.Main();
        // The SSPA description files are not put in the folder, and the load reports each missing
        // one with prompts. Dropping these lets the tests count from zero.
        p.prompts.clear();
    }
    FrameMenus& m() { return s.mdi()->menus(); }
    MainState& st() { return s.main()->st(); }
    Context& ctx() { return s.main()->ctx(); }
    SimPlatform p;
    modStart s{p};
};

// The window is looked for among the application's top-level widgets. One that is closed but not
// yet deleted is passed over by the visibility check; with none open the result is null.
frmAbout* openAbout() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = qobject_cast<frmAbout*>(w); a && a->isVisible()) return a;
    return nullptr;
}

}  // namespace

TEST_F(Menus, AboutShowsTheVersion) {
    m().mnuAbout->trigger();
    QPointer<frmAbout> about = openAbout();
    ASSERT_TRUE(about);
    EXPECT_EQ(about->lblVersion->text(), QStringLiteral("Version  ") + VersionText());
    // Closed here so that no visible window is left for a later search to find.
    about->close();
}

TEST_F(Menus, UsageOpensTheHelpOfTheFamilyFromTheProgramFolder) {
    m().mnuUsage->trigger();
    const QString file = HelpFileFor(st());
    // The expected name comes from the function that picks the help file, so an empty name is
    // ruled out first; otherwise the comparison below would prove little.
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(p.openedFiles, QStringList{p.programFile(file)});
    EXPECT_TRUE(p.prompts.empty());
}

TEST(HelpFiles, EveryFamilysHelpShipsWithTheProgram) {
    // The program folder of the build: beside the folder of the test binaries.
    QString bin = qEnvironmentVariable("VMC_BIN_DIR");
    if (bin.isEmpty()) bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    const MainState st;
    // The names are listed by hand, so a new family's help file is checked only once it is added
    // here. A fresh MainState is enough, as the names are set when it is constructed.
    for (const QVariant* name :
         {&st.C_strDefaultHelpFile_KUKWF, &st.C_strDefaultHelpFile_VEK95, &st.C_strDefaultHelpFile_CKWF,
          &st.C_strDefaultHelpFile_JUV, &st.C_strDefaultHelpFile_FCKWF, &st.C_strDefaultHelpFile_ECKWF,
          &st.C_strDefaultHelpFile_XKWF, &st.C_strDefaultHelpFile_ECJUV, &st.C_strDefaultHelpFile_BUC,
          &st.C_strDefaultHelpFile_GOF, &st.C_strDefaultHelpFile_RUX, &st.C_strDefaultHelpFile_SSPA,
          &st.C_strDefaultHelpFile_RCU}) {
        QFile f(bin + QLatin1Char('/') + name->toString());
        // EXPECT rather than ASSERT lets one run name each file that fails. The size limit catches
        // a file that is there but practically empty.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name->toString().toStdString();
        EXPECT_GT(f.size(), 200) << name->toString().toStdString();
    }
}

TEST_F(Menus, TheDebugScreenOpensInTheFrameOnlyInDebugMode) {
    m().mnuDebug->trigger();
    EXPECT_EQ(ctx().debugScreen, nullptr);

    st().gDebugMode = true;
    m().mnuDebug->trigger();
    frmDebug* d = ctx().debugScreen;
    ASSERT_NE(d, nullptr);
    // An MDI area wraps a widget in a sub-window, which becomes its parent. Comparing that
    // sub-window's area with the frame's shows that the screen opened inside this frame.
    auto* sub = qobject_cast<QMdiSubWindow*>(d->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), s.mdi()->mdiArea());
    EXPECT_TRUE(d->OnScreen);

    // The transceiver's trace hook of the main window reaches it.
    ctx().TraceToDebugScreen(QStringLiteral("[TX=x]"));
    EXPECT_EQ(d->text(), QStringLiteral("[TX=x]\r\n"));
    EXPECT_FALSE(ctx().HexMsg());
    // The bytes are given in hex after the prefix: A is 41, B is 42 and the carriage return is 0D.
    EXPECT_EQ(ctx().GetHexMsg(QStringLiteral("AB\r")), QStringLiteral("-10=41 42 0D"));
}

TEST_F(Menus, ConfigurationHoldsThePollsUntilTheDialogCloses) {
    m().mnuConfigure->trigger();  // without a login: nothing opens
    EXPECT_FALSE(s.configure()->isVisible());
    EXPECT_FALSE(st().F_blnTempDisregardTimer);

    // The last argument stands for a login, the one before it for the higher level that also
    // unlocks calibration.
    ScreenAccess(ctx(), false, true);
    m().mnuConfigure->trigger();
    EXPECT_TRUE(st().F_blnTempDisregardTimer);
    ASSERT_TRUE(s.configure()->isVisible());
    s.configure()->close();
    EXPECT_FALSE(st().F_blnTempDisregardTimer);

    m().mnuDevInfo->trigger();
    EXPECT_TRUE(st().F_blnTempDisregardTimer);
    // Hiding must release the polls just as closing does above; if only a close did, the flag
    // would stay set after this.
    s.configure()->hide();
    EXPECT_FALSE(st().F_blnTempDisregardTimer);
}

TEST_F(Menus, CalibrationItemsAskTheirCalibrationsQuestions) {
    ScreenAccess(ctx(), true, true);  // the level that shows the "Cal" buttons
    ASSERT_TRUE(m().mnuIFCal->isEnabled());
    m().mnuRFCal->setEnabled(true);  // this unit shows no RF-out button; the item is wired all the same
    // One answer is queued for each question, in order. With No to both, nothing may reach the
    // serial port, which is checked below.
    p.boxAnswers = {MsgResult::No, MsgResult::No};
    m().mnuIFCal->trigger();
    m().mnuRFCal->trigger();
    ASSERT_EQ(p.prompts.size(), 2u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("This will Change IFIN Lookup Table. Continue?"));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Calibrate IFIN Lookup Table"));
    EXPECT_EQ(p.prompts[1].text, QStringLiteral("This will Change RFOut Lookup Table. Continue?"));
    EXPECT_EQ(p.prompts[1].title, QStringLiteral("Calibrate RFOut Lookup Table"));
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());

    // Behind a login: after a logout the items, if reached at all, ask nothing.
    ScreenAccess(ctx(), false, false);
    p.prompts.clear();
    // The handlers are called directly, so their own login check is tested and not just the state
    // of the menu items.
    s.main()->mnuIFCal_Click();
    s.main()->mnuRFCal_Click();
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(Menus, TheNmsButtonOpensTheModemWindowInTheFrame) {
    s.main()->cmdShowNMS_Click();  // without a login: nothing opens
    EXPECT_EQ(ctx().nms, nullptr);
    // A user login without the dial-up right (the password): the hidden button opens nothing.
    ScreenAccess(ctx(), false, true);
    ASSERT_TRUE(s.main()->panels().unit.cmdShowNMS->isHidden());
    // click() works on a hidden button as long as it is enabled, so hiding alone does not protect
    // the window. The handler has to refuse as well, which the direct call repeats.
    s.main()->panels().unit.cmdShowNMS->click();
    s.main()->cmdShowNMS_Click();
    EXPECT_EQ(ctx().nms, nullptr);
    EXPECT_FALSE(st().F_blnTempDisregardTimer);

    // The right must be set before ScreenAccess runs again, since that call decides whether the
    // button shows.
    st().C_blnEnableNMS = true;
    ScreenAccess(ctx(), false, true);
    ASSERT_FALSE(s.main()->panels().unit.cmdShowNMS->isHidden());
    s.main()->panels().unit.cmdShowNMS->click();
    frmNMS* w = ctx().nms;
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), s.mdi()->mdiArea());
    EXPECT_TRUE(st().F_blnTempDisregardTimer);
    EXPECT_EQ(s.mdi()->mdiArea()->activeSubWindow(), sub);
    // Back on the main window the polls run again.
    s.mdi()->mdiArea()->setActiveSubWindow(s.mdi()->mainSubWindow());
    EXPECT_FALSE(st().F_blnTempDisregardTimer);
}

TEST(MenusTeardown, ChildWindowsGoWithTheMainWindow) {
    SimPlatform p;
    // Held by a pointer so that the test can destroy the program at a chosen moment, while the
    // platform lives on.
    auto s = std::make_unique<modStart>(p);
    s->Main();
    Context& ctx = s->main()->ctx();
    ctx.st->gDebugMode = true;
    s->mdi()->menus().mnuDebug->trigger();
    ctx.st->C_blnEnableNMS = true;
    ScreenAccess(ctx, false, true);
    s->main()->cmdShowNMS_Click();
    // A QPointer turns null when its object is destroyed, so these can be asked after the reset.
    // The reference ctx must not be used from then on.
    const QPointer<QWidget> debug = ctx.debugScreen;
    const QPointer<QWidget> nms = ctx.nms;
    const QPointer<frmMain> main = s->main();
    ASSERT_TRUE(debug);
    ASSERT_TRUE(nms);
    // Destroying the frame with both open takes them along; nothing reaches a freed state
    // (the sanitizer build would see it).
    s.reset();
    EXPECT_FALSE(main);
    EXPECT_FALSE(debug);
    EXPECT_FALSE(nms);
}

TEST_F(Menus, DemonstrationClicksOnTheDiagramLabelsChangeThePictures) {
    UnitScreenPanel& u = s.main()->panels().unit;
    QTest::mouseClick(u.lblSSPALabel, Qt::LeftButton);  // outside demonstration mode: nothing
    // 65280 is FF00 in hex and 255 is 00FF, so a demonstration click moves the full byte from high
    // to low.
    EXPECT_EQ(st().F_varSSPA_Status.toInt(), 65280);

    st().tstDemoLogin = true;
    QTest::mouseClick(u.lblSSPALabel, Qt::LeftButton);
    EXPECT_EQ(st().F_varSSPA_Status.toInt(), 255);
    // Copies of a pixmap share a cache key, so equal keys mean the label shows that very picture
    // and not one that merely looks alike.
    EXPECT_EQ(u.imgSSPA->pixmap().cacheKey(), s.picture()->PIOffSSPA.cacheKey());
    QTest::mouseClick(u.lblLNA, Qt::LeftButton);
    EXPECT_EQ(st().F_varLNB_Status.toInt(), 255);
    EXPECT_EQ(u.ImgLNB->pixmap().cacheKey(), s.picture()->picLNBred.cacheKey());
    // The demonstration changes the state and the pictures only; no command goes to a unit.
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
}
