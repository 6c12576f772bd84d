// Damaged driver files: each takes the load's own path (rewrite with the defaults, the last
// record, the warning) and never loops, divides by zero or reads out of range.
#include "DriverFixture.h"

#include "models/driverdefaults.h"
#include "models/driverrecords.h"
#include "models/frequencyplan.h"

#include <functional>

using namespace vmc;
using vmc::test::DriverFixture;
using vmc::test::DriverRig;

namespace {

// Every record of a content with field `field` (1-based) replaced.
QByteArray withField(const QByteArray& content, int field, const QByteArray& value) {
    // Lines end in \r\n, so the carriage return stays in the last field. Replacing that field
    // drops it, as with field 33 of FCKWF; the line then ends in \n alone, which the reader takes
    // too.
    QList<QByteArray> lines = content.split('\n');
    for (QByteArray& line : lines) {
        // The content ends with a line end, so the split leaves an empty last line. Without the
        // skip it could become a record holding just the value.
        if (line.trimmed().isEmpty()) continue;
        QList<QByteArray> fields = line.split(',');
        if (field <= fields.size()) fields[field - 1] = value;
        line = fields.join(',');
    }
    return lines.join('\n');
}

// What a load must come back to after the damage: the content that has to replace the file and the
// transmit range it has to end with.
struct Family {
    const char* type;
    const char* model;
    const char* sub;
    const char* file;
    std::function<QByteArray()> defaults;
    int bandCountField;  // 0: the family reads none
    double txStart, txStop;  // of the record the model selects
};

// CKWF is looked up by the key QTW5715009 that the tests pass, which gives 5850 + 115 * 5 = 6425.
// The ECKWF and KUKWF models select the second record, so a load that stopped at the first or fell
// through to the last would show a wrong start.
const Family kFamilies[] = {
    {"CKWF", "QTW5715005", "", "QTW554S.txt", DefaultCkwfDriver, 0, 5850, 6425},
    {"ECKWF", "QTW8541xxx", "ECKWF", "QTW854.txt", DefaultEckwfDriver, 17, 6225, 6485},
    {"FCKWF", "QTW576xxxx", "", "QTW576.txt", DefaultFckwfDriver, 33, 5850, 6725},
    {"KUKWF", "VEK95xLL", "", "KUKWF_VEK95.txt", DefaultKukwfDriver, 33, 950, 1525},
};

struct Damage {
    const char* name;
    // The optional separates a file that is not there from one with no bytes; both are cases.
    std::function<std::optional<QByteArray>(const Family&)> content;  // none: the file is missing
};

QByteArray manyLines(const QByteArray& line, int n) {
    QByteArray out;
    out.reserve(line.size() * n);
    for (int i = 0; i < n; ++i) out += line;
    return out;
}

// Field damage hits every record, so the one the model selects is hit too. Field 3 is the transmit
// step, or the channel spacing for CKWF. Where bandCountField is 0, the band count cases put an
// empty file instead. 1e999 overflows a double and so is no finite number.
const Damage kDamages[] = {
    {"missing", [](const Family&) { return std::optional<QByteArray>(); }},
    {"empty", [](const Family&) { return QByteArray(); }},
    {"blank lines", [](const Family&) { return QByteArray("\r\n  \r\n\n\t\r"); }},
    {"too few fields", [](const Family&) { return QByteArray("5850,6425\r\n"); }},
    {"one field", [](const Family&) { return QByteArray("999\r\n"); }},
    {"non-numeric start", [](const Family& f) { return withField(f.defaults(), 1, "abc"); }},
    {"non-numeric quoted", [](const Family& f) { return withField(f.defaults(), 1, "\"\""); }},
    {"zero step", [](const Family& f) { return withField(f.defaults(), 3, "0"); }},
    {"negative step", [](const Family& f) { return withField(f.defaults(), 3, "-2.5"); }},
    {"text step", [](const Family& f) { return withField(f.defaults(), 3, "1 MHz"); }},
    {"band count 9",
     [](const Family& f) { return f.bandCountField ? withField(f.defaults(), f.bandCountField, "9") : QByteArray(); }},
    {"band count -1",
     [](const Family& f) { return f.bandCountField ? withField(f.defaults(), f.bandCountField, "-1") : QByteArray(); }},
    {"band count 2.5",
     [](const Family& f) { return f.bandCountField ? withField(f.defaults(), f.bandCountField, "2.5") : QByteArray(); }},
    {"binary", [](const Family&) {
         // The first byte is 0, so the length must be given: read as a C string the content would
         // be empty. sizeof counts the closing 0, hence the 1 taken off.
         static const char bytes[] = "\x00\xff\"\",,,\n\r\r\x01\"";
         return QByteArray(bytes, sizeof bytes - 1);
     }},
    {"open quote", [](const Family&) { return QByteArray("\"5850,6425,1\r\n\"x"); }},
    {"10 000 garbage lines", [](const Family&) { return manyLines("1,0,0,0,0,0,0,0,0,0\r\n", 10000); }},
    {"huge numbers", [](const Family& f) { return withField(f.defaults(), 1, "1e999"); }},
};

}  // namespace

// Default bytes in the file are not enough: the values in the state must also be those of the
// selected record, and the operator must not be asked anything.
TEST(DriverBadInput, DamagedFilesAreRewrittenWithTheDefaults) {
    for (const Family& f : kFamilies) {
        for (const Damage& d : kDamages) {
            SCOPED_TRACE(std::string(f.type) + ": " + d.name);
            DriverRig rig;
            const QString file = QLatin1String(f.file);
            if (const auto content = d.content(f)) rig.put(file, *content);
            rig.load(f.type, f.model, f.sub, "QTW5715009");
            EXPECT_TRUE(rig.p.prompts.empty());
            EXPECT_EQ(rig.contentOf(file), f.defaults());
            EXPECT_EQ(rig.st.mstrDeviceProtocolType, QLatin1String(f.type));
            EXPECT_EQ(DriverRig::num(rig.st.F_varTx_Freq_Start), f.txStart);
            EXPECT_EQ(DriverRig::num(rig.st.F_varTx_Freq_Stop), f.txStop);
            EXPECT_TRUE(PlanIsValid(rig.st));
        }
    }
}

TEST(DriverBadInput, SoundFilesInOtherShapesAreKept) {
    struct Shape {
        const char* name;
        std::function<QByteArray(const QByteArray&)> make;
    };
    // Each replace works on a copy, since it changes its object in place. chopped(2) takes off the
    // final \r\n. The extra fields go behind the last one, so the positions of the fields that are
    // read do not shift.
    const Shape shapes[] = {
        {"LF", [](const QByteArray& c) { return QByteArray(c).replace("\r\n", "\n"); }},
        {"CR", [](const QByteArray& c) { return QByteArray(c).replace("\r\n", "\r"); }},
        {"no last line end", [](const QByteArray& c) { return c.chopped(2); }},
        {"blank lines between", [](const QByteArray& c) { return QByteArray(c).replace("\r\n", "\r\n\r\n  \r\n"); }},
        {"extra fields", [](const QByteArray& c) { return QByteArray(c).replace("\r\n", ",7,\"more\",8\r\n"); }},
        {"spaces around", [](const QByteArray& c) { return QByteArray(c).replace(",", " ,\t"); }},
    };
    for (const Family& f : kFamilies) {
        for (const Shape& s : shapes) {
            SCOPED_TRACE(std::string(f.type) + ": " + s.name);
            DriverRig rig;
            const QString file = QLatin1String(f.file);
            const QByteArray content = s.make(f.defaults());
            rig.put(file, content);
            rig.load(f.type, f.model, f.sub, "QTW5715009");
            EXPECT_TRUE(rig.p.prompts.empty());
            // Compared with the reshaped bytes, not the defaults: a rewrite would still give the
            // right range, so the range checks alone would not show it.
            EXPECT_EQ(rig.contentOf(file), content);  // not rewritten
            EXPECT_EQ(DriverRig::num(rig.st.F_varTx_Freq_Start), f.txStart);
            EXPECT_EQ(DriverRig::num(rig.st.F_varTx_Freq_Stop), f.txStop);
        }
    }
}

// The wanted record is number 10000. Its description and stop differ from the 9999 before it, so a
// search that gave up early would be seen.
TEST_F(DriverFixture, TenThousandRecordsFindTheKeyAtTheEnd) {
    QByteArray content = manyLines(R"(1,2,1,3,4,1,0,20,1,0,20,1,5,1,6,1,4,"OTHER","x")" "\r\n", 9999);
    content += R"(7900,8400,1,7250,7750,1,0,25,0.5,0,20,1,7900,1,7750,1,4,"QTW824xxxx","last")" "\r\n";
    put(QStringLiteral("QTW854.txt"), content);
    load("ECKWF", "QTW824xxxx", "XKWF");
    EXPECT_EQ(st.F_strConfig_DeviceModel_Desc, QStringLiteral("last"));
    EXPECT_EQ(num(st.F_varTx_Freq_Stop), 8400);
    EXPECT_EQ(contentOf(QStringLiteral("QTW854.txt")), content);

    // The same for CKWF, whose derivations multiply what the record holds.
    QByteArray ckwf = manyLines(R"(10,3,1,100,50,"OTHER","x")" "\r\n", 9999);
    // The search uses the fourth argument of load, QTW5715009, not the model QTW5715005. This
    // record gives 5850 + 115 * 5 = 6425, a filler record 100 + 2 * 1 = 102.
    ckwf += R"(256,116,5,5850,3625,"QTW5715009","wanted")" "\r\n";
    put(QStringLiteral("QTW554S.txt"), ckwf);
    load("CKWF", "QTW5715005", "", "QTW5715009");
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_EQ(num(st.F_varTx_Freq_Stop), 6425);
}

TEST_F(DriverFixture, UnknownKeysTakeTheLastRecord) {
    // KUKWF and ECKWF pass silently; CKWF tells the operator (tested with its text elsewhere).
    put(QStringLiteral("QTW854.txt"), DefaultEckwfDriver());
    load("ECKWF", "QTW999xxxx", "ECKWF");
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_EQ(st.F_strConfig_DeviceModel_Desc, QStringLiteral("QTW354 C-JUV (1MHz)"));
    // No CKWF file was put, so the load first writes the default one. The fourth argument matches
    // no record in it, and the last record starts at 6425.
    load("CKWF", "QTW5715005", "", "");
    EXPECT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(num(st.F_varTx_Freq_Start), 6425);
}

// An empty file after a load of another family must not leave that family's plan in force.
TEST_F(DriverFixture, AnEmptyFileIsNotThePreviousFamilysPlan) {
    // Leaves a transmit start of 14000 in the state. If the empty file were passed over, that
    // valid plan would stay and the check for 5850 would fail.
    load("KUKWF", "QTW8954xxx");
    put(QStringLiteral("QTW576.txt"), QByteArray());
    load("FCKWF", "QTW576xxxx");
    EXPECT_EQ(contentOf(QStringLiteral("QTW576.txt")), DefaultFckwfDriver());
    EXPECT_EQ(num(st.F_varTx_Freq_Start), 5850);
}

// A CKWF record with no usable channel count or spacing gives no transmit range at all,
// rather than a range left over from before.
TEST_F(DriverFixture, CkwfDerivationsNeedNumbers) {
    // The key and the other fields are good, so the text in the channel count alone makes the
    // record invalid: the stop needs (channels - 1) times the spacing.
    put(QStringLiteral("QTW554S.txt"), "256,\"many\",5,5850,3625,\"QTW5715009\",\"d\"\r\n");
    load("CKWF", "QTW5715005", "", "QTW5715009");
    EXPECT_EQ(contentOf(QStringLiteral("QTW554S.txt")), DefaultCkwfDriver());  // invalid: rewritten
    EXPECT_EQ(num(st.F_varTx_Freq_Stop), 6425);
}

TEST(DriverRecords, ReaderSplitsFieldsAndKeepsNumbersAsNumbers) {
    // Three records in one text, ended by \r\n, \r and \n; the empty line between the first two
    // gives no record.
    DriverRecordReader in(QStringLiteral("  1.5 , \"a,b\" ,x y,,\"open\r\n\r\n\"q\"tail,-3,1e3,nan\r7,\n"));
    ASSERT_FALSE(in.atEnd());
    std::vector<QVariant> r = in.next();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].typeId(), QMetaType::Double);
    EXPECT_EQ(r[0].toDouble(), 1.5);
    EXPECT_EQ(r[1].toString(), QStringLiteral("a,b"));
    EXPECT_EQ(r[2].toString(), QStringLiteral("x y"));
    // An empty field still counts and comes as an invalid QVariant, so later fields keep their
    // positions.
    EXPECT_FALSE(r[3].isValid());
    EXPECT_EQ(r[4].toString(), QStringLiteral("open"));  // an open quote ends with its line
    r = in.next();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].toString(), QStringLiteral("q"));  // text after the closing quote is dropped
    EXPECT_EQ(r[1].toDouble(), -3);
    EXPECT_EQ(r[2].toDouble(), 1000);
    EXPECT_EQ(r[3].typeId(), QMetaType::QString);  // not a finite number
    r = in.next();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].toDouble(), 7);
    EXPECT_FALSE(r[1].isValid());
    EXPECT_TRUE(in.atEnd());
    EXPECT_TRUE(in.next().empty());
}

TEST(DriverRecords, ValidityStopsAtTheFirstBadBandAfterBackingUpTheGoodOnes) {
    MainState st;
    st.F_varTx_Freq_Start = 14000;
    st.F_varTx_Freq_Stop = 14500;
    st.F_varTx_Step_Size = 1;
    st.UC_Step_Size = 0.5;
    st.DC_Step_Size = QStringLiteral(" 1 ");  // a numeric text counts as its number
    st.NumOf_RxFreqband = 4;
    for (int b = 1; b <= 4; ++b) {
        st.F_varRx_Freq_Start[b] = 10000 + b;
        st.F_varRx_Freq_Stop[b] = 11000 + b;
        st.F_varRx_Step_Size[b] = 1;
        st.RxFreq_ForChannlZero[b] = 9000;
        st.Rx_Comm_Dem[b] = 1;
    }
    // A stop of 0 makes band 3 bad. Bands 1 and 2 are copied to their backups before it is
    // reached; band 4 is sound but comes after it and is not copied.
    st.F_varRx_Freq_Stop[3] = 0;
    EXPECT_FALSE(PlanIsValid(st));
    EXPECT_EQ(st.F_varRx_Freq_Start_Default[1].toInt(), 10001);
    EXPECT_EQ(st.F_varRx_Freq_Stop_Default[2].toInt(), 11002);
    EXPECT_FALSE(st.F_varRx_Freq_Start_Default[3].isValid());
    EXPECT_FALSE(st.F_varRx_Freq_Start_Default[4].isValid());

    st.F_varRx_Freq_Stop[3] = 11003;
    EXPECT_TRUE(PlanIsValid(st));
    EXPECT_EQ(st.Rx_Comm_Dem_Default[4].toInt(), 1);

    for (const QVariant& bad : {QVariant(), QVariant(QStringLiteral("  ")), QVariant(0), QVariant(-1),
                                QVariant(QStringLiteral("x"))}) {
        // A copy for each value, because st has to stay valid for the check after the loop.
        MainState s = st;
        s.UC_Step_Size = bad;
        EXPECT_FALSE(PlanIsValid(s)) << bad.toString().toStdString();
    }
    st.NumOf_RxFreqband = 0;  // no band in use: valid whatever the bands hold
    st.F_varRx_Freq_Start[1] = QVariant();
    EXPECT_TRUE(PlanIsValid(st));
}
