// The reference text, the agile, fixed and BUC alarms with their per-unit colours and lines on
// the RCU screen, and the synthesizer pictures with the amplifier picture they override.
#include "StepFixture.h"

#include "models/devicetypes.h"

#include <QLineEdit>
#include <QPushButton>

using namespace vmc;
using namespace vmc::test;

namespace {

// One row is one call of ShowAgileSynthAlarms: the screen, the address and the two remembered
// upconverter colours go in, and the colours and log lines expected afterwards come out. The
// colours are QVariants so that a row can also hold an empty value, a text or a number that is no
// ordinary status colour.
struct AgileCase {
    const char* name;
    bool rcu;
    const char* dest;
    int16_t ucAgileOK;    // the other three blocks report OK
    QVariant colourA;     // F_varUCAgile_Status before
    QVariant colourB;     // F_varUCAgile_Status2 before
    QVariant colourAAfter, colourBAfter;
    // Given without the stamp and status words; the test passes each through Upd before comparing.
    std::vector<const char*> lines;
};

// Makes a failing case print its name instead of a dump of the struct's bytes.
void PrintTo(const AgileCase& c, std::ostream* os) { *os << c.name; }

// An invalid QVariant, for a colour that was never stored. It stands before the tables that copy
// it, because objects in one source file are initialised in the order they are defined.
const QVariant kNothing;

// 65280 is the OK colour and 255 the alarm colour. "001" works on the first colour, "002" on the
// second, and another or empty address on neither. UnitBOnset: flag 0 turns the second colour from
// 65280 to 255 and logs ON; UnitBRepeat starts at 255, so the same flag logs nothing. In
// TextColour the text "255" still counts as the alarm colour, so flag 1 logs OFF and stores the
// number 65280.
const AgileCase kAgile[] = {
    {"SingleUnitAlarm", false, "001", 0, 65280, 65280, 65280, 65280, {}},
    {"UnitBOnset", true, "002", 0, 65280, 65280, 65280, 255, {"KUKWF-ID: 002 :  Upconverter Synthesizer Alarm ON "}},
    {"UnitBRepeat", true, "002", 0, 65280, 255, 65280, 255, {}},
    {"UnitBRecovery", true, "002", 1, 65280, 255, 65280, 65280,
     {"KUKWF-ID: 002 :  Upconverter Synthesizer Alarm OFF "}},
    {"UnitAOnset", true, "001", 0, 65280, 65280, 255, 65280, {"KUKWF-ID: 001 :  Upconverter Synthesizer Alarm ON "}},
    {"UnitAStaysOK", true, "001", 1, 65280, 255, 65280, 255, {}},
    {"NeitherUnit", true, "003", 0, 65280, 65280, 65280, 65280, {}},
    {"NoAddress", true, "", 0, 65280, 65280, 65280, 65280, {}},
    // Colours no step writes match neither test: stored, never logged.
    {"EmptyColour", true, "001", 0, kNothing, 65280, 255, 65280, {}},
    {"ZeroColour", true, "001", 1, 0, 65280, 65280, 65280, {}},
    {"MinusOneColour", true, "001", 0, -1, 65280, 255, 65280, {}},
    {"WindowTextColour", true, "001", 1, QVariant(qlonglong(0x80000008)), 65280, 65280, 65280, {}},
    {"TextColour", true, "001", 1, QStringLiteral("255"), 65280, 65280, 65280,
     {"KUKWF-ID: 001 :  Upconverter Synthesizer Alarm OFF "}},
};

class AgileAlarms : public StepFixture, public ::testing::WithParamInterface<AgileCase> {};

// The picture has to follow the flag in each row, while colours and lines depend on the screen and
// the address.
TEST_P(AgileAlarms, PicturesAlwaysColoursAndLinesPerUnit) {
    const AgileCase& c = GetParam();
    st.mbRCUScreenShown = c.rcu;
    st.Dest_Address_ID = QString::fromLatin1(c.dest);
    st.F_varUCAgile_Status = c.colourA;
    st.F_varUCAgile_Status2 = c.colourB;
    StatusRecord r = record();
    // The other three blocks report OK so that they add no line of their own: newLines() is
    // compared as a whole list.
    r.blnDCAgileSynOK = r.blnFixedSynOK = r.blnBUCOK = 1;
    r.blnUCAgileSynOK = c.ucAgileOK;
    ShowAgileSynthAlarms(ctx, r);
    QStringList expected;
    for (const char* l : c.lines) expected << Upd(l);
    EXPECT_EQ(newLines(), expected);
    EXPECT_EQ(st.F_varUCAgile_Status, c.colourAAfter);
    EXPECT_EQ(st.F_varUCAgile_Status2, c.colourBAfter);
    // Checked also for rows such as NeitherUnit, where no colour changes but the alarm picture
    // must still appear.
    EXPECT_EQ(PictureShown(unit.imgUCAgile), c.ucAgileOK ? IndicatorPicture::picSynOK : IndicatorPicture::picSynAlarm);
    for (QLabel* img : {unit.imgDCAgile, unit.imgFixed, unit.ImgBUC})
        EXPECT_EQ(PictureShown(img), IndicatorPicture::picSynOK);
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, AgileAlarms, ::testing::ValuesIn(kAgile),
                         [](const auto& info) { return std::string(info.param.name); });

// Two calls on one fixture: all four blocks go into alarm and then recover. The expected lists
// also fix the order of the blocks, downconverter first and BUC last, and the blank that ends each
// line.
TEST_F(StepFixture, EveryAgileBlockLogsItsOwnSuffixesWithTheirBlank) {
    st.mbRCUScreenShown = true;
    StatusRecord r = record();
    ShowAgileSynthAlarms(ctx, r);  // every flag 0
    EXPECT_EQ(newLines(), (QStringList{Upd("KUKWF-ID: 001 :  Downconverter Synthesizer Alarm ON "),
                                       Upd("KUKWF-ID: 001 :  Upconverter Synthesizer Alarm ON "),
                                       Upd("KUKWF-ID: 001 :  Fixed Synthesizer Alarm ON "),
                                       Upd("KUKWF-ID: 001 :  BUC Alarm ON ")}));
    // The lines above are for address 001, so the second unit's colour must still be the OK
    // colour.
    EXPECT_EQ(st.F_varDCAgile_Status2, QVariant(65280));
    // -1 counts as OK just as 1 does; the test for these flags is non-zero, not equal to 1.
    r.blnDCAgileSynOK = r.blnUCAgileSynOK = r.blnFixedSynOK = r.blnBUCOK = -1;
    ShowAgileSynthAlarms(ctx, r);
    EXPECT_EQ(newLines(), (QStringList{Upd("KUKWF-ID: 001 :  Downconverter Synthesizer Alarm OFF "),
                                       Upd("KUKWF-ID: 001 :  Upconverter Synthesizer Alarm OFF "),
                                       Upd("KUKWF-ID: 001 :  Fixed Synthesizer Alarm OFF "),
                                       Upd("KUKWF-ID: 001 :  BUC Alarm OFF ")}));
    for (QLabel* img : {unit.imgDCAgile, unit.imgUCAgile, unit.imgFixed, unit.ImgBUC})
        EXPECT_EQ(PictureShown(img), IndicatorPicture::picSynOK);
}

// One row is one call of ShowFrequencyReference. What the box shows and what was last logged are
// separate inputs, because the box and the log line are decided independently.
struct RefCase {
    const char* name;
    const char* type;
    const char* box;         // txtFreqRef before
    const char* reference;   // strFreqRef
    QVariant lastLogged;     // F_varFreqRef_Status before
    const char* boxAfter;
    bool reset;              // cmdRxFreq and txtbxRxFreq reset
    std::vector<const char*> lines;
};

void PrintTo(const RefCase& c, std::ostream* os) { *os << c.name; }

// GofBothExternal shows the split: the box already names an external reference, so "External 5M"
// stays and nothing is reset, yet the line is logged because the last logged text was the internal
// one. A box text that is neither kind, "10.000 MHz", is kept as well. Outside GOF nothing is
// logged, and a box holding the internal text is emptied with a reset.
const RefCase kRef[] = {
    {"GofFirstInternal", "GOF", "", "Internal 10M Ref", QStringLiteral("External 99~111M Ref"), "Internal 10M Ref", true,
     {"GOF-ID: 001 :  Using Internal 10M Ref"}},
    {"GofSameAgain", "GOF", "Internal 10M Ref", "Internal 10M Ref", QStringLiteral("Internal 10M Ref"),
     "Internal 10M Ref", false, {}},
    {"GofToExternal", "GOF", "Internal 10M Ref", "External 99~111M Ref", QStringLiteral("Internal 10M Ref"),
     "External 99~111M Ref", true, {"GOF-ID: 001 :  Using External 99~111M Ref"}},
    {"GofBothExternal", "GOF", "External 5M", "External 99~111M Ref", QStringLiteral("Internal 10M Ref"), "External 5M",
     false, {"GOF-ID: 001 :  Using External 99~111M Ref"}},
    {"GofOtherBoxText", "GOF", "10.000 MHz", "Internal 10M Ref", kNothing, "10.000 MHz", false,
     {"GOF-ID: 001 :  Using Internal 10M Ref"}},
    {"OtherFamilyEmptyBox", "KUKWF", "", "", QStringLiteral("x"), "", false, {}},
    {"OtherFamilyInternalBox", "KUKWF", "Internal 10M Ref", "", QStringLiteral("x"), "", true, {}},
};

class Reference : public StepFixture, public ::testing::WithParamInterface<RefCase> {};

TEST_P(Reference, BoxAndLine) {
    const RefCase& c = GetParam();
    st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
    st.F_varFreqRef_Status = c.lastLogged;
    unit.txtFreqRef->setText(QString::fromLatin1(c.box));
    // These three start in a state that differs from the reset one in text, value and enabling, so
    // that both a missing reset and an unwanted one show up.
    unit.cmdRxFreq->setText(QStringLiteral("Set"));
    unit.txtbxRxFreq->setText(QStringLiteral("950"));
    unit.txtbxRxFreq->setEnabled(true);
    StatusRecord r = record();
    r.strFreqRef = QString::fromLatin1(c.reference);
    ShowFrequencyReference(ctx, r);
    QStringList expected;
    for (const char* l : c.lines) expected << Upd(l);
    EXPECT_EQ(newLines(), expected);
    EXPECT_EQ(unit.txtFreqRef->text(), QString::fromLatin1(c.boxAfter));
    // A reset puts "Freq" back on the button, empties the frequency box and disables it; without
    // one all three keep their starting state.
    EXPECT_EQ(unit.cmdRxFreq->text(), c.reset ? QStringLiteral("Freq") : QStringLiteral("Set"));
    EXPECT_EQ(unit.txtbxRxFreq->text(), c.reset ? QString() : QStringLiteral("950"));
    EXPECT_EQ(unit.txtbxRxFreq->isEnabled(), !c.reset);
    // For GOF the memory ends up equal to the reported reference, also when no line was due; for
    // another family the earlier value must survive.
    if (c.type == DeviceType::GOF) EXPECT_EQ(st.F_varFreqRef_Status, QVariant(QString::fromLatin1(c.reference)));
    else EXPECT_EQ(st.F_varFreqRef_Status, c.lastLogged);
}

INSTANTIATE_TEST_SUITE_P(Cases, Reference, ::testing::ValuesIn(kRef),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers the two synthesizer pictures, their stored colours, and the one situation among these
// rows in which the amplifier picture is switched to on.
TEST_F(StepFixture, SynthesizerPicturesColoursAndTheAmplifierTheyOverride) {
    struct Row {
        int16_t dc, uc;
        int sspa;  // F_varSSPA_Status
        bool sspaOn;
    };
    // Only the first row combines synthesizer alarms with amplifier status 255 and expects the on
    // picture. With 65280 or 33023 an alarm leaves the picture alone, and so does 255 when both
    // synthesizers are OK, as in the last row, where -1 counts as OK.
    for (const Row& row : {Row{0, 0, 255, true}, Row{1, 0, 65280, false}, Row{0, 0, 33023, false},
                           Row{-1, 1, 255, false}}) {
        // Put back to off for each row, so that an on picture can only come from this row's call
        // and not from the one before.
        ctx.ShowPicture(unit.imgSSPA, IndicatorPicture::PIOffSSPA);
        st.F_varSSPA_Status = row.sspa;
        StatusRecord r = record();
        r.blnDCSynOK = row.dc;
        r.blnUCSynOK = row.uc;
        ShowSynthesizerStatus(ctx, r);
        EXPECT_EQ(PictureShown(unit.imgDCSyn), row.dc ? IndicatorPicture::picSynOK : IndicatorPicture::picSynAlarm);
        EXPECT_EQ(PictureShown(unit.imgUCSyn), row.uc ? IndicatorPicture::picSynOK : IndicatorPicture::picSynAlarm);
        // The colour is stored as one of two values whatever non-zero flag came in: -1 and 1 both
        // give 65280.
        EXPECT_EQ(st.F_varDCSyn_Status, QVariant(row.dc ? 65280 : 255));
        EXPECT_EQ(st.F_varUCSyn_Status, QVariant(row.uc ? 65280 : 255));
        EXPECT_EQ(PictureShown(unit.imgSSPA), row.sspaOn ? IndicatorPicture::PIonSSPA : IndicatorPicture::PIOffSSPA)
            << row.sspa;
    }
    // Checked once after the loop, so it covers all the rows: this step changes pictures and
    // colours but writes no line.
    EXPECT_TRUE(newLines().isEmpty());
}

}  // namespace
