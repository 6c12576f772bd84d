// The main window hands the step options and the status box to the set-point routines.
#include "app/frmMain.h"
#include "panels/UnitScreenPanel.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>

using namespace vmc;
using vmc::test::SimPlatform;

TEST(FreqStepWiring, ClickingAnOptionAsksAndAppliesTheStep) {
    SimPlatform p;
    frmMain w{p};
    MainState& st = w.st();
    st.F_varTx_Freq_Start = 5850;
    st.F_varTx_Freq_Stop = 5855;
    st.F_varTx_Step_Size = 1;
    st.F_blnAsymmetric_TxOnly = true;
    st.F_blnUsrLoginOK = true;  // the options show and work with a login

    p.boxAnswers.push_back(MsgResult::Cancel);
    w.panels().unit.optFreqStep_125->click();
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Warning! ODU must be 1.25M design. Continue?"));
    EXPECT_TRUE(w.panels().unit.optFreqStep_1->isChecked());  // put back, without a second prompt
    EXPECT_EQ(st.F_varTx_Step_Size.toDouble(), 1.0);

    w.panels().unit.optFreqStep_125->click();
    EXPECT_EQ(p.prompts.size(), 2u);
    EXPECT_EQ(st.F_varTx_Step_Size.toDouble(), 1.25);
    EXPECT_EQ(w.panels().unit.cmbTxFreqSet->count(), 5);
    // The status box showed the build and is hidden again.
    EXPECT_TRUE(w.panels().comm.txtStatus->toPlainText().startsWith(QStringLiteral("Generating Tx Freq List")));
    EXPECT_FALSE(w.panels().comm.txtStatus->isVisibleTo(&w));
}
