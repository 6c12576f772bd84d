/*
 * Drives the settings reader and writer through real files in the simulated platform's folder and
 * compares three results: the members of MainState, the bytes left on disk and the prompts
 * recorded. The fixture wires a Context to its own platform and state, so a test puts bytes in
 * place, calls Read_ConfigFile or Save_ConfigFile, then inspects those three. ParseConfigRecord
 * and ConfigRecord are also called without a file to pin down the format of the 29-field record.
 * Tests that point ctx.st at a local state set it back to the fixture's before they end.
 */
#include "core/settingsfile.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <unistd.h>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

// The record a missing file is replaced by on 14 March 2026.
const QByteArray kDefaultRecord =
    "\"KUKWF_VEK95.txt\",\"999\",\"000\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,\"QTW5718004\",\"1\",#FALSE#,"
    "\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#TRUE#,\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,"
    "\"None\",#FALSE#\r\n";

// An operator's record that differs from the defaults in every field it can.
const QByteArray kOwnRecord =
    "\"QTW554S.txt\",\"123\",\"002\",3,#TRUE#,\"4800\",30,4,#2026-03-10#,2,\"QTW5718009\",\"0\",#TRUE#,"
    "\"CKWF\",#TRUE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,\"QTW3544400\",\"QTW5545xxx\",\"QZVxxxxxxx-M\",-15,"
    "25,500,3,\"LNB-M\",#TRUE#\r\n";

// Splits at every comma, even one inside quotes, so the result matches the field numbers only
// while no text holds a comma. Trimming takes off the line end, which would otherwise stick to the
// last field. Quotes and # signs stay on the fields.
QList<QByteArray> fieldsOf(const QByteArray& record) { return record.trimmed().split(','); }

// Field numbers count from 1, so n = 4 replaces f[3]; n must lie within the record. The value goes
// in raw: a caller who wants a quoted text must pass the quotes too. The result ends with CR LF
// whatever the input ended with.
QByteArray withField(const QByteArray& record, int n, const QByteArray& value) {
    QList<QByteArray> f = fieldsOf(record);
    f[n - 1] = value;
    return f.join(',') + "\r\n";
}

class SettingsFile : public ::testing::Test {
protected:
    // The context holds plain pointers to the fixture's own platform and state, so whatever a call
    // changes through ctx shows up in st and p. The path has to be set here because the reader,
    // the writer and the helpers below find the file through the state.
    SettingsFile() {
        ctx.platform = &p;
        ctx.st = &st;
        st.F_strMainConfigFile = p.programFile(QStringLiteral("config.txt"));
    }
    // The file object closes when the helper returns, so the bytes are on disk before the code
    // under test opens the same path. A failed ASSERT leaves this helper but not the calling test.
    void write(const QByteArray& bytes) {
        QFile f(st.F_strMainConfigFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    // The marker text keeps a file that cannot be opened apart from one that is empty; both would
    // otherwise compare as an empty array.
    QByteArray file() const {
        QFile f(st.F_strMainConfigFile);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Mirrors kOwnRecord field by field, so the two must change together. The QVariant comparisons
    // also fix the kind: a quoted "123" must arrive as text, a bare 30 as a number and
    // #2026-03-10# as a QDate.
    void expectOwnValues() const {
        EXPECT_EQ(st.config, QVariant(QStringLiteral("QTW554S.txt")));
        EXPECT_EQ(st.Source_Address_ID, QVariant(QStringLiteral("123")));
        EXPECT_EQ(st.Default_DestID, QVariant(QStringLiteral("002")));
        EXPECT_EQ(st.mnCommPort, 3);
        EXPECT_TRUE(st.mbDeviceUseRS485);
        EXPECT_EQ(st.mstrBaudRate, QStringLiteral("4800"));
        EXPECT_EQ(st.mvarLogRetainDays, QVariant(30));
        EXPECT_EQ(st.mvarLogDayCount, QVariant(4));
        EXPECT_EQ(st.mvarLogLastDate, QVariant(QDate(2026, 3, 10)));
        EXPECT_EQ(st.RxFreqBand, QVariant(2));
        EXPECT_EQ(st.F_strLastSelectedModel_CKWF, QStringLiteral("QTW5718009"));
        EXPECT_EQ(st.F_strStatusPoll_Auto, QStringLiteral("0"));
        EXPECT_TRUE(st.F_blnRCUOper_Enabled);
        EXPECT_EQ(st.mstrDeviceProtocolType, QStringLiteral("CKWF"));
        EXPECT_TRUE(st.F_blnForce_RxBand_4Options);
        EXPECT_TRUE(st.F_blnAsymmetric_TxOnly);
        EXPECT_FALSE(st.F_blnKWF_UseRTS);
        EXPECT_FALSE(st.F_blnInvertRTSBetwKwfRcu);
        EXPECT_TRUE(st.F_blnToggleRTSEnBetwnTxRx);
        EXPECT_FALSE(st.F_blnNeedUserConfirm_B4_ChangeConfig);
        EXPECT_EQ(st.F_strLastSelectedModel_JUV, QStringLiteral("QTW3544400"));
        EXPECT_EQ(st.mstrDriverModel, QStringLiteral("QTW5545xxx"));
        EXPECT_EQ(st.mstrBoosterModel, QStringLiteral("QZVxxxxxxx-M"));
        EXPECT_EQ(st.mnBstrMinRFInThreshold, -15);
        EXPECT_EQ(st.mnBstrMinRFOutThreshold, 25);
        EXPECT_EQ(st.mnStatusPollInterval, 500);
        EXPECT_EQ(st.F_intBoostrModel_GainOfst, 3);
        EXPECT_EQ(st.mstrLNBModel, QStringLiteral("LNB-M"));
        EXPECT_TRUE(st.mbIsKukwfNotVek95);
    }
    SimPlatform p;
    MainState st;
    Context ctx;
};

}  // namespace

// Compares the bytes as well as the members, because writing the defaults to disk and putting them
// in force in memory are separate results. Field 19 of the record is #FALSE#, and the matching
// member has to follow it.
TEST_F(SettingsFile, MissingFileIsReplacedByTheDefaultRecord) {
    Read_ConfigFile(ctx);
    EXPECT_EQ(file(), kDefaultRecord);
    EXPECT_TRUE(p.prompts.empty());
    // The defaults are in force in memory too: RTS toggling off although its preset is on.
    EXPECT_FALSE(st.F_blnToggleRTSEnBetwnTxRx);
    EXPECT_TRUE(st.F_blnNeedUserConfirm_B4_ChangeConfig);
    EXPECT_EQ(st.mvarLogRetainDays, QVariant(999));
    EXPECT_EQ(st.mvarLogDayCount, QVariant(0));
    EXPECT_EQ(st.mvarLogLastDate, QVariant(QDate(2026, 3, 14)));
    EXPECT_EQ(st.config, QVariant(QStringLiteral("KUKWF_VEK95.txt")));
    EXPECT_EQ(st.Source_Address_ID, QVariant(QStringLiteral("999")));
    EXPECT_FALSE(ConfigDamaged(st));
}

TEST_F(SettingsFile, AGoodRecordIsReadAndLeftAlone) {
    write(kOwnRecord);
    Read_ConfigFile(ctx);
    expectOwnValues();
    EXPECT_EQ(file(), kOwnRecord);
    EXPECT_TRUE(p.prompts.empty());
}

// Goes round twice: once through the state that was read, then through a new one fed from the file
// just saved. A member that is read but not written, or written in another form, breaks the byte
// comparison.
TEST_F(SettingsFile, WhatIsWrittenReadsBackTheSame) {
    write(kOwnRecord);
    Read_ConfigFile(ctx);
    st.F_blnStatusPoll_Auto = false;  // field 12 is written from the switch, not the text read
    Save_ConfigFile(ctx, false);
    EXPECT_EQ(file(), kOwnRecord);

    MainState fresh;
    fresh.F_strMainConfigFile = st.F_strMainConfigFile;
    ctx.st = &fresh;
    // The new state needs its switch off as well, since reading \"0\" into the text of field 12
    // does not decide what ConfigRecord writes there.
    fresh.F_blnStatusPoll_Auto = false;
    Read_ConfigFile(ctx);
    // The other state is local to this test, so the context must not go on pointing at it.
    ctx.st = &st;
    EXPECT_EQ(ConfigRecord(fresh), kOwnRecord);
}

// The written form follows the kind of value held, not the member: the number 7 comes out bare,
// while the text 12 comes out in quotes. That difference lets the reader restore the kind. An
// empty variant becomes a field with nothing in it, which reads back as an invalid variant and not
// as an empty text.
TEST_F(SettingsFile, VariantsAreWrittenInTheFormOfWhatTheyHold) {
    write(kDefaultRecord);
    Read_ConfigFile(ctx);
    st.config = QVariant();                        // nothing
    st.Source_Address_ID = 7;                      // a number
    st.Default_DestID = true;                      // a truth value
    st.mvarLogRetainDays = QStringLiteral("12");   // a text
    st.mvarLogDayCount = -3;
    st.mvarLogLastDate = QDate(2025, 12, 31);
    st.RxFreqBand = 2.5;
    const QList<QByteArray> f = fieldsOf(ConfigRecord(st));
    // Stops the test here if the count is off, since the indexing below would run past the list.
    ASSERT_EQ(f.size(), 29);
    EXPECT_EQ(f[0], "");
    EXPECT_EQ(f[1], "7");
    EXPECT_EQ(f[2], "#TRUE#");
    EXPECT_EQ(f[6], "\"12\"");
    EXPECT_EQ(f[7], "-3");
    EXPECT_EQ(f[8], "#2025-12-31#");
    EXPECT_EQ(f[9], "2.5");

    // And they read back as the same kinds.
    MainState back;
    EXPECT_EQ(ParseConfigRecord(ConfigRecord(st), back), 29);
    EXPECT_FALSE(back.config.isValid());
    EXPECT_EQ(back.Source_Address_ID, QVariant(7));
    EXPECT_EQ(back.Default_DestID, QVariant(true));
    EXPECT_EQ(back.mvarLogRetainDays, QVariant(QStringLiteral("12")));
    EXPECT_EQ(back.mvarLogLastDate, QVariant(QDate(2025, 12, 31)));
    EXPECT_EQ(back.RxFreqBand, QVariant(2.5));
}

// A quote or a line break inside a text would end the field or the record early, so the writer
// drops them. A comma may stay because the reader honours quotes. The check on mstrLNBModel, six
// fields later, shows that the following fields have not shifted.
TEST_F(SettingsFile, TextsThatTheFormatCannotHoldLoseTheOffendingCharacters) {
    st.mstrDriverModel = QStringLiteral("QTW\"89,54\r\nxxx");
    const QList<QByteArray> f = fieldsOf(ConfigRecord(st));
    ASSERT_EQ(f.size(), 30);  // the comma stays, inside the quotes
    MainState back;
    ParseConfigRecord(ConfigRecord(st), back);
    EXPECT_EQ(back.mstrDriverModel, QStringLiteral("QTW89,54xxx"));
    EXPECT_EQ(back.mstrLNBModel, st.mstrLNBModel);
}

TEST_F(SettingsFile, FieldsAreSplitAtCommasOutsideQuotesAndLoseTheirBlanks) {
    // The order of the replacements matters: field 1 must come last. Its value holds a comma, so
    // another withField call on the result would count \"a and b\" as two fields and hit field 21
    // where 22 was meant; it would also trim the leading blanks.
    const QByteArray record = withField(withField(withField(kOwnRecord, 4, " 5 "), 22, "\t QTW9xxx \t"), 1, "  \"a, b\"  ");
    EXPECT_EQ(ParseConfigRecord(record, st), 29);
    EXPECT_EQ(st.config, QVariant(QStringLiteral("a, b")));
    EXPECT_EQ(st.mnCommPort, 5);
    EXPECT_EQ(st.mstrDriverModel, QStringLiteral("QTW9xxx"));  // a text field takes unquoted characters
}

// A field that cannot be read as its member's kind stops the reading there.
TEST_F(SettingsFile, FieldKinds) {
    struct Case {
        int field;
        const char* value;
        bool read;
    };
    // Field 4 takes what rounds into 16 bits, so -32768 passes and 32768 does not. Field 5 takes
    // truth values in either case and numbers. Fields 7 and 9 are variants and accept anything,
    // even nothing, and field 22 is a text that takes the characters as they stand. Field 24
    // refuses a truth value, and 1e9 is too large for it.
    const Case cases[] = {
        {4, "3", true},       {4, "\"3\"", true},  {4, "2.5", true},     {4, "-32768", true},
        {4, "32768", false},  {4, "#TRUE#", false}, {4, "", false},       {4, "abc", false},
        {4, "#2026-01-01#", false},
        {5, "#TRUE#", true},  {5, "#false#", true}, {5, "-1", true},      {5, "0", true},
        {5, "\"x\"", false},  {5, "", false},       {5, "#2026-01-01#", false},
        {7, "abc", true},     {7, "", true},        {7, "#TRUE#", true},  {9, "#2026-02-30#", true},
        {24, "#TRUE#", false}, {24, "1e3", true},   {24, "1e9", false},   {29, "#TRUE#", true},
        {22, "#TRUE#", true},  {22, "", true},
    };
    for (const auto& c : cases) {
        MainState s;
        // The result is the number of fields taken before the stop: a refused field 4 gives 3, a
        // refused field 24 gives 23, and a record read to its end gives 29.
        const int taken = ParseConfigRecord(withField(kOwnRecord, c.field, c.value), s);
        EXPECT_EQ(taken, c.read ? 29 : c.field - 1) << c.field << " " << c.value;
    }
    MainState s;
    ParseConfigRecord(withField(kOwnRecord, 4, "2.5"), s);
    EXPECT_EQ(s.mnCommPort, 2);  // halves to even
    ParseConfigRecord(withField(kOwnRecord, 9, "#2026-02-30#"), s);
    EXPECT_EQ(s.mvarLogLastDate, QVariant(QStringLiteral("#2026-02-30#")));  // no date: the text as it stands
    ParseConfigRecord(withField(kOwnRecord, 22, "#TRUE#"), s);
    EXPECT_EQ(s.mstrDriverModel, QStringLiteral("#TRUE#"));
}

// The parse stops with 23 fields taken, so the readable values behind the bad one are not used
// either: field 26 says 500 in the file, yet the interval stays at its preset of 2000.
TEST_F(SettingsFile, AnUnreadableFieldLeavesItAndAllLaterMembersUnchanged) {
    // Fields 24 to 29 are not checked, so the record counts as good and is not rewritten.
    const QByteArray record = withField(kOwnRecord, 24, "#TRUE#");
    write(record);
    Read_ConfigFile(ctx);
    EXPECT_EQ(st.mstrBoosterModel, QStringLiteral("QZVxxxxxxx-M"));  // field 23, read
    EXPECT_EQ(st.mnBstrMinRFInThreshold, -20);                       // presets from 24 on
    EXPECT_EQ(st.mnBstrMinRFOutThreshold, 30);
    EXPECT_EQ(st.mnStatusPollInterval, 2000);
    EXPECT_EQ(st.mstrLNBModel, QStringLiteral("None"));
    EXPECT_FALSE(st.mbIsKukwfNotVek95);
    EXPECT_EQ(file(), record);
}

// Damaged or strange files: read what can be read, rewrite when damaged; always ending with a
// file that passes the check, without a prompt.
TEST_F(SettingsFile, BadFiles) {
    QByteArray big;
    for (int i = 0; big.size() < 2 * 1024 * 1024; ++i) big += "line of text without commas " + QByteArray::number(i) + "\r\n";
    QByteArray garbage(4096, '\0');
    // The fixed seed yields the same garbage on each run, so a failure can be repeated.
    QRandomGenerator rng(7);
    for (auto& b : garbage) b = char(rng.bounded(256));
    // The line end has to go first, or the extra fields would land on a second line instead of
    // lengthening the record. Eleven are added, 29 + 11 = 40.
    QByteArray fortyFields = kOwnRecord.trimmed();
    for (int i = 30; i <= 40; ++i) fortyFields += ",\"extra\"";

    struct Case {
        const char* name;
        QByteArray bytes;
        bool rewritten;
    };
    // A record may be short, long or oddly ended and still count as good. Cutting at the last
    // comma loses only field 29, which is not checked, and fields beyond 29 or bytes after the
    // first line are ignored. An unreadable field 4, a driver model of three characters or empty
    // model names lead to a rewrite.
    const Case cases[] = {
        {"empty", "", true},
        {"one field", "\"QTW554S.txt\"\r\n", true},
        {"28 fields", kOwnRecord.left(kOwnRecord.lastIndexOf(',')) + "\r\n", false},
        {"40 fields", fortyFields + "\r\n", false},
        {"no line end", kOwnRecord.trimmed(), false},
        {"CR only", "\r", true},
        {"ended by CR", kOwnRecord.trimmed() + "\r", false},
        {"ended by LF", kOwnRecord.trimmed() + "\n", false},
        {"quote left open", withField(kOwnRecord, 6, "\"4800"), true},
        {"truth where a number belongs", withField(kOwnRecord, 4, "#TRUE#"), true},
        {"3-character driver model", withField(kOwnRecord, 22, "\"QTW\""), true},
        {"empty models", withField(withField(kOwnRecord, 23, "\"\""), 28, "  "), true},
        {"binary garbage", garbage, true},
        {"2 MB of text", big, true},
        {"good record then garbage", kOwnRecord + garbage, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from presets, so values read in one cannot make the next look
        // undamaged.
        MainState s;
        s.F_strMainConfigFile = st.F_strMainConfigFile;
        ctx.st = &s;
        write(c.bytes);
        Read_ConfigFile(ctx);
        EXPECT_TRUE(p.prompts.empty());
        EXPECT_FALSE(ConfigDamaged(s));
        const QByteArray after = file();
        // Compares bytes, so a good file must be left exactly as it was, including its missing or
        // unusual line end.
        EXPECT_EQ(after != c.bytes, c.rewritten);
        if (c.rewritten) {
            // After a rewrite the file and the state in memory must agree, or the next start would
            // run with other settings than this one.
            EXPECT_EQ(after, ConfigRecord(s));
            // The rewrite passes the check by itself.
            MainState again;
            EXPECT_EQ(ParseConfigRecord(after, again), 29);
            EXPECT_FALSE(ConfigDamaged(again));
        }
    }
    ctx.st = &st;
}

TEST_F(SettingsFile, ARewriteKeepsWhatWasReadAndPutsBackTheDefaults) {
    // Field 10 empty makes the file damaged after fields 1 to 9 were read.
    write(withField(kOwnRecord, 10, ""));
    // An empty field 10 is no obstacle to the parse, since RxFreqBand is a variant and simply ends
    // up holding nothing. Reading goes on to field 22, so there is a driver model to keep. The
    // damage is found afterwards from the state.
    Read_ConfigFile(ctx);
    const QList<QByteArray> f = fieldsOf(file());
    EXPECT_EQ(f[0], "\"QTW554S.txt\"");   // kept
    EXPECT_EQ(f[1], "\"123\"");           // kept
    EXPECT_EQ(f[2], "\"000\"");           // defaults from here
    EXPECT_EQ(f[3], "1");
    EXPECT_EQ(f[6], "999");
    EXPECT_EQ(f[7], "0");
    EXPECT_EQ(f[8], "#2026-03-14#");
    EXPECT_EQ(f[9], "1");
    EXPECT_EQ(f[13], "\"KUKWF\"");
    EXPECT_EQ(f[21], "\"QTW5545xxx\"");   // the driver model read is kept
}

// Keeping the driver model has a limit: three characters are too few to pass the check, so writing
// \"QTW\" back would leave the file damaged again. The preset takes its place both in memory and
// on disk.
TEST_F(SettingsFile, AThreeCharacterDriverModelIsReplacedByThePreset) {
    write(withField(kOwnRecord, 22, "\"QTW\""));
    Read_ConfigFile(ctx);
    EXPECT_EQ(st.mstrDriverModel, QStringLiteral("QTW8954xxx"));
    EXPECT_EQ(fieldsOf(file())[21], "\"QTW8954xxx\"");
}

// Kept values are checked as they will be written: quotes fall out on writing, so a driver
// model long enough only with them would fail the check when read back, and the start-up would
// report a file it cannot write.
TEST_F(SettingsFile, AKeptDriverModelIsCheckedWithoutTheQuotesItLosesOnWriting) {
    // Both models pass by raw length, 4 and 5 characters, but shrink to 99 and QTW without their
    // quotes, which is 2 and 3 characters.
    for (const char* model : {"9\"9\"", "Q\"T\"W"}) {
        SCOPED_TRACE(model);
        // Assigning in place keeps ctx.st valid, but it also clears the path, which must be set
        // again before anything is written.
        st = MainState{};
        st.F_strMainConfigFile = p.programFile(QStringLiteral("config.txt"));
        p.prompts.clear();
        // Field 10 empty: damaged after the driver model was read.
        write(withField(withField(kOwnRecord, 22, model), 10, ""));
        Read_ConfigFile(ctx);
        EXPECT_TRUE(p.prompts.empty());
        EXPECT_EQ(st.mstrDriverModel, QStringLiteral("QTW8954xxx"));
        MainState again;
        EXPECT_EQ(ParseConfigRecord(file(), again), 29);
        EXPECT_FALSE(ConfigDamaged(again));
    }
}

TEST_F(SettingsFile, AFolderThatCannotBeWrittenGivesOneMessageAndTheValuesInMemory) {
    // A folder in the place of config.txt can be neither read nor replaced, even by root.
    ASSERT_TRUE(QDir(p.programFolder()).mkdir(QStringLiteral("config.txt")));
    Read_ConfigFile(ctx);
    // Must stop the test on failure, because prompts[0] is read next.
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("config.txt cannot be written"));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Error"));
    EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
    EXPECT_EQ(st.mvarLogRetainDays, QVariant(999));
    EXPECT_EQ(st.mstrDriverModel, QStringLiteral("QTW8954xxx"));
    // The save at exit fails quietly.
    Save_ConfigFile(ctx, false);
    EXPECT_EQ(p.prompts.size(), 1u);
}

TEST_F(SettingsFile, ADamagedFileThatCannotBeReplacedIsKept) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    const QByteArray damaged = withField(kOwnRecord, 10, "");
    write(damaged);
    // The owner may still read the file, so the damage is noticed; only the replacement fails. The
    // old bytes must survive that failure.
    QFile::setPermissions(st.F_strMainConfigFile, QFile::ReadOwner);
    Read_ConfigFile(ctx);
    EXPECT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(file(), damaged);
}

// RCU_Status is a passing state, not a family to start with next time. The save therefore takes
// the name from F_strRCUControlled_DeviceType and changes the member in memory as well, not just
// field 14 of the file.
TEST_F(SettingsFile, AnExitWhileTheRcuIsPolledStoresTheFamilyBehindIt) {
    st.mstrDeviceProtocolType = QStringLiteral("RCU_Status");
    st.F_strRCUControlled_DeviceType = QStringLiteral("ECKWF");
    Save_ConfigFile(ctx, false);
    EXPECT_EQ(fieldsOf(file())[13], "\"ECKWF\"");
    EXPECT_EQ(st.mstrDeviceProtocolType, QStringLiteral("ECKWF"));
}

TEST_F(SettingsFile, AutomaticPollingIsStoredAsAQuotedDigit) {
    st.F_blnStatusPoll_Auto = false;
    Save_ConfigFile(ctx, false);
    EXPECT_EQ(fieldsOf(file())[11], "\"0\"");
    // The reader starts field 12's text from the switch and then takes the file's.
    for (const char* text : {"\"0\"", "\"yes\"", "\"1\""}) {
        write(withField(kOwnRecord, 12, text));
        Read_ConfigFile(ctx);
        EXPECT_EQ(st.F_strStatusPoll_Auto, QString::fromLatin1(text).remove(QLatin1Char('"')));
    }
}

TEST(NormaliseConfigBoolean, CopiesTheTruthValue) {
    for (bool v : {true, false}) {
        // The target starts as the opposite value, so a call that did nothing would fail.
        bool value = v, target = !v;
        NormaliseConfigBoolean(value, target);
        EXPECT_EQ(value, v);
        EXPECT_EQ(target, v);
    }
}
