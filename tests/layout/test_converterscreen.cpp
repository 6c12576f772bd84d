// The L-band converter screen: the paths of each model variant at each access level, on the unit
// screen and on the RCU picture; the refusals that leave the screen as it was; a change of
// access level that keeps the values shown while a rebuild clears them.

#include "UnitScreenFixture.h"

#include "core/access.h"
#include "core/colors.h"
#include "core/widgets/Designer.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

using namespace vmc;
using vmc::test::Level;
using vmc::test::MarkRow;

namespace {

// Columns: the path variants 0 to 3 (0 and 1 up and down, 2 down only, 3 up only).
constexpr size_t kVariants = 4;

// Columns:                        V0  V1  V2  V3
const MarkRow kUnitScreen[] = {
    // Up path
    {"lblLBandIn",               "xxx xxx ... xxx"},
    {"lblIFIn_FreqRange",        "xxx xxx ... xxx"},
    {"lblRFOut_FreqRange",       "xxx xxx ... xxx"},
    {"Txline1",                  "xxx xxx ... xxx"},
    {"Txline11",                 "xxx xxx ... xxx"},
    {"labUC",                    "xxx xxx ... xxx"},
    {"lblUpConvLabeL",           "xxx xxx ... xxx"},
    {"imgUCSyn",                 "xxx xxx ... xxx"},
    {"labUCLO",                  "xxx xxx ... xxx"},
    {"UCSynline3",               "xxx xxx ... xxx"},
    {"imgSSPA",                  "xxx xxx ... xxx"},
    {"lblSSPALabel",             "xxx xxx ... xxx"},
    {"lblUCGainSet_dB",          "xxx xxx ... xxx"},
    {"cmdUCGainSet",             ".xx .xx ... .xx"},
    {"cmbUCAttn",                ".xx .xx ... .xx"},
    {"lblUCGainSet",             "x.. x.. ... x.."},
    {"txtbxUCGain",              "x.. x.. ... x.."},
    // Down path
    {"lblIFInVek",               "xxx xxx xxx ..."},
    {"lblIFOut",                 "xxx xxx xxx ..."},
    {"lblAsym_Lband_Out_Desc",   "xxx xxx xxx ..."},
    {"Rxline1",                  "xxx xxx xxx ..."},
    {"Rxline9",                  "xxx xxx xxx ..."},
    {"labDC",                    "xxx xxx xxx ..."},
    {"lblDnConvLabel",           "xxx xxx xxx ..."},
    {"imgDCSyn",                 "xxx xxx xxx ..."},
    {"DCSynline2",               "xxx xxx xxx ..."},
    {"labDCLO",                  "xxx xxx xxx ..."},
    {"ImgLNB",                   "xxx xxx xxx ..."},
    {"lblDCGainSet_dB",          "xxx xxx xxx ..."},
    {"cmdDCGainSet",             ".xx .xx .xx ..."},
    {"cmbDCAttn",                ".xx .xx .xx ..."},
    {"lblDCGainSet",             "x.. x.. x.. ..."},
    {"txtbxDCGain",              "x.. x.. x.. ..."},
    // Address
    {"cmdSetDeviceID",           ".xx .xx .xx .xx"},
    {"cmbSetDeviceID",           ".xx .xx .xx .xx"},
    {"lblSetIDLabel",            "x.. x.. x.. x.."},
    {"txtDeviceID",              "xxx xxx xxx xxx"},
    // What the converters do not have, whatever the level
    {"frmAntPic",                "... ... ... ..."},
    {"frmFreqStepSelect",        "... ... ... ..."},
    {"txtbxTxFreq",              "... ... ... ..."},
    {"cmdTxFreq",                "... ... ... ..."},
    {"txtSSPA",                  "... ... ... ..."},
    {"cmdSSPA",                  "... ... ... ..."},
    {"cmbSSPAMute",              "... ... ... ..."},
    {"cmdSSPAStatus",            "... ... ... ..."},
    {"cmdSSPAConfig",            "... ... ... ..."},
    {"txtbxIFFreq",              "... ... ... ..."},
    {"CmdIFFreq_Set",            "... ... ... ..."},
    {"lblIFInLabel",             "... ... ... ..."},
    {"lblDrvIFIn",               "... ... ... ..."},
    {"cmdCalIFInLookUpTable",    "... ... ... ..."},
    {"lblDrvRFOut",              "... ... ... ..."},
    {"cmdCalRFOutLookUpTable",   "... ... ... ..."},
    {"lblBstrRFOut",             "... ... ... ..."},
    {"lblSSPATemp",              "... ... ... ..."},
    {"lblUCDCTemp",              "... ... ... ..."},
    {"txtFreqRef",               "... ... ... ..."},
    {"cmdFreqRef",               "... ... ... ..."},
    {"txtbxRxFreq",              "... ... ... ..."},
    {"cmdRxFreq",                "... ... ... ..."},
    {"txtRxFreqBand",            "... ... ... ..."},
    {"cmdRxFqBd",                "... ... ... ..."},
    {"lblIFOutLabel",            "... ... ... ..."},
    {"lblRFIN",                  "... ... ... ..."},
    {"lblDCLO",                  "... ... ... ..."},
    {"lblLNA",                   "... ... ... ..."},
    {"Shape1(1)",                "... ... ... ..."},
    {"cmdTxAdvance",             "... ... ... ..."},
    {"cmdRxAdvance",             "... ... ... ..."},
    {"imgFixed",                 "... ... ... ..."},
    {"imgUCAgile",               "... ... ... ..."},
    {"imgDCAgile",               "... ... ... ..."},
    {"ImgBUC",                   "... ... ... ..."},
    {"lblFanStatusLabel",        "... ... ... ..."},
    {"lblODU_LocalRemoteLabel",  "... ... ... ..."},
    {"frmBstr_Thrshld",          "... ... ... ..."},
    {"frmBstrGainSet",           "... ... ... ..."},
    {"frmBst40w",                "... ... ... ..."},
    {"picRCUFrame",              "... ... ... ..."},
    // A maintenance login changes nothing here but the user-level controls.
    {"cmbPolling",               "... ... ... ..."},
    {"chkUseRTS",                "... ... ... ..."},
};

// On the RCU picture: the converter's own switch-over state and controls.
// Columns:                        V0  V1  V2  V3
const MarkRow kRcuPicture[] = {
    {"picRCUFrame",              "xxx xxx xxx xxx"},
    {"lblCommDeviceDesc",        "xxx xxx xxx xxx"},
    {"LinTxAPath",               "xxx xxx ... xxx"},
    {"LinTxBPath_1",             "xxx xxx ... xxx"},
    {"ShpTransmitter_Sw",        "xxx xxx ... xxx"},
    {"LblTxB",                   "xxx xxx ... xxx"},
    {"lbl_PassFail_Led_TxA",     "xxx xxx ... xxx"},
    {"Lbl_Ctrl_Pnl_1",           "xxx xxx ... xxx"},
    {"LinRxAPath_1",             "xxx xxx xxx ..."},
    {"LinRx_2",                  "xxx xxx xxx ..."},
    {"ShpReciever_Sw",           "xxx xxx xxx ..."},
    {"LblRxB",                   "xxx xxx xxx ..."},
    {"lbl_PassFail_Led_RxB",     "xxx xxx xxx ..."},
    {"Lbl_Status_5",             "xxx xxx xxx ..."},
    {"lblSwitch_Mode",           "xxx xxx xxx ..."},
    {"Lbl_Ctrl_Pnl_2",           "xxx xxx xxx ..."},
    {"LblRCU",                   "... ... ... ..."},
    {"lblCtrl_Mode",             "... ... ... ..."},
    {"Lbl_Status_4",             "... ... ... ..."},
    {"TxtSwitchMode",            "x.. x.. x.. x.."},
    {"Fra_Mode",                 ".xx .xx .xx .xx"},
    {"Opt_AutoMan_Mode_M",       ".xx .xx .xx .xx"},
    {"TxtTxActivePath",          "x.. x.. ... x.."},
    {"Fra_Tx_Activate",          ".xx .xx ... .xx"},
    {"Opt_TxATxB_B",             ".xx .xx ... .xx"},
    {"TxtRxActivePath",          "x.. x.. x.. ..."},
    {"Fra_Rx_Activate",          ".xx .xx .xx ..."},
    {"Opt_RxARxB_A",             ".xx .xx .xx ..."},
    {"Fra_Ctrl_Buttons",         ".xx .xx .xx .xx"},
    {"cmdInit_ODU_AB_Addrs",     "xxx xxx xxx xxx"},
    {"cmdActvRCUMon",            "... ... ... ..."},
    {"CmdEstablish_Link",        "... ... ... ..."},
    {"cmdCloseODUScreen",        "... ... ... ..."},
};

// A test first writes a unit into the state with select(), then calls build() to have the screen
// made from it; login() changes the level on the screen that stands. The variant number is the one
// thing that differs between two converters selected here, so a difference between columns of
// marks comes from it.
class Converter : public vmc::test::UnitScreenRig {
protected:
    // Only the state is written here. The number is passed on unchecked, which lets the refusal
    // test below hand in 4 and -1.
    void select(int32_t variant) {
        st().mstrDeviceProtocolType = QStringLiteral("VEK1585");
        st().mstrDriverModel = QStringLiteral("VEK854xxxxx");
        st().menVEK1585 = variant;
        st().F_strConfig_DeviceModel_Desc = QStringLiteral("VEK854 L-Bd Up/Down Converter");
        // The four ranges all differ, and the two that start at 950 differ in their upper end,
        // 1450 and 1525. A label that took the range of the other path, or input for output, would
        // therefore fail its text check.
        st().mstrConvUpInRange = QStringLiteral("950~1450MHz");
        st().mstrConvUpOutRange = QStringLiteral("5.850~6.425GHz");
        st().mstrConvDownInRange = QStringLiteral("3.625~4.200GHz");
        st().mstrConvDownOutRange = QStringLiteral("950~1525MHz");
    }
};

// The parameter is both the variant number and the column read in the mark tables, so the columns
// must stay in the order of the variants.
class Variants : public Converter, public ::testing::WithParamInterface<size_t> {};

// One rig goes through all the steps, so each level starts from what the step before left on the
// screen, including the logout straight from the maintenance level.
TEST_P(Variants, PathsAtEachLevel) {
    const size_t v = GetParam();
    select(int32_t(v));
    build();
    // The index picks a group of three marks in each row, and the marks stand for no login, user
    // and maintenance in that order. For variant 2, cmdDCGainSet gives ".xx": hidden here and
    // shown after each login, while lblDCGainSet gives "x.." and does the reverse. labUC gives
    // "..." and stays hidden throughout.
    expectMarks(kUnitScreen, v, kVariants, Level::None, "built without a login");
    login(Level::User);
    expectMarks(kUnitScreen, v, kVariants, Level::User, "after a user login");
    login(Level::Maintenance);
    expectMarks(kUnitScreen, v, kVariants, Level::Maintenance, "after a maintenance login");
    login(Level::None);
    expectMarks(kUnitScreen, v, kVariants, Level::None, "after the logout");
    // Here the login precedes the build. The build must apply the level already held, since no
    // login follows that would set the controls right.
    login(Level::User);
    build();
    expectMarks(kUnitScreen, v, kVariants, Level::User, "built at the user level");

    EXPECT_EQ(st().mnCurrentDeviceIndex, 10);
    EXPECT_EQ(u().TITLE->text(), QStringLiteral("VEK854 L-Bd Up/Down Converter"));
    EXPECT_EQ(u().TITLE->palette().color(QPalette::WindowText), ToQColor(0x800000));
    // The texts are expected for each variant, also on labels its marks hide. Variant 2 has no up
    // path, yet lblIFIn_FreqRange must still hold its range.
    EXPECT_EQ(u().lblIFIn_FreqRange->text(), QStringLiteral("950~1450MHz"));
    EXPECT_EQ(u().lblRFOut_FreqRange->text(), QStringLiteral("5.850~6.425GHz"));
    EXPECT_EQ(u().lblIFInVek->text(), QStringLiteral("3.625~4.200GHz"));
    EXPECT_EQ(u().lblIFOut->text(), QStringLiteral("950~1525MHz"));
    EXPECT_EQ(u().lblSysOperMode->text(), QStringLiteral("Stand Alone"));
    EXPECT_TRUE(p.prompts.empty());
}

TEST_P(Variants, RcuPictureAtEachLevel) {
    const size_t v = GetParam();
    select(int32_t(v));
    // Both flags are set before the build. Without them, as in the test above, the marks expect
    // picRCUFrame hidden; with them it is shown for each variant and level.
    st().F_blnRCUOper_Enabled = true;
    st().mbRCUScreenShown = true;
    build(true);
    expectMarks(kRcuPicture, v, kVariants, Level::None, "built without a login");
    login(Level::User);
    expectMarks(kRcuPicture, v, kVariants, Level::User, "after a user login");
    login(Level::Maintenance);
    expectMarks(kRcuPicture, v, kVariants, Level::Maintenance, "after a maintenance login");
    login(Level::None);
    expectMarks(kRcuPicture, v, kVariants, Level::None, "after the logout");

    // The PC talks to the converters directly, which join each other without an RCU box.
    EXPECT_EQ(w.panels().comm.LinPC_Connection->x2(), TwipsToPixels(2460));
    EXPECT_EQ(rcu().LinODU_A_Conn->y2(), TwipsToPixels(1590));
    // The text is expected although kRcuPicture has this label hidden at each level for all four
    // variants: the check is on what the label holds, not on what the user sees.
    EXPECT_EQ(rcu().lblCtrl_Mode->text(), QStringLiteral("Remote"));
    EXPECT_EQ(u().lblSysOperMode->text(), QStringLiteral("Redundancy Sys"));
    EXPECT_EQ(u().lblSysOperMode->palette().color(QPalette::WindowText), ToQColor(0xC0C000));
    EXPECT_TRUE(mdi.menus().mnuExit->isEnabled());
}

// Range leaves out its end, so this gives 0, 1, 2 and 3. A further variant needs a higher
// kVariants and one more group of marks in each row of both tables.
INSTANTIATE_TEST_SUITE_P(AllVariants, Variants, ::testing::Range<size_t>(0, kVariants));

// The cases share one rig, so each pass writes its own starting values before it builds. A refusal
// must come before the device index, the title or the readings are touched.
TEST_F(Converter, AnUnknownVariantOrAShortAddressLeavesTheScreenAsItWas) {
    struct Case {
        int32_t variant;
        const char* address;
        const char* text;
        const char* title;
    };
    // The first two cases pair a good address with a variant just outside 0 to 3; the others pair
    // a good variant with a bad address. " 01 " has four characters but two without its blanks,
    // and "0001" has four digits, so the length that counts is the trimmed one and must be exactly
    // three.
    const Case cases[] = {
        {4, "001", "Invalid VEK15 or VEK85 model", ""},
        {-1, "001", "Invalid VEK15 or VEK85 model", ""},
        {0, "01", "Please Login and select a new Unit ID.", "New Unit ID Required"},
        {0, " 01 ", "Please Login and select a new Unit ID.", "New Unit ID Required"},
        {0, "0001", "Please Login and select a new Unit ID.", "New Unit ID Required"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::string(" ") + c.address);
        select(c.variant);
        st().Dest_Address_ID = QLatin1String(c.address);
        // These are marker values: 1 is not the 10 of an accepted converter build, and neither the
        // title nor the gain is what such a build leaves. If one of them changes, the refusal came
        // too late.
        st().mnCurrentDeviceIndex = 1;
        u().TITLE->setText(QStringLiteral("before"));
        u().txtbxUCGain->setText(QStringLiteral("7"));
        // The list outlives the pass, so without this the count below would include the prompts of
        // earlier cases.
        p.prompts.clear();
        build();
        // ASSERT stops the test here when the list is empty, as the lines below read its first
        // entry.
        ASSERT_EQ(p.prompts.size(), 1u);
        EXPECT_EQ(p.prompts[0].text, QLatin1String(c.text));
        EXPECT_EQ(p.prompts[0].title, QLatin1String(c.title));
        EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
        EXPECT_EQ(st().mnCurrentDeviceIndex, 1);
        EXPECT_EQ(u().TITLE->text(), QStringLiteral("before"));
        EXPECT_EQ(u().txtbxUCGain->text(), QStringLiteral("7"));
    }
    // A blank-padded three-character address is a good one.
    select(0);
    // The address has five characters, three after trimming. The last refused case left the index
    // at 1, so finding 10 afterwards shows that this build ran through.
    st().Dest_Address_ID = QStringLiteral(" 001 ");
    p.prompts.clear();
    build();
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_EQ(st().mnCurrentDeviceIndex, 10);
}

// A login or logout changes which controls are shown, while a build starts the readings and the
// remembered values afresh, even when the same converter is still selected.
TEST_F(Converter, ALoginKeepsTheValuesShownARebuildClearsThem) {
    select(0);
    build();
    // The planted values are unlike what a rebuild leaves, so that both keeping and clearing can
    // be seen. 12.5 is exact in a float, which is why it can be compared with EXPECT_EQ further
    // down.
    u().txtbxUCGain->setText(QStringLiteral("12.5"));
    u().txtbxDCGain->setText(QStringLiteral("8"));
    u().txtDeviceID->setText(QStringLiteral("002"));
    st().msngLastUCAttn_A = 12.5f;
    st().mstrLastFanState_B = QStringLiteral("Fan Fail");
    st().mbLNAAlm_A = true;

    login(Level::User);
    login(Level::None);
    EXPECT_EQ(u().txtbxUCGain->text(), QStringLiteral("12.5"));
    EXPECT_EQ(u().txtbxDCGain->text(), QStringLiteral("8"));
    EXPECT_EQ(u().txtDeviceID->text(), QStringLiteral("002"));
    EXPECT_EQ(st().msngLastUCAttn_A, 12.5f);
    EXPECT_EQ(st().mstrLastFanState_B, QStringLiteral("Fan Fail"));

    build();
    EXPECT_TRUE(u().txtbxUCGain->text().isEmpty());
    EXPECT_TRUE(u().txtbxDCGain->text().isEmpty());
    EXPECT_EQ(u().txtDeviceID->text(), QStringLiteral("001"));  // Default_DestID
    EXPECT_EQ(st().msngLastUCAttn_A, -1.0f);
    EXPECT_EQ(st().mstrLastFanState_B, QStringLiteral("Fan OK"));
    EXPECT_TRUE(st().mbLNAAlm_A);  // the converter builder leaves the downlink alarms alone
}

// The converter screen leaves the maintenance flag as it was, so a logout there keeps it set;
// the access check still refuses the maintenance level without the user login.
TEST_F(Converter, TheMaintenanceFlagOutlivesALogoutButGrantsNothing) {
    // The login has to come before select() and build(): the flag is then set on another family's
    // screen and carried into the converter's.
    login(Level::Maintenance);  // on the Ku screen of the start-up
    EXPECT_TRUE(st().F_blnMaintenanceLoginOK);
    select(0);
    build();
    // On the screens of the family matrix a logout from maintenance is expected to clear this
    // flag; here the user flag alone goes.
    login(Level::None);
    EXPECT_TRUE(st().F_blnMaintenanceLoginOK);
    EXPECT_FALSE(st().F_blnUsrLoginOK);
    // The maintenance flag is still true and the user flag false, so this would fail if HasAccess
    // looked at the maintenance flag alone.
    EXPECT_FALSE(HasAccess(ctx(), AccessLevel::Maintenance));
    EXPECT_FALSE(HasAccess(ctx(), AccessLevel::User));

    // The RTS box stays as the setting is when clicked without the level.
    cfg.chkUseRTS->setChecked(false);
    // setChecked() does not emit clicked(), so the handler is called by hand. It finds the box
    // unchecked while the setting is still true, and without access it must keep the setting and
    // check the box again.
    cfg.chkUseRTS_Click();
    EXPECT_TRUE(st().F_blnKWF_UseRTS);
    EXPECT_TRUE(cfg.chkUseRTS->isChecked());
}

}  // namespace
