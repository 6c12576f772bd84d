// The settings file and the event log across a whole run: start-up, menu commands, exit.
#include "app/frmMDI.h"
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/FrameMenus.h"
#include "core/files.h"
#include "core/settingsfile.h"
#include "layout/screenaccess.h"
#include "support/FileBytes.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

using namespace vmc;
using vmc::test::SimPlatform;
using vmc::test::read;
using vmc::test::write;

namespace {

// The lines a start adds to the log. Clearing the log brings back only the second of them.
const QByteArray kStartupLines = "Test Startup\r\n~~~~~~~~~~~~M&C software Startup~~~~~~~~~~~~~~\r\n";
const QByteArray kExitLine = "~~~~~~~~~~~M&C software Exit~~~~~~~~~~~~\r\n";
// The record a first start writes, 29 fields on one line. Tests change it by field number: 7 is
// the log retention in days, 22 the driver model.
const QByteArray kDefaultRecord =
    "\"KUKWF_VEK95.txt\",\"999\",\"000\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,\"QTW5718004\",\"1\",#FALSE#,"
    "\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#TRUE#,\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,"
    "\"None\",#FALSE#\r\n";

// Counts fields from 1, so withField(record, 7, "0") replaces f[6], the 999. The value goes in as
// given, so a text field needs its own quotes. Splitting at commas works because no field here
// contains one; trimmed() drops the line end, which is put back at the close.
QByteArray withField(const QByteArray& record, int n, const QByteArray& value) {
    QList<QByteArray> f = record.trimmed().split(',');
    f[n - 1] = value;
    return f.join(',') + "\r\n";
}

// Doesn't start the program by itself, so a test can first write the files that start-up is to
// find.
class Run : public ::testing::Test {
protected:
    QString file(const char* name) const { return p.programFile(QString::fromLatin1(name)); }
    // The protocol file isn't created here, so Main() reports it missing; clearing the prompts
    // keeps that message out of the tests' counts.
    void start() {
        s.Main();
        p.prompts.clear();
    }
    FrameMenus& m() { return s.mdi()->menus(); }
    MainState& st() { return s.main()->st(); }
    SimPlatform p;
    modStart s{p};
};

}  // namespace

TEST_F(Run, AnEmptyFolderGetsTheSettingsFileAndTheStartUpLinesAndExitWritesTheBanner) {
    start();
    EXPECT_EQ(read(file("config.txt")), kDefaultRecord);
    EXPECT_EQ(read(file("Logfile.txt")), kStartupLines);

    st().mstrDriverModel = QStringLiteral("QTW5545xxx");  // changed while running
    p.advance(3600);
    p.boxAnswers = {MsgResult::OK};
    m().mnuExit->trigger();
    ASSERT_TRUE(p.programEnded());
    EXPECT_TRUE(st().mnLastConfirmAnswer);
    EXPECT_EQ(read(file("Logfile.txt")), kStartupLines + kExitLine);
    // Only field 22 differs from the start-up record, though an hour has passed on the simulated
    // clock.
    EXPECT_EQ(read(file("config.txt")), withField(kDefaultRecord, 22, "\"QTW5545xxx\""));
}

TEST_F(Run, ADeclinedExitWritesNothing) {
    start();
    p.boxAnswers = {MsgResult::Cancel, MsgResult::Cancel};
    m().mnuExit->trigger();
    EXPECT_EQ(read(file("Logfile.txt")), kStartupLines);
    EXPECT_FALSE(st().mnLastConfirmAnswer);
    EXPECT_FALSE(p.programEnded());
}

TEST_F(Run, AnUnattendedShutdownSavesAndEndsWithoutAsking) {
    start();
    ASSERT_TRUE(st().F_blnNeedUserConfirm_B4_ChangeConfig);  // Exit would ask
    st().mstrDriverModel = QStringLiteral("QTW5545xxx");
    s.main()->EndWithoutAsking();  // what SIGTERM runs
    EXPECT_TRUE(p.prompts.empty());
    ASSERT_TRUE(p.programEnded());
    EXPECT_EQ(read(file("Logfile.txt")), kStartupLines + kExitLine);
    EXPECT_EQ(read(file("config.txt")), withField(kDefaultRecord, 22, "\"QTW5545xxx\""));
}

TEST_F(Run, StoredSettingsThatTheLoadOverrides) {
    QByteArray record = withField(kDefaultRecord, 12, "\"0\"");
    record = withField(record, 26, "5000");
    write(file("config.txt"), record);
    start();
    EXPECT_FALSE(st().F_blnStatusPoll_Auto);
    // Field 26 holds 5000, yet the interval in use is 2000. The override stays in memory: the file
    // keeps its 5000.
    EXPECT_EQ(st().mnStatusPollInterval, 2000);
    EXPECT_EQ(read(file("config.txt")), record);  // a good file is not rewritten at start-up
}

TEST_F(Run, ZeroRetainingDaysEmptiesTheLogRightAfterTheStartUpLines) {
    write(file("config.txt"), withField(kDefaultRecord, 7, "0"));
    write(file("Logfile.txt"), "yesterday's line\r\n");
    start();
    // Both the old line and the start-up lines just written are gone, leaving a lone line end.
    EXPECT_EQ(read(file("Logfile.txt")), QByteArray("\r\n"));
}

TEST_F(Run, TheLogMenuCommands) {
    start();
    // Every operator sets the retention period, logged in or not.
    p.inputAnswers = {QStringLiteral("30")};
    m().mnuLogRetainingDays->trigger();
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].kind, vmc::test::PromptRecord::Input);
    EXPECT_EQ(st().mvarLogRetainDays, QVariant(30));
    EXPECT_FALSE(st().F_blnTempDisregardTimer);

    m().mnuViewLog->trigger();
    // The viewer is given Logfile1.txt, which holds the same text as the log, not the log itself.
    EXPECT_EQ(p.openedFiles, QStringList{file("Logfile1.txt")});
    EXPECT_EQ(read(file("Logfile1.txt")), kStartupLines);

    p.boxAnswers = {MsgResult::OK};
    m().mnuClearLog->trigger();
    EXPECT_EQ(read(file("Logfile.txt")), QByteArray("~~~~~~~~~~~~M&C software Startup~~~~~~~~~~~~~~\r\n"));

    // The new retention is saved at exit.
    st().F_blnNeedUserConfirm_B4_ChangeConfig = false;
    m().mnuExit->trigger();
    // Index 6 is field 7 in withField's counting.
    EXPECT_EQ(read(file("config.txt")).split(',')[6], "30");
}

// What a save killed half-way leaves beside its file goes at the next start; nothing else does.
TEST_F(Run, TemporariesOfKilledSavesAreRemovedAtStart) {
    // The names Qt gives a save's temporary (QSaveFile names it only at the commit, with the
    // generator QTemporaryFile uses, so these are the names a kill leaves).
    // Those whose letters came out one case or capitalised (3 in 64) are left alone.
    int recognised = 0;
    // The names are random, so the test counts hits instead of expecting 200. Each pass leaves its
    // file behind no longer than the loop body, as QTemporaryFile removes it on destruction.
    for (int i = 0; i < 200; ++i) {
        QTemporaryFile t(file("config.txt"));
        ASSERT_TRUE(t.open());
        recognised += IsSaveTemporary(QFileInfo(t.fileName()).fileName(), QStringLiteral("config.txt"));
    }
    // With 3 names in 64 missed, about 9 of 200 fail to match and some 190 are expected; 170
    // leaves ample room for chance.
    EXPECT_GE(recognised, 170);
    // Known file names followed by a dot and six letters of mixed case. One capital that isn't the
    // first letter is enough, as in aaaaaB.
    const char* const leftovers[] = {"config.txt.AbCdEf", "win.ini.QWErty", "Logfile.txt.abcDef",
                                     "KUKWF_VEK95.txt.XyZxyZ", "KUKWF IFInTable.txt.aaaaaB"};
    // Near misses: a digit, too few or too many letters, another file's name, a letter in place of
    // the dot, and six-letter endings in one case or merely capitalised, which could be a person's
    // own backup.
    const char* const unrelated[] = {"config.txt.bak",     "config.txt.AbCdE1", "config.txt.AbCdEfG", "notes.txt.AbCdEf",
                                     "xconfig.txt.AbCdEf", "config.txtAAbCdEf", "config.txt",         "config.txt.backup",
                                     "config.txt.BACKUP",  "config.txt.Backup"};
    for (const char* n : leftovers) write(file(n), "half");
    // config.txt is among these, so they get a valid record: start-up leaves a good settings file
    // as it is, and the comparison below can hold for it too.
    for (const char* n : unrelated) write(file(n), kDefaultRecord);
    start();
    for (const char* n : leftovers) EXPECT_FALSE(QFileInfo::exists(file(n))) << n;
    for (const char* n : unrelated) EXPECT_EQ(read(file(n)), kDefaultRecord) << n;
}
