// The detector lookup-table loaders on file fixtures in a fresh program folder: the default
// copy restored, both files missing, the counts at and past the capacity, cut and garbled
// files, and a family without tables.
#include "control/lookuptables.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "panels/UnitScreenPanel.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QWidget>

#include <optional>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

// Reads a table from the program's binary folder. An EXPECT is used because ASSERT cannot stand in
// a function that returns a value; if the file does not open, the caller gets empty bytes and
// fails on its own checks.
QByteArray ShippedFile(const QString& name) {
    QFile f(QDir(qEnvironmentVariable("VMC_BIN_DIR")).filePath(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

// A table file of `n` declared points and the first `pairs` of them written (all by default),
// the levels ending at `limit`, each line ended by `end`.
QByteArray TableFile(int limit, int n, std::optional<int> pairs = {}, const QByteArray& end = "\r\n") {
    // The layout is the upper limit, the count, then a voltage and a level on separate lines for
    // each point. TableFile(-25, 5, 2) declares 5 points but writes two, 0.5 with -29 and 0.75
    // with -28, so it stands for a file cut short.
    QByteArray out = QByteArray::number(limit) + end + QByteArray::number(n) + end;
    for (int k = 0; k < pairs.value_or(n); ++k)
        out += QByteArray::number(0.5 + 0.25 * k) + end + QByteArray::number(limit - n + 1 + k) + end;
    return out;
}

// Holds a context with just the parts set here: a platform with its program folder, the state and
// a panel built on a bare widget. Each test starts as KUKWF with the table labels hidden, so
// labels found shown were shown by a loader.
class Tables : public ::testing::Test {
protected:
    Tables() {
        BuildUnitScreenPanel(u, &form, p);
        ctx.platform = &p;
        ctx.st = &st;
        ctx.unit = &u;
        family(QStringLiteral("KUKWF"));
        labels(false);
    }
    // Sets the family together with the four file names built from it, for example KUKWF
    // IFInTable.txt and Default KUKWF IFInTable.txt. Changing the type alone would leave the names
    // of the former family in place.
    void family(const QString& type) {
        st.mstrDeviceProtocolType = type;
        st.mstrIFInTableFile = type + QStringLiteral(" IFInTable.txt");
        st.mstrIFInTableDefaultFile = QStringLiteral("Default ") + st.mstrIFInTableFile;
        st.mstrRFOutTableFile = type + QStringLiteral(" RFOutTable.txt");
        st.mstrRFOutTableDefaultFile = QStringLiteral("Default ") + st.mstrRFOutTableFile;
    }
    void labels(bool shown) {
        for (QLabel* l : {u.lblDrvIFIn, u.lblDrvIFIn_unit, u.lblDrvRFOut, u.lblDrvRFOut_Unit}) l->setVisible(shown);
    }
    // A value label and its unit label must go together; the EXPECT reports a pair of which just
    // one is shown.
    bool shown(DetectorTable t) const {
        const bool a = t == DetectorTable::IFIn ? !u.lblDrvIFIn->isHidden() : !u.lblDrvRFOut->isHidden();
        const bool b = t == DetectorTable::IFIn ? !u.lblDrvIFIn_unit->isHidden() : !u.lblDrvRFOut_Unit->isHidden();
        EXPECT_EQ(a, b);
        return a;
    }
    // The file is closed when f goes out of scope, so a loader called next reads all the bytes.
    void put(const QString& name, const QByteArray& bytes) {
        QFile f(p.programFile(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Returns nullopt for a file that cannot be opened, which keeps a missing file apart from an
    // empty one.
    std::optional<QByteArray> file(const QString& name) const {
        QFile f(p.programFile(name));
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return f.readAll();
    }
    // The name decides how a failure is treated: the tests pass either the working file or the
    // default copy to the same loader.
    bool load(DetectorTable t, const QString& name) {
        return t == DetectorTable::IFIn ? LoadIFInLookupTable(ctx, name) : LoadRFOutLookupTable(ctx, name);
    }
    const QString& working(DetectorTable t) const {
        return t == DetectorTable::IFIn ? st.mstrIFInTableFile : st.mstrRFOutTableFile;
    }
    const QString& defaults(DetectorTable t) const {
        return t == DetectorTable::IFIn ? st.mstrIFInTableDefaultFile : st.mstrRFOutTableDefaultFile;
    }

    // The context keeps the addresses of the platform, the state and the panel. It is declared
    // last and so is destroyed before them.
    SimPlatform p;
    QWidget form;
    UnitScreenPanel u;
    MainState st;
    Context ctx;
};

TEST_F(Tables, AMissingWorkingFileIsRestoredFromTheShippedDefault) {
    for (const char* type : {"KUKWF", "ECKWF"}) {
        family(QLatin1String(type));
        for (DetectorTable t : {DetectorTable::IFIn, DetectorTable::RFOut}) {
            SCOPED_TRACE(defaults(t).toStdString());
            const QByteArray shipped = ShippedFile(defaults(t));
            // Only the default copy is put in the folder. The working name differs for each family
            // and table, so every round starts without a working file and has to go through the
            // restore.
            put(defaults(t), shipped);
            labels(false);
            EXPECT_TRUE(load(t, working(t)));
            // The restored file must equal the default byte for byte; it is a copy, not a table
            // written out again.
            EXPECT_EQ(file(working(t)), shipped);
            const DetectorTableRefs r = TableRefs(ctx, t);
            const bool ifIn = t == DetectorTable::IFIn;
            // Both ends count: -55 to -25 in steps of one is 31 rows, 20 to 40 is 21.
            ASSERT_EQ(r.rows.size(), ifIn ? 31u : 21u);
            EXPECT_EQ(r.points, int(r.rows.size()));
            EXPECT_EQ(r.upperLimit, ifIn ? -25 : 40);
            EXPECT_EQ(r.rows.front().dBm, ifIn ? -55 : 20);
            EXPECT_EQ(r.rows.back().dBm, ifIn ? -25 : 40);
            for (size_t k = 1; k < r.rows.size(); ++k) {  // the nominal curve rises with the level
                EXPECT_EQ(r.rows[k].dBm, r.rows[k - 1].dBm + 1);
                EXPECT_GT(r.rows[k].volts, r.rows[k - 1].volts);
            }
            EXPECT_TRUE(shown(t));
        }
    }
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(Tables, BothFilesMissingAskForTheCopyAndChangeNothing) {
    // Rows loaded earlier. They must survive, since with both files missing there is nothing to
    // replace them with.
    st.mvarIFInTbl = {{1.0f, -26}, {2.0f, -25}};
    st.mnIFInTblPoints = 2;
    // The second round expects a second box, so the message is not held back once it has been
    // shown.
    for (int round = 0; round < 2; ++round) {  // at every load
        EXPECT_FALSE(LoadIFInLookupTable(ctx, st.mstrIFInTableFile));
        ASSERT_EQ(p.prompts.size(), size_t(round + 1));
        const auto& box = p.prompts.back();
        EXPECT_EQ(box.text, QStringLiteral("Please copy Default KUKWF IFInTable.txt\n\rto directory: ") +
                                QDir::toNativeSeparators(p.programFolder()));
        EXPECT_EQ(box.title, QStringLiteral("can`t Find Lookup Table"));
        EXPECT_EQ(box.buttons, MsgButtons::OK);
    }
    EXPECT_EQ(st.mvarIFInTbl.size(), 2u);
    EXPECT_EQ(st.mnIFInTblPoints, 2);
    EXPECT_FALSE(shown(DetectorTable::IFIn));
    EXPECT_FALSE(file(st.mstrIFInTableFile));
    // The flag must not be left set once the box has been answered.
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

// A table file and what the loader must leave behind. ok tells whether the file was read whole;
// rows can be above zero with ok false, because the pairs read before the fault are kept.
struct FileCase {
    const char* name;
    DetectorTable table;
    QByteArray bytes;
    bool ok;
    size_t rows;             // the rows the table holds afterwards (and its count)
    int16_t limit;           // the upper limit afterwards (the start value -25 / 40 when unreadable)
    int16_t lastLevel = 0;   // the level of the last row held
};

class TableFiles : public Tables, public ::testing::WithParamInterface<FileCase> {};

TEST_P(TableFiles, HoldOnlyTheRowsReallyRead) {
    const FileCase& c = GetParam();
    // The working file exists, so the default copy is not needed and no message may appear.
    put(working(c.table), c.bytes);
    labels(false);
    EXPECT_EQ(load(c.table, working(c.table)), c.ok);
    const DetectorTableRefs r = TableRefs(ctx, c.table);
    ASSERT_EQ(r.rows.size(), c.rows);
    // The count in the state must follow the rows held, not the number the file declares. A count
    // left at 32 over 31 rows would lead its users past the end of the table.
    EXPECT_EQ(r.points, int(c.rows));
    EXPECT_EQ(r.upperLimit, c.limit);
    // back() on an empty vector is undefined, so the last level is checked only when there are
    // rows.
    if (c.rows) {
        EXPECT_EQ(r.rows.back().dBm, c.lastLevel);
    }
    EXPECT_TRUE(shown(c.table));  // a working file shows its labels, read whole or not
    EXPECT_TRUE(p.prompts.empty());
}

// Adds a megabyte without a line break. After a complete table it is surplus that must not matter;
// straight after 0.5 it makes a single huge line that cannot be read as a voltage.
QByteArray Megabyte(QByteArray head) { return head + QByteArray(1 << 20, 'x'); }

const DetectorTable I = DetectorTable::IFIn, R = DetectorTable::RFOut;
// The capacities are 31 rows for IFIn and 22 for RFOut. n32 starts at level -56, so its 31st row,
// the last one held, is -26; rfout23 ends at 39 in the same way. An unreadable limit fails the
// load but the rows are still read, while an unreadable count leaves none. Reading stops at the
// first bad number: 1,5 ends that table after one row. The binary case gives its length because
// the bytes begin with a zero, which would end a plain string.
INSTANTIATE_TEST_SUITE_P(
    Cases, TableFiles,
    ::testing::Values(FileCase{"n0", I, TableFile(-25, 0), true, 0, -25},
                      FileCase{"n31", I, TableFile(-25, 31), true, 31, -25, -25},
                      FileCase{"n32", I, TableFile(-25, 32), false, 31, -25, -26},
                      FileCase{"rfout21", R, TableFile(40, 21), true, 21, 40, 40},
                      FileCase{"rfout22", R, TableFile(40, 22), true, 22, 40, 40},
                      FileCase{"rfout23", R, TableFile(40, 23), false, 22, 40, 39},
                      FileCase{"negative", I, TableFile(-30, -1), false, 0, -30},
                      FileCase{"count_abc", I, "-30\r\nabc\r\n0.5\r\n-30\r\n", false, 0, -30},
                      FileCase{"limit_abc", R, "abc\r\n2\r\n0.5\r\n39\r\n0.75\r\n40\r\n", false, 2, 40, 40},
                      FileCase{"comma_reading", I, "-25\r\n3\r\n0.5\r\n-27\r\n1,5\r\n-26\r\n2\r\n-25\r\n", false, 1, -25, -27},
                      FileCase{"cut_after_2", I, TableFile(-25, 5, 2), false, 2, -25, -28},
                      FileCase{"cut_mid_pair", I, TableFile(-25, 5, 2) + "1.0\r\n", false, 2, -25, -28},
                      FileCase{"extra_lines", R, TableFile(40, 3) + "junk\r\n7\r\n", true, 3, 40, 40},
                      FileCase{"cr_ends", I, TableFile(-25, 3, {}, "\r"), true, 3, -25, -25},
                      FileCase{"lf_ends", I, TableFile(-25, 3, {}, "\n"), true, 3, -25, -25},
                      FileCase{"megabyte_after", R, Megabyte(TableFile(40, 2)), true, 2, 40, 40},
                      FileCase{"megabyte_line", R, "40\r\n2\r\n" + Megabyte("0.5") + "\r\n39\r\n", false, 0, 40},
                      FileCase{"binary", I, QByteArray("\x00\xff\x01-25\r\n\x80", 9) + QByteArray(300, '\0'), false, 0, -25},
                      FileCase{"empty", R, "", false, 0, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tables, AFolderInPlaceOfTheFileIsAFailedRead) {
    // The folder takes the name of the working file, so the name exists but cannot be read. This
    // counts as a failed read, not as a missing file.
    ASSERT_TRUE(QDir(p.programFolder()).mkdir(st.mstrRFOutTableFile));
    st.mvarRFOutTbl = {{1.0f, 39}, {2.0f, 40}};
    EXPECT_FALSE(LoadRFOutLookupTable(ctx, st.mstrRFOutTableFile));
    // Unlike the case with both files missing, a failed read clears the rows held before and sets
    // the count to zero.
    EXPECT_TRUE(st.mvarRFOutTbl.empty());
    EXPECT_EQ(st.mnRFOutTblPoints, 0);
    EXPECT_TRUE(shown(DetectorTable::RFOut));

    // A folder as the default copy: the restore fails, nothing is read.
    ASSERT_TRUE(QDir(p.programFolder()).mkdir(st.mstrIFInTableDefaultFile));
    EXPECT_FALSE(LoadIFInLookupTable(ctx, st.mstrIFInTableFile));
    EXPECT_TRUE(st.mvarIFInTbl.empty());
    // The message is for a default copy that is not there. Here the name exists as a folder, so
    // the load fails without a box.
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(Tables, AFailedReadOfTheDefaultCopyHidesTheLabels) {
    // The default copy is loaded by its own name here. Read short, it hides the labels that were
    // on, whereas a working file read short shows them. The two pairs read are kept in both cases.
    put(st.mstrIFInTableDefaultFile, TableFile(-25, 5, 2));
    labels(true);
    EXPECT_FALSE(LoadIFInLookupTable(ctx, st.mstrIFInTableDefaultFile));
    EXPECT_FALSE(shown(DetectorTable::IFIn));
    EXPECT_EQ(st.mvarIFInTbl.size(), 2u);
    // A complete default copy brings the labels back, so the hiding is not permanent.
    put(st.mstrIFInTableDefaultFile, TableFile(-25, 5));
    EXPECT_TRUE(LoadIFInLookupTable(ctx, st.mstrIFInTableDefaultFile));
    EXPECT_TRUE(shown(DetectorTable::IFIn));
}

TEST_F(Tables, FamiliesWithoutTablesTouchNothing) {
    for (const char* type : {"JUV", "CKWF", "FCKWF", "BUC", "None"}) {
        family(QLatin1String(type));
        // A good table is put where the loader would look, so the empty rows below show that the
        // file was not read, rather than that there was nothing to read.
        put(working(I), TableFile(-25, 31));
        // Having no tables is no failure: the load reports success, and for RFOut the absent file
        // is neither restored nor asked for.
        EXPECT_TRUE(LoadIFInLookupTable(ctx, st.mstrIFInTableFile)) << type;
        EXPECT_TRUE(LoadRFOutLookupTable(ctx, st.mstrRFOutTableFile)) << type;
        EXPECT_FALSE(file(st.mstrRFOutTableFile)) << type;
    }
    EXPECT_TRUE(st.mvarIFInTbl.empty());
    // The count starts at 30 even though the table has no rows; finding it unchanged shows that no
    // loader has written it.
    EXPECT_EQ(st.mnIFInTblPoints, 30);
    EXPECT_FALSE(shown(I));
    EXPECT_FALSE(shown(R));
    EXPECT_TRUE(p.prompts.empty());
}

}  // namespace
