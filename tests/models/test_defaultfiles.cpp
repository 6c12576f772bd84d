// A fresh program folder gets the default driver file of the configured family, exactly as
// the tables give it.
#include "DriverFixture.h"

using namespace vmc;
using vmc::test::DriverRig;

namespace {

// The sixth field is the key and the seventh the description. The load derives both ranges from
// the others: a stop is the base plus (channels - 1) times the spacing. For QTW5715001 that is
// 5850 + 115 * 5 = 6425 and 3625 + 115 * 5 = 4200; 231 channels of 2.5 reach the same stops. Order
// counts: the last record, QTW5713010, is in effect when no key matches.
const char* const kCkwf[] = {
    R"x(431,61,5,6725,4500,"QTW5718001","C BAND (EXTENDED) 70MHz IF")x",
    R"x(431,61,5,6725,4500,"QTW5718002","C BAND (EXTENDED) 70MHz IF")x",
    R"x(431,61,5,6725,4500,"QTW5718003","C BAND (EXTENDED) 70MHz IF")x",
    R"x(431,61,5,6725,4500,"QTW5718004","C BAND (EXTENDED) 70MHz IF")x",
    R"x(872,121,2.5,6725,4500,"QTW5718005","C BAND (EXTENDED) 70MHz IF")x",
    R"x(872,121,2.5,6725,4500,"QTW5718006","C BAND (EXTENDED) 70MHz IF")x",
    R"x(872,121,2.5,6725,4500,"QTW5718007","C BAND (EXTENDED) 70MHz IF")x",
    R"x(872,121,2.5,6725,4500,"QTW5718008","C BAND (EXTENDED) 70MHz IF")x",
    R"x(872,121,2.5,6725,4500,"QTW5718015","C BAND (EXTENDED) 70MHz IF")x",
    R"x(872,121,2.5,6725,4500,"QTW5718016","C BAND (EXTENDED) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715001","C BAND (STANDARD) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715002","C BAND (STANDARD) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715003","C BAND (STANDARD) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715004","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715005","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715006","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715007","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715008","C BAND (STANDARD) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715009","C BAND (STANDARD) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715010","C BAND (STANDARD) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715011","C BAND (STANDARD) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715012","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715013","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715014","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715015","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715016","C BAND (STANDARD) 70MHz IF")x",
    R"x(242,116,5,5850,3625,"QTW5715017","C BAND (STANDARD) 140MHz IF")x",
    R"x(242,116,5,5850,3625,"QTW5715018","C BAND (STANDARD) 140MHz IF")x",
    R"x(242,116,5,5850,3625,"QTW5715019","C BAND (STANDARD) 140MHz IF")x",
    R"x(242,116,5,5850,3625,"QTW5715020","C BAND (STANDARD) 140MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715021","C BAND (STANDARD) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715022","C BAND (STANDARD) 70MHz IF")x",
    R"x(242,116,5,5850,3625,"QTW5715023","C BAND (STANDARD) 140MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715024","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715025","C BAND (STANDARD) 70MHz IF")x",
    R"x(522,231,2.5,5850,3625,"QTW5715026","C BAND (STANDARD) 70MHz IF")x",
    R"x(256,116,5,5850,3625,"QTW5715027","C BAND (STANDARD) 70MHz IF")x",
    R"x(112,121,2.5,6425,3400,"QTW5713001","C BAND (LOW) 70MHz IF")x",
    R"x(112,121,2.5,6425,3400,"QTW5713002","C BAND (LOW) 70MHz IF")x",
    R"x(112,121,2.5,6425,3400,"QTW5713003","C BAND (LOW) 70MHz IF")x",
    R"x(112,121,2.5,6425,3400,"QTW5713004","C BAND (LOW) 70MHz IF")x",
    R"x(84,121,2.5,6425,3400,"QTW5713005","C BAND (LOW) 140MHz IF")x",
    R"x(112,121,2.5,6425,3400,"QTW5713006","C BAND (LOW) 70MHz IF")x",
    R"x(84,121,2.5,6425,3400,"QTW5713007","C BAND (LOW) 140MHz IF")x",
    R"x(112,121,2.5,6425,3400,"QTW5713008","C BAND (LOW) 70MHz IF")x",
    R"x(112,121,2.5,6425,3400,"QTW5713009","C BAND (LOW) 70MHz IF")x",
    R"x(112,121,2.5,6425,3400,"QTW5713010","C BAND (LOW) 70MHz IF")x",
};

// Fields 1 to 12 are start, stop and step for transmit, receive, UC and DC, 13 to 16 two pairs of
// reference and spacing, 17 the band count, 18 the key and 19 the description. The one receive
// triple serves all four bands. The first and fourth records share a key and differ in the UC
// step, 0.5 against 1; the fourth is also what an unmatched key gets.
const char* const kEckwf[] = {
    R"x(5850,6425,1,3625,4200,1,0,20,0.5,0,20,1,6425,1,4200,1,4,"QTW8544xxx","QTW8544 ECKWF (Standard)")x",
    R"x(6225,6485,1,3940,4200,1,0,20,0.5,0,20,1,6675,1,4200,1,4,"QTW8541xxx","QTW8541 ECKWF (Narrow)")x",
    R"x(7900,8400,1,7250,7750,1,0,25,0.5,0,20,1,7900,1,7750,1,4,"QTW824xxxx","QTW824 X-Band KWF")x",
    R"x(5850,6425,1,3625,4200,1,0,20,1,0,20,1,6425,1,4200,1,4,"QTW8544xxx","QTW354 C-JUV (1MHz)")x",
};

// One record of 33 fields, joined from two adjacent literals, so the array has a single element.
// It ends with the band count and has no key or description.
const char* const kFckwf[] = {
    "5850,6725,2.5,3400,4200,2.5,3400,4200,2.5,3400,4200,2.5,3400,4200,2.5,0,20,0.5,0,20,1,5850,2.5,"
    "3400,2.5,3400,2.5,3400,2.5,3400,2.5,0,4",
};

// Each record is two raw literals with no comma between them; a comma there would make it two
// lines. Four receive triples stand in fields 4 to 15 and their reference and spacing pairs in 24
// to 31, so bands can differ, as they do in the first record. The band count is field 33 and the
// key field 34.
const char* const kKukwf[] = {
    R"x(14000,14500,1,10950,11700,1,11200,11700,1,11700,12200,1,12200,12750,1,0,20,0.5,0,20,1,13950,1,)x"
    R"x(10900,1,11150,1,11650,1,12200,1,0,4,"QTW8954xxx","QTW895 KU-KWF")x",
    R"x(950,1525,1,950,1700,1,950,1700,1,950,1700,1,950,1700,1,0,20,0.5,0,20,1,900,1,)x"
    R"x(900,1,900,1,900,1,900,1,0,4,"VEK95xLL","VEK95 L-Bd Converter (L-Bd Dsply)")x",
    R"x(14000,14500,1,10950,11700,1,11200,11700,1,11700,12200,1,12200,12750,1,0,20,0.5,0,20,1,13950,1,)x"
    R"x(10900,1,11150,1,11650,1,12200,1,0,4,"VEK95xKK","VEK95 L-Bd Converter (Ku-Bd Dsply)")x",
};

// The families with this line take their plan from fixed values, so it fills the file but is no
// record.
const char* const kPlaceholder[] = {"999"};

// Taking the array by reference lets N be deduced, so the list follows the table's length when a
// record is added.
template <size_t N>
QStringList linesOf(const char* const (&table)[N]) {
    QStringList l;
    for (const char* line : table) l << QLatin1String(line);
    return l;
}

}  // namespace

TEST(DefaultDriverFiles, FreshFolderGetsTheFamilysFileLineByLine) {
    struct Case {
        const char* type;
        const char* model;
        const char* sub;
        const char* file;
        QStringList lines;
    };
    // Models of one family share a file and its content, and None gets the ECKWF file. QTW5715005,
    // passed to the load below, is a key that kCkwf holds, so the CKWF case raises no warning.
    const Case cases[] = {
        {"CKWF", "QTW5715005", "", "QTW554S.txt", linesOf(kCkwf)},
        {"ECKWF", "QTW8544xxx", "ECKWF", "QTW854.txt", linesOf(kEckwf)},
        {"ECKWF", "QTW824xxxx", "XKWF", "QTW854.txt", linesOf(kEckwf)},
        {"None", "None", "", "QTW854.txt", linesOf(kEckwf)},
        {"FCKWF", "QTW576xxxx", "", "QTW576.txt", linesOf(kFckwf)},
        {"KUKWF", "QTW8954xxx", "", "KUKWF_VEK95.txt", linesOf(kKukwf)},
        {"KUKWF", "VEK95xKK", "", "KUKWF_VEK95.txt", linesOf(kKukwf)},
        {"JUV", "QTW354x4xx", "", "QTW354.txt", linesOf(kPlaceholder)},
        {"JUV", "QTW324xxxx", "XJUV", "QTW354.txt", linesOf(kPlaceholder)},
        {"BUC", "HXT795xx2x", "", "HXTxxx.txt", linesOf(kPlaceholder)},
        {"RUX", "RUX95xx", "", "RUX.txt", linesOf(kPlaceholder)},
        {"GOF", "GOF954xxxx", "", "GOF954.txt", linesOf(kPlaceholder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.model);
        // A new rig for each case: several cases share a file name, and a file left by an earlier
        // one would be found instead of written.
        DriverRig rig;
        rig.load(c.type, c.model, c.sub, "QTW5715005");
        EXPECT_EQ(rig.st.config.toString(), QLatin1String(c.file));
        const QByteArray written = rig.contentOf(QLatin1String(c.file));
        // The removal of the last entry below relies on this ending: 999 followed by \r\n splits
        // into 999 and an empty text.
        ASSERT_TRUE(written.endsWith("\r\n"));
        QStringList got = QString::fromLatin1(written).split(QStringLiteral("\r\n"));
        got.removeLast();  // after the last line end
        // Must stop the test on a mismatch, because the loop indexes both lists with one counter.
        ASSERT_EQ(got.size(), c.lines.size());
        for (qsizetype i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.lines[i]) << "line " << i + 1;
        EXPECT_TRUE(rig.p.prompts.empty());
        // Written once: the folder holds that file and nothing else.
        EXPECT_EQ(QDir(rig.p.programFolder()).entryList(QDir::Files), QStringList{QLatin1String(c.file)});
    }
}
