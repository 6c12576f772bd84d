// The password file win.ini: created from the initial password, read in the safe form, read in
// the old scrambled form and replaced, and what each damaged file leaves in force.

#include "ConfigRig.h"
#include "config/passwordfile.h"
#include "config/scrambledpassword.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

using namespace vmc;
using namespace vmc::test;

namespace {

// The earlier scrambling rule, which only old files were written by.
QByteArray Scramble(const QByteArray& codes) {
    QByteArray out;
    int S = static_cast<uint8_t>(codes[0]);
    for (qsizetype k = 1; k < codes.size(); ++k) {
        const int c = static_cast<uint8_t>(codes[k]);
        S += c;
        const int q = S / c, r = S % c;
        out.append(char(q + 33));
        if (r <= 93) {
            out.append(char(r + 33));
        } else {
            out.append(char(r - 20));
            out.append(char(127));
        }
    }
    out.append(char(S % 10 + 33));
    const int t = S / 10;
    if (t < 33) {
        out.append(char(t + 33));
        out.append(char(127));
    } else {
        out.append(char(t));
    }
    return out;
}

QByteArray Printable(int length) {
    QByteArray s;
    for (int i = 0; i < length; ++i) s.append(char(QRandomGenerator::global()->bounded(33, 127)));
    return s;
}

}  // namespace

TEST(ScrambledPassword, TheOldRuleGivesTheBytesOfItsExample) {
    const QByteArray expected("\x22\x4d\x7f\x23\x4c\x7f\x25\x3e\x7f");  // 34 77 127 35 76 127 37 62 127
    EXPECT_EQ(Scramble("abc"), expected);
    EXPECT_EQ(DecodeScrambledPassword(expected), QStringLiteral("abc"));
}

// Lines made by the old rule log in with their password and are replaced at once by a safe
// line with a salt of its own.
TEST(PasswordFile, OldFormLinesLogInAndAreReplaced) {
    const QByteArray passwords[] = {"abc", "A", "AB", "abcd", Printable(9), Printable(9), Printable(1),
                                    QByteArray("\x7e\x7e\x21", 3)};
    for (const QByteArray& password : passwords) {
        const QByteArray line = Scramble(password);
        SCOPED_TRACE(line.toHex().toStdString());
        ASSERT_FALSE(line.contains(' '));
        QStringList salts;
        for (int start = 0; start < 2; ++start) {
            ConfigRig r;
            r.writeLoginCfg();
            r.writeWinIni(line + "\r\n");
            frmConfigure& d = r.load();
            EXPECT_TRUE(r.p.prompts.empty());
            const QString pw = QString::fromLatin1(password);
            EXPECT_TRUE(VerifyPassword(pw, d.passwordRecord()));
            const QByteArray now = ReadFile(r.winIni());
            ASSERT_TRUE(now.endsWith("\r\n"));
            EXPECT_EQ(QString::fromLatin1(now.chopped(2)), d.passwordRecord());
            ASSERT_TRUE(ParsePasswordRecord(d.passwordRecord()));
            salts << d.passwordRecord().split(QLatin1Char(' '))[1];
            r.login(pw);
            EXPECT_EQ(r.access, (std::vector<AccessCall>{{false, true}}));
        }
        EXPECT_NE(salts[0], salts[1]);
    }
    // "abc" has remainders above 93 (three bytes a character), "AB" one of 93 or less.
    EXPECT_EQ(Scramble("AB").size(), 5);
}

// Each way UnscramblePassword fails: its message, no password in force, the file unchanged; the
// login words still work.
TEST(PasswordFile, OldFormLinesThatDoNotDecode) {
    struct Case {
        const char* what;
        QByteArray line;
        const char* description;
    };
    const char* bad = "Invalid procedure call or argument";
    const Case cases[] = {
        {"empty first line", "", bad},
        {"one byte", "!", bad},
        {"a lone 127", "\x7f", bad},
        {"tail cut short", "5\x7f", bad},
        {"a pair without its quotient", "\"!5\x7f", bad},
        {"quotient 0", "!\"!5\x7f", "Division by zero"},
        {"sum beyond a character", "!d", bad},
        {"a code below 0", "\"~!&\x7f", bad},
        {"a quotient that is not whole", "#!\"5\x7f", bad},
        {"a triple cut short", "M\x7f!5\x7f", bad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigRig r;
        r.writeLoginCfg();
        r.writeWinIni(c.line + "\r\nsecond line\r\n");
        frmConfigure& d = r.load();
        ASSERT_EQ(r.p.prompts.size(), 1u);
        EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Error in changing password. [%1]").arg(QLatin1String(c.description)));
        EXPECT_EQ(r.p.prompts[0].title, AppTitle());
        EXPECT_TRUE(d.passwordRecord().isEmpty());
        EXPECT_EQ(ReadFile(r.winIni()), c.line + "\r\nsecond line\r\n");
        r.login(r.initial);
        EXPECT_TRUE(r.access.empty());
        r.login(r.maintenance);
        EXPECT_EQ(r.access, (std::vector<AccessCall>{{true, true}}));
    }
}

// What a damaged or unusual file leaves in force; never a crash or a hang.
TEST(PasswordFile, DamagedFilesLeaveTheirOutcome) {
    enum Outcome { Initial, LineAsIs, NoPassword, Decoded };
    const QByteArray salt(32, 'a'), digest(64, 'b');
    struct Case {
        const char* what;
        QByteArray bytes;
        Outcome outcome;
        int boxes;
    };
    const Case cases[] = {
        {"zero bytes", "", Initial, 0},
        {"CR only", "\r", NoPassword, 1},
        {"LF only", "\n", NoPassword, 1},
        {"two fields", "pbkdf2-sha256:2 " + salt + "\r\n", LineAsIs, 0},
        {"four fields", "pbkdf2-sha256:2 " + salt + " " + digest + " x\r\n", LineAsIs, 0},
        {"bad hex", "pbkdf2-sha256:2 " + salt + " " + QByteArray(64, 'g') + "\r\n", LineAsIs, 0},
        {"a huge count", "pbkdf2-sha256:4000000000 " + salt + " " + digest + "\r\n", LineAsIs, 0},
        {"1 MB line with blanks", QByteArray(1 << 20, 'a').replace(500, 1, " ") + "\r\n", LineAsIs, 0},
        {"1 MB line without blanks", QByteArray(1 << 20, 'A') + "\r\n", NoPassword, 1},
        {"binary bytes", QByteArray("\x00\xff\x80\x01\x02", 5), NoPassword, 1},
        {"old form without a line end", Scramble("abcd"), Decoded, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ConfigRig r;
        r.writeLoginCfg();
        r.writeWinIni(c.bytes);
        frmConfigure& d = r.load();
        EXPECT_EQ(int(r.p.prompts.size()), c.boxes);
        const QByteArray after = ReadFile(r.winIni());
        switch (c.outcome) {
        case Initial:
            EXPECT_TRUE(VerifyPassword(r.initial, d.passwordRecord()));
            EXPECT_EQ(after, d.passwordRecord().toLatin1() + "\r\n");
            break;
        case LineAsIs:
            EXPECT_EQ(d.passwordRecord().toLatin1() + "\r\n", c.bytes);
            EXPECT_EQ(after, c.bytes);
            break;
        case NoPassword:
            EXPECT_TRUE(d.passwordRecord().isEmpty());
            EXPECT_EQ(after, c.bytes);
            break;
        case Decoded:
            EXPECT_TRUE(VerifyPassword(QStringLiteral("abcd"), d.passwordRecord()));
            break;
        }
        r.login(r.initial);
        EXPECT_EQ(r.access.empty(), c.outcome != Initial);
    }
}

TEST(PasswordFile, ASafeLineIsReadWithEitherLineEndAndEitherCase) {
    ConfigRig r;
    const QString pw = RandomText(8, false);
    const QString record = Record(pw);
    QString upper = record;
    upper.replace(record.indexOf(QLatin1Char(' ')), record.size(), record.mid(record.indexOf(QLatin1Char(' '))).toUpper());
    r.writeLoginCfg();
    r.writeWinIni(upper.toLatin1() + "\nmore\n");
    frmConfigure& d = r.load();
    EXPECT_EQ(d.passwordRecord(), upper);
    EXPECT_TRUE(r.p.prompts.empty());
    r.login(pw);
    EXPECT_EQ(r.access, (std::vector<AccessCall>{{false, true}}));
    EXPECT_EQ(ReadFile(r.winIni()), upper.toLatin1() + "\nmore\n");  // read only: left as it was
}

// A file that cannot be read or written: the initial password is in force all the same, and the
// failed write is not reported; without an initial password nothing is in force and no file is
// made.
TEST(PasswordFile, NoFileOrAnUnusableOne) {
    {
        ConfigRig r;
        r.writeLoginCfg();
        frmConfigure& d = r.load();
        EXPECT_TRUE(VerifyPassword(r.initial, d.passwordRecord()));
        EXPECT_EQ(ReadFile(r.winIni()), d.passwordRecord().toLatin1() + "\r\n");
        EXPECT_EQ(d.passwordFilePath(), r.p.programFile(QStringLiteral("win.ini")));
    }
    {
        ConfigRig r;
        r.writeLoginCfg();
        ASSERT_TRUE(QDir(r.p.programFolder()).mkdir(QStringLiteral("win.ini")));  // neither readable nor writable
        frmConfigure& d = r.load();
        EXPECT_TRUE(r.p.prompts.empty());
        EXPECT_TRUE(VerifyPassword(r.initial, d.passwordRecord()));
        EXPECT_TRUE(QFileInfo(r.winIni()).isDir());
    }
    {
        ConfigRig r;  // no login.cfg: nobody can log in, and nothing is written
        frmConfigure& d = r.load();
        EXPECT_TRUE(d.passwordRecord().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(r.winIni()));
        EXPECT_TRUE(r.p.prompts.empty());
    }
}
