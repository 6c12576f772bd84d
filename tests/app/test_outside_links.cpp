// A file of the program folder that is a link to a file outside it is a file the program cannot
// write: every writer leaves the outside file as it was, byte for byte. A link that stays in the
// folder is written through as any file.
#include "app/frmMDI.h"
#include "app/frmMain.h"
#include "app/modStart.h"
#include "config/passwordfile.h"
#include "config/passwordhash.h"
#include "control/lookuptablecal.h"
#include "core/FrameMenus.h"
#include "core/MainState.h"
#include "core/eventlog.h"
#include "core/files.h"
#include "core/settingsfile.h"
#include "models/driverfiles.h"
#include "support/FileBytes.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <ostream>

using namespace vmc;
using vmc::test::SimPlatform;
using vmc::test::read;
using vmc::test::write;

namespace {

const QByteArray kOutside = "someone else's file\r\n\x01\xff not a record\r\n";

struct Writer {
    const char* name;
    const char* file;  // in the program folder
    bool linkStays;    // false where the writer removes the old file first
    std::function<void(Context&, SimPlatform&)> run;
};

void PrintTo(const Writer& w, std::ostream* os) { *os << w.name; }

class EachWriter : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override {
        s.Main();
        p.prompts.clear();
    }
    // The program's file made a link to a file outside the folder.
    QString linkOutside(const char* name) {
        const QString outside = elsewhere.filePath(QStringLiteral("target.txt"));
        write(outside, kOutside);
        const QString path = p.programFile(QString::fromLatin1(name));
        QFile::remove(path);
        EXPECT_TRUE(QFile::link(outside, path));
        return outside;
    }
    SimPlatform p;
    modStart s{p};
    QTemporaryDir elsewhere;
};

TEST_P(EachWriter, LeavesAFileOutsideTheFolderAsItWas) {
    const Writer& w = GetParam();
    const QString outside = linkOutside(w.file);
    Context& ctx = s.main()->ctx();
    w.run(ctx, p);
    EXPECT_EQ(read(outside), kOutside);
    // Nothing was put beside the outside file either.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("target.txt")});
    EXPECT_EQ(QFileInfo(p.programFile(QString::fromLatin1(w.file))).isSymLink(), w.linkStays);
}

INSTANTIATE_TEST_SUITE_P(
    Writers, EachWriter,
    ::testing::Values(
        Writer{"SettingsSave", "config.txt", true, [](Context& c, SimPlatform&) { Save_ConfigFile(c, false); }},
        Writer{"LogLine", "Logfile.txt", true, [](Context& c, SimPlatform&) { Log1(c, QStringLiteral("a line")); }},
        Writer{"LogPurge", "Logfile.txt", true,
               [](Context& c, SimPlatform&) {
                   c.st->mvarLogRetainDays = 0;
                   Delete_log(c);
               }},
        Writer{"LogCleared", "Logfile.txt", true, [](Context& c, SimPlatform&) { mnuClearLogFile_Click(c); }},
        // The viewer's copy is made afresh: the link goes, the file it named stays.
        Writer{"LogViewerCopy", "Logfile1.txt", false, [](Context& c, SimPlatform&) { mnuViewLog_Click(c); }},
        Writer{"Password", "win.ini", true,
               [](Context& c, SimPlatform& p) {
                   const PasswordFile f{&p, p.programFile(PasswordFileName()), QString(), kMinPasswordIterations};
                   EXPECT_FALSE(WritePasswordFile(f, HashPassword(QStringLiteral("x"), kMinPasswordIterations), true));
                   ASSERT_FALSE(p.prompts.empty());
                   EXPECT_TRUE(p.prompts.back().text.startsWith(QStringLiteral("Password cannot be changed. [")));
                   (void)c;
               }},
        Writer{"DriverFile", "KUKWF_VEK95.txt", true, [](Context& c, SimPlatform&) { Load_ODUConfigDriver(c); }},
        Writer{"LookupTableCalibration", "KUKWF IFInTable.txt", true,
               [](Context& c, SimPlatform& p) {
                   CalibrateIFInLookupTable(c, true);
                   bool told = false;
                   for (const auto& r : p.prompts)
                       told |= r.text == QStringLiteral("KUKWF IFInTable.txt cannot be written.");
                   EXPECT_TRUE(told);
               }}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole run with the settings, the log and the driver file linked outside: start-up (which
// reads the foreign settings as damaged and would rewrite them), and exit.
TEST(OutsideLinks, AWholeRunLeavesThemAsTheyWere) {
    SimPlatform p;
    QTemporaryDir elsewhere;
    const char* const names[] = {"config.txt", "Logfile.txt", "KUKWF_VEK95.txt"};
    for (const char* name : names) {
        const QString outside = elsewhere.filePath(QString::fromLatin1(name));
        write(outside, kOutside);
        ASSERT_TRUE(QFile::link(outside, p.programFile(QString::fromLatin1(name))));
    }
    {
        modStart s{p};
        s.Main();
        p.advance(10);
        s.main()->EndWithoutAsking();
        ASSERT_TRUE(p.programEnded());
    }
    for (const char* name : names) EXPECT_EQ(read(elsewhere.filePath(QString::fromLatin1(name))), kOutside) << name;
}

// Links that stay in the folder are written through, as before; the link itself stays.
TEST(OutsideLinks, ALinkWithinTheFolderIsWrittenThrough) {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString link = dir.filePath(QStringLiteral("config.txt"));
    write(real, "old\r\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("real.txt"), link));  // relative, as a user makes it
    EXPECT_TRUE(WriteWholeFile(link, "new\r\n"));
    EXPECT_TRUE(AppendToFile(link, "more\r\n"));
    EXPECT_EQ(read(real), QByteArray("new\r\nmore\r\n"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());

    // Out through a folder link, or through a link that points at nothing yet outside: refused.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir.filePath(QStringLiteral("sub"))));
    const QString viaSub = dir.filePath(QStringLiteral("log.txt"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("sub/x.txt")), viaSub));
    QString why;
    EXPECT_FALSE(WriteWholeFile(viaSub, "x", &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_FALSE(AppendToFile(viaSub, "x"));
    EXPECT_FALSE(CopyWholeFile(real, viaSub));
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

}  // namespace
