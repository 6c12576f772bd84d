// What a unit's firmware version and a BUC's model number change on the screen and in the plan.
#include "SetPointRig.h"

#include "config/frmConfigure.h"
#include "models/reconfig.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vmc;
using vmc::test::SetPointFixture;

namespace {

// A Ku-band unit whose working bands differ from the backups, so every copy shows.
class FirmwareBands : public SetPointFixture {
protected:
    // The framework calls this before a test, and the tests that loop over versions call it again.
    // It loads a unit, sets the default limits of bands one and two, then gives the working bands
    // figures unlike those defaults, so that a copied band can be told from one left as it was.
    void SetUp() override {
        load("KUKWF", "QTW8954xxx");
        st.F_varRx_Freq_Start_Default[1] = 10950;
        st.F_varRx_Freq_Stop_Default[1] = 11200;
        st.F_varRx_Freq_Start_Default[2] = 11200;
        st.F_varRx_Freq_Stop_Default[2] = 11700;
        for (int b = 1; b <= 4; ++b) {
            // Band 1 becomes 1000 to 1100 in steps of 2, which is 51 list entries; band 2 becomes
            // 2000 to 2100, and so on up to band 4.
            st.F_varRx_Freq_Start[b] = 1000 * b;
            st.F_varRx_Freq_Stop[b] = 1000 * b + 100;
            st.F_varRx_Step_Size[b] = 2;
            st.RxFreq_ForChannlZero[b] = 1;
            st.Rx_Comm_Dem[b] = 2;
        }
        // The count starts at two so that a change to four shows. The emptied text box and list
        // tell later whether the display was renewed.
        st.NumOf_RxFreqband = 2;
        unit.txtRxFreqBand->clear();
        unit.cmbRxFreqSet->clear();
    }
    // Several of these calls follow one another in a test, so the trace puts the band number into
    // a failure message.
    void expectWorking(int b, double start, double stop, double step, double ref, double spacing) {
        SCOPED_TRACE(b);
        EXPECT_EQ(num(st.F_varRx_Freq_Start[b]), start);
        EXPECT_EQ(num(st.F_varRx_Freq_Stop[b]), stop);
        EXPECT_EQ(num(st.F_varRx_Step_Size[b]), step);
        EXPECT_EQ(num(st.RxFreq_ForChannlZero[b]), ref);
        EXPECT_EQ(num(st.Rx_Comm_Dem[b]), spacing);
    }
};

}  // namespace

// Version 2.0 itself still belongs to this group. Text that is no number, such as "abc" or the
// empty string, must give the same four bands as "00.0".
TEST_F(FirmwareBands, UpToVersionTwoTheFourBandsComeBack) {
    for (const char* v : {"02.0", "01.5", "00.0", "2", "abc", ""}) {
        SCOPED_TRACE(v);
        // The pass before has overwritten the working bands and filled the display, so both are
        // set back for each version.
        SetUp();
        ReConfig_DependFirmVer(ctx, QLatin1String(v), QStringLiteral("03.0"));
        EXPECT_EQ(num(st.NumOf_RxFreqband), 4);
        // The fifth figure, the channel reference, lies 50 below the start in bands one to three
        // (10950 - 50 = 10900), while in band four it equals the start, 12200.
        expectWorking(1, 10950, 11200, 1, 10900, 1);
        expectWorking(2, 11200, 11700, 1, 11150, 1);
        expectWorking(3, 11700, 12200, 1, 11650, 1);
        expectWorking(4, 12200, 12750, 1, 12200, 1);
        EXPECT_EQ(unit.txtRxFreqBand->text(), QStringLiteral("10950 - 11200"));
        // The list follows band one: 11200 - 10950 = 250 steps of 1, plus the start itself.
        EXPECT_EQ(unit.cmbRxFreqSet->count(), 251);
    }
}

TEST_F(FirmwareBands, FromVersionThreeBandOneSpansTheFirstTwo) {
    // "10.2" must count as later than 3 although it sorts before "3" as text, and a version
    // without a leading zero or decimals is accepted too.
    for (const char* v : {"03.0", "3", "10.2"}) {
        SCOPED_TRACE(v);
        SetUp();
        ReConfig_DependFirmVer(ctx, QLatin1String(v), QStringLiteral("00.0"));
        // The start comes from default band one and the stop from default band two, so the list
        // has 11700 - 10950 + 1 = 751 entries.
        expectWorking(1, 10950, 11700, 1, 10900, 1);
        // Band two keeps the figures from SetUp and the band count stays at two: only band one is
        // rewritten here.
        expectWorking(2, 2000, 2100, 2, 1, 2);
        EXPECT_EQ(num(st.NumOf_RxFreqband), 2);
        EXPECT_EQ(unit.txtRxFreqBand->text(), QStringLiteral("10950 - 11700"));
        EXPECT_EQ(unit.cmbRxFreqSet->count(), 751);
    }
}

TEST_F(FirmwareBands, BetweenTwoAndThreeNoBandChangesButTheDisplayIsRenewed) {
    // These versions lie strictly between the two limits, so neither rule applies to them.
    for (const char* v : {"02.1", "02.9"}) {
        SCOPED_TRACE(v);
        SetUp();
        ReConfig_DependFirmVer(ctx, QLatin1String(v), QStringLiteral("00.0"));
        expectWorking(1, 1000, 1100, 2, 1, 2);
        EXPECT_EQ(num(st.NumOf_RxFreqband), 2);
        // SetUp left the text box and list empty, so their contents now can only come from the
        // renewal, which reads the unchanged working band one.
        EXPECT_EQ(unit.txtRxFreqBand->text(), QStringLiteral("1000 - 1100"));
        EXPECT_EQ(unit.cmbRxFreqSet->count(), 51);
    }
}

TEST_F(FirmwareBands, TransmitOnlyChangesTheBandsWithoutShowingThem) {
    // With this flag set the band data must still follow the version, as band one shows, but the
    // receive text box and list stay as empty as SetUp left them.
    st.F_blnAsymmetric_TxOnly = true;
    ReConfig_DependFirmVer(ctx, QStringLiteral("03.0"), QStringLiteral("00.0"));
    expectWorking(1, 10950, 11700, 1, 10900, 1);
    EXPECT_TRUE(unit.txtRxFreqBand->text().isEmpty());
    EXPECT_EQ(unit.cmbRxFreqSet->count(), 0);
}

TEST_F(FirmwareBands, OtherFamiliesAreLeftAlone) {
    // The type is changed after loading, so the plan in place is still the one from SetUp. Version
    // 01.0 would restore four bands for a KUKWF unit.
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    ReConfig_DependFirmVer(ctx, QStringLiteral("01.0"), QStringLiteral("00.0"));
    expectWorking(1, 1000, 1100, 2, 1, 2);
    EXPECT_TRUE(unit.txtRxFreqBand->text().isEmpty());
}

TEST_F(SetPointFixture, JuvFirstFirmwareReportShowsTheAttenuationControls) {
    st.mstrDeviceProtocolType = QStringLiteral("JUV");
    // The list type is spelled out because the controls are of different classes, and a bare
    // braced list needs one common element type.
    for (QWidget* w : std::initializer_list<QWidget*>{unit.cmdUCGainSet, unit.lblUCGainSet, unit.txtbxUCGain,
                                                      unit.lblUCGainSet_dB, unit.cmdTxFreq})
        w->hide();
    unit.cmbUCAttn->show();
    form.show();  // a shown window: the checks are of each control's own setting
    ReConfig_DependFirmVer(ctx, QStringLiteral("01.0"), QStringLiteral("00.0"));
    EXPECT_TRUE(unit.lblUCGainSet->isVisible());
    EXPECT_TRUE(unit.txtbxUCGain->isVisible());
    EXPECT_TRUE(unit.lblUCGainSet_dB->isVisible());
    EXPECT_FALSE(unit.cmbUCAttn->isVisible());
    EXPECT_FALSE(unit.cmdUCGainSet->isVisible());  // follows the hidden "Freq" button

    // Only the first report: the screen is not touched again.
    unit.cmbUCAttn->show();
    unit.cmdTxFreq->show();
    // The last argument is now "01.0" instead of "00.0", so this no longer counts as a first
    // report. Had the switch run again, it would have hidden the attenuation list and, with the
    // "Freq" button now shown, brought back the "Attn" button.
    ReConfig_DependFirmVer(ctx, QStringLiteral("05.0"), QStringLiteral("01.0"));
    EXPECT_TRUE(unit.cmbUCAttn->isVisible());
    EXPECT_FALSE(unit.cmdUCGainSet->isVisible());
}

TEST_F(SetPointFixture, JuvAttnButtonFollowsAShownFreqButtonInAHiddenWindow) {
    st.mstrDeviceProtocolType = QStringLiteral("JUV");
    unit.lblUCGainSet_dB->hide();
    unit.cmdUCGainSet->hide();
    unit.cmdTxFreq->show();
    ReConfig_DependFirmVer(ctx, QStringLiteral("01.0"), QStringLiteral("00.0"));
    // In a window that is not shown, isVisible() is false for every child. isVisibleTo() asks
    // instead whether the control would appear if the form were shown.
    EXPECT_TRUE(unit.cmdUCGainSet->isVisibleTo(&form));
    EXPECT_TRUE(unit.lblUCGainSet_dB->isVisibleTo(&form));
    EXPECT_FALSE(unit.cmbUCAttn->isVisibleTo(&form));
}

// The power code is the text from the tenth character on, so "HXT7954xxmA" has the code "mA". The
// same code can rate differently by model: "B" gives 1mW for HXT7544 but 25W for HXT7956.
TEST(BucModel, RangeLabelsAndPowerCaptionForEachModelShape) {
    struct Case {
        const char* model;
        const char* in;   // null: both labels hidden
        const char* out;
        const char* power;
    };
    const Case cases[] = {
        {"HXT7544x21", "950~1525MHz", "5.850~6.425GHz", "Power : 1W"},
        {"HXT7544x2x", "950~1525MHz", "5.850~6.425GHz", "Power : W"},
        {"HXT7544xxb", "950~1525MHz", "5.850~6.425GHz", "Power : 0.5W"},
        {"HXT7544xxB", "950~1525MHz", "5.850~6.425GHz", "Power : 1mW"},
        {"HXT7546xx5", "975~1525MHz", "5.725~6.275GHz", "Power : 5W"},  // MHz like every L-band input
        {"HXT7547xxA", "975~1275MHz", "6.725~7.025GHz", "Power : 10W"},
        {"HXT7954xxmA", "950~1450MHz", "14.00~14.50GHz", "Power : 100mW"},
        {"HXT7954xxAx", "950~1450MHz", "14.00~14.50GHz", "Power : W"},
        {"HXT7957xxmE", "950~1450MHz", "13.75~14.25GHz", "Power : 0.5W"},
        {"HXT7950xxA", "2.5~3.25GHz", "13.75~14.50GHz", "Power : 16W"},
        {"HXT7951xxH", "2.5~3.0GHz", "14.00~14.50GHz", "Power : 80W"},
        {"HXT7956xxB", "2.5~2.75GHz", "13.75~14.00GHz", "Power : 25W"},
        {"HXT7959xx0", "950~1700MHz", "13.75~14.50GHz", "Power : 1mW"},
        {"HXT7958xx5", "950~1450MHz", "14.00~14.50GHz", "Power : W"},
        {"HXT7952", "950~1200MHz", "13.75~14.00GHz", "Power : W"},  // no code
        {"HXT7955xxxD", "950~1700MHz", "13.75~14.50GHz", "Power : W"},  // code "xD"
        {"HXT7549xxa", "1150~1450MHz", "6.425~6.725GHz", "Power : W"},  // codes are case-sensitive
        {"HXT7541xx2", "1140~1400MHz", "6.225~6.485GHz", "Power : 2W"},
        // Not in the range table; first six characters "HXT799" rate "0" whatever the code.
        {"HXT7999xxA", nullptr, nullptr, "Power : 0W"},
        {"hxt7954xxA", nullptr, nullptr, "Power : 0W"},
        {"HXT795", nullptr, nullptr, "Power : W"},
        {"", nullptr, nullptr, "Power : 0W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        vmc::test::SetPointRig rig;
        frmConfigure dialog(rig.ctx);
        rig.st.mstrDeviceProtocolType = QStringLiteral("BUC");
        rig.unit.lblIFIn_FreqRange->setText(QStringLiteral("old"));
        // Both labels start in the state opposite to the expected one, so the check passes only if
        // the call really switches them.
        rig.unit.lblIFIn_FreqRange->setVisible(c.in == nullptr);
        rig.unit.lblRFOut_FreqRange->setVisible(c.in == nullptr);
        ReConfig_DependODUModel(rig.ctx, QLatin1String(c.model), QStringLiteral("Prev Model Num Not Avail."));
        const bool shown = c.in != nullptr;
        EXPECT_EQ(rig.unit.lblIFIn_FreqRange->isVisibleTo(&rig.form), shown);
        EXPECT_EQ(rig.unit.lblRFOut_FreqRange->isVisibleTo(&rig.form), shown);
        if (shown) {
            EXPECT_EQ(rig.unit.lblIFIn_FreqRange->text(), QLatin1String(c.in));
            EXPECT_EQ(rig.unit.lblRFOut_FreqRange->text(), QLatin1String(c.out));
        }
        EXPECT_EQ(rig.st.F_intODUPowerRating, QLatin1String(c.power));
        // The caption has to reach both the stored state and the label of the open dialog.
        EXPECT_EQ(dialog.labPower->text(), QLatin1String(c.power));
    }
}

TEST_F(SetPointFixture, OtherFamiliesGetOnlyThePowerCaption) {
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    unit.lblIFIn_FreqRange->setText(QStringLiteral("old"));
    unit.lblIFIn_FreqRange->hide();
    // For a BUC this model would set both range labels. Here the old text and the hidden state
    // must survive, while the power code "1" is still rated.
    ReConfig_DependODUModel(ctx, QStringLiteral("HXT7544x21"), QString());
    EXPECT_EQ(unit.lblIFIn_FreqRange->text(), QStringLiteral("old"));
    EXPECT_FALSE(unit.lblIFIn_FreqRange->isVisibleTo(&form));
    EXPECT_EQ(st.F_intODUPowerRating, QStringLiteral("Power : 1W"));  // no dialog: nothing else to show
}
