/*
 * Follows traffic lines from an exchange on the scripted line to the monitor window, and checks
 * the hex dump and the window's layout. A line passes through the context's trace hook to the
 * window held in `ctx.debugScreen`, which appends it with CR LF to its text and shows the same
 * text in a box. The debug mode flag gates both the creation of the window and the lines it takes.
 * Closing the window clears the context's pointer, so later lines go nowhere and reopening starts
 * with an empty window.
 */
#include "comm/frmDebug.h"
#include "core/utility.h"
#include "linefixture.h"

#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace vmc;
using namespace vmc::test;

namespace {

// The transceiver on a scripted line with the monitor connected as the main window connects it.
class Monitor : public LineTest {
protected:
    // Order matters: the hex digits must be set up before a dump is made, and debug mode must be
    // on before the window is requested, because outside it none is created and `debug` would stay
    // null.
    Monitor() {
        InitHexDigits();
        st.gDebugMode = true;
        ctx.TraceToDebugScreen = [this](const QString& line) { vmc::TraceToDebugScreen(ctx, line); };
        ctx.HexMsg = [this] { return DebugHexMsg(ctx); };
        ctx.GetHexMsg = [](const QString& msg) { return vmc::GetHexMsg(msg); };
        debug = ShowDebugScreen(ctx);
    }
    // Deletes through the context and not through `debug`: after a close the context holds null,
    // which makes this a no-op, while `debug` may point to a window already gone. The context is a
    // base class member and still exists at this point.
    ~Monitor() override { delete ctx.debugScreen; }
    QString shown() const { return debug->txtTerm->toPlainText(); }
    frmDebug* debug = nullptr;
};

}  // namespace

// The leading number is the length minus 13: three characters give -10, none gives -13, and the
// 15-character reply frame gives 2. It is printed as it comes, negative values included.
TEST(HexDump, LengthBeyondTheFrameThenTheBytes) {
    InitHexDigits();
    EXPECT_EQ(GetHexMsg(QStringLiteral("AB\r")), QStringLiteral("-10=41 42 0D"));
    EXPECT_EQ(GetHexMsg(QString()), QStringLiteral("-13="));
    // A reply frame: the count is its data characters.
    EXPECT_EQ(GetHexMsg(QStringLiteral("G001999AS4ABCD\r")).section('=', 0, 0), QStringLiteral("2"));
    // Wire characters above 127 are one byte each, control characters included.
    EXPECT_EQ(GetHexMsg(QString::fromLatin1("\xE9\x00\xFF", 3)), QStringLiteral("-10=E9 00 FF"));
}

// The limit is tested before a line is added, and 12000 is not yet over it. The next line
// therefore goes in without a cut, and 12000 + 3 leaves 12003 characters.
TEST_F(Monitor, ExactlyTwelveThousandCharactersAreKept) {
    debug->ShowInfo(QString(11998, QLatin1Char('a')));  // with CR LF: 12000
    ASSERT_EQ(debug->text().size(), 12000);
    debug->ShowInfo(QStringLiteral("x"));
    EXPECT_EQ(debug->text().size(), 12003);
    EXPECT_TRUE(debug->text().startsWith(QStringLiteral("aaa")));
}

// One character more than the limit is enough: the next call first drops 4096 from 12001, leaving
// 7905, and then adds the five characters of "new" with its CR LF, 7910 in all. The cut goes by
// characters, not by whole lines.
TEST_F(Monitor, OverTwelveThousandTheOldest4096Go) {
    const QString first = QStringLiteral("FIRST") + QString(11994, QLatin1Char('b'));  // with CR LF: 12001
    debug->ShowInfo(first);
    debug->ShowInfo(QStringLiteral("new"));
    const QString expected = (first + QStringLiteral("\r\n")).mid(4096) + QStringLiteral("new\r\n");
    EXPECT_EQ(debug->text(), expected);
    EXPECT_EQ(debug->text().size(), 12001 - 4096 + 5);
    // The box shows the same text, its line ends as line breaks, the caret after the newest line.
    EXPECT_EQ(shown(), QString(expected).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_EQ(debug->txtTerm->textCursor().position(), shown().size());
}

TEST_F(Monitor, ACutThroughALineEndStillShowsTheRest) {
    // 4096 characters end between the CR and the LF of the first line.
    debug->ShowInfo(QString(4095, QLatin1Char('c')));
    debug->ShowInfo(QString(7906, QLatin1Char('d')));  // 4097 + 7908 = 12005 characters
    debug->ShowInfo(QStringLiteral("e"));
    EXPECT_TRUE(debug->text().startsWith(QStringLiteral("\nddd")));
    // The text now begins with an LF that has lost its CR. The box must still show it as a line
    // break and not swallow or misread what follows.
    EXPECT_TRUE(shown().startsWith(QStringLiteral("\nddd")));
    EXPECT_TRUE(shown().endsWith(QStringLiteral("d\ne\n")));
}

TEST_F(Monitor, EveryAttemptAndTheReplyWithItsHexDump) {
    debug->chkHex->click();
    ASSERT_TRUE(debug->HexMsg);
    // The last value limits this entry to one use, so the first transmission gets an empty answer
    // and the retry falls through to the real reply below.
    peer.add({kQuery, QByteArray(), 0.02, 1});  // the first attempt goes unanswered
    peer.add({kQuery, kReply, 0.02});
    ASSERT_TRUE(exchange(kQuery));

    const QStringList lines = debug->text().split(QStringLiteral("\r\n"));
    QStringList tx;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QStringLiteral("[TX="))) continue;
        tx << lines[i];
        // Each transmission trace starts with its own CR LF, which becomes an empty element in
        // front of it after the split.
        EXPECT_EQ(lines.value(i - 1), QString()) << "an empty line before every transmission";
    }
    ASSERT_EQ(tx.size(), 2);
    EXPECT_TRUE(tx[0].contains(QString::fromLatin1(kQuery)));
    EXPECT_EQ(tx[0], tx[1]);
    const QString rx = QStringLiteral("[RX=") + QString::fromLatin1(kReply) + QLatin1Char(']');
    const qsizetype at = debug->text().indexOf(rx);
    ASSERT_GE(at, 0);
    // Compares everything after the reply line up to the end of the text: the dump stands on a
    // line of its own and nothing is traced after it.
    EXPECT_EQ(debug->text().mid(at + rx.size()), QStringLiteral("\r\n") + GetHexMsg(QString::fromLatin1(kReply)) +
                                                    QStringLiteral("\r\n"));
}

TEST_F(Monitor, WithoutHexMsgTheReplyStandsAlone) {
    peer.add({kQuery, kReply, 0.02});
    ASSERT_TRUE(exchange(kQuery));
    EXPECT_TRUE(debug->text().endsWith(QStringLiteral("[RX=") + QString::fromLatin1(kReply) + QStringLiteral("]\r\n")));
}

// The flag is switched off while the window is already open, so the window has to test it itself:
// even a direct ShowInfo, which bypasses the context's hook, adds nothing.
TEST_F(Monitor, NothingOutsideDebugMode) {
    st.gDebugMode = false;
    peer.add({kQuery, kReply, 0.02});
    ASSERT_TRUE(exchange(kQuery));
    debug->ShowInfo(QStringLiteral("direct"));
    EXPECT_TRUE(debug->text().isEmpty());
    EXPECT_TRUE(shown().isEmpty());
    // Removes the window so that the call below really has to decide whether to create one,
    // instead of returning the one already there.
    delete ctx.debugScreen;
    EXPECT_EQ(ShowDebugScreen(ctx), nullptr);  // the menu item loads none either
    EXPECT_EQ(ctx.debugScreen, nullptr);
}

// Pausing does not buffer. After the second click the text holds just the next line, with no trace
// of the exchange made in between.
TEST_F(Monitor, PausedTrafficIsDroppedNotKept) {
    debug->chkPause->click();
    peer.add({kQuery, kReply, 0.02});
    ASSERT_TRUE(exchange(kQuery));
    EXPECT_TRUE(debug->text().isEmpty());
    debug->chkPause->click();
    TraceToDebugScreen(ctx, QStringLiteral("after"));
    EXPECT_EQ(debug->text(), QStringLiteral("after\r\n"));
}

TEST_F(Monitor, ClearEmptiesTheText) {
    TraceToDebugScreen(ctx, QStringLiteral("line"));
    debug->cmdClear->click();
    EXPECT_TRUE(debug->text().isEmpty());
    EXPECT_TRUE(shown().isEmpty());
    TraceToDebugScreen(ctx, QStringLiteral("next"));
    EXPECT_EQ(debug->text(), QStringLiteral("next\r\n"));
}

// Closing detaches the window from the context at once, but the object lives until its deferred
// delete. That is why `debug` can still be read here to prove that the late line was not added;
// past the explicit delete it must be replaced before use.
TEST_F(Monitor, ClosedItTakesNoLinesAndComesBackEmpty) {
    TraceToDebugScreen(ctx, QStringLiteral("before"));
    debug->close();
    EXPECT_EQ(ctx.debugScreen, nullptr);
    EXPECT_FALSE(debug->OnScreen);
    EXPECT_FALSE(DebugHexMsg(ctx));
    TraceToDebugScreen(ctx, QStringLiteral("while closed"));
    EXPECT_EQ(debug->text(), QStringLiteral("before\r\n"));
    delete debug;  // what the deferred delete of the close does

    debug = ShowDebugScreen(ctx);
    ASSERT_NE(debug, nullptr);
    // A new window takes over nothing from the closed one: not its text, and not the pause or hex
    // settings.
    EXPECT_TRUE(debug->text().isEmpty());
    EXPECT_FALSE(debug->chkPause->isChecked());
    EXPECT_FALSE(debug->HexMsg);
    TraceToDebugScreen(ctx, QStringLiteral("fresh"));
    EXPECT_EQ(debug->text(), QStringLiteral("fresh\r\n"));
}

TEST(MonitorWindow, LeftThirdOfTheFrameAndTheTextBelowTheStrip) {
    SimPlatform p;
    MainState st;
    st.gDebugMode = true;
    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    // Declared after the platform, state and context, so it is destroyed before them, together
    // with any window still inside if an assertion ends the test early.
    QMdiArea area;
    area.resize(900, 600);
    area.show();
    ctx.mdiArea = &area;

    frmDebug* d = ShowDebugScreen(ctx);
    ASSERT_NE(d, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(d->parentWidget());
    ASSERT_NE(sub, nullptr);
    const QSize client = area.viewport()->size();
    // Measured on the viewport, not on the area, since a frame can make it smaller. The third is
    // an integer division: 898 pixels would give 299.
    EXPECT_EQ(sub->geometry(), QRect(0, 0, client.width() / 3, client.height()));
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Debug Screen"));
    EXPECT_EQ(d->chkPause->text(), QStringLiteral("Pause"));
    EXPECT_EQ(d->chkHex->text(), QStringLiteral("Hex Msg"));
    EXPECT_EQ(d->cmdClear->text(), QStringLiteral("Clear"));
    EXPECT_EQ(d->chkPause->pos(), QPoint(8, 8));
    EXPECT_EQ(d->chkHex->x(), 72);
    // The text starts below the 27-pixel strip of controls and follows the window's size; taking
    // 31 off the height leaves 4 pixels free at the bottom.
    EXPECT_EQ(d->txtTerm->geometry(), QRect(0, 27, d->width(), d->height() - 31));
    EXPECT_TRUE(d->OnScreen);
    EXPECT_FALSE(d->Pause);
    EXPECT_FALSE(d->HexMsg);

    // Closing it with the window's close box unloads it.
    sub->close();
    EXPECT_EQ(ctx.debugScreen, nullptr);
    QTest::qWait(0);
    // The close only posts the deletion, and no outer event loop runs here to carry it out, so the
    // deferred deletes are delivered by hand before the area is checked for leftover windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}
