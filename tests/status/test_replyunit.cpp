// The last steps of a status reply: the unit of origin, the downlink alarm of each family with
// the switch-over it asks for (sent only once the exchange of the reply is over), and the unit's
// summary colour on the RCU picture, boosters and a healthy RUX unit included.
#include "PairFixture.h"

#include "comm/linequeue.h"

#include <QLabel>

#include <optional>
#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

class ReplyUnit : public PairFixture {
protected:
    ReplyUnit() {
        ctx.SetLNB_Alarm = [this](bool on) { lnb.push_back(on); };
        ctx.ActvRCUMon_RCUSwOvr = [this](bool a) { switchOvers.push_back({a, line.inUse()}); };
        st.mbRCUScreenShown = true;
    }
    struct SwitchOver {
        bool unitA;
        bool lineInUse;
        bool operator==(const SwitchOver& o) const { return unitA == o.unitA && lineInUse == o.lineInUse; }
    };
    std::vector<bool> lnb;
    std::vector<SwitchOver> switchOvers;
    LineQueue line;
};

// --- unit of origin ---

struct OriginCase {
    const char* dest;
    const char* unitA;
    bool booster;
    const char* family;
    bool rcuScreen;
    bool isA;
};

void PrintTo(const OriginCase& c, std::ostream* os) {
    *os << c.dest << " against " << c.unitA << (c.booster ? " booster " : " unit ") << c.family << (c.rcuScreen ? " rcu" : "");
}

const OriginCase kOrigins[] = {
    {"001", "001", false, "KUKWF", true, true},
    {"002", "001", false, "KUKWF", true, false},
    {"801", "001", false, "KUKWF", true, false},  // a unit's reply is its exact address
    {"801", "001", true, "KUKWF", true, true},    // a booster's by characters 2-3
    {"802", "001", true, "KUKWF", true, false},
    {"801", "A", true, "CKWF", true, true},       // the CKWF line's Unit A booster is "801"
    {"802", "A", true, "CKWF", true, false},
    {"A", "A", false, "CKWF", true, true},
    {"01", "001", true, "KUKWF", true, false},    // missing characters match nothing
    {"", "", true, "KUKWF", true, false},
    {"", "", false, "KUKWF", true, true},         // the exact rule: "" is ""
    {"8", "8", true, "CKWF", true, false},
    {"002", "001", false, "KUKWF", false, true},  // off the RCU screen every reply is Unit A's
};

class Origin : public ReplyUnit, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(Origin, FindsTheReportingUnit) {
    const OriginCase& c = GetParam();
    st.Dest_Address_ID = QString::fromLatin1(c.dest);
    st.F_strODU_A_Addr = QString::fromLatin1(c.unitA);
    st.mbSSPAProtocolMode = c.booster;
    st.mstrDeviceProtocolType = QLatin1String(c.family);
    st.mbRCUScreenShown = c.rcuScreen;
    StatusRecord r = record();
    r.replyOfUnitA = !c.isA;
    FindReplyUnit(ctx, r);
    EXPECT_EQ(r.replyOfUnitA, c.isA);
}

INSTANTIATE_TEST_SUITE_P(Table, Origin, ::testing::ValuesIn(kOrigins));

// --- downlink alarm by family ---

struct DownlinkCase {
    const char* family;
    const char* subType;
    bool lnbWithMC;
    int lna, lnb, detector;
    bool alarm;
};

void PrintTo(const DownlinkCase& c, std::ostream* os) {
    *os << c.family << '/' << c.subType << (c.lnbWithMC ? " LNB M&C" : "") << " LNA=" << c.lna << " LNB=" << c.lnb
        << " Det=" << c.detector;
}

const DownlinkCase kDownlinks[] = {
    {"FCKWF", "", false, -1, 0, 0, true},
    {"FCKWF", "", false, 0, -1, -1, false},
    {"KUKWF", "", false, -1, 0, 0, true},
    {"KUKWF", "", false, 0, -1, 0, true},
    {"KUKWF", "", false, 0, 0, -1, false},
    {"ECKWF", "XKWF", false, 0, -1, 0, true},
    {"ECKWF", "ECKWF", false, -1, 0, 0, true},
    {"ECKWF", "ECJUV", false, -1, 0, 0, false},
    {"ECKWF", "ECJUV", false, 0, -1, 0, true},
    {"JUV", "", false, -1, 0, 0, false},
    {"JUV", "XJUV", false, 0, 1, 0, true},
    {"CKWF", "", false, -1, -1, 0, false},
    {"CKWF", "", false, 0, 0, -1, true},
    {"BUC", "", false, 0, -1, 0, false},  // an LNB without M&C never alarms
    {"BUC", "", true, 0, -1, 0, true},
    {"RUX", "", true, -1, 0, 0, false},
    {"None", "", true, 0, -1, 0, true},
};

class Downlink : public ReplyUnit, public ::testing::WithParamInterface<DownlinkCase> {};

TEST_P(Downlink, SetsTheUnitsAlarmAndShowsIt) {
    const DownlinkCase& c = GetParam();
    st.mstrDeviceProtocolType = QLatin1String(c.family);
    st.F_subDeviceProtocolType = QLatin1String(c.subType);
    st.F_blnLNBWithMC = c.lnbWithMC;
    st.mbActvRCUMon = true;
    for (bool unitA : {true, false}) {
        StatusRecord r = record();
        r.blnLNAAlarm = int16_t(c.lna);
        r.blnLNBAlarm = int16_t(c.lnb);
        r.blnDetectorAlarm = int16_t(c.detector);
        r.replyOfUnitA = unitA;
        st.mbLNAAlm_A = st.mbLNAAlm_B = !c.alarm;
        lnb.clear();
        switchOvers.clear();
        UpdateDownlinkAlarm(ctx, r);
        EXPECT_EQ(unitA ? st.mbLNAAlm_A : st.mbLNAAlm_B, c.alarm);
        EXPECT_EQ(unitA ? st.mbLNAAlm_B : st.mbLNAAlm_A, !c.alarm);  // the other unit's stays
        EXPECT_EQ(r.blnRxAlarm, c.alarm ? -1 : 0);
        EXPECT_EQ(lnb, std::vector<bool>{c.alarm});
        const std::vector<SwitchOver> asked = c.alarm ? std::vector<SwitchOver>{{unitA, false}} : std::vector<SwitchOver>{};
        EXPECT_EQ(switchOvers, asked);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Downlink, ::testing::ValuesIn(kDownlinks));

TEST_F(ReplyUnit, GofClearsTheAlarmWithoutTheDisplayAndABoosterReplyLeavesItAlone) {
    st.mstrDeviceProtocolType = QStringLiteral("GOF");
    st.mbLNAAlm_B = true;
    StatusRecord r = record();
    r.replyOfUnitA = false;
    r.blnLNBAlarm = r.blnLNAAlarm = -1;
    UpdateDownlinkAlarm(ctx, r);
    EXPECT_FALSE(st.mbLNAAlm_B);
    EXPECT_TRUE(lnb.empty());

    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.mbSSPAProtocolMode = true;
    st.mbActvRCUMon = true;
    UpdateDownlinkAlarm(ctx, r);
    EXPECT_FALSE(st.mbLNAAlm_B);
    EXPECT_TRUE(lnb.empty());
    EXPECT_TRUE(switchOvers.empty());
}

// --- the switch-over after the exchange ---

TEST_F(ReplyUnit, TheSwitchOverGoesOutOnceTheExchangeOfTheReplyIsOver) {
    ctx.line = &line;
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    StatusRecord r = record();
    r.blnLNAAlarm = -1;
    {
        LineHold exchange(ctx);
        // Monitoring off: the alarm is shown, nothing asked.
        UpdateDownlinkAlarm(ctx, r);
        EXPECT_EQ(line.waiting(), 0u);
        st.mbActvRCUMon = true;
        UpdateDownlinkAlarm(ctx, r);
        // The flag and the display come at once; the switch-over waits for the line.
        EXPECT_TRUE(st.mbLNAAlm_A);
        EXPECT_EQ(lnb, (std::vector<bool>{true, true}));
        EXPECT_TRUE(switchOvers.empty());
        // A second request before the exchange ends takes the waiting one's place.
        r.replyOfUnitA = false;
        UpdateDownlinkAlarm(ctx, r);
        EXPECT_EQ(line.waiting(), 1u);
    }
    EXPECT_EQ(switchOvers, (std::vector<SwitchOver>{{false, true}}));  // on a line of its own
    EXPECT_EQ(st.mnSwOvrPendingUnit, -1);
    EXPECT_EQ(line.waiting(), 0u);

    // A cleared alarm asks for nothing; a new one after the last went out is asked again.
    switchOvers.clear();
    {
        LineHold exchange(ctx);
        StatusRecord clear = record();
        UpdateDownlinkAlarm(ctx, clear);
        UpdateDownlinkAlarm(ctx, r);
    }
    EXPECT_EQ(switchOvers, (std::vector<SwitchOver>{{false, true}}));
    // Without the switch-over built the request comes to nothing.
    ctx.ActvRCUMon_RCUSwOvr = nullptr;
    { LineHold exchange(ctx); UpdateDownlinkAlarm(ctx, r); }
    EXPECT_EQ(st.mnSwOvrPendingUnit, -1);
}

// --- the unit's label ---

struct LabelCase {
    const char* name;
    const char* family;
    bool boosterMC, boosterReply;
    int32_t kind;
    int32_t before;
    // Flags besides the healthy ones: detector, a synthesizer, a converter, SSPA on, SSPA OK.
    int det, synth, conv, on, ok;
    int32_t after;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

constexpr int32_t kY = 65535;

const LabelCase kLabels[] = {
    {"HealthyUnit", "KUKWF", false, false, 0, kRed, 0, 1, 1, 1, 1, kGreen},
    {"DetectorAlarm", "KUKWF", false, false, 0, kGreen, -1, 1, 1, 1, 1, kRed},
    {"SynthesizerFault", "KUKWF", false, false, 0, kGreen, 0, 0, 1, 1, 1, kRed},
    {"ConverterFault", "JUV", false, false, 0, kGreen, 0, 1, 0, 1, 1, kRed},
    {"SspaAlarm", "KUKWF", false, false, 0, kGreen, 0, 1, 1, 1, 0, kRed},
    {"SspaOff", "KUKWF", false, false, 0, kGreen, 0, 1, 1, 0, 0, kOrange},
    // With a booster the unit's converters and amplifier health are not the unit's to show.
    {"BoosterUnitConverterFault", "KUKWF", true, false, 1, kRed, 0, 1, 0, 1, 0, kGreen},
    {"BoosterUnitSynthFault", "KUKWF", true, false, 1, kGreen, 0, 0, 1, 1, 1, kRed},
    {"BoosterUnitSspaOff", "KUKWF", true, false, 1, kGreen, 0, 1, 1, 0, 1, kOrange},
    {"CkwfConverterFault", "CKWF", false, false, 0, kGreen, -1, 0, 0, 0, 0, kRed},
    {"CkwfHealthyWithBooster", "CKWF", true, false, 1, kRed, -1, 0, 1, 0, 0, kGreen},
    // The booster's own reply paints over green, and over anything else only with red.
    {"BoosterOffOverGreen", "KUKWF", true, true, 1, kGreen, 0, 0, 0, 0, 1, kOrange},
    {"BoosterAlarmOverOrange", "KUKWF", true, true, 1, kOrange, 0, 0, 0, 1, 0, kRed},
    {"BoosterHealthyOverOrange", "KUKWF", true, true, 1, kOrange, 0, 0, 0, 1, 1, kOrange},
    {"BoosterRedStaysRed", "KUKWF", true, true, 1, kRed, 0, 0, 0, 1, 1, kRed},
    {"OutdoorSspaOffOverYellow", "KUKWF", true, true, 3, kY, 0, 0, 0, 0, 1, kY},
    {"BoosterOnlySystemPaintsAlways", "None", true, true, 1, kOrange, 0, 0, 0, 1, 1, kGreen},
    {"IndoorSspaNever", "KUKWF", true, true, 2, kGreen, 0, 0, 0, 0, 1, kGreen},
    {"IndoorSspaUnitReplyNever", "KUKWF", true, false, 2, kGreen, -1, 0, 0, 0, 0, kGreen},
    // A RUX unit reports no agile or fixed synthesizer.
    {"HealthyRux", "RUX", false, false, 0, kRed, 0, 0, 1, 1, 1, kGreen},
    {"RuxWithItsSynthesizerFault", "RUX", false, false, 0, kGreen, 0, -2, 1, 1, 1, kRed},
};

class Label : public ReplyUnit, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(Label, TakesTheSummaryColour) {
    const LabelCase& c = GetParam();
    st.mstrDeviceProtocolType = QLatin1String(c.family);
    st.F_blnBoosterWithMC = c.boosterMC;
    st.mbSSPAProtocolMode = c.boosterReply;
    st.menBoosterModel = c.kind;
    for (bool unitA : {true, false}) {
        QLabel* label = unitA ? comm.LblActivate_ODU_A : comm.LblActivate_ODU_B;
        QLabel* other = unitA ? comm.LblActivate_ODU_B : comm.LblActivate_ODU_A;
        SetForeColor(label, c.before);
        SetForeColor(other, kBlack);
        StatusRecord r = record();
        r.replyOfUnitA = unitA;
        r.blnDetectorAlarm = int16_t(c.det);
        // -2: the unit's own synthesizer picture; otherwise the agile and fixed ones too.
        r.blnDCAgileSynOK = r.blnUCAgileSynOK = r.blnFixedSynOK = int16_t(c.synth == -2 ? 0 : c.synth);
        r.blnBUCOK = r.blnDCSynOK = 1;
        r.blnUCSynOK = int16_t(c.synth == -2 ? 0 : 1);
        r.blnUCOK = r.blnDCOK = int16_t(c.conv);
        r.blnSSPAOn = int16_t(c.on);
        r.blnSSPAOK = int16_t(c.ok);
        ShowUnitLabelColor(ctx, r);
        EXPECT_EQ(fore(label), c.after) << (unitA ? "Unit A" : "Unit B");
        EXPECT_EQ(fore(other), kBlack);
    }
    // Off the RCU screen nothing is painted.
    st.mbRCUScreenShown = false;
    SetForeColor(comm.LblActivate_ODU_A, kBlack);
    StatusRecord r = record();
    r.blnDetectorAlarm = -1;
    ShowUnitLabelColor(ctx, r);
    EXPECT_EQ(fore(comm.LblActivate_ODU_A), kBlack);
}

INSTANTIATE_TEST_SUITE_P(Table, Label, ::testing::ValuesIn(kLabels), [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReplyUnit, AHealthyRuxUnitIsGreenThroughTheWholeDecoder) {
    st.mstrDeviceProtocolType = QStringLiteral("RUX");
    st.Dest_Address_ID = QStringLiteral("002");
    SetForeColor(comm.LblActivate_ODU_B, kBlack);
    Decode_StatBytes(ctx, QStringLiteral("0000000000E0000028"));  // converter and its synthesizer OK
    EXPECT_EQ(fore(comm.LblActivate_ODU_B), kGreen);
    Decode_StatBytes(ctx, QStringLiteral("000000000020000028"));  // its synthesizer not OK
    EXPECT_EQ(fore(comm.LblActivate_ODU_B), kRed);
    EXPECT_EQ(lnb, (std::vector<bool>{false, false}));
}

}  // namespace
