// File > View Log File through the desktop's real opener: the opener's own exit code decides
// whether the operator gets the error box. A stand-in opener on PATH records what it was given.
#include "platform/QtPlatform.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/eventlog.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

class ViewLogFile : public ::testing::Test {
protected:
    ViewLogFile() : path_(qgetenv("PATH")) {
        qputenv("PATH", bin_.path().toLocal8Bit());  // only the stand-in opener is found
        ctx_.platform = &p_;
        ctx_.st = &st_;
        st_.mstrLogFilePath = p_.programFile(QStringLiteral("Logfile.txt"));
        st_.mstrLogViewFilePath = p_.programFile(QStringLiteral("Logfile1.txt"));
        p_.launcher = [this](const QString& file) { return qt_.openTextFile(file); };
    }
    ~ViewLogFile() override { qputenv("PATH", path_); }

    // An "xdg-open" that writes its arguments beside itself, then runs `then`.
    void opener(const QByteArray& then) {
        QFile f(bin_.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\n" + then + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray argsGiven() const {
        QFile f(bin_.filePath(QStringLiteral("xdg-open.args")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList prompts() const {
        QStringList out;
        for (const auto& r : p_.prompts) out << r.title + QStringLiteral(": ") + r.text;
        return out;
    }

    QByteArray path_;
    QTemporaryDir bin_;
    SimPlatform p_;
    QtPlatform qt_{QString{}};
    MainState st_;
    Context ctx_;
};

TEST_F(ViewLogFile, TheOpenersVerdictDecidesTheErrorBox) {
    struct Case {
        const char* name;
        QByteArray then;
        bool box;
    };
    const Case cases[] = {
        {"opened", "exit 0", false},
        {"no application for text files", "echo 'xdg-open: no method available' >&2; exit 3", true},
        {"killed", "kill -9 $$", true},
        {"runs the viewer itself", "exec /bin/sleep 30", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p_.prompts.clear();
        QFile::remove(bin_.filePath(QStringLiteral("xdg-open.args")));
        opener(c.then);
        QElapsedTimer t;
        t.start();
        mnuViewLog_Click(ctx_);
        EXPECT_LT(t.elapsed(), 10000);  // a viewer that stays open does not hold the menu
        EXPECT_EQ(argsGiven(), st_.mstrLogViewFilePath.toLocal8Bit() + '\n');
        EXPECT_TRUE(st_.mstrLogViewFilePath.endsWith(QLatin1String("/Logfile1.txt")));
        EXPECT_EQ(prompts(), c.box ? QStringList{QStringLiteral("Error: NotePad.exe cannot be run")} : QStringList{});
    }
}

TEST_F(ViewLogFile, WithoutAnOpenerOnPathThereIsNoViewer) {
    p_.launcher = nullptr;
    EXPECT_FALSE(qt_.hasTextViewer());
    EXPECT_EQ(qt_.openTextFile(st_.mstrLogViewFilePath), ViewerResult::NoViewer);
}

}  // namespace
