/*
 * Checks the text of the version label and the life of the about window. The command opens it
 * non-modal and returns at once; called again with the open window, it gives back that same one,
 * and OK hides it and leaves its deletion to the event loop.
 */
#include "core/appinfo.h"
#include "core/frmAbout.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace vmc;

TEST(About, VersionLabelText) {
    EXPECT_EQ(AboutVersionText(1, 8, 4), QStringLiteral("Version  1.8.4"));
    EXPECT_EQ(AboutVersionText(10, 0, 123), QStringLiteral("Version  10.0.123"));
}

TEST(About, TheCommandShowsTheBuildsVersionWithoutBlocking) {
    QPointer<frmAbout> about = mnuAbout_Click(nullptr);
    ASSERT_TRUE(about);
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Veskar M&C Software"));
    EXPECT_EQ(about->lblVersion->text(), QStringLiteral("Version  ") + VersionText());
    EXPECT_EQ(about->lblTitle->text(), QStringLiteral("Torvanex"));
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(about->windowFlags() & Qt::WindowMaximizeButtonHint);

    // Asked again while open: the same window.
    EXPECT_EQ(mnuAbout_Click(about), about.data());

    // OK unloads it.
    about->cmdOK->click();
    EXPECT_FALSE(about->isVisible());
    // The test runs no event loop of its own, so the pending deferred delete is carried out here;
    // only then does the QPointer read null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about);
}
