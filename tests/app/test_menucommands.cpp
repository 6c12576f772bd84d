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
#include "core/help.h"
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

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

class Menus : public ::testing::Test {
protected:
    void SetUp() override {
        QFile f(p.programFile(QStringLiteral("AUXPROTOCOL.CFG")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        s.Main();
        p.prompts.clear();
    }
    FrameMenus& m() { return s.mdi()->menus(); }
    MainState& st() { return s.main()->st(); }
    Context& ctx() { return s.main()->ctx(); }
    SimPlatform p;
    modStart s{p};
};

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
    about->close();
}

TEST_F(Menus, UsageOpensTheHelpOfTheFamilyFromTheProgramFolder) {
    m().mnuUsage->trigger();
    const QString file = HelpFileFor(st());
    ASSERT_FALSE(file.isEmpty());
    EXPECT_EQ(p.openedFiles, QStringList{p.programFile(file)});
    EXPECT_TRUE(p.prompts.empty());
}

TEST(HelpFiles, EveryFamilysHelpShipsWithTheProgram) {
    // The program folder of the build: beside the folder of the test binaries.
    QString bin = qEnvironmentVariable("VMC_BIN_DIR");
    if (bin.isEmpty()) bin = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    const MainState st;
    for (const QVariant* name :
         {&st.C_strDefaultHelpFile_KUKWF, &st.C_strDefaultHelpFile_VEK95, &st.C_strDefaultHelpFile_CKWF,
          &st.C_strDefaultHelpFile_JUV, &st.C_strDefaultHelpFile_FCKWF, &st.C_strDefaultHelpFile_ECKWF,
          &st.C_strDefaultHelpFile_XKWF, &st.C_strDefaultHelpFile_ECJUV, &st.C_strDefaultHelpFile_BUC,
          &st.C_strDefaultHelpFile_GOF, &st.C_strDefaultHelpFile_RUX, &st.C_strDefaultHelpFile_SSPA,
          &st.C_strDefaultHelpFile_RCU}) {
        QFile f(bin + QLatin1Char('/') + name->toString());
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
    auto* sub = qobject_cast<QMdiSubWindow*>(d->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), s.mdi()->mdiArea());
    EXPECT_TRUE(d->OnScreen);

    // The transceiver's trace hook of the main window reaches it.
    ctx().TraceToDebugScreen(QStringLiteral("[TX=x]"));
    EXPECT_EQ(d->text(), QStringLiteral("[TX=x]\r\n"));
    EXPECT_FALSE(ctx().HexMsg());
    EXPECT_EQ(ctx().GetHexMsg(QStringLiteral("AB\r")), QStringLiteral("-10=41 42 0D"));
}

TEST_F(Menus, ConfigurationHoldsThePollsUntilTheDialogCloses) {
    m().mnuConfigure->trigger();  // without a login: nothing opens
    EXPECT_FALSE(s.configure()->isVisible());
    EXPECT_FALSE(st().F_blnTempDisregardTimer);

    ScreenAccess(ctx(), false, true);
    m().mnuConfigure->trigger();
    EXPECT_TRUE(st().F_blnTempDisregardTimer);
    ASSERT_TRUE(s.configure()->isVisible());
    s.configure()->close();
    EXPECT_FALSE(st().F_blnTempDisregardTimer);

    m().mnuDevInfo->trigger();
    EXPECT_TRUE(st().F_blnTempDisregardTimer);
    s.configure()->hide();
    EXPECT_FALSE(st().F_blnTempDisregardTimer);
}

TEST_F(Menus, CalibrationItemsRunWithoutEffectYet) {
    m().mnuIFCal->trigger();
    m().mnuRFCal->trigger();
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
}

TEST_F(Menus, TheNmsButtonOpensTheModemWindowInTheFrame) {
    s.main()->cmdShowNMS_Click();  // without a login: nothing opens
    EXPECT_EQ(ctx().nms, nullptr);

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

TEST_F(Menus, ChildWindowsGoWithTheMainWindow) {
    st().gDebugMode = true;
    m().mnuDebug->trigger();
    ScreenAccess(ctx(), false, true);
    s.main()->cmdShowNMS_Click();
    ASSERT_NE(ctx().debugScreen, nullptr);
    ASSERT_NE(ctx().nms, nullptr);
    // The fixture's teardown destroys the frame with both open: nothing may reach a freed state.
}

TEST_F(Menus, DemonstrationClicksOnTheDiagramLabelsChangeThePictures) {
    UnitScreenPanel& u = s.main()->panels().unit;
    QTest::mouseClick(u.lblSSPALabel, Qt::LeftButton);  // outside demonstration mode: nothing
    EXPECT_EQ(st().F_varSSPA_Status.toInt(), 65280);

    st().tstDemoLogin = true;
    QTest::mouseClick(u.lblSSPALabel, Qt::LeftButton);
    EXPECT_EQ(st().F_varSSPA_Status.toInt(), 255);
    EXPECT_EQ(u.imgSSPA->pixmap().cacheKey(), s.picture()->PIOffSSPA.cacheKey());
    QTest::mouseClick(u.lblLNA, Qt::LeftButton);
    EXPECT_EQ(st().F_varLNB_Status.toInt(), 255);
    EXPECT_EQ(u.ImgLNB->pixmap().cacheKey(), s.picture()->picLNBred.cacheKey());
    EXPECT_TRUE(p.port().writtenBytes().isEmpty());
}
