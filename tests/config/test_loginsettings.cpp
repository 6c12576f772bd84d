// login.cfg: the installation's login words and initial password, records only.

#include "ConfigRig.h"
#include "config/loginsettings.h"

#include <gtest/gtest.h>

using namespace vmc;
using namespace vmc::test;

namespace {

// Checks how the text of login.cfg becomes LoginSettings, first through ParseLoginSettings on
// bytes in memory and then through the dialog's load of a real file. The two are compared because
// load refuses an oversized file that the parser alone accepts. A setting that is missing or does
// not hold a proper record stays empty, and an empty setting grants nothing at login.
bool NothingSet(const LoginSettings& s) {
    return s.C_strLoginWord_NMS.isEmpty() && s.C_strLoginWord_Maintenance.isEmpty() &&
           s.C_strLoginWord_Test.isEmpty() && s.C_strLoginWord_Demo.isEmpty() && s.C_strInitialPassword.isEmpty();
}

}  // namespace

TEST(LoginSettings, TheLineRulesOfTheFile) {
    const QByteArray a = Record(QStringLiteral("A")).toLatin1();
    // Two different records, so a value stored under the wrong key would show.
    const QByteArray b = Record(QStringLiteral("B")).toLatin1();
    const LoginSettings s = ParseLoginSettings("; installed settings\r\n"
                                               "\r\n"
                                               "   nms = " +
                                               a +  // a blank after "=" stays in the value: not set
                                               "\n"
                                               "  Maintenance=" +
                                               a +
                                               "   \n"
                                               "\tTEST=" +
                                               b +
                                               ";the test word\n"
                                               "DEMO " +
                                               b +
                                               "\n"  // no "=": skipped
                                               "OTHER=whatever\n"
                                               "INITIAL=" +
                                               b + "\r");
    // The lower-case key and the blanks around it are no obstacle; it is the value, starting with
    // a blank, that is no proper record.
    EXPECT_TRUE(s.C_strLoginWord_NMS.isEmpty());
    EXPECT_EQ(s.C_strLoginWord_Maintenance.toLatin1(), a);
    // A semicolon ends the value even when it follows directly, and a tab may stand before the
    // key.
    EXPECT_EQ(s.C_strLoginWord_Test.toLatin1(), b);
    EXPECT_TRUE(s.C_strLoginWord_Demo.isEmpty());
    // The last line ends in a lone carriage return, which must not become part of the value.
    EXPECT_EQ(s.C_strInitialPassword.toLatin1(), b);
}

TEST(LoginSettings, DamagedFilesSetNothingOrOnlyWhatVerifies) {
    const QByteArray a = Record(QStringLiteral("A")).toLatin1();
    QByteArray binary;
    // The bytes differ from run to run, so a failure of this case may not repeat.
    for (int i = 0; i < 4096; ++i) binary.append(char(QRandomGenerator::global()->bounded(256)));
    struct Case {
        const char* what;
        QByteArray bytes;
        bool parsed;  // NMS set by the parse of the bytes
        bool loaded;  // NMS set by the dialog's load of the file
    };
    // A repeated key spoils the whole file, not just itself: with TEST given twice, the single
    // good NMS line is dropped too. Keys count as equal in any case, "NMS" and "nms".
    const Case cases[] = {
        {"empty", "", false, false},
        {"a key twice", "NMS=" + a + "\nnms=" + a + "\n", false, false},
        {"a key twice, another key", "TEST=" + a + "\nNMS=" + a + "\nTEST=" + a + "\n", false, false},
        {"garbage", binary, false, false},
        {"a record that verifies nothing", "NMS=pbkdf2-sha256:0 00 00\n", false, false},
        {"a plain word", "NMS=" + RandomText(6, true).toLatin1() + "\n", false, false},
        {"larger than the file can be", "NMS=" + a + "\nX=" + QByteArray(200000, 'x') + "\n", true, false},
        {"good", "NMS=" + a + "\n", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LoginSettings s = ParseLoginSettings(c.bytes);
        EXPECT_EQ(!s.C_strLoginWord_NMS.isEmpty(), c.parsed);
        ConfigRig r;
        WriteFile(r.p.programFile(QStringLiteral("login.cfg")), c.bytes);
        frmConfigure& d = r.load();
        EXPECT_EQ(!d.loginSettings().C_strLoginWord_NMS.isEmpty(), c.loaded);
        EXPECT_TRUE(d.loginSettings().C_strInitialPassword.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(r.winIni()));  // no initial password: no file
        // "A" is the text behind the record, so the dial-up right must follow exactly where load
        // kept it.
        r.login(QStringLiteral("A"));
        EXPECT_EQ(r.st().C_blnEnableNMS, c.loaded);
    }
    // No login.cfg is written for this rig: a missing file leaves every setting empty.
    ConfigRig missing;
    EXPECT_TRUE(NothingSet(missing.load().loginSettings()));
}
