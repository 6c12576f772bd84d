// The set-point lists: what each family's default plan gives, the busy texts in the status box,
// the refused plans (equal ends, bad steps, too many entries) and the receive-band fallback.
#include "SetPointRig.h"

#include "config/frmConfigure.h"
#include "core/unattended.h"
#include "models/listbuild.h"
#include "models/setpointlists.h"

#include <QLineEdit>

using namespace vmc;
using vmc::test::SetPointFixture;
using vmc::test::SetPointRig;

namespace {

// What is checked of a list: its length, both ends and one entry between them, at index middleAt.
// With a count of 0 the other members are not looked at.
struct ListShape {
    int count;
    const char* first;
    const char* last;
    int middleAt;
    const char* middle;
};

void expectList(const QStringList& got, const ListShape& want) {
    // The assertion leaves this helper on a wrong length, and the next line leaves it for an
    // expected empty list, so first(), last() and at() are not called on a list too short for
    // them.
    ASSERT_EQ(got.size(), want.count);
    if (want.count == 0) return;
    EXPECT_EQ(got.first(), QLatin1String(want.first));
    EXPECT_EQ(got.last(), QLatin1String(want.last));
    EXPECT_EQ(got.at(want.middleAt), QLatin1String(want.middle));
}

}  // namespace

// The expected counts are range divided by step, plus one. CKWF transmit: (6425 - 5850) / 5 + 1 =
// 116. RUX transmit: 575 / 0.125 + 1 = 4601. GOF receive: 600 / 0.125 + 1 = 4801. The middle entry
// pins the step, since both ends could be right with a wrong one.
TEST(SetPointLists, EachFamilysDefaultPlanFromAFreshFolder) {
    struct Case {
        const char* type;
        const char* model;
        const char* sub;
        const char* ckwfKey;
        ListShape tx, rx, uc, dc;
        int refs;
    };
    const Case cases[] = {
        {"CKWF", "QTW5715005", "", "QTW5715009", {116, "5850", "6425", 1, "5855"}, {116, "3625", "4200", 57, "3910"},
         {32, "0", "31", 16, "16"}, {32, "0", "31", 16, "16"}, 0},
        {"KUKWF", "QTW8954xxx", "", "", {501, "14000", "14500", 250, "14250"}, {751, "10950", "11700", 1, "10951"},
         {41, "0", "20", 1, "0.5"}, {21, "0", "20", 7, "7"}, 0},
        {"KUKWF", "VEK95xLL", "", "", {576, "950", "1525", 75, "1025"}, {751, "950", "1700", 750, "1700"},
         {41, "0", "20", 39, "19.5"}, {21, "0", "20", 20, "20"}, 0},
        {"ECKWF", "QTW8541xxx", "ECKWF", "", {261, "6225", "6485", 10, "6235"}, {261, "3940", "4200", 60, "4000"},
         {41, "0", "20", 3, "1.5"}, {21, "0", "20", 1, "1"}, 0},
        {"ECKWF", "QTW824xxxx", "XKWF", "", {501, "7900", "8400", 100, "8000"}, {501, "7250", "7750", 500, "7750"},
         {51, "0", "25", 49, "24.5"}, {21, "0", "20", 1, "1"}, 0},
        {"FCKWF", "QTW576xxxx", "", "", {351, "5850", "6725", 1, "5852.5"}, {321, "3400", "4200", 3, "3407.5"},
         {41, "0", "20", 1, "0.5"}, {21, "0", "20", 1, "1"}, 0},
        {"JUV", "QTW354x4xx", "", "", {231, "5850", "6425", 3, "5857.5"}, {231, "3625", "4200", 1, "3627.5"},
         {16, "0", "15", 15, "15"}, {21, "0", "20", 1, "1"}, 0},
        {"JUV", "QTW324xxxx", "XJUV", "", {501, "7900", "8400", 1, "7901"}, {501, "7250", "7750", 1, "7251"},
         {16, "0", "15", 15, "15"}, {21, "0", "20", 1, "1"}, 0},
        {"BUC", "HXT754xx2x", "", "", {231, "5850", "6425", 1, "5852.5"}, {231, "3625", "4200", 1, "3627.5"},
         {16, "0", "15", 15, "15"}, {21, "0", "20", 1, "1"}, 0},
        {"RUX", "RUX95xx", "", "", {4601, "5850", "6425", 1, "5850.125"}, {231, "3625", "4200", 1, "3627.5"},
         {85, "0", "42", 83, "41.5"}, {21, "0", "20", 1, "1"}, 2},
        // A GOF unit has no transmit list; its receive list is the finest of all.
        {"GOF", "GOF954xxxx", "", "", {0, "", "", 0, ""}, {4801, "3600", "4200", 4799, "4199.875"},
         {16, "0", "15", 15, "15"}, {32, "0", "31", 31, "31"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.model);
        // Each case gets its own rig, so no list, prompt or status text carries over from the
        // family before.
        SetPointRig rig;
        rig.load(c.type, c.model, c.sub, c.ckwfKey);
        EXPECT_TRUE(rig.p.prompts.empty());
        expectList(SetPointRig::items(rig.unit.cmbTxFreqSet), c.tx);
        expectList(SetPointRig::items(rig.unit.cmbRxFreqSet), c.rx);
        expectList(SetPointRig::items(rig.unit.cmbUCAttn), c.uc);
        expectList(SetPointRig::items(rig.unit.cmbDCAttn), c.dc);
        EXPECT_EQ(rig.unit.cmbFreqRef->count(), c.refs);
        // This holds for GOF as well, whose transmit list is empty: the flag tells that the plan
        // was accepted, not that there are entries.
        EXPECT_TRUE(rig.st.mbFreqListsValid);
        // The band text must agree with the ends of the list just built.
        EXPECT_EQ(rig.unit.txtRxFreqBand->text(), QLatin1String(c.rx.first) + " - " + QLatin1String(c.rx.last));
        EXPECT_FALSE(rig.statusShown);
    }
}

TEST(SetPointLists, FrequencyRangeEdges) {
    struct Case {
        QVariant start, stop, step;
        QStringList want;
    };
    // Limits and step may arrive as numbers or as text, and blanks around the text are ignored. In
    // the last case the tenth addition gives about 1.0000001, which is above the stop, so the list
    // has ten entries and ends without 1.
    const Case cases[] = {
        {5850, 5855, 1.25, {"5850", "5851.25", "5852.5", "5853.75", "5855"}},
        {QStringLiteral(" 5850 "), QStringLiteral("5852"), QStringLiteral("1"), {"5850", "5851", "5852"}},
        {5855, 5850, 1, {}},  // stop below the start: an empty list, not a refusal
        // The running value is single precision: ten steps of 0.1 pass 1 and the drift shows.
        {0, 1, 0.1, {"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8000001", "0.9000001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start.toString().toStdString() + " to " + c.stop.toString().toStdString());
        const ListBuild r = FreqEntries(c.start, c.stop, c.step);
        EXPECT_EQ(r.fault, ListFault::None);
        EXPECT_EQ(r.entries, c.want);
    }
}

TEST_F(SetPointFixture, GofCountsItsTransmitListWithoutKeepingIt) {
    st.mstrDeviceProtocolType = QStringLiteral("GOF");
    st.F_varTx_Freq_Start = 5850;
    st.F_varTx_Freq_Stop = 5855;
    st.F_varTx_Step_Size = 1.25;
    // The old entry must go even though nothing takes its place.
    unit.cmbTxFreqSet->addItem(QStringLiteral("old"));
    Generate_TxFreq(ctx);
    EXPECT_EQ(unit.cmbTxFreqSet->count(), 0);
    EXPECT_TRUE(st.mbFreqListsValid);
    // With false as the last argument the entries are only counted: 5850 to 5855 in steps of 1.25
    // is four steps plus the start, so 5.
    EXPECT_EQ(FreqEntries(5850, 5855, 1.25, false).count, 5);
}

// Unlike the refused plans below, this one keeps the valid flag and shows no message to wait for,
// so the rig's clock has not moved.
TEST_F(SetPointFixture, StopBelowStartIsAValidEmptyList) {
    st.F_varTx_Freq_Start = 6425;
    st.F_varTx_Freq_Stop = 5850;
    st.F_varTx_Step_Size = 1;
    Generate_TxFreq(ctx);
    EXPECT_EQ(unit.cmbTxFreqSet->count(), 0);
    EXPECT_TRUE(st.mbFreqListsValid);
    EXPECT_EQ(p.nowUs(), 0);  // nothing to wait for
}

// Plans that would give no usable list: nothing is built, the status box says why for two
// seconds and is hidden again, and the transmit list no longer counts as valid.
TEST(SetPointLists, RefusedTransmitPlans) {
    struct Case {
        const char* what;
        QVariant start, stop, step;
        const char* status;
    };
    // Ends are compared by value, so the text "5850" equals 5850.0. The step must be above zero in
    // single precision, where 1e-50 becomes 0. Near 1e8 neighbouring single-precision values are 8
    // apart, so adding 1 changes nothing and a loop would never reach the stop. A range of 0 to
    // 100000 in steps of 1 needs 100001 entries, one more than allowed.
    const Case cases[] = {
        {"equal ends", 5850, 5850, 1, "Invalid Start & Stop Tx Freq"},
        {"equal texts", QStringLiteral("5850"), 5850.0, 1, "Invalid Start & Stop Tx Freq"},
        {"zero step", 5850, 6425, 0, "Invalid Tx Freq Step: 0"},
        {"negative step", 6425, 5850, -1, "Invalid Tx Freq Step: -1"},
        {"step below single precision", 5850, 6425, 1e-50, "Invalid Tx Freq Step: 1E-50"},
        {"step that cannot move the value", 1e8, 1e8 + 64, 1, "Invalid Tx Freq Step: 1"},
        {"step not a number", 5850, 6425, QStringLiteral("1,25"), "Invalid Tx Freq Step: 1,25"},
        {"blank step", 5850, 6425, QVariant(), "Invalid Tx Freq Step: "},
        {"start not a number", QStringLiteral("abc"), 6425, 1, "Invalid Tx Freq Range: abc - 6425"},
        {"beyond single precision", 5850, 1e39, 1e35, "Invalid Tx Freq Range: 5850 - 1E+39"},
        {"too many entries", 0, 100000, 1, "Tx Freq List too long: more than 100000 entries"},
        {"too many at a fine step", 5850, 6425, 0.001, "Tx Freq List too long: more than 100000 entries"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPointRig rig;
        rig.st.F_varTx_Freq_Start = c.start;
        rig.st.F_varTx_Freq_Stop = c.stop;
        rig.st.F_varTx_Step_Size = c.step;
        // The flag starts true and the list holds an entry, so both checks below need the refusal
        // to clear them.
        rig.st.mbFreqListsValid = true;
        rig.unit.cmbTxFreqSet->addItem(QStringLiteral("5850"));
        Generate_TxFreq(rig.ctx);
        EXPECT_EQ(rig.unit.cmbTxFreqSet->count(), 0);
        EXPECT_FALSE(rig.st.mbFreqListsValid);
        // last() must not be called on an empty list, so the test stops here if no text was shown.
        ASSERT_FALSE(rig.statusTexts.isEmpty());
        EXPECT_EQ(rig.statusTexts.last(), QLatin1String(c.status));
        // The rig's clock counts microseconds, so this is the two seconds for which the text stays
        // up.
        EXPECT_GE(rig.p.nowUs(), 2'000'000);
        EXPECT_FALSE(rig.statusShown);
        EXPECT_TRUE(rig.p.prompts.empty());
    }
}

TEST_F(SetPointFixture, TheLongestListAllowedIsBuilt) {
    st.F_varTx_Freq_Start = 0;
    // From 0 to 99999 in steps of 1 is exactly 100000 entries. A stop one higher is refused in the
    // table above.
    st.F_varTx_Freq_Stop = 99999;
    st.F_varTx_Step_Size = 1;
    Generate_TxFreq(ctx);
    EXPECT_EQ(unit.cmbTxFreqSet->count(), kMaxListEntries);
    EXPECT_TRUE(st.mbFreqListsValid);
}

TEST(SetPointLists, AttenuationCountsWithTheUpConverterBias) {
    struct Case {
        double start, stop, step;
        ListShape uc, dc;
    };
    // The two lists can differ for the same range. From 0 to 25 in steps of 2 there are 12.5
    // steps: the half left over is more than a tenth, so the up-converter list goes on to 26, past
    // the stop, but it is not more than half, so the down-converter list ends at 24. In the case
    // with step 0.1, working out each entry from the start keeps errors from adding up: 0.1 * 3 is
    // slightly above 0.3 in double precision, and 15 digits show it as 0.3.
    const Case cases[] = {
        {0, 30, 0.5, {61, "0", "30", 1, "0.5"}, {61, "0", "30", 1, "0.5"}},
        {0, 25, 2, {14, "0", "26", 1, "2"}, {13, "0", "24", 1, "2"}},
        // A remainder above a tenth of a step takes the up-converter list one step on; the
        // down-converter list only above half a step.
        {0, 1.05, 1, {2, "0", "1", 1, "1"}, {2, "0", "1", 1, "1"}},
        {0, 1.15, 1, {3, "0", "2", 1, "1"}, {2, "0", "1", 1, "1"}},
        {0, 1.6, 1, {3, "0", "2", 1, "1"}, {3, "0", "2", 1, "1"}},
        // Entries are start + step * k in double precision, shown with 15 digits.
        {0, 20, 0.1, {201, "0", "20", 3, "0.3"}, {201, "0", "20", 7, "0.7"}},
        {-5, 5, 2.5, {5, "-5", "5", 1, "-2.5"}, {5, "-5", "5", 1, "-2.5"}},
        {10, 0, 1, {0, "", "", 0, ""}, {0, "", "", 0, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " to " << c.stop << " step " << c.step);
        SetPointRig rig;
        rig.st.UC_Gain_Start = c.start;
        rig.st.UC_Gain_Stop = c.stop;
        rig.st.UC_Step_Size = c.step;
        rig.st.DC_Gain_Start = c.start;
        rig.st.DC_Gain_Stop = c.stop;
        rig.st.DC_Step_Size = c.step;
        Generate_Attn(rig.ctx);
        expectList(SetPointRig::items(rig.unit.cmbUCAttn), c.uc);
        expectList(SetPointRig::items(rig.unit.cmbDCAttn), c.dc);
        // The clock stands still in the case with the stop below the start too, so that empty list
        // is not treated as a refusal.
        EXPECT_EQ(rig.p.nowUs(), 0);
    }
}

TEST_F(SetPointFixture, ABadAttenuationStepRefusesOnlyItsOwnList) {
    st.UC_Gain_Start = 0;
    st.UC_Gain_Stop = 20;
    // A zero step would give no progress from entry to entry. Only this list is refused, and its
    // old entry "7" is removed.
    st.UC_Step_Size = 0;
    st.DC_Gain_Start = 0;
    st.DC_Gain_Stop = 20;
    st.DC_Step_Size = 1;
    unit.cmbUCAttn->addItem(QStringLiteral("7"));
    Generate_Attn(ctx);
    EXPECT_EQ(unit.cmbUCAttn->count(), 0);
    EXPECT_EQ(unit.cmbDCAttn->count(), 21);
    // The message is looked for anywhere in the texts, because the down-converter list is built
    // afterwards and adds its own.
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Invalid UC Attn Step: 0")));
    EXPECT_GE(p.nowUs(), 2'000'000);

    // The other way round: now the down-converter range is too long, and the up-converter list
    // built before it has to stay complete with 41 entries.
    SetPointRig rig;
    rig.st.UC_Gain_Start = 0;
    rig.st.UC_Gain_Stop = 20;
    rig.st.UC_Step_Size = 0.5;
    rig.st.DC_Gain_Start = 0;
    rig.st.DC_Gain_Stop = 1e9;
    rig.st.DC_Step_Size = 0.5;
    Generate_Attn(rig.ctx);
    EXPECT_EQ(rig.unit.cmbUCAttn->count(), 41);
    EXPECT_EQ(rig.unit.cmbDCAttn->count(), 0);
    EXPECT_EQ(rig.statusTexts.last(), QStringLiteral("DC Attn List too long: more than 100000 entries"));
}

// One item counter and one spinner position run through a whole routine; every 50 entries
// the start text (which carries the spinner character of its own start) gets the next one.
TEST_F(SetPointFixture, TheSpinnerTurnsEveryFiftyEntries) {
    load("RUX", "RUX95xx");
    // Loading has already built the lists once and left its own status texts.
    statusTexts.clear();
    Generate_TxFreq(ctx);  // 4601 entries: 92 turns
    // One start text plus one text for each full 50 entries: 4601 / 50 gives 92 turns.
    ASSERT_EQ(statusTexts.size(), 93);
    EXPECT_EQ(statusTexts[0], QStringLiteral("Generating Tx Freq List -"));
    // The turn's character is appended to the start text, which already ends in "-". The order is
    // "-", "\", "|", "/", so the fourth turn shows "-" again and the text ends in two dashes.
    EXPECT_EQ(statusTexts[1], QStringLiteral("Generating Tx Freq List -\\"));
    EXPECT_EQ(statusTexts[2], QStringLiteral("Generating Tx Freq List -|"));
    EXPECT_EQ(statusTexts[3], QStringLiteral("Generating Tx Freq List -/"));
    EXPECT_EQ(statusTexts[4], QStringLiteral("Generating Tx Freq List --"));
    EXPECT_FALSE(statusShown);

    // UC 85 entries, DC 21: the turn at 50 is in the up-converter list, the one at 100 in the
    // down-converter list, whose start text took the spinner where it stood.
    statusTexts.clear();
    // The count runs on from 85 to 106 across both lists, so the second turn comes at the
    // fifteenth down-converter entry and a third, at 150, is not reached.
    Generate_Attn(ctx);
    EXPECT_EQ(statusTexts, QStringList({"Generating UC Attn List -", "Generating UC Attn List -\\",
                                        "Generating DC Attn List \\", "Generating DC Attn List \\|"}));
}

TEST_F(SetPointFixture, WithTheConfigurationDialogOpenTheSpinnerStandsStill) {
    frmConfigure dialog(ctx);
    // The dialog has to be showing before the lists are built, since that is what selects the
    // shorter text and stops the turns, even for 4601 entries.
    dialog.show();
    load("RUX", "RUX95xx");
    statusTexts.clear();
    Generate_TxFreq(ctx);
    EXPECT_EQ(statusTexts, QStringList({"Gen TxFreq -"}));
    statusTexts.clear();
    Generate_RxFreqs(ctx);
    EXPECT_EQ(statusTexts, QStringList({"Gen RxFreq -"}));
    EXPECT_EQ(unit.cmbTxFreqSet->count(), 4601);
    // The attenuation lists turn it all the same.
    statusTexts.clear();
    Generate_Attn(ctx);
    // Two start texts and two turns, the same number as without the dialog.
    EXPECT_EQ(statusTexts.size(), 4);
}

TEST_F(SetPointFixture, AnInvalidBandFallsBackToBandOnesFileValues) {
    load("KUKWF", "QTW8954xxx");
    p.prompts.clear();
    st.RxFreqBand = 3;
    // Only the step of band three is spoiled, yet start, stop and step are all replaced together,
    // so the band does not mix figures from two plans.
    st.F_varRx_Step_Size[3] = 0;
    Generate_RxFreqs(ctx);
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("One of the RxFreq spec of FreqBand 3 is invalid.\r\n"
                                                "The default option 1 spec will be used."));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Error at Gen RxFreqs"));
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::Critical);
    // The replacement is written into the working figures of band three itself, not just used for
    // this one list. That is why the second build below raises no further box.
    EXPECT_EQ(num(st.F_varRx_Freq_Start[3]), 10950);
    EXPECT_EQ(num(st.F_varRx_Freq_Stop[3]), 11700);
    EXPECT_EQ(num(st.F_varRx_Step_Size[3]), 1);
    EXPECT_EQ(num(st.RxFreq_ForChannlZero[3]), 11650);  // the channel reference stays
    // Index 50 is 10950 + 50 = 11000, which confirms the step of 1 taken over from band one.
    expectList(items(unit.cmbRxFreqSet), {751, "10950", "11700", 50, "11000"});
    // Once repaired the band builds without a box.
    Generate_RxFreqs(ctx);
    EXPECT_EQ(p.prompts.size(), 1u);
}

TEST_F(SetPointFixture, AnInvalidBandMetUnattendedWaitsOnNoBox) {
    // A reply decoder of a poll tick rebuilds the list: nobody may be there to answer a box, so
    // the text is a notice that holds nothing up, and a log line.
    load("KUKWF", "QTW8954xxx");
    p.prompts.clear();
    // The scope object has to stay alive during the call, as it marks the context as unattended
    // for as long as it exists.
    UnattendedScope unattended(ctx);
    // The log line is read back from this file, so the path must be set before the list is built.
    st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
    st.RxFreqBand = 3;
    st.F_varRx_Step_Size[3] = 0;
    Generate_RxFreqs(ctx);
    EXPECT_TRUE(p.prompts.empty());
    ASSERT_EQ(p.notices.size(), 1u);
    EXPECT_EQ(p.notices[0].text, QStringLiteral("One of the RxFreq spec of FreqBand 3 is invalid.\r\n"
                                                "The default option 1 spec will be used."));
    QFile log(st.mstrLogFilePath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    // In the log the line break of the message has become a space, which keeps the entry on one
    // line, and the box title stands in front of the text.
    EXPECT_TRUE(log.readAll().contains("Error at Gen RxFreqs: One of the RxFreq spec of FreqBand 3 is invalid. "));
    EXPECT_EQ(num(st.F_varRx_Step_Size[3]), 1);  // the fallback still applies
}

// Band one is the source of the fallback, so there is nothing left to fall back on. The build
// stops before it clears anything, and the 751 entries from loading remain.
TEST_F(SetPointFixture, AnInvalidBandOneEndsTheBuildAndKeepsTheList) {
    load("KUKWF", "QTW8954xxx");
    p.prompts.clear();
    // Zero, blanks and a value never set all count as invalid. The field spoiled here is the
    // channel spacing, which shows that the check covers more than the three figures the list is
    // made from.
    for (const QVariant& bad : {QVariant(0), QVariant(QStringLiteral("  ")), QVariant()}) {
        SCOPED_TRACE(bad.toString().toStdString());
        p.prompts.clear();
        const QVariant kept = st.Rx_Comm_Dem[1];
        st.Rx_Comm_Dem[1] = bad;
        Generate_RxFreqs(ctx);
        // The good value is put back at once, so each pass meets just one fault.
        st.Rx_Comm_Dem[1] = kept;
        ASSERT_EQ(p.prompts.size(), 1u);
        EXPECT_EQ(p.prompts[0].text, QStringLiteral("One of the RxFreq spec of FreqBand 1 is invalid.\r\n"
                                                    "Rx Freq generation terminated."));
        EXPECT_EQ(unit.cmbRxFreqSet->count(), 751);
    }
    // Leaving early must not leave this flag set.
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

TEST_F(SetPointFixture, EqualReceiveEndsAndBandNumbersOutsideTheArrays) {
    load("KUKWF", "QTW8954xxx");
    // The stop is text and the start may be a number, but they are compared by value. Equal ends
    // empty the list, whereas an invalid band one leaves it in place.
    st.F_varRx_Freq_Stop[1] = QStringLiteral("10950");
    Generate_RxFreqs(ctx);
    EXPECT_EQ(unit.cmbRxFreqSet->count(), 0);
    EXPECT_EQ(statusTexts.last(), QStringLiteral("Invalid Start & Stop Rx Freq: 10950"));
    EXPECT_GE(p.nowUs(), 2'000'000);

    // Only whole numbers from 1 to 4 name a band. Zero, five, a fraction, text and an unset value
    // must be turned away before any array is indexed with them.
    for (const QVariant& band : {QVariant(0), QVariant(5), QVariant(2.5), QVariant(QStringLiteral("x")), QVariant()}) {
        SCOPED_TRACE(band.toString().toStdString());
        st.RxFreqBand = band;
        unit.cmbRxFreqSet->addItem(QStringLiteral("kept"));
        unit.txtRxFreqBand->setText(QStringLiteral("kept"));
        // A rebuild is asked for, yet neither the text box nor the list may change; only the
        // status text tells of the bad band, quoting it as it was given.
        Update_RxFreqRangeDisplay(ctx, band, true);
        EXPECT_EQ(unit.txtRxFreqBand->text(), QStringLiteral("kept"));
        EXPECT_EQ(items(unit.cmbRxFreqSet), QStringList({"kept"}));
        EXPECT_EQ(statusTexts.last(), QStringLiteral("Invalid Rx Freq Band: ") + band.toString());
        // Emptied so that the next pass again finds the single entry it adds itself.
        unit.cmbRxFreqSet->clear();
    }
}

TEST_F(SetPointFixture, RangeDisplayShowsTheBandAsThePlanHoldsIt) {
    load("KUKWF", "QTW8954xxx");
    st.RxFreqBand = 4;
    // Stored as text with a trailing ".0" to show the difference: the range text repeats it
    // unchanged, while the list entries are formatted as numbers and begin with "12200".
    st.F_varRx_Freq_Start[4] = QStringLiteral("12200.0");
    unit.cmbRxFreqSet->clear();
    // With false as the last argument only the range text is renewed. With true the list is built
    // as well: 12750 - 12200 + 1 = 551 entries.
    Update_RxFreqRangeDisplay(ctx, 4, false);
    EXPECT_EQ(unit.txtRxFreqBand->text(), QStringLiteral("12200.0 - 12750"));
    EXPECT_EQ(unit.cmbRxFreqSet->count(), 0);
    Update_RxFreqRangeDisplay(ctx, 4, true);
    expectList(items(unit.cmbRxFreqSet), {551, "12200", "12750", 1, "12201"});
}

TEST(SetPointLists, AddressAndReferenceLists) {
    struct Case {
        const char* type;
        QStringList ids;
        QStringList refs;
    };
    QStringList threeDigits;
    // Padded with zeros to three digits, from "000" to "025".
    for (int i = 0; i <= 25; ++i) threeDigits << QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
    const Case cases[] = {
        {"CKWF", {"A", "B"}, {}},
        {"None", {"000", "801", "802"}, {}},
        {"KUKWF", threeDigits, {}},
        {"GOF", threeDigits, {"Internal 10M Ref", "External 99~111M Ref"}},
        {"RUX", threeDigits, {"Internal 10M Ref", "External 10M Ref"}},
        {"VEK1585", threeDigits, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        SetPointRig rig;
        rig.st.mstrDeviceProtocolType = QLatin1String(c.type);
        // Both lists hold an old entry, so families without reference options must still have
        // theirs emptied.
        rig.unit.cmbSetDeviceID->addItem(QStringLiteral("old"));
        rig.unit.cmbFreqRef->addItem(QStringLiteral("old"));
        Generate_DeviceID(rig.ctx);
        FillFreqRefOptions(rig.ctx);
        EXPECT_EQ(SetPointRig::items(rig.unit.cmbSetDeviceID), c.ids);
        EXPECT_EQ(SetPointRig::items(rig.unit.cmbFreqRef), c.refs);
        EXPECT_TRUE(rig.st.mbDeviceIDListFilled);
        // Only the address list reports its progress, and with at most 26 entries it never reaches
        // a spinner turn.
        EXPECT_EQ(rig.statusTexts, QStringList({"Generating Device ID List -"}));
        EXPECT_FALSE(rig.statusShown);
    }
    // Guards the expected list itself, which three of the families above share with GOF.
    EXPECT_EQ(threeDigits.size(), 26);
}
