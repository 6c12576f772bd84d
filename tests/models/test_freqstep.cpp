// The tuning step options: confirmation, what a step change rewrites and rebuilds, and the
// options following the step in force.
#include "SetPointRig.h"

#include "models/driverdefaults.h"
#include "models/freqstep.h"

#include <QComboBox>
#include <QRadioButton>

using namespace vmc;
using vmc::test::SetPointFixture;

namespace {

// Starts each case with a loaded KUKWF unit whose step is 1 and with a login in place, so a case
// only has to set what it wants to differ.
class FreqStep : public SetPointFixture {
protected:
    void SetUp() override {
        load("KUKWF", "QTW8954xxx");
        st.F_blnUsrLoginOK = true;  // the options show and work with a login
        // Drops any prompt that loading left behind, so a case counts only the prompts of its own
        // step change.
        p.prompts.clear();
    }
    // The same step is held in two transmit fields and in two receive arrays over bands 1 to 4,
    // and all ten values have to agree after a change. The receive arrays are read from index 1
    // on.
    void expectSteps(double step) {
        EXPECT_EQ(num(st.F_varTx_Step_Size), step);
        EXPECT_EQ(num(st.Tx_Comm_Dem), step);
        for (int b = 1; b <= 4; ++b) {
            EXPECT_EQ(num(st.F_varRx_Step_Size[b]), step) << b;
            EXPECT_EQ(num(st.Rx_Comm_Dem[b]), step) << b;
        }
    }
};

}  // namespace

TEST_F(FreqStep, ConfirmedChangeRewritesEveryStepAndRebuildsTheLists) {
    optFreqStep_125_Click(ctx);
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Warning! ODU must be 1.25M design. Continue?"));
    expectSteps(1.25);
    // 500 divided by 1.25 is 400 steps, and the start value makes 401 entries. At step 1 the same
    // span gives the 501 entries that the refused changes expect.
    EXPECT_EQ(unit.cmbTxFreqSet->count(), 401);  // 14000 to 14500
    EXPECT_EQ(unit.cmbTxFreqSet->itemText(1), QStringLiteral("14001.25"));
    // 750 divided by 1.25 is 600 steps, plus the start value.
    EXPECT_EQ(unit.cmbRxFreqSet->count(), 601);  // band 1, 10950 to 11700
    EXPECT_TRUE(unit.optFreqStep_125->isChecked());
    EXPECT_FALSE(st.mbFreqStepChanging);
    // The channel references stay; the driver file is not touched.
    EXPECT_EQ(num(st.TxFreq_ForChannlZero), 13950);
    EXPECT_EQ(contentOf(QStringLiteral("KUKWF_VEK95.txt")), DefaultKukwfDriver());

    optFreqStep_1_Click(ctx);
    EXPECT_EQ(p.prompts.back().text, QStringLiteral("Warning! ODU must be 1M design. Continue?"));
    expectSteps(1);
    EXPECT_TRUE(unit.optFreqStep_1->isChecked());
}

TEST_F(FreqStep, CancelKeepsTheStepAndPutsTheOptionBack) {
    p.boxAnswers.push_back(MsgResult::Cancel);
    // The button has already moved when the click handler runs, so a cancelled change must move it
    // back as well as leave the steps alone.
    unit.optFreqStep_125->setChecked(true);  // what the operator's click did
    optFreqStep_125_Click(ctx);
    expectSteps(1);
    EXPECT_TRUE(unit.optFreqStep_1->isChecked());
    EXPECT_EQ(unit.cmbTxFreqSet->count(), 501);
    EXPECT_FALSE(st.mbFreqStepChanging);
}

TEST_F(FreqStep, WithoutConfirmationsTheStepChangesAtOnce) {
    st.F_blnNeedUserConfirm_B4_ChangeConfig = false;
    mnuFreqStep_Change_Click(ctx, 1);
    EXPECT_TRUE(p.prompts.empty());
    expectSteps(1.25);
}

TEST_F(FreqStep, WithoutALoginAClickChangesNothingAndPutsTheOptionBack) {
    st.F_blnUsrLoginOK = false;
    // With confirmations off, only the missing login is left to stop the change.
    st.F_blnNeedUserConfirm_B4_ChangeConfig = false;
    unit.optFreqStep_125->setChecked(true);  // what a click on the hidden option would do
    optFreqStep_125_Click(ctx);
    EXPECT_TRUE(p.prompts.empty());
    expectSteps(1);
    EXPECT_TRUE(unit.optFreqStep_1->isChecked());
    EXPECT_EQ(unit.cmbTxFreqSet->count(), 501);
    EXPECT_FALSE(st.mbFreqStepChanging);
}

TEST_F(FreqStep, ARunningChangeOrAnUnknownIndexDoesNothing) {
    // The flag guards against a change starting inside another one. A call that finds it up
    // returns without a prompt and leaves it up, since lowering it belongs to the change that
    // raised it.
    st.mbFreqStepChanging = true;
    mnuFreqStep_Change_Click(ctx, 1);
    EXPECT_TRUE(p.prompts.empty());
    expectSteps(1);
    EXPECT_TRUE(st.mbFreqStepChanging);

    st.mbFreqStepChanging = false;
    mnuFreqStep_Change_Click(ctx, 2);
    EXPECT_TRUE(p.prompts.empty());
    expectSteps(1);
    EXPECT_FALSE(st.mbFreqStepChanging);
}

TEST_F(FreqStep, TransmitOnlyRebuildsOnlyTheTransmitList) {
    st.F_blnAsymmetric_TxOnly = true;
    // Emptied by hand so that a rebuild of this list would show as a count above 0. The receive
    // steps are still rewritten.
    unit.cmbRxFreqSet->clear();
    ApplyFrequencyStep(ctx, 1.25);
    expectSteps(1.25);
    EXPECT_EQ(unit.cmbRxFreqSet->count(), 0);
    EXPECT_EQ(unit.cmbTxFreqSet->count(), 401);
}

TEST_F(FreqStep, OptionFollowsTheStepWithoutRunningAChange) {
    // The selection's own handler, as a toggled option would run it, finds the update under way.
    int changes = 0;
    // Setting the button from code emits toggled at once, so this handler runs inside the update
    // below. A count of 1 proves that it ran, and the empty prompt list proves that the click
    // handler turned back.
    const auto handler = QObject::connect(unit.optFreqStep_125, &QRadioButton::toggled, [&](bool on) {
        if (!on) return;
        ++changes;
        optFreqStep_125_Click(ctx);
    });
    UpdateMenu_FreqStep_Selection(ctx, 1.25f);
    EXPECT_TRUE(unit.optFreqStep_125->isChecked());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_FALSE(st.mbFreqStepChanging);
    // The loop below toggles the same button, which would otherwise run the click handler outside
    // an update.
    QObject::disconnect(handler);

    // A different number, a text that is no number and an empty value all select the option for
    // step 1. The other option is set before each try, so the check sees a real move.
    for (const QVariant& other : {QVariant(2.5), QVariant(1), QVariant(QStringLiteral("x")), QVariant()}) {
        unit.optFreqStep_125->setChecked(true);
        UpdateMenu_FreqStep_Selection(ctx, other);
        EXPECT_TRUE(unit.optFreqStep_1->isChecked()) << other.toString().toStdString();
    }
    EXPECT_TRUE(p.prompts.empty());
}
