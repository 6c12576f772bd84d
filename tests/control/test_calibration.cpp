// The detector calibrations on the simulated line, from a start-up on a folder holding the
// shipped default tables: the unit simulator answers each analog-values
// poll with the detector reading scripted for the level the wizard has just asked for, and the
// saved files are compared byte for byte. Also the default table, a missed reading, the answers
// the wizard corrects, an unwritable file, the menu items and a click during an exchange.
#include "control/ControlLine.h"

#include "comm/linequeue.h"
#include "control/lookuptables.h"
#include "core/FrameMenus.h"
#include "core/text.h"

#include <QAction>
#include <QFrame>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

#include <map>
#include <optional>

using namespace vmc;
using namespace vmc::test;

namespace {

// Pads to two digits but never cuts: 2 gives "02" and 64 gives "40", while a count above 255 would
// give three digits and shift everything after it in the payload.
QByteArray Hex2(int v) { return QByteArray::number(v, 16).toUpper().rightJustified(2, '0'); }

// A KUKWF analog-values payload with the IF-in and SSPA-out detector counts (volts x 51).
QByteArray AdcPayload(int ifIn, int sspaOut) { return "00649633" + Hex2(ifIn) + Hex2(sspaOut) + "80336699CC"; }

// A line break follows the last value too, so Lines({"40", "0"}) is "40\r\n0\r\n" and the byte
// comparisons also pin the end of the file.
QByteArray Lines(std::initializer_list<const char*> values) {
    QByteArray out;
    for (const char* v : values) out += QByteArray(v) + "\r\n";
    return out;
}

class Calibration : public ControlLine {
protected:
    // The hook goes in before start() so that a box raised by the start-up itself is seen and
    // counted. The file is read only afterwards, because the start-up is what puts it in place,
    // and the dereference needs it to exist.
    void SetUp() override {
        p.whileBoxOpen = [this] { onBox(); };
        // A Ku-band transceiver: both levels and both "Cal" buttons.
        start(ControlSettings({{29, "#TRUE#"}}), {.family = QStringLiteral("KUKWF"), .address = "001"});
        shipped = *file(kRFOut);
    }
    // What the operator does at a box: its answer by the start of its text, and for a level's
    // box the carrier set (the reading the unit then gives, a count; -1: the unit falls silent).
    void onBox() {
        // The record of the open box is already the last one when the hook runs, so its text can
        // pick the answer before the box returns.
        const PromptRecord& box = p.prompts.back();
        panelEnabledAtBoxes.push_back(u().picODUFrame->isEnabled());
        missingTableBoxes += box.title == QLatin1String("can`t Find Lookup Table");
        // Matches the start of the text, case included. The answer is pushed to the front so that
        // this box takes it ahead of anything queued. With no match nothing is pushed and the box
        // gets the platform's standing answer, which the saving tests rely on to be an accepting
        // one.
        for (const auto& [start, answer] : answers)
            if (box.text.startsWith(start)) p.boxAnswers.push_front(answer);
        // Takes the level out of the text: "... to get RFOUT of 38dBm." gives 38, as Val stops at
        // the "d". The "Connect a pure carrier of desired signal" box also holds " of ", so the
        // "Set the " test is what keeps it out.
        const qsizetype at = box.text.indexOf(QLatin1String(" of "));
        if (!box.text.startsWith(QLatin1String("Set the ")) || at < 0) return;
        const int level = int(Val(box.text.mid(at + 4)));
        const auto c = counts.find(level);
        // A level without a script leaves the simulator's reading and faults as they stand. Tests
        // that only count polls or levels leave the whole map empty.
        if (c == counts.end()) return;
        // The silence lasts through every retry, until a later scripted level or the test itself
        // clears it.
        if (c->second < 0) {
            sim->setFaultForEver(Fault::Silent);
            return;
        }
        // Clearing drops faults queued earlier as well, so a test that wants a fault at a level's
        // box has to queue it after this function has run.
        sim->clearFaults();
        // One count serves both detectors, so the same script works for the IF-in and the RF-out
        // wizard.
        sim->setData(Device::Unit, "AD", AdcPayload(c->second, c->second));
    }
    // No value means the file could not be opened, which stays distinct from an empty file. It is
    // read without text translation, so the "\r\n" pairs reach the comparison unchanged.
    std::optional<QByteArray> file(const char* name) const {
        QFile f(p.programFile(QLatin1String(name)));
        if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
        return f.readAll();
    }
    QStringList texts() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.text;
        return out;
    }
    QStringList titles() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.title;
        return out;
    }
    // Counts frames sent, so each retry of an unanswered poll adds one.
    int adcPolls() const { return int(codesSent().count("AD")); }

    static constexpr const char* kIFIn = "KUKWF IFInTable.txt";
    static constexpr const char* kRFOut = "KUKWF RFOutTable.txt";
    // Refusing the default table is what leads the wizard on to measuring; a test that wants the
    // table restored overrides this entry.
    std::map<QString, MsgResult> answers{{QStringLiteral("Use default"), MsgResult::No}};
    // The level in dBm gives the detector count to answer with; 51 counts are one volt, and a
    // negative count means silence.
    std::map<int, int> counts;
    // One entry for each box in the order shown, taken while that box was open.
    std::vector<bool> panelEnabledAtBoxes;
    int missingTableBoxes = 0;  // since the start-up
    QByteArray shipped;
};

// The empty first answer takes the default limit of 40, and 3 points then end at it: 38, 39 and
// 40.
TEST_F(Calibration, RFOutMeasuresThreePointsAndSavesThem) {
    counts = {{38, 26}, {39, 38}, {40, 64}};  // 0.509804, 0.7450981, 1.254902 V
    p.inputAnswers = {QString(), QStringLiteral("3")};
    u().cmdCalRFOutLookUpTable->click();

    const QString title = QStringLiteral("Calibrating RFOUT Lookup Table");
    EXPECT_EQ(texts(), (QStringList{"This will Change RFOut Lookup Table. Continue?", "Use default RFOut Lookup Table?",
                                    "What is the maximum RFOUT to be dectect?\r\n(Default & maximum=40, max num of data=21)",
                                    "How many data to be collected?\r\n(Default & max num of data=21",
                                    "Connect a pure carrier of desired signal to RFOUT of the ODU.\r\nPress OK when ready.",
                                    "Set the RFOUT pure carrier to get RFOUT of 38dBm.\r\nPress OK when ready.",
                                    "Set the RFOUT pure carrier to get RFOUT of 39dBm.\r\nPress OK when ready.",
                                    "Set the RFOUT pure carrier to get RFOUT of 40dBm.\r\nPress OK when ready.",
                                    "Save new RFOUT lookup table?"}));
    EXPECT_EQ(titles(), (QStringList{"Calibrate RFOut Lookup Table", "Calibrate RFOut Lookup Table",
                                     "Set RF Out Lookup Table Upper Limit", "Set RF Out Lookup Table Data Number Limit",
                                     title, title, title, title, title}));
    // The file holds the upper limit, the number of rows, then volts and dBm for each row in
    // rising order. The digits depend on single precision: 38 / 51 as a float is about 0.74509805
    // and prints as 0.7450981, where a double would round to 0.745098.
    EXPECT_EQ(file(kRFOut), Lines({"40", "3", "0.509804", "38", "0.7450981", "39", "1.254902", "40"}));
    ASSERT_EQ(st().mvarRFOutTbl.size(), 3u);
    EXPECT_EQ(st().mnRFOutTblPoints, 3);
    EXPECT_EQ(st().mvarRFOutTbl[1].dBm, 39);
    EXPECT_FLOAT_EQ(st().mvarRFOutTbl[1].volts, 38.0f / 51.0f);
    EXPECT_EQ(adcPolls(), 3);  // one poll a point, the poll timer left as it was
    EXPECT_EQ(panelEnabledAtBoxes.front(), true);  // the first question comes before it goes off
    EXPECT_EQ(std::count(panelEnabledAtBoxes.begin() + 1, panelEnabledAtBoxes.end(), true), 0);
    EXPECT_TRUE(u().picODUFrame->isEnabled());
    EXPECT_FALSE(u().lblDrvRFOut->isHidden());
}

// No input answers are queued, so both questions come back empty and take their defaults, -25 and
// 30. For IF-in the number is the distance below the limit, so 30 gives the 31 levels from -55 to
// -25, whereas the RF-out number is the count of levels itself.
TEST_F(Calibration, IFInWithEmptyAnswersMeasuresThirtyOnePoints) {
    // Gives each level its own rising reading, from 2 counts at -55 to 62 counts at -25.
    for (int level = -55; level <= -25; ++level) counts[level] = 2 * (level + 56);
    u().cmdCalIFInLookUpTable->click();
    const QStringList t = texts();
    // Two questions, two inputs and the connect box come first, then a box for each level, then
    // the save question. The levels therefore sit at indexes 5 to 35 and the save question at 36.
    ASSERT_EQ(t.size(), 5 + 31 + 1);
    EXPECT_EQ(t[2], QStringLiteral("What is the maximum IFIn to be dectect?\r\n(Default & maximum=-25, max num of data=30)"));
    EXPECT_EQ(p.prompts[2].title, QStringLiteral("Set IF In Lookup Table Upper Limit"));
    EXPECT_EQ(p.prompts[3].title, QStringLiteral("Set IF In Lookup Table Data Number Limit"));
    EXPECT_EQ(t[4], QStringLiteral("Connect a pure carrier of desired signal to IFIn of the ODU.\r\nPress OK when ready."));
    EXPECT_EQ(t[5], QStringLiteral("Set the IFIn pure carrier to get IFIn of -55dBm.\r\nPress OK when ready."));
    EXPECT_EQ(t[35], QStringLiteral("Set the IFIn pure carrier to get IFIn of -25dBm.\r\nPress OK when ready."));
    EXPECT_EQ(p.prompts[35].title, QStringLiteral("Calibrating IF In Lookup Table"));
    EXPECT_EQ(t[36], QStringLiteral("Save new IFIn lookup table?"));
    EXPECT_EQ(p.prompts[36].title, QStringLiteral("Calibrating IFIn Lookup Table"));

    const QList<QByteArray> lines = file(kIFIn)->split('\n');
    // Two header lines, 31 rows of two lines each, and the empty piece that split() leaves after
    // the final line break. The last level is at 2 + 2 * 30 + 1 = 63.
    ASSERT_EQ(lines.size(), 2 + 62 + 1);
    EXPECT_EQ(lines[0], "-25\r");
    EXPECT_EQ(lines[1], "31\r");
    EXPECT_EQ(lines[2], "0.03921569\r");  // 2 / 51
    EXPECT_EQ(lines[3], "-55\r");
    EXPECT_EQ(lines[63], "-25\r");
    EXPECT_EQ(st().mvarIFInTbl.size(), 31u);
    EXPECT_EQ(st().mnIFInTblPoints, 31);
    EXPECT_EQ(st().mnIFInTblUpperLimit, -25);
}

// The limit and the number are given as typed, so that text, fractions and out-of-range values go
// through the wizard's own conversion.
struct AnswerCase {
    const char* name;
    bool ifIn;
    const char* limit;
    const char* number;
    QStringList messages;  // the corrections shown
    int first, last;       // the levels measured; first > last: none
};

class Answers : public Calibration, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(Answers, AreCorrectedToWholeNumbersInRange) {
    const AnswerCase& c = GetParam();
    // Refusing to save ends each case after the measuring, which is all that is checked here.
    answers[QStringLiteral("Save new")] = MsgResult::No;
    // The wizard asks for the limit first and the number second, and the answers are taken in that
    // order.
    p.inputAnswers = {QLatin1String(c.limit), QLatin1String(c.number)};
    if (c.ifIn)
        u().cmdCalIFInLookUpTable->click();
    else
        u().cmdCalRFOutLookUpTable->click();
    const QString name = QLatin1String(c.ifIn ? "IFIn" : "RFOUT");
    QStringList messages, levels;
    for (const PromptRecord& r : p.prompts) {
        if (r.text.contains(QLatin1String("maximum is")) || r.text.startsWith(QLatin1String("Number of data")))
            messages << r.text;
        // Splitting at spaces makes field 9 the level together with what follows it up to the next
        // space. A line break is no space, so the field reads "38dBm.\r\nPress", the form the
        // expected list is built in.
        if (r.text.startsWith(QLatin1String("Set the "))) levels << r.text.section(QLatin1Char(' '), 9, 9);
    }
    EXPECT_EQ(messages, c.messages);
    QStringList expected;
    for (int l = c.first; l <= c.last; ++l) expected << QString::number(l) + QStringLiteral("dBm.\r\nPress");
    EXPECT_EQ(levels, expected) << name.toStdString();
    EXPECT_EQ(adcPolls(), int(expected.size()));
}

// The two limits count differently: 30 for IF-in allows 31 levels, while 21 for RF-out allows
// exactly 21, from 20 to 40.
const QString kIFInHigh = QStringLiteral("IFIn maximum is -25dBm, default to maximum.");
const QString kIFInMany = QStringLiteral("Number of data Max is 30, set to default.");
const QString kRFOutHigh = QStringLiteral("RFOUT maximum is 40dBm, default to maximum.");
const QString kRFOutMany = QStringLiteral("Number of data Max is 21, set to default.");
// Text that is no number counts as 0: as an IF-in limit that lies above -25 and is corrected with
// a message, as an RF-out number it measures nothing. Halves go to the even number, so -30.5 and
// 2.5 become -30 and 2 and give -32 to -30. A negative IF-in number becomes 30 and an RF-out limit
// of -99999 becomes 40, both without a message, while -20 is kept as an RF-out limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Answers,
    ::testing::Values(AnswerCase{"ifin_limit_high", true, "-20", "2", {kIFInHigh}, -27, -25},
                      AnswerCase{"ifin_limit_kept", true, "-30", "2", {}, -32, -30},
                      AnswerCase{"ifin_number_high", true, "-50", "35", {kIFInMany}, -80, -50},
                      AnswerCase{"ifin_number_zero", true, "", "0", {}, -25, -25},
                      AnswerCase{"ifin_limit_abc", true, "abc", "1", {kIFInHigh}, -26, -25},
                      AnswerCase{"ifin_limit_positive", true, "35", "1", {kIFInHigh}, -26, -25},
                      AnswerCase{"ifin_number_negative", true, "-60", "-5", {}, -90, -60},
                      AnswerCase{"ifin_halves_to_even", true, "-30.5", "2.5", {}, -32, -30},
                      AnswerCase{"rfout_limit_low", false, "-20", "2", {}, -21, -20},
                      AnswerCase{"rfout_number_high", false, "", "35", {kRFOutMany}, 20, 40},
                      AnswerCase{"rfout_number_zero", false, "", "0", {}, 1, 0},
                      AnswerCase{"rfout_number_abc", false, "", "abc", {}, 1, 0},
                      AnswerCase{"rfout_limit_far_below", false, "-99999", "1", {}, 40, 40},
                      AnswerCase{"rfout_limit_far_above", false, "1e10", "1e10", {kRFOutHigh, kRFOutMany}, 20, 40}),
    [](const auto& info) { return std::string(info.param.name); });

// Zero points is a valid run for RF-out: no level is asked for, and saving writes the two header
// lines alone and empties the table in force.
TEST_F(Calibration, RFOutNumberZeroSavesAnEmptyTable) {
    p.inputAnswers = {QString(), QStringLiteral("0")};
    u().cmdCalRFOutLookUpTable->click();
    EXPECT_EQ(file(kRFOut), Lines({"40", "0"}));
    EXPECT_TRUE(st().mvarRFOutTbl.empty());
    EXPECT_EQ(st().mnRFOutTblPoints, 0);
}

TEST_F(Calibration, NoToSaveAndAMissedReadingLeaveTableAndFile) {
    // A copy, since the table itself is what a wrongly completed run would replace.
    const std::vector<LookupRow> before = st().mvarRFOutTbl;
    ASSERT_EQ(before.size(), 21u);
    // No to the save question after measuring; then a run whose second point brings no reply
    // however often it is asked.
    answers[QStringLiteral("Save new")] = MsgResult::No;
    p.inputAnswers = {QString(), QStringLiteral("3")};
    u().cmdCalRFOutLookUpTable->click();
    EXPECT_EQ(texts().back(), QStringLiteral("Save new RFOUT lookup table?"));
    EXPECT_EQ(adcPolls(), 3);

    // Starts the records afresh, so the polls and boxes checked below belong to the second run
    // alone.
    quiet();
    counts = {{38, 26}, {39, -1}};
    // With the refusal taken out, a save question would be accepted, so an unchanged file shows
    // that the run stopped before it.
    answers.erase(QStringLiteral("Save new"));
    p.inputAnswers = {QString(), QStringLiteral("3")};
    u().cmdCalRFOutLookUpTable->click();
    sim->clearFaults();
    EXPECT_EQ(texts().back(), QStringLiteral("No detector reading. Calibration terminated."));
    EXPECT_EQ(p.prompts.back().title, QStringLiteral("Calibrating RFOUT Lookup Table"));
    EXPECT_FALSE(texts().contains(QStringLiteral("Save new RFOUT lookup table?")));
    EXPECT_EQ(adcPolls(), 1 + 4 * 3);  // the first point, then four polls of three tries at the second
    EXPECT_TRUE(u().picODUFrame->isEnabled());

    EXPECT_EQ(file(kRFOut), shipped);
    ASSERT_EQ(st().mvarRFOutTbl.size(), before.size());
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(st().mvarRFOutTbl[k].volts, before[k].volts);
}

// A single failed exchange must not end the run or skip the level; the reading that arrives on the
// next poll is the one saved.
TEST_F(Calibration, APollThatFailsIsAskedAgainForTheSamePoint) {
    counts = {{40, 64}};
    p.inputAnswers = {QString(), QStringLiteral("1")};
    p.whileBoxOpen = [this] {
        // Must come before the fault is queued, because it clears all faults when it scripts the
        // level.
        onBox();
        if (p.prompts.back().text.startsWith(QLatin1String("Set the "))) sim->queueFault(Fault::Silent, 3);
    };
    u().cmdCalRFOutLookUpTable->click();
    EXPECT_EQ(adcPolls(), 3 + 1);  // one exchange of three silent tries, then the answer
    EXPECT_EQ(file(kRFOut), Lines({"40", "1", "1.254902", "40"}));
}

TEST_F(Calibration, TheDefaultTableIsRestoredAndSaved) {
    answers[QStringLiteral("Use default")] = MsgResult::Yes;
    // With the file gone and one odd row in memory, the 31 rows and the bytes checked below can
    // only have come from the default copy.
    QFile::remove(p.programFile(QLatin1String(kIFIn)));
    st().mvarIFInTbl = {{1.0f, -25}};
    u().cmdCalIFInLookUpTable->click();
    EXPECT_EQ(texts(), (QStringList{"This will Change IFIN Lookup Table. Continue?", "Use default IFIN Lookup Table?",
                                    "Save new IFIn lookup table?"}));
    EXPECT_EQ(file(kIFIn), file("Default KUKWF IFInTable.txt"));
    EXPECT_EQ(st().mvarIFInTbl.size(), 31u);
    EXPECT_EQ(adcPolls(), 0);

    // With the default copy missing the loader says so, and the table in force is what is saved.
    quiet();
    QFile::remove(p.programFile(QStringLiteral("Default KUKWF RFOutTable.txt")));
    // The rows and their count are separate fields, so both are set to keep them agreeing. The
    // limit of 40 in the saved file is still the one from the start-up.
    st().mvarRFOutTbl = {{1.5f, 39}, {2.5f, 40}};
    st().mnRFOutTblPoints = 2;
    u().cmdCalRFOutLookUpTable->click();
    // Two questions, the missing-table box, then the save question: the missing copy does not stop
    // the wizard.
    ASSERT_EQ(texts().size(), 4);
    EXPECT_EQ(p.prompts[2].title, QStringLiteral("can`t Find Lookup Table"));
    EXPECT_EQ(missingTableBoxes, 1);
    EXPECT_EQ(file(kRFOut), Lines({"40", "2", "1.5", "39", "2.5", "40"}));
}

TEST_F(Calibration, AnUnwritableFileIsToldAndChangesNothing) {
    const std::vector<LookupRow> before = st().mvarRFOutTbl;
    ASSERT_TRUE(QFile::remove(p.programFile(QLatin1String(kRFOut))));
    // A folder under the file's own name cannot be opened for writing, which makes the save fail
    // without touching permissions. The file has to be removed first or mkdir would fail.
    ASSERT_TRUE(QDir(p.programFolder()).mkdir(QLatin1String(kRFOut)));
    counts = {{40, 64}};
    p.inputAnswers = {QString(), QStringLiteral("1")};
    u().cmdCalRFOutLookUpTable->click();
    EXPECT_EQ(texts().back(), QStringLiteral("KUKWF RFOutTable.txt cannot be written."));
    EXPECT_EQ(p.prompts.back().title, QStringLiteral("Error"));
    EXPECT_EQ(st().mvarRFOutTbl.size(), before.size());
    // The count is checked beside the rows because a failed save must leave the two in step.
    EXPECT_EQ(st().mnRFOutTblPoints, int(before.size()));
    EXPECT_TRUE(QFileInfo(p.programFile(QLatin1String(kRFOut))).isDir());
}

TEST_F(Calibration, MenuItemsRunTheButtonsAndALoginIsNeeded) {
    // Refusing the first question ends the wizard at once, so each menu item leaves exactly one
    // box to check.
    answers[QStringLiteral("This will")] = MsgResult::No;
    w().mnuIFCal_Click();
    w().mnuRFCal_Click();
    EXPECT_EQ(texts(), (QStringList{"This will Change IFIN Lookup Table. Continue?",
                                    "This will Change RFOut Lookup Table. Continue?"}));
    EXPECT_TRUE(ctx().menus == nullptr || ctx().menus->mnuIFCal->isEnabled());

    quiet();
    ctx().ScreenAccess(false, false);
    // Calling the handlers directly reaches their own login check; click() on a disabled button
    // does nothing and would not show it.
    w().cmdCalIFInLookUpTable_Click();
    w().mnuRFCal_Click();
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(Calibration, AClickDuringAnExchangeRunsWhenItIsOver) {
    answers[QStringLiteral("This will")] = MsgResult::No;
    {
        // Keeps the line busy until the end of this block. The click inside must show no box, and
        // the one held back has run by the time the block is left, since no events are processed
        // before the check after it.
        LineHold exchange(ctx());
        u().cmdCalRFOutLookUpTable->click();
        EXPECT_TRUE(p.prompts.empty());
    }
    EXPECT_EQ(texts(), QStringList{"This will Change RFOut Lookup Table. Continue?"});
}

TEST_F(Calibration, StartUpRestoredBothTablesAndShowsTheLevels) {
    EXPECT_EQ(missingTableBoxes, 0);
    EXPECT_EQ(file(kIFIn), file("Default KUKWF IFInTable.txt"));
    EXPECT_EQ(file(kRFOut), file("Default KUKWF RFOutTable.txt"));
    EXPECT_EQ(st().mvarIFInTbl.size(), 31u);
    EXPECT_EQ(st().mvarRFOutTbl.size(), 21u);
    EXPECT_FALSE(u().lblDrvIFIn->isHidden());
    EXPECT_FALSE(u().lblDrvRFOut->isHidden());
    // The next analog-values poll turns the readings into levels through the shipped curves:
    // 0.627451 V lies between the IF-in rows of -54 and -53 dBm; 3 V is the RF-out row of
    // 30 dBm, which the RF-out rule reads as the row above it.
    sim->setData(Device::Unit, "AD", AdcPayload(0x20, 0x99));
    w().cmdRefreshAll_Click();
    run(5);
    EXPECT_EQ(u().lblDrvIFIn->text(), QStringLiteral("-54"));
    EXPECT_EQ(u().lblDrvRFOut->text(), QStringLiteral("31"));
    const QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    QDir().mkpath(dir);
    w().show();
    EXPECT_TRUE(w().grab().save(dir + QStringLiteral("/unit-screen-kukwf-levels.png")));
}

}  // namespace
