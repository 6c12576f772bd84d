// The RCU picture from the RCU's status reply, and the downlink alarm display of a unit screen
// and of the RCU screen, on their own with the real panels.
#include "control/RcuFixture.h"

#include "control/downlinkcolour.h"
#include "control/mainpanels.h"
#include "core/variant.h"

#include <QPushButton>

#include <random>

using namespace vmc;
using namespace vmc::test;

namespace {

struct StatusCase {
    const char* name;
    QByteArray reply;
    bool lnaA, lnaB;
    RcuFixture::PathShown txA, txB, rxA, rxB;
    const char* control;
    int32_t controlColour;
    const char* switching;
    int32_t switchingColour;
    int16_t mode, tx, rx;
};

const RcuFixture::PathShown kInUse{QStringLiteral("OK"), kGreen, kGreen};
const RcuFixture::PathShown kIdle{QStringLiteral("OK"), kGreen, kGrey};
const RcuFixture::PathShown kAlarm{QStringLiteral("Alm"), kRed, kRed};

// "_" (0x5F): every path OK, remote, automatic. "+" (0x2B): TxB in alarm, local, manual.
// "W" (0x57): RxB in alarm. P "$" (0x24) TxB and RxA, "(" (0x28) TxA and RxB, "!" (0x21) both A.
const StatusCase kStatusCases[] = {
    {"AllHealthyTxOnB", "H_0$HHHH", false, false, kIdle, kInUse, kInUse, kIdle, "Remote", kGreen, "Auto", kGreen, 0, 1, 0},
    {"LocalManualRxOnB", "H+0(HHHH", false, false, kInUse, kAlarm, kIdle, kInUse, "Local", kLightOrange, "Manual",
     kLightOrange, 1, 0, 1},
    {"DownlinkAlarmOfB", "H+0(HHHH", false, true, kInUse, kAlarm, kIdle, kAlarm, "Local", kLightOrange, "Manual",
     kLightOrange, 1, 0, 1},
    {"IdleRxBInAlarmStaysRed", "HW0!HHHH", false, false, kInUse, kIdle, kInUse, kAlarm, "Remote", kGreen, "Auto",
     kGreen, 0, 0, 0},
    {"DownlinkAlarmOfAInUse", "H_0!HHHH", true, false, kInUse, kIdle, kAlarm, kIdle, "Remote", kGreen, "Auto", kGreen,
     0, 0, 0},
};

class RcuStatus : public RcuFixture, public ::testing::WithParamInterface<StatusCase> {
protected:
    RcuStatus() {
        for (QRadioButton* b : options())
            QObject::connect(b, &QRadioButton::clicked, [this] { ++clicks; });
    }
    std::array<QRadioButton*, 6> options() const {
        return {rcu.Opt_AutoMan_Mode_A, rcu.Opt_AutoMan_Mode_M, rcu.Opt_TxATxB_A,
                rcu.Opt_TxATxB_B,       rcu.Opt_RxARxB_A,       rcu.Opt_RxARxB_B};
    }
    void paintLines(int32_t colour) {
        for (Line* l : {rcu.LinTxAPath, rcu.LinTxBPath_0, rcu.LinTxBPath_1, rcu.LinRxAPath_0, rcu.LinRxAPath_1, rcu.LinRxBPath})
            l->setBorderColor(colour);
    }
    int clicks = 0;
};

TEST_P(RcuStatus, ShowsPathsModesAndOptions) {
    const StatusCase& c = GetParam();
    // What the lines showed before does not matter.
    for (int32_t before : {kGreen, kRed, kGrey}) {
        SCOPED_TRACE(before);
        paintLines(before);
        st.mbLNAAlm_A = c.lnaA;
        st.mbLNAAlm_B = c.lnaB;
        ShowRCUStatus(ctx, c.reply);
        EXPECT_EQ(txA(), c.txA);
        EXPECT_EQ(txB(), c.txB);
        EXPECT_EQ(rxA(), c.rxA);
        EXPECT_EQ(rxB(), c.rxB);
        EXPECT_EQ(rcu.LinTxBPath_1->BorderColor(), c.txB.line);
        EXPECT_EQ(rcu.LinRxAPath_1->BorderColor(), c.rxA.line);
        EXPECT_EQ(ForeColor(rcu.lbl_PassFail_Led_RxB), c.rxB.colour);
        EXPECT_EQ(rcu.lblCtrl_Mode->text(), QLatin1String(c.control));
        EXPECT_EQ(ForeColor(rcu.lblCtrl_Mode), c.controlColour);
        EXPECT_EQ(rcu.lblSwitch_Mode->text(), QLatin1String(c.switching));
        EXPECT_EQ(rcu.TxtSwitchMode->text(), QLatin1String(c.switching));
        EXPECT_EQ(ForeColor(rcu.lblSwitch_Mode), c.switchingColour);
        EXPECT_EQ(st.mnRCUSwitchMode, c.mode);
        EXPECT_EQ(st.mnRCUTxPath, c.tx);
        EXPECT_EQ(st.mnRCURxPath, c.rx);
        EXPECT_EQ(rcu.TxtTxActivePath->text(), c.tx ? QStringLiteral("TxB") : QStringLiteral("TxA"));
        EXPECT_EQ(rcu.TxtRxActivePath->text(), c.rx ? QStringLiteral("RxB") : QStringLiteral("RxA"));
        EXPECT_TRUE((c.mode ? rcu.Opt_AutoMan_Mode_M : rcu.Opt_AutoMan_Mode_A)->isChecked());
        EXPECT_TRUE((c.tx ? rcu.Opt_TxATxB_B : rcu.Opt_TxATxB_A)->isChecked());
        EXPECT_TRUE((c.rx ? rcu.Opt_RxARxB_B : rcu.Opt_RxARxB_A)->isChecked());
        EXPECT_FALSE(st.mbRCUModeOptBusy || st.mbRCUTxOptBusy || st.mbRCURxOptBusy);
    }
    // Selecting the reported options runs no command handler, and the unit screen is untouched.
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(logged().isEmpty());
    EXPECT_EQ(st.F_varLNB_B_Status.toInt(), kGreen);
}

INSTANTIATE_TEST_SUITE_P(Table, RcuStatus, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Any byte for S and P, any length: only the listed bits count; a text too short for P
// changes nothing at all.
TEST_F(RcuStatus, OnlyTheListedBitsOfAnyReplyCount) {
    std::mt19937 rng(7);
    auto byte = [&] { return char(std::uniform_int_distribution<int>(0, 255)(rng)); };
    for (int v = 0; v < 256; ++v) {
        for (int which = 0; which < 2; ++which) {
            const uint8_t S = which == 0 ? uint8_t(v) : uint8_t(byte());
            const uint8_t P = which == 1 ? uint8_t(v) : uint8_t(byte());
            const qsizetype length = std::array<qsizetype, 4>{4, 5, 8, 3000}[v % 4];
            QByteArray reply = QByteArray("H") + char(S) + byte() + char(P);
            while (reply.size() < length) reply += (v & 1) ? 'H' : byte();
            st.mbLNAAlm_A = st.mbLNAAlm_B = false;
            ShowRCUStatus(ctx, reply.left(length));
            SCOPED_TRACE(QByteArray(reply.left(8)).toHex().toStdString());
            EXPECT_EQ(st.mbRCU_TxA_OK, bool(S & 1));
            EXPECT_EQ(st.mbRCU_RxA_OK, bool(S & 2));
            EXPECT_EQ(st.mbRCU_TxB_OK, bool(S & 4));
            EXPECT_EQ(st.mbRCU_RxB_OK, bool(S & 8));
            EXPECT_EQ(rcu.lblCtrl_Mode->text(), (S & 16) ? QStringLiteral("Remote") : QStringLiteral("Local"));
            EXPECT_EQ(st.mnRCUSwitchMode, (S & 64) ? 0 : 1);
            EXPECT_EQ(st.mnRCUTxPath, (P & 4) ? 1 : 0);
            EXPECT_EQ(st.mnRCURxPath, (P & 8) ? 1 : 0);
            EXPECT_EQ(rxB().lamp, (S & 8) ? QStringLiteral("OK") : QStringLiteral("Alm"));
        }
    }
    for (const QByteArray& shorter : {QByteArray(), QByteArray("H"), QByteArray("H\x00", 2), QByteArray("H+0")}) {
        st.mnRCUTxPath = 1;
        st.mbRCU_TxA_OK = false;
        rcu.lblCtrl_Mode->setText(QStringLiteral("kept"));
        ShowRCUStatus(ctx, shorter);
        EXPECT_EQ(st.mnRCUTxPath, 1);
        EXPECT_FALSE(st.mbRCU_TxA_OK);
        EXPECT_EQ(rcu.lblCtrl_Mode->text(), QStringLiteral("kept"));
    }
}

// With an LNB with M&C the addressed unit's downlink display follows the RCU's receive-path
// report: here Unit B's, which the status box and the log show on a change only.
TEST_F(RcuStatus, LnbWithMcFollowsTheAddressedUnitsReceivePath) {
    st.Dest_Address_ID = QStringLiteral("002");
    ShowRCUStatus(ctx, "HW0!HHHH");  // RxB in alarm, without M&C: the display is not touched
    EXPECT_EQ(st.F_varLNB_B_Status.toInt(), kGreen);
    EXPECT_TRUE(logged().isEmpty());

    st.F_blnLNBWithMC = true;
    ShowRCUStatus(ctx, "HW0!HHHH");
    EXPECT_EQ(logged(), QStringList{QStringLiteral(" Status Update of LNB-ID: 002 :  Downlink M&C Alarm")});
    EXPECT_EQ(st.F_varLNB_B_Status.toInt(), kRed);
    EXPECT_EQ(st.F_varLNB_A_Status.toInt(), kGreen);
    EXPECT_EQ(StatusText(comm), QStringLiteral("Downlink M&C Alarm"));

    ShowRCUStatus(ctx, "H_0!HHHH");  // RxB OK again
    EXPECT_EQ(logged(), QStringList{QStringLiteral(" Status Update of LNB-ID: 002 :  Downlink M&C OK")});
    EXPECT_EQ(st.F_varLNB_B_Status.toInt(), kGreen);
    EXPECT_EQ(PictureShown(unit.ImgLNB), IndicatorPicture::picLNBgreen);
    EXPECT_TRUE(comm.txtStatus->isHidden());
    EXPECT_EQ(clicks, 0);
}

// Off the RCU screen: the unit's own level reports, with the banner's second on each alarm.
TEST_F(RcuFixture, DownlinkLevelAlarmAndItsClearing) {
    st.mbRCUScreenShown = false;
    std::vector<Line*> rx{unit.Rxline1, unit.Rxline2, unit.Rxline3, unit.Rxline6, unit.Rxline7, unit.Rxline8, unit.Rxline9};
    auto lines = [&](int32_t colour) {
        return std::all_of(rx.begin(), rx.end(), [&](Line* l) { return l->BorderColor() == colour; });
    };
    struct Step {
        bool alarm;
        const char* logged;  // empty: no line
        const char* banner;  // empty: no banner
    };
    const Step steps[] = {
        {true, " Status Update of KUKWF-ID: 001 :  Downlink Level Alarm", "Low Downlink Level"},
        {true, "", "Low Downlink Level"},
        {false, " Status Update of KUKWF-ID: 001 :  Downlink Level OK", "Downlink Level OK"},
        {false, "", ""},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.alarm);
        comm.txtStatus->clear();
        const int64_t before = p.nowUs();
        SetLNB_Alarm(ctx, s.alarm);
        const QStringList shownLog = logged();
        EXPECT_EQ(shownLog, *s.logged ? QStringList{QLatin1String(s.logged)} : QStringList{});
        EXPECT_EQ(StatusText(comm), QLatin1String(s.banner));
        EXPECT_EQ(p.nowUs() - before >= 1000000, *s.banner != 0);
        EXPECT_TRUE(comm.txtStatus->isHidden());
        EXPECT_EQ(PictureShown(unit.ImgLNB), s.alarm ? IndicatorPicture::picLNBred : IndicatorPicture::picLNBgreen);
        EXPECT_TRUE(lines(s.alarm ? kRed : kWindowText));
        EXPECT_EQ(VarNumber(GetDownlinkAlarmColour(ctx)), s.alarm ? kRed : kGreen);
    }
}

// On the RCU screen a unit's report shows on RxA and RxB from the RCU's flags and both units'
// alarms: a healthy idle path grey, the one in use green.
TEST_F(RcuFixture, DownlinkOnTheRcuScreenWithTheReceivePathOnEitherUnit) {
    for (int16_t path : {0, 1}) {
        SCOPED_TRACE(path);
        st.mnRCURxPath = path;
        st.mbLNAAlm_A = false;
        st.mbLNAAlm_B = true;
        SetLNB_Alarm(ctx, true);  // the argument is not what counts here
        EXPECT_EQ(rxA(), path == 0 ? (PathShown{QStringLiteral("OK"), kGreen, kGreen}) : (PathShown{QStringLiteral("OK"), kGreen, kGrey}));
        EXPECT_EQ(rxB(), (PathShown{QStringLiteral("Alm"), kRed, kRed}));
        st.mbLNAAlm_B = false;
        st.mbRCU_RxA_OK = false;
        SetLNB_Alarm(ctx, false);
        EXPECT_EQ(rxA(), (PathShown{QStringLiteral("Alm"), kRed, kRed}));
        EXPECT_EQ(rxB(), path == 1 ? (PathShown{QStringLiteral("OK"), kGreen, kGreen}) : (PathShown{QStringLiteral("OK"), kGreen, kGrey}));
        st.mbRCU_RxA_OK = true;
    }
    EXPECT_TRUE(logged().isEmpty());
    EXPECT_EQ(PictureShown(unit.ImgLNB), std::nullopt);
}

TEST_F(RcuFixture, PanelsAndSwitchControls) {
    EnableMainPanels(ctx, true);
    EXPECT_TRUE(rcu.Fra_Control_Panel->isEnabled());
    EXPECT_TRUE(comm.chkAutoPollingEnable->isEnabled());
    EnableMainPanels(ctx, false);
    EXPECT_FALSE(rcu.Fra_Monitor_Panel->isEnabled());
    EXPECT_FALSE(rcu.Pict_RCU_Display->isEnabled());
    EXPECT_FALSE(unit.cmdCloseODUScreen->isEnabled());
    EXPECT_FALSE(comm.chkAutoPollingEnable->isEnabled());
    for (bool visible : {true, false}) {
        ShowRCUSwitchControls(ctx, visible);
        EXPECT_EQ(rcu.TxtTxActivePath->isHidden(), visible);
        EXPECT_EQ(rcu.Fra_Tx_Activate->isHidden(), !visible);
        EXPECT_EQ(rcu.Opt_RxARxB_B->isHidden(), !visible);
        EXPECT_EQ(rcu.cmdInit_ODU_AB_Addrs->isHidden(), !visible);
    }
}

}  // namespace
