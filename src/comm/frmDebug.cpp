/*
 * Shows the line traffic in a scrolling box and keeps it twice: as appended in text_ and with
 * plain line breaks in txtTerm. The context's debugScreen pointer links the monitor to the rest of
 * the program: ShowDebugScreen sets it, TraceToDebugScreen sends lines through it, and closing or
 * destroying the monitor clears it. Lines get through only in debug mode, while OnScreen is set
 * and Pause is not.
 */
#include "comm/frmDebug.h"
#include "core/widgets/framechild.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/twips.h"
#include "core/utility.h"
#include "core/widgets/fittext.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace vmc {

namespace {

constexpr int kFrameLength = 13;  // start, addresses, code, length, checksum and CR of a reply

// The box shows line ends as line breaks, also a CR on its own inside a traffic line.
QString Rendered(QString s) {
    // CR LF must go first; otherwise its CR would be replaced on its own and each line end would
    // show as two breaks.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QWidget* Outer(QWidget* w) {
    // Inside the frame window the surrounding sub-window is what has to be moved or closed;
    // without one it is the monitor itself.
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    return sub ? static_cast<QWidget*>(sub) : w;
}

}  // namespace

QString GetHexMsg(const QString& msg) {
    // A reply of 15 characters starts with "2="; a text shorter than 13 gives a negative number.
    QString out = QString::number(msg.size() - kFrameLength) + QLatin1Char('=');
    const QByteArray bytes = msg.toLatin1();
    out.reserve(out.size() + bytes.size() * 3);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i > 0) out += QLatin1Char(' ');
        out += ByteToHex(static_cast<uint8_t>(bytes[i]));
    }
    return out;
}

frmDebug::frmDebug(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
    setObjectName(QStringLiteral("frmDebug"));
    setWindowTitle(QStringLiteral("Debug Screen"));

    chkPause = new QCheckBox(QStringLiteral("Pause"), this);
    chkPause->setObjectName(QStringLiteral("chkPause"));
    chkPause->setGeometry(TwipsRect(120, 120, 855, 255));
    chkHex = new QCheckBox(QStringLiteral("Hex Msg"), this);
    chkHex->setObjectName(QStringLiteral("chkHex"));
    chkHex->setGeometry(TwipsRect(1080, 120, 1020, 255));
    cmdClear = new QPushButton(QStringLiteral("Clear"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setGeometry(TwipsRect(2160, 90, 855, 285));
    txtTerm = new QPlainTextEdit(this);
    txtTerm->setObjectName(QStringLiteral("txtTerm"));
    txtTerm->setReadOnly(true);
    txtTerm->setLineWrapMode(QPlainTextEdit::NoWrap);  // both scroll bars
    // Otherwise the document would keep an undo step for appended lines that nobody can undo in a
    // read-only box.
    txtTerm->setUndoRedoEnabled(false);

    // clicked fires for the user's clicks but not for setChecked, so setting a box in code does
    // not change the flags.
    connect(chkPause, &QCheckBox::clicked, this, [this] { chkPause_Click(); });
    connect(chkHex, &QCheckBox::clicked, this, [this] { chkHex_Click(); });
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
    FitTexts(this);
}

frmDebug::~frmDebug() {
    // Closing has already cleared the pointer, and a newer monitor may be registered by the time
    // this one is deleted; that one must stay.
    if (ctx_.debugScreen == this) ctx_.debugScreen = nullptr;
}

void frmDebug::Form_Load(const QSize& frameClient) {
    // A size event sets OnScreen, so the flags are reset after the geometry, not before.
    Outer(this)->setGeometry(0, 0, frameClient.width() / 3, frameClient.height());
    OnScreen = false;
    Pause = false;
    HexMsg = false;
}

void frmDebug::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int top = TwipsToPixels(400);
    // The top 400 twips belong to the boxes and the button, and 70 stay free below. A very low
    // window would give a negative height without the max.
    txtTerm->setGeometry(0, top, width(), std::max(0, height() - TwipsToPixels(470)));
    OnScreen = true;
}

void frmDebug::closeEvent(QCloseEvent* e) {
    Form_Unload();
    e->accept();
}

void frmDebug::Form_Unload() {
    OnScreen = false;
    // From here on the monitor takes no lines and a new one is loaded when asked for.
    if (ctx_.debugScreen == this) ctx_.debugScreen = nullptr;
}

void frmDebug::ShowInfo(const QString& data) {
    if (!ctx_.st->gDebugMode) return;
    const QString line = data + QStringLiteral("\r\n");
    // Tested before appending, so the text can exceed the limit by one line. At 12001 characters
    // the cut leaves 7905 plus the new line.
    if (text_.size() > kMaxChars) {
        // Dropped in one block, even when that cuts a line, so appending stays cheap.
        text_.remove(0, kTrimChars);
        text_ += line;
        // The box has no matching cut of its own and is filled anew from text_.
        txtTerm->setPlainText(Rendered(text_));
    } else {
        text_ += line;
        // insertPlainText writes at the cursor, which a click in the box may have moved.
        txtTerm->moveCursor(QTextCursor::End);
        txtTerm->insertPlainText(Rendered(line));
    }
    txtTerm->moveCursor(QTextCursor::End);
    txtTerm->ensureCursorVisible();
}

void frmDebug::chkPause_Click() { Pause = chkPause->isChecked(); }
void frmDebug::chkHex_Click() { HexMsg = chkHex->isChecked(); }

void frmDebug::cmdClear_Click() {
    // Both copies must go: text left in text_ would come back into the box at the next trim.
    text_.clear();
    txtTerm->clear();
}

void TraceToDebugScreen(Context& ctx, const QString& line) {
    if (!ctx.st->gDebugMode) return;
    frmDebug* d = ctx.debugScreen;
    if (d && d->OnScreen && !d->Pause) d->ShowInfo(line);
}

bool DebugHexMsg(const Context& ctx) { return ctx.debugScreen && ctx.debugScreen->HexMsg; }

frmDebug* ShowDebugScreen(Context& ctx) {
    if (!ctx.st->gDebugMode) return nullptr;
    frmDebug* d = ctx.debugScreen;
    if (!d) {
        d = new frmDebug(ctx);
        ctx.debugScreen = d;
        // Form_Load takes a third of the width, so tripling it here leaves 9840 twips.
        QSize client(TwipsToPixels(9840) * 3, TwipsToPixels(11040));  // no frame: a plain window
        if (ctx.mdiArea) {
            QMdiSubWindow* sub = ctx.mdiArea->addSubWindow(d);
            // Deleting the sub-window also deletes the monitor inside it, so closing frees both.
            sub->setAttribute(Qt::WA_DeleteOnClose);
            client = ctx.mdiArea->viewport()->size();
        } else {
            d->setAttribute(Qt::WA_DeleteOnClose);
        }
        d->Form_Load(client);
    }
    // Set after Form_Load, which has just switched it off, and also for a monitor that was already
    // loaded.
    d->OnScreen = true;
    ShowInFront(d);
    return d;
}

void UnloadDebugScreen(Context& ctx) {
    // Closing runs closeEvent, which clears the context's pointer before the window is deleted.
    if (frmDebug* d = ctx.debugScreen) Outer(d)->close();
}

}  // namespace vmc
