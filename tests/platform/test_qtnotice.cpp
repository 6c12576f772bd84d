// A notice is shown without waiting for anyone, once while it stays open, and again after it
// was closed.
#include "platform/QtPlatform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>

using namespace vmc;

namespace {

// Hidden boxes are left out: a closed box can remain a top-level widget until its deletion runs,
// and it must not count as open.
QList<QMessageBox*> OpenNotices() {
    QList<QMessageBox*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) out << b;
    return out;
}

TEST(QtNotice, ShownWithoutWaitingAndNotRepeatedWhileOpen) {
    QtPlatform p(QString{});
    EXPECT_TRUE(p.notice(QStringLiteral("Warning! Unit A RCF not Enabled!"), MsgIcon::None, QStringLiteral("M&C")));
    ASSERT_EQ(OpenNotices().size(), 1);
    EXPECT_FALSE(OpenNotices()[0]->isModal());
    // Title and icon are the same in each call, so the text alone tells a repeat from a new
    // notice.
    EXPECT_FALSE(p.notice(QStringLiteral("Warning! Unit A RCF not Enabled!"), MsgIcon::None, QStringLiteral("M&C")));
    EXPECT_TRUE(p.notice(QStringLiteral("Warning! Unit B RCF not Enabled!"), MsgIcon::None, QStringLiteral("M&C")));
    EXPECT_EQ(OpenNotices().size(), 2);

    for (QMessageBox* b : OpenNotices()) b->close();
    // A deletion put off with deleteLater waits for an event loop, and none runs here; this
    // delivers it at once.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(OpenNotices().isEmpty());
    EXPECT_TRUE(p.notice(QStringLiteral("Warning! Unit A RCF not Enabled!"), MsgIcon::None, QStringLiteral("M&C")));
}

}  // namespace
