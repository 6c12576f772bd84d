// The unit screen of every family at every access level: which controls each family shows,
// hides, moves or recolours, whether the level comes with the build or with a later login or
// logout.

#include "UnitScreenFixture.h"

#include "core/colors.h"
#include "core/widgets/Designer.h"
#include "models/devicetypes.h"

#include <QLabel>

#include <functional>

using namespace vmc;
using vmc::test::Level;

namespace {

// The families of the matrix below, in its column order.
struct Family {
    // This is only a label for the test name and the trace. The position in kFamilies decides
    // which column of kMatrix is read.
    const char* column;
    // Writes into the state what identifies the unit. It runs once, before the first build, and
    // the later builds of the test rely on the state still holding it.
    std::function<void(MainState&)> select;
    // For KU, V95, EC, XK and EJ this is the description that select puts into the state. The
    // others set no description, so their title must come from the code that builds the screen.
    const char* title;
    int32_t titleColour;
    // The index is not unique to a family: EC, XK and EJ share 5, and N0 to N3 share 6, so it does
    // not show by itself which family was built.
    int32_t index;
};

// Covers the names that all the families set; a flag, a description or an address that only some
// need is set in their own lambda.
void unit(MainState& st, const char* type, const char* sub, const char* driver) {
    st.mstrDeviceProtocolType = QLatin1String(type);
    st.F_subDeviceProtocolType = QLatin1String(sub);
    st.mstrDriverModel = QLatin1String(driver);
}

// Called after unit() by N1, N2 and N3. N0 leaves these five fields as the rig has them, which
// makes it the case of protocol type None with no booster chosen by the test.
void booster(MainState& st, const char* model, int32_t kind, const char* ext, bool mc, int16_t gain) {
    st.mstrBoosterModel = QLatin1String(model);
    st.menBoosterModel = kind;
    st.mstrBoosterModelExt = QLatin1String(ext);
    st.F_blnBoosterWithMC = mc;
    st.F_intBoostrModel_Gain = gain;
}

// kPurple is for CK alone; the other families take kBlue. Both go through ToQColor before they are
// compared with a palette colour.
constexpr int32_t kBlue = 0x800000;
constexpr int32_t kPurple = 0x800080;

// The order must be that of the columns of kMatrix, since one index serves both. Protocol types
// repeat: KU and V95 are both KUKWF and differ by driver model and mbIsKukwfNotVek95, while EC, XK
// and EJ are all ECKWF and differ by sub type, as do JV and XJ under JUV.
const Family kFamilies[] = {
    {"KU", [](MainState& s) { unit(s, "KUKWF", "", "QTW8954xxx"); s.mbIsKukwfNotVek95 = true;
         s.F_strConfig_DeviceModel_Desc = QStringLiteral("QTW895 KU-KWF"); }, "QTW895 KU-KWF", kBlue, 1},
    {"V95", [](MainState& s) { unit(s, "KUKWF", "", "VEK95xLL"); s.mbIsKukwfNotVek95 = false;
         s.F_strConfig_DeviceModel_Type = QStringLiteral("VEK95xLL");
         s.F_strConfig_DeviceModel_Desc = QStringLiteral("VEK95 L-Bd Converter (L-Bd Dsply)"); },
     "VEK95 L-Bd Converter (L-Bd Dsply)", kBlue, 1},
    {"CK", [](MainState& s) { unit(s, "CKWF", "", "QTW5718004"); s.Dest_Address_ID = QStringLiteral("A"); },
     "VESKAR QTW571 CKWF", kPurple, 3},
    {"FC", [](MainState& s) { unit(s, "FCKWF", "", "QTW576xxxx"); }, "QTW576 FC-KWF", kBlue, 4},
    {"EC", [](MainState& s) { unit(s, "ECKWF", "ECKWF", "QTW8544xxx");
         s.F_strConfig_DeviceModel_Desc = QStringLiteral("QTW8544 ECKWF (Standard)"); }, "QTW8544 ECKWF (Standard)", kBlue, 5},
    {"XK", [](MainState& s) { unit(s, "ECKWF", "XKWF", "QTW824xxxx");
         s.F_strConfig_DeviceModel_Desc = QStringLiteral("QTW824 X-Band KWF"); }, "QTW824 X-Band KWF", kBlue, 5},
    {"EJ", [](MainState& s) { unit(s, "ECKWF", "ECJUV", "QTW35473xx");
         // The sub type matters for more than the title: EJ lacks lblDrvIFIn, lblDrvRFOut and
         // lblUCDCTemp, which EC and XK show at each level.
         s.F_strConfig_DeviceModel_Desc = QStringLiteral("QTW354 C-JUV (1MHz)"); }, "QTW354 C-JUV (1MHz)", kBlue, 5},
    {"JV", [](MainState& s) { unit(s, "JUV", "", "QTW354x4xx"); }, "QTW354 JUV (2.5MHz)", kBlue, 2},
    {"XJ", [](MainState& s) { unit(s, "JUV", "XJUV", "QTW324xxxx"); }, "QTW324 X-JUV", kBlue, 2},
    {"BU", [](MainState& s) { unit(s, "BUC", "", "HXT7953xxx"); }, "HXT795 KU-Band BUC", kBlue, 7},
    {"GO", [](MainState& s) { unit(s, "GOF", "", "GOF954xxxx"); }, "GOF954 C-Bd Down Converter", kBlue, 8},
    {"RU", [](MainState& s) { unit(s, "RUX", "", "RUX95xxxxx"); }, "RUX95 C-Bd Up Converter", kBlue, 9},
    {"N0", [](MainState& s) { unit(s, "None", "", "None"); }, "Outdoor Booster", kBlue, 6},
    {"N1", [](MainState& s) { unit(s, "None", "", "None"); booster(s, "QZV7240447", 1, "", false, 40); },
     "Outdoor Booster", kBlue, 6},
    {"N2", [](MainState& s) { unit(s, "None", "", "None"); booster(s, "QZVxxxxxxx-RM", 2, "RM", true, 0); },
     "Indoor SSPA", kBlue, 6},
    {"N3", [](MainState& s) { unit(s, "None", "", "None"); booster(s, "QZVxxxxxxx-M", 3, "M", true, 0); },
     "Outdoor Booster", kBlue, 6},
};
// This is 16, the number of three-mark groups each row of kMatrix must have. A new family needs
// its entry above and a group at the same place in each row. In a group the marks stand for no
// login, user and maintenance, so "xx." is a control that the maintenance level hides.
constexpr size_t kColumns = std::size(kFamilies);

// Columns:            KU  V95 CK  FC  EC  XK  EJ  JV  XJ  BU  GO  RU  N0  N1  N2  N3
const vmc::test::MarkRow kMatrix[] = {
    // IF frequency
    {"lblIFFreqLabel",    "xxx xxx ... xxx xxx xxx xxx xxx xxx ... ... ... ... ... ... ..."},
    {"txtbxIFFreq",       "xxx xxx ... xxx xxx xxx xxx xxx xxx ... ... ... ... ... ... ..."},
    {"CmdIFFreq_Set",     ".xx .xx ... .xx .xx .xx .xx .xx .xx ... ... ... ... ... ... ..."},
    {"cmbIF",             "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"lblIFInLabel",      "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx xxx xxx xxx xxx"},
    // Transmit frequency and attenuation, up-converter
    {"txtbxTxFreq",       "xxx xxx xxx xxx xxx xxx xxx xxx xxx ... ... xxx ... ... ... ..."},
    {"lblUCFreqSet",      "xxx xxx xxx xxx xxx xxx xxx xxx xxx ... ... xxx ... ... ... ..."},
    {"cmdTxFreq",         ".xx .xx .xx .xx .xx .xx .xx .xx .xx ... ... .xx ... ... ... ..."},
    {"cmbTxFreqSet",      "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"txtbxUCGain",       "xxx xxx xxx xxx xxx xxx xxx ... ... xxx ... xxx ... ... xxx ..."},
    {"cmdUCGainSet",      ".xx .xx .xx .xx .xx .xx .xx ... ... .xx ... .xx ... ... .xx ..."},
    {"lblUCGainSet",      "xxx xxx xxx xxx xxx xxx xxx ... ... xxx ... xxx ... ... xxx ..."},
    {"lblUCGainSet_dB",   "xxx xxx xxx xxx xxx xxx xxx ... ... xxx ... xxx ... ... .xx ..."},
    {"labUC",             "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx ... ... ... ..."},
    {"lblUpConvLabeL",    "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx ... ... ... ..."},
    {"Txline1",           "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx xxx xxx xxx xxx"},
    {"Txline2",           "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx xxx xxx xxx xxx"},
    // SSPA
    {"imgSSPA",           "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx xxx xxx xxx xxx"},
    {"lblRFOUT",          "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx ... ... xxx xxx xxx xxx"},
    {"txtSSPA",           "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx ... ... xxx xxx xxx xxx"},
    {"cmdSSPA",           ".xx .xx .xx .xx .xx .xx .xx .xx .xx .xx ... ... .xx .xx .xx .xx"},
    {"cmdSSPAStatus",     "... ... ... ... ... ... ... ... ... ... ... ... ... ... xxx ..."},
    {"cmdSSPAConfig",     "... ... ... ... ... ... ... ... ... ... ... ... ... ... .xx ..."},
    {"cmbSSPAMute",       "... ... ... ... ... ... ... ... ... ... ... ... ... ... xxx ..."},
    {"Shape1(1)",         "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx"},
    {"lblSSPATemp",       "xxx ... ... xxx xxx xxx xxx xxx xxx ... ... ... xxx xxx ... xxx"},
    {"lblUCDCTemp",       "xxx xxx ... xxx xxx xxx ... xxx xxx xxx ... ... ... ... ... ..."},
    // Receive chain
    {"txtbxRxFreq",       "xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx ... ... ... ... ..."},
    {"cmdRxFreq",         ".xx .xx .xx .xx .xx .xx .xx .xx .xx ... .xx ... ... ... ... ..."},
    {"cmbRxFreqSet",      "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"labDC",             "xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx ... ... ... ... ..."},
    {"lblDnConvLabel",    "xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx ... ... ... ... ..."},
    {"txtbxDCGain",       "xxx xxx xxx xxx xxx xxx xxx ... ... ... xxx ... ... ... ... ..."},
    {"cmdDCGainSet",      ".xx .xx .xx .xx .xx .xx .xx ... ... ... .xx ... ... ... ... ..."},
    {"cmbDCAttn",         "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"lblIFOutLabel",     "xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx ... ... ... ... ..."},
    {"ImgLNB",            "xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx ... ... ... ... ..."},
    {"Rxline1",           "xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx ... ... ... ... ..."},
    {"lblLNA",            "xxx xxx xxx xxx xxx xxx xxx xxx xxx ... xxx ... ... ... ... ..."},
    // Band and step
    {"txtRxFreqBand",     "xxx ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"lblRxFqBdLabel",    "xxx ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"cmdRxFqBd",         ".xx ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"frmFreqStepSelect", ".xx ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    // Detector readings and calibration
    {"lblDrvIFIn",        "xxx xxx ... ... xxx xxx ... ... ... ... ... ... ... ... ... ..."},
    {"cmdCalIFInLookUpTable", ".xx .xx ... ... .xx .xx ... ... ... ... ... ... ... ... ... ..."},
    {"lblDrvRFOut",       "xxx ... ... ... xxx xxx ... ... ... ... ... ... ... ... ... ..."},
    {"cmdCalRFOutLookUpTable", ".xx ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"lblBstrRFOut",      "... ... ... ... ... ... ... ... ... xxx ... ... ... ... xxx xxx"},
    {"lblBstrRFIn",       "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    // Single converters: the frequency reference
    {"lblRFIN",           "... ... ... ... ... ... ... ... ... ... xxx ... ... ... ... ..."},
    {"lblIFOut",          "... ... ... ... ... ... ... ... ... ... xxx ... ... ... ... ..."},
    {"lblFreqRef",        "... ... ... ... ... ... ... ... ... ... x.. x.. ... ... ... ..."},
    {"cmdFreqRef",        "... ... ... ... ... ... ... ... ... ... .xx .xx ... ... ... ..."},
    {"txtFreqRef",        "... ... ... ... ... ... ... ... ... ... xxx xxx ... ... ... ..."},
    {"cmbFreqRef",        "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},  // opens from its button
    {"lblIFIn_FreqRange", "... ... ... ... ... ... ... ... ... xxx ... xxx ... ... ... ..."},
    {"lblRFOut_FreqRange","... ... ... ... ... ... ... ... ... xxx ... xxx ... ... ... ..."},
    // Address and unit states
    {"lblSetIDLabel",     "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx"},
    {"txtDeviceID",       "xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx xxx"},
    {"cmdSetDeviceID",    ".xx .xx ... .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx"},
    {"cmbSetDeviceID",    "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"lblODU_LocalRemoteLabel", "... ... xxx ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"lblFanStatusLabel", "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"cmdShowNMS",        "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    // Maintenance: detail buttons, synthesizer pictures, poll list, RTS options
    {"cmdTxAdvance",      "..x ..x ... ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x"},
    {"cmdRxAdvance",      "..x ..x ... ..x ..x ..x ..x ..x ..x ... ..x ..x ... ... ... ..."},
    {"imgFixed",          "..x ..x ... ..x ..x ..x ..x ..x ..x ..x ..x ..x ... ... ... ..."},
    {"Fixline1",          "..x ..x ... ..x ..x ..x ..x ..x ..x ..x ..x ..x ... ... ... ..."},
    {"imgUCAgile",        "..x ..x ... ..x ..x ..x ..x ..x ..x ... ..x ..x ... ... ... ..."},
    {"labUCSyn",          "..x ..x ... ..x ..x ..x ..x ..x ..x ... ..x ..x ... ... ... ..."},
    {"labFix",            "..x ..x ... ..x ..x ..x ..x ..x ..x ... ..x ..x ... ... ... ..."},
    {"imgDCAgile",        "..x ..x ... ..x ..x ..x ..x ..x ..x ... ..x ..x ... ... ... ..."},
    {"Fixline4",          "..x ..x ... ..x ..x ..x ..x ..x ..x ... ..x ..x ... ... ... ..."},
    {"labDCSyn",          "..x ..x ... ..x ..x ..x ..x ..x ..x ... ..x ..x ... ... ... ..."},
    {"ImgBUC",            "..x ..x ... ... ..x ..x ..x ... ... ... ... ... ... ... ... ..."},
    {"labBUC",            "..x ..x ... ... ..x ..x ..x ... ... ... ... ... ... ... ... ..."},
    {"imgUCSyn",          "xx. xx. xxx xx. xx. xx. xx. xx. xx. xx. ... xx. ... ... ... ..."},
    {"UCSynline1",        "xx. xx. xxx xx. xx. xx. xx. xx. xx. xx. ... xx. ... ... ... ..."},
    {"imgDCSyn",          "xx. xx. xxx xx. xx. xx. xx. xx. xx. ... xx. ... ... ... ... ..."},
    {"DCSynline1",        "xx. xx. xxx xx. xx. xx. xx. xx. xx. ... xx. ... ... ... ... ..."},
    {"labUCLO",           "xx. xx. xxx xx. xx. xx. xx. xx. xx. ... ... xx. ... ... ... ..."},
    {"labDCLO",           "xx. xx. xxx xx. xx. xx. xx. xx. xx. ... ... ... ... ... ... ..."},
    {"cmbPolling",        "..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x"},
    {"chkUseRTS",         "..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x"},
    {"chkToggleRTSEnBetwnTxRx", "..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x ..x"},
    // RCU picture and booster frames (the RCU picture itself is not shown)
    {"TxtSwitchMode",     "x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.."},
    {"Fra_Mode",          ".xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx"},
    {"Opt_RxARxB_A",      ".xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx ... ... ... ..."},
    {"cmdInit_ODU_AB_Addrs", ".xx .xx ... .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx"},
    {"picRCUFrame",       "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"cmdCloseODUScreen", "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"frmBstr_Thrshld",   "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... xxx"},
    {"frmBst40w",         "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... xxx"},
    {"frmBstrGainSet",    "... ... ... ... ... ... ... ... ... ... ... ... ... ... ... ..."},
    {"chkRFThrshldEnable", ".xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx .xx"},
    {"lblBstrThrshld",    "x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.. x.."},
};

// Google Test makes a new object for each parameter, so each family starts from a fresh rig;
// within a test the steps do build on each other.
class Families : public vmc::test::UnitScreenRig, public ::testing::WithParamInterface<size_t> {
protected:
    // The index needs no bounds check, as the suite is instantiated with 0 to kColumns - 1.
    const Family& family() const { return kFamilies[GetParam()]; }

    // The same checks serve after a build and after a change of level, which is how the test shows
    // that both ways lead to one screen. The how text goes into the failure messages, as the same
    // level is checked several times in a run.
    void expectLevel(Level level, const char* how) {
        // Take EC, index 4. The row imgUCSyn gives it "xx." and imgUCAgile "..x", so the
        // maintenance login swaps one picture for the other. CK, index 2, has "xxx" and "..." in
        // those rows, so there the login changes neither.
        expectMarks(kMatrix, GetParam(), kColumns, level, how);
        // Title, colour and index do not depend on the level, so they are compared with the same
        // family entry each time.
        EXPECT_EQ(u().TITLE->text(), QLatin1String(family().title)) << how;
        EXPECT_EQ(u().TITLE->palette().color(QPalette::WindowText), ToQColor(family().titleColour)) << how;
        EXPECT_EQ(st().mnCurrentDeviceIndex, family().index) << how;
        // Maintenance includes the user level. For these three flags no login gives false, false,
        // false; user gives true, true, false; maintenance gives true, true, true. A logout from
        // the top must therefore clear all three.
        EXPECT_EQ(st().F_blnUsrLoginOK, level != Level::None) << how;
        EXPECT_EQ(st().mbConfigMode, level != Level::None) << how;
        EXPECT_EQ(st().F_blnMaintenanceLoginOK, level == Level::Maintenance) << how;
    }
};

// The order of steps covers several ways of reaching a level: two single steps up, a logout from
// the top, a jump from none to maintenance, one step down, and a build at each of the three
// levels.
TEST_P(Families, EachLevelByBuildLoginAndLogout) {
    SCOPED_TRACE(family().column);
    family().select(st());

    build();
    expectLevel(Level::None, "built without a login");
    // For CK this covers the one-letter address "A", where the converter screen takes three
    // characters only.
    EXPECT_TRUE(p.prompts.empty());  // the address is a usable one
    login(Level::User);
    expectLevel(Level::User, "after a user login");
    // The second login comes on top of the first, with no logout between. Controls marked ".xx"
    // must stay and those marked "..x" must join them.
    login(Level::Maintenance);
    expectLevel(Level::Maintenance, "after a maintenance login");
    // Two levels are dropped at once, so the screen has to lose both the user's and the
    // maintenance controls and get back those marked "x.." and "xx.".
    login(Level::None);
    expectLevel(Level::None, "after the logout");

    // The level goes straight from none to maintenance, so this login alone must also set the user
    // flag. Nothing is checked until the build has run with the level already held.
    login(Level::Maintenance);
    build();
    expectLevel(Level::Maintenance, "built at the maintenance level");
    // A login at a lower level has to take controls away: the maintenance flag must turn false and
    // the "..x" controls disappear, while the ".xx" ones stay and the user flag remains set.
    login(Level::User);
    expectLevel(Level::User, "back to the user level");
    // A rebuild must neither fall back to no login nor bring back the maintenance level held a
    // step before.
    build();
    expectLevel(Level::User, "built at the user level");
    // The list has not been cleared since the start, so this covers all three builds and the
    // logins between them.
    EXPECT_TRUE(p.prompts.empty());
}

// The generator puts the column name into the test name, so a failure reads as EC and not as 4.
// Google Test accepts only letters, digits and underscores there and no name twice, which the
// column names must keep to.
INSTANTIATE_TEST_SUITE_P(AllFamilies, Families, ::testing::Range<size_t>(0, kColumns),
                         [](const ::testing::TestParamInfo<size_t>& i) { return std::string(kFamilies[i.param].column); });

}  // namespace
