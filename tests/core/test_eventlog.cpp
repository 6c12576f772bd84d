/*
 * Checks the event log, from the wording of its lines to the menu commands that view, clear and
 * limit it, on real files in the simulated program folder. Log1 appends records and counts them;
 * at the twentieth it first runs the retention check, Delete_log, which counts new dates and
 * empties the file once the retaining days are reached. The paths, the counters and the last date
 * live in the shared state, so the tests set them there and read the results back. Dates come from
 * the simulated clock, which a test can move on.
 */
#include "core/eventlog.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <unistd.h>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

// Both banners are spelled out here instead of being taken from LogStartupBanner and
// LogExitBanner, so that the line format test has something independent to compare those with.
const QString kStartup = QStringLiteral("~~~~~~~~~~~~M&C software Startup~~~~~~~~~~~~~~");
const QString kExit = QStringLiteral("~~~~~~~~~~~M&C software Exit~~~~~~~~~~~~");

class EventLog : public ::testing::Test {
protected:
    EventLog() {
        ctx.platform = &p;
        ctx.st = &st;
        st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
        st.mstrLogViewFilePath = p.programFile(QStringLiteral("Logfile1.txt"));
        // A limit of 999 and a last date equal to the simulated today: unless a test changes
        // these, a check counts no day and empties nothing.
        st.mvarLogRetainDays = 999;
        st.mvarLogDayCount = 0;
        st.mvarLogLastDate = QDate(2026, 3, 14);
    }
    static QByteArray read(const QString& path) {
        QFile f(path);
        // A file that cannot be opened reads as a marker text, so it is not mistaken for an empty
        // log.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    QByteArray log() const { return read(st.mstrLogFilePath); }
    void writeLog(const QByteArray& bytes) {
        QFile f(st.mstrLogFilePath);
        // A failed open ends only this helper; the failure is recorded, but the calling test goes
        // on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    SimPlatform p;  // 14 March 2026, 10:00:00
    MainState st;
    Context ctx;
};

}  // namespace

TEST_F(EventLog, LineFormat) {
    EXPECT_EQ(LogLine(p, LogKind::Command, QStringLiteral("KUKWF"), QStringLiteral("001"), QStringLiteral("MUTE ON.")),
              QStringLiteral("Date: 14/03/2026 Time: 10:00:00 Comand send to KUKWF-ID: 001 :  MUTE ON."));
    EXPECT_EQ(LogLine(p, LogKind::StatusUpdate, QStringLiteral("Booster"), QStringLiteral("801"), QStringLiteral("SSPA OFF")),
              QStringLiteral("Date: 14/03/2026 Time: 10:00:00 Status Update of Booster-ID: 801 :  SSPA OFF"));
    EXPECT_EQ(LogRcuLine(p, QStringLiteral("Select RxA.")),
              QStringLiteral("Date: 14/03/2026 Time: 10:00:00 Comand send to RCU:  Select RxA."));
    // The decoders' status lines: each verb, the booster form, a suffix exactly as given.
    st.Dest_Address_ID = QStringLiteral("002");
    ctx.platform = &p;
    ctx.st = &st;
    // The ID is taken from Dest_Address_ID in the state, whereas LogLine is handed it. Nothing is
    // put between the ID and the suffix, so the suffix brings its own " : ".
    EXPECT_EQ(StatusLine(ctx, StatusVerb::Update, QStringLiteral("VEK95"), QStringLiteral(" :  Transmit Frequency = 14000 MHz")),
              QStringLiteral("Date: 14/03/2026 Time: 10:00:00 Status Update of VEK95-ID: 002 :  Transmit Frequency = 14000 MHz"));
    EXPECT_EQ(StatusLine(ctx, StatusVerb::UpdateLower, QStringLiteral("JUV"), QStringLiteral(" :  x")),
              QStringLiteral("Date: 14/03/2026 Time: 10:00:00 Status update of JUV-ID: 002 :  x"));
    EXPECT_EQ(StatusLine(ctx, StatusVerb::Blank, QStringLiteral("KUKWF"), QStringLiteral(" : IF 140MHz")),
              QStringLiteral("Date: 14/03/2026 Time: 10:00:00 KUKWF-ID: 002 : IF 140MHz"));
    EXPECT_EQ(StatusLine(ctx, StatusVerb::Update, QStringLiteral("Booster"), QString()),
              QStringLiteral("Date: 14/03/2026 Time: 10:00:00 Status Update of Booster-ID: 002"));
    EXPECT_EQ(LogStartupBanner(), kStartup);
    EXPECT_EQ(LogExitBanner(), kExit);
}

TEST_F(EventLog, RecordsAreAppendedAsWholeLines) {
    Log1(ctx, QStringLiteral("one"));
    Log1(ctx, QStringLiteral("two"));
    EXPECT_EQ(log(), QByteArray("one\r\ntwo\r\n"));
    EXPECT_EQ(st.mvarLogRecordCount, 2);
}

TEST_F(EventLog, LinesAreWrittenOneByteACharacterAsEveryFileOfTheProgram) {
    // A model text with a degree sign, say, reads back as it was written.
    const QString line = QStringLiteral("Temp 35\u00B0C, caf\u00E9");
    Log1(ctx, line);
    // The literal is split after \xB0 because a hex escape takes in all hex digits that follow,
    // and C is one. In UTF-8 the degree sign and the accented e would take two bytes each.
    EXPECT_EQ(log(), QByteArray("Temp 35\xB0" "C, caf\xE9\r\n"));
    EXPECT_EQ(QString::fromLatin1(log()).trimmed(), line);
}

TEST_F(EventLog, DemonstrationModeKeepsOnlyStartUpAndExitLines) {
    st.tstByPassCommPort = true;
    Log1(ctx, LogTestStartupText());
    Log1(ctx, kStartup);
    Log1(ctx, LogLine(p, LogKind::Command, QStringLiteral("KUKWF"), QStringLiteral("001"), QStringLiteral("MUTE ON.")));
    // This differs from the kept start-up text only in its capitals and is dropped, so the
    // comparison is case sensitive.
    Log1(ctx, QStringLiteral("test startup"));
    Log1(ctx, kExit);
    EXPECT_EQ(log(), ("Test Startup\r\n" + kStartup + "\r\n" + kExit + "\r\n").toUtf8());
    EXPECT_EQ(st.mvarLogRecordCount, 3);  // dropped records are not counted
}

TEST_F(EventLog, TheTwentiethRecordRunsTheCheckBeforeItIsWritten) {
    // With zero retaining days each check empties the file, so the file's content shows when a
    // check ran.
    st.mvarLogRetainDays = 0;
    for (int i = 1; i <= 19; ++i) Log1(ctx, QStringLiteral("r%1").arg(i));
    EXPECT_TRUE(log().startsWith("r1\r\n"));
    Log1(ctx, QStringLiteral("r20"));
    // An emptied log holds a single bare line end. The twentieth record stands after it, which
    // proves that the check came before the write.
    EXPECT_EQ(log(), QByteArray("\r\nr20\r\n"));
    // The count is 0 and not 1 after r20: the record that sets off the check is not counted
    // itself. So r21 to r39 bring it to 19, and r40 sets off the next check.
    EXPECT_EQ(st.mvarLogRecordCount, 0);
    // The next check comes 20 records later.
    for (int i = 21; i <= 39; ++i) Log1(ctx, QStringLiteral("r%1").arg(i));
    EXPECT_TRUE(log().startsWith("\r\nr20\r\nr21\r\n"));
    Log1(ctx, QStringLiteral("r40"));
    EXPECT_EQ(log(), QByteArray("\r\nr40\r\n"));
}

TEST_F(EventLog, RetentionCheck) {
    struct Case {
        const char* name;
        int retain;
        int count;
        int lastDaysAgo;
        int countAfter;
        bool emptied;
    };
    // A check on a new date adds one to the day count; when the count reaches the limit, the file
    // is emptied and the count returns to 0. In the first row 2 + 1 = 3 meets the limit of 3; in
    // the second 1 + 1 = 2 does not, and 2 is stored. On the same date nothing is added, so a
    // count of 2 stays below 3, but with a limit of 0 even a count of 0 is enough to empty the
    // file.
    const Case cases[] = {
        {"three days, counter at two, last yesterday", 3, 2, 1, 0, true},
        {"three days, counter at one, last yesterday", 3, 1, 1, 2, false},
        {"same date is not counted", 3, 2, 0, 2, false},
        {"one day, first check of a new date", 1, 0, 5, 0, true},
        {"one day, same date", 1, 0, 0, 0, false},
        {"zero days empties at every check", 0, 0, 0, 0, true},
        {"the default after 999 days of use", 999, 998, 1, 0, true},
        {"the default before", 999, 997, 1, 998, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeLog("old line\r\n");
        st.mvarLogRetainDays = c.retain;
        st.mvarLogDayCount = c.count;
        st.mvarLogLastDate = QDate(2026, 3, 14).addDays(-c.lastDaysAgo);
        Delete_log(ctx);
        EXPECT_EQ(st.mvarLogDayCount.toInt(), c.countAfter);
        // The last date becomes today whether or not the file was emptied; otherwise a second
        // check on the same day would count that day again.
        EXPECT_EQ(st.mvarLogLastDate, QVariant(QDate(2026, 3, 14)));
        EXPECT_EQ(log(), c.emptied ? QByteArray("\r\n") : QByteArray("old line\r\n"));
    }
}

TEST_F(EventLog, OneRetainingDayEmptiesOnceOnEachNewDate) {
    // With a limit of 1, the first check on a new date makes 0 + 1 = 1 and empties the file. The
    // second finds the same date, adds nothing, and 0 stays below 1, so the later lines are kept
    // until the clock moves on by 86400 seconds, one day.
    st.mvarLogRetainDays = 1;
    st.mvarLogLastDate = QDate(2026, 3, 13);
    for (int day = 0; day < 3; ++day) {
        writeLog("before\r\n");
        Delete_log(ctx);
        EXPECT_EQ(log(), QByteArray("\r\n")) << day;
        writeLog("later\r\n");
        Delete_log(ctx);
        EXPECT_EQ(log(), QByteArray("later\r\n")) << day;
        p.advance(86400);
    }
}

TEST_F(EventLog, SettingsThatAreNoNumbersNeverEmptyTheLog) {
    writeLog("kept\r\n");
    st.mvarLogRetainDays = QStringLiteral("abc");
    Delete_log(ctx);
    // A limit of 0 would empty the file at any check, so what keeps it this time is the day count
    // that is not a number.
    st.mvarLogRetainDays = 0;
    st.mvarLogDayCount = QStringLiteral("abc");
    st.mvarLogLastDate = QDate(2026, 3, 1);
    Delete_log(ctx);
    EXPECT_EQ(log(), QByteArray("kept\r\n"));
    // A last date that is no date counts today.
    st.mvarLogRetainDays = QStringLiteral("5");
    // The limit is given as text and is read as a number: 1 + 1 = 2 stays below 5, so the count is
    // stored and not reset.
    st.mvarLogDayCount = 1;
    st.mvarLogLastDate = QStringLiteral("yesterday");
    Delete_log(ctx);
    EXPECT_EQ(st.mvarLogDayCount, QVariant(2));
    EXPECT_EQ(st.mvarLogLastDate, QVariant(QDate(2026, 3, 14)));
}

TEST_F(EventLog, ClearAsksAndLeavesOnlyTheStartUpBanner) {
    writeLog("a\r\nb\r\n");
    st.mvarLogDayCount = 7;
    bool heldWhileOpen = false;
    p.whileBoxOpen = [&] { heldWhileOpen = st.F_blnTempDisregardTimer; };

    p.boxAnswers = {MsgResult::Cancel};
    mnuClearLogFile_Click(ctx);
    EXPECT_EQ(log(), QByteArray("a\r\nb\r\n"));

    p.boxAnswers = {MsgResult::OK};
    mnuClearLogFile_Click(ctx);
    EXPECT_EQ(log(), (kStartup + "\r\n").toUtf8());
    // Clearing by hand leaves the day count alone, unlike a retention check that empties the file
    // and sets the count to 0.
    EXPECT_EQ(st.mvarLogDayCount, QVariant(7));

    ASSERT_EQ(p.prompts.size(), 2u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Do you want to Clear the Log File?"));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Confirmation"));
    EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::Question);
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

TEST_F(EventLog, ViewOpensAFreshCopy) {
    QFile old(st.mstrLogViewFilePath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old copy is longer than the log on purpose: if it were overwritten without being cut,
    // its tail would remain and the comparison below would fail.
    old.write("an older copy, longer than the log\r\n");
    old.close();
    writeLog("line\r\n");
    mnuViewLog_Click(ctx);
    EXPECT_EQ(read(st.mstrLogViewFilePath), QByteArray("line\r\n"));
    EXPECT_EQ(p.openedFiles, QStringList{st.mstrLogViewFilePath});
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

TEST_F(EventLog, ViewWithoutALogStartsTheViewerOnAMissingCopy) {
    QFile old(st.mstrLogViewFilePath);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    mnuViewLog_Click(ctx);
    // The old copy is gone although there was no log to replace it, so the viewer cannot show
    // outdated lines. It is still started on that path.
    EXPECT_FALSE(QFile::exists(st.mstrLogViewFilePath));
    EXPECT_EQ(p.openedFiles, QStringList{st.mstrLogViewFilePath});
}

TEST_F(EventLog, WithoutAViewerOnlyTheTextReaderBoxShows) {
    writeLog("line\r\n");
    p.viewerResult = ViewerResult::NoViewer;
    mnuViewLog_Click(ctx);
    // A platform without a viewer is told apart from one whose viewer fails to start: each case
    // has its own box, and here no file counts as opened.
    EXPECT_TRUE(p.openedFiles.isEmpty());
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("can`t Find TextReader"));
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

TEST_F(EventLog, AViewerThatCannotStartIsReported) {
    writeLog("line\r\n");
    p.viewerResult = ViewerResult::FailedToStart;
    bool heldWhileOpen = false;
    p.whileBoxOpen = [&] { heldWhileOpen = st.F_blnTempDisregardTimer; };
    mnuViewLog_Click(ctx);
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("NotePad.exe cannot be run"));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Error"));
    EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
    // The flag is up only while the error box is open, so it has to be read from the hook; after
    // the command it is down again.
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

TEST_F(EventLog, RetainingDaysAnswers) {
    struct Case {
        const char* name;
        QStringList answers;
        int stored;
        int rangeMessages;
    };
    // A bad answer is met in one of two ways. A number outside 0 to 999 that fits in 16 bits, such
    // as 1000 or -5, brings the range message and the question again. Text that is not a number,
    // an empty answer, or 40000, which is above the 16-bit maximum of 32767, ends the command
    // without a message and keeps the old value. Fractions are rounded before they are stored, and
    // a half goes to the even neighbour, so 12.5 gives 12.
    const Case cases[] = {
        {"zero", {"0"}, 0, 0},
        {"the most", {"999"}, 999, 0},
        {"blanks around", {"  12 "}, 12, 0},
        {"a fraction", {"12.4"}, 12, 0},
        {"a half goes to even", {"12.5"}, 12, 0},
        {"not a number", {"abc"}, 30, 0},
        {"empty answer or Cancel", {""}, 30, 0},
        {"beyond 16 bits", {"40000"}, 30, 0},
        {"too many, then good", {"1000", "5"}, 5, 1},
        {"negative, then not a number", {"-1", "abc"}, 30, 1},
        {"twice out of range", {"1000", "-5", "7"}, 7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // No row enters 30, so a stored 30 means that the setting was left unchanged.
        st.mvarLogRetainDays = 30;
        p.prompts.clear();
        p.inputAnswers.assign(c.answers.begin(), c.answers.end());
        mnuLogRetainingDays_Click(ctx);
        EXPECT_EQ(st.mvarLogRetainDays, QVariant(c.stored));
        // An answer left over would mean that the command stopped asking too early for this row.
        EXPECT_TRUE(p.inputAnswers.empty());
        EXPECT_FALSE(st.F_blnTempDisregardTimer);
        int inputs = 0, messages = 0;
        for (const auto& r : p.prompts) {
            EXPECT_EQ(r.title, QStringLiteral("History"));
            if (r.kind == vmc::test::PromptRecord::Input) {
                ++inputs;
                EXPECT_EQ(r.text, QStringLiteral("Enter no. of days before\r\nLogfile is reinitialised\r\n(0-999 days):"));
            } else {
                ++messages;
                EXPECT_EQ(r.text, QStringLiteral("Enter 0-999 please"));
            }
        }
        EXPECT_EQ(inputs, c.answers.size());
        EXPECT_EQ(messages, c.rangeMessages);
    }
}

TEST_F(EventLog, RetainingDaysProposesTheCurrentValueAndHoldsTheTimer) {
    st.mvarLogRetainDays = 45;
    bool held = false;
    p.whileBoxOpen = [&] { held = st.F_blnTempDisregardTimer; };
    p.inputAnswers = {QStringLiteral("1000")};  // then the proposal is taken as it stands
    mnuLogRetainingDays_Click(ctx);
    // The three prompts are the question answered with 1000, the range message and the second
    // question. No answer is queued for that last one, so the proposal is taken, and it is still
    // 45 and not the rejected 1000.
    ASSERT_EQ(p.prompts.size(), 3u);
    EXPECT_EQ(p.prompts[2].answer, QStringLiteral("45"));  // still the unchanged value
    EXPECT_TRUE(held);
    EXPECT_EQ(st.mvarLogRetainDays, QVariant(45));
}

TEST_F(EventLog, AFolderInThePlaceOfTheLogLosesTheRecordsAndGoesOn) {
    // A folder under the log's name makes opening it as a file fail, even for root, which file
    // permissions would not stop.
    ASSERT_TRUE(QDir(p.programFolder()).mkdir(QStringLiteral("Logfile.txt")));
    // A limit of 0 makes the check try to empty the log, so appending, emptying, clearing and
    // viewing all meet the folder, and each has to return normally.
    st.mvarLogRetainDays = 0;
    for (int i = 0; i < 25; ++i) Log1(ctx, QStringLiteral("lost"));
    Delete_log(ctx);
    p.boxAnswers = {MsgResult::OK};
    mnuClearLogFile_Click(ctx);
    mnuViewLog_Click(ctx);
    EXPECT_TRUE(QFileInfo(st.mstrLogFilePath).isDir());
    EXPECT_EQ(p.openedFiles.size(), 1);  // on a copy that could not be made
    EXPECT_FALSE(QFile::exists(st.mstrLogViewFilePath));
}

TEST_F(EventLog, AReadOnlyLogLosesTheRecords) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    writeLog("kept\r\n");
    QFile::setPermissions(st.mstrLogFilePath, QFile::ReadOwner);
    Log1(ctx, QStringLiteral("lost"));
    // With a limit of 0 the check tries to empty the file. The unchanged content shows that
    // neither the append nor the emptying got through.
    st.mvarLogRetainDays = 0;
    Delete_log(ctx);
    EXPECT_EQ(log(), QByteArray("kept\r\n"));
}
