/*
 * Composes the event log's lines, appends them to the log file and empties that file when its
 * retention has run out. Records go through Log1, which counts them in MainState and calls
 * Delete_log at intervals just before a write. The menu commands work on the same file and hold
 * the poll ticks off through a shared flag while their boxes are open. The line builders only
 * return text; the caller passes it to Log1.
 */
#include "core/eventlog.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/files.h"
#include "core/text.h"
#include "core/variant.h"
#include "core/viewer.h"
#include "platform/Platform.h"

#include <QFile>

namespace vmc {

namespace {

constexpr int kRecordsPerCheck = 20;

// One byte a character, as every file of the program.
QByteArray lineBytes(const QString& text) { return (text + QStringLiteral("\r\n")).toLatin1(); }

// Holds the poll ticks off while a prompt of the log commands is open.
struct TimerHold {
    // The flag is a plain boolean, not a count, so holds do not nest: the first one destroyed
    // clears it for the others too.
    explicit TimerHold(MainState& st) : st_(st) { st_.F_blnTempDisregardTimer = true; }
    ~TimerHold() { st_.F_blnTempDisregardTimer = false; }
    // Copying is barred because destroying a copy would clear the flag while the first hold is
    // still in use.
    TimerHold(const TimerHold&) = delete;
    TimerHold& operator=(const TimerHold&) = delete;
    MainState& st_;
};

}  // namespace

QString LogTestStartupText() { return QStringLiteral("Test Startup"); }
QString LogStartupBanner() { return QStringLiteral("~~~~~~~~~~~~M&C software Startup~~~~~~~~~~~~~~"); }
QString LogExitBanner() { return QStringLiteral("~~~~~~~~~~~M&C software Exit~~~~~~~~~~~~"); }

QString LogStamp(const Platform& p) {
    return QStringLiteral("Date: ") + p.dateText() + QStringLiteral(" Time: ") + p.timeText();
}

namespace {

// The verb carries its own blanks on both sides, because nothing is put between the stamp, the
// verb and the label.
QString UnitLine(const Platform& p, const QString& verb, const QString& label, const QString& address,
                 const QString& suffix) {
    return LogStamp(p) + verb + label + QStringLiteral("-ID: ") + address + suffix;
}

}  // namespace

QString LogLine(const Platform& p, LogKind kind, const QString& label, const QString& address, const QString& event) {
    const QString k = kind == LogKind::Command ? QStringLiteral(" Comand send to ") : QStringLiteral(" Status Update of ");
    return UnitLine(p, k, label, address, QStringLiteral(" :  ") + event);
}

QString StatusLine(const Context& ctx, StatusVerb verb, const QString& label, const QString& suffix) {
    const QString v = verb == StatusVerb::Update        ? QStringLiteral(" Status Update of ")
                      : verb == StatusVerb::UpdateLower ? QStringLiteral(" Status update of ")
                                                        : QStringLiteral(" ");
    return UnitLine(*ctx.platform, v, label, VarText(ctx.st->Dest_Address_ID), suffix);
}

QString LogRcuLine(const Platform& p, const QString& action) {
    return LogStamp(p) + QStringLiteral(" Comand send to RCU:  ") + action;
}

void Log1(Context& ctx, const QString& L_strRecord_Event) {
    MainState& st = *ctx.st;
    // The match is case-sensitive and finds the word anywhere in the text. A record dropped here
    // returns before the counter, so it does not bring the next retention check nearer.
    if (st.tstByPassCommPort && !L_strRecord_Event.contains(QLatin1String("Startup")) &&
        !L_strRecord_Event.contains(QLatin1String("Exit")))
        return;
    // The check comes before the write, so an emptying never removes the record that caused it.
    if (++st.mvarLogRecordCount >= kRecordsPerCheck) {
        Delete_log(ctx);
        // Starts again even when Delete_log gave up early, so the next check comes twenty records
        // later rather than at the next record.
        st.mvarLogRecordCount = 0;
    }
    AppendToFile(st.mstrLogFilePath, lineBytes(L_strRecord_Event));
}

void Delete_log(Context& ctx) {
    MainState& st = *ctx.st;
    const QDate today = ctx.platform->now().date();
    // Tests for a different date, not a later one: a clock set back also counts as a new day of
    // use, as does a stored value that holds no date.
    if (VarDate(st.mvarLogLastDate) != today) {
        const auto count = VarNumber(st.mvarLogDayCount);
        if (!count) return;  // a count that is no number stops the check, as any error would
        st.mvarLogDayCount = NumberVariant(*count + 1);
        st.mvarLogLastDate = today;
    }
    const auto retain = VarNumber(st.mvarLogRetainDays);
    const auto count = VarNumber(st.mvarLogDayCount);
    // With 3 retaining days the log survives counts 1 and 2 and is emptied when the third distinct
    // date makes the count 3. With 0 it is emptied at each check.
    if (!retain || !count || *retain > *count) return;
    st.mvarLogDayCount = 0;
    // An emptied log is not zero bytes long: it holds one bare line end.
    WriteWholeFile(st.mstrLogFilePath, lineBytes(QString()));
}

void mnuClearLogFile_Click(Context& ctx) {
    MainState& st = *ctx.st;
    MsgResult answer;
    {
        // The inner block ends the hold as soon as the box closes, so the poll ticks are no longer
        // held off while the file is written.
        TimerHold hold(st);
        answer = ctx.platform->msgBox(QStringLiteral("Do you want to Clear the Log File?"), MsgButtons::OKCancel,
                                      MsgIcon::Question, QStringLiteral("Confirmation"));
    }
    if (answer == MsgResult::OK) WriteWholeFile(st.mstrLogFilePath, lineBytes(LogStartupBanner()));
}

void mnuViewLog_Click(Context& ctx) {
    MainState& st = *ctx.st;
    TimerHold hold(st);
    // The viewer gets a copy, so the log can go on growing while it is open.
    QFile::remove(st.mstrLogViewFilePath);
    // The earlier copy is removed first, so that a failed copy does not present an old log as the
    // current one.
    CopyWholeFile(st.mstrLogFilePath, st.mstrLogViewFilePath);
    if (!FindTextViewer(ctx)) return;
    if (!StartTextViewer(ctx, st.mstrLogViewFilePath)) ReportViewerNotRun(ctx);
}

void mnuLogRetainingDays_Click(Context& ctx) {
    MainState& st = *ctx.st;
    TimerHold hold(st);
    const QString prompt =
        QStringLiteral("Enter no. of days before\r\nLogfile is reinitialised\r\n(0-999 days):");
    for (;;) {
        // Offers the stored value each time, not the refused answer, since the state changes only
        // on acceptance.
        const QString answer = ctx.platform->inputBox(prompt, QStringLiteral("History"), VarText(st.mvarLogRetainDays));
        const auto number = CDbl(answer);
        // Out-of-range answers differ: 1000 converts and leads to another prompt, while 40000
        // fails the 16-bit conversion and ends the command.
        const auto days = number ? CInt(*number) : std::nullopt;
        if (!days) return;  // empty, Cancel, not a number, beyond 16 bits: nothing changes
        if (*days >= 0 && *days <= 999) {
            st.mvarLogRetainDays = int(*days);
            return;
        }
        ctx.platform->msgBox(QStringLiteral("Enter 0-999 please"), MsgButtons::OK, MsgIcon::None,
                             QStringLiteral("History"));
    }
}

}  // namespace vmc
