// The query of each step of each family, the booster queries, and the RCU positions.
#include "comm/pollplans.h"
#include "core/MainState.h"
#include "models/devicetypes.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace vmc;

namespace {

// One row of the step table: the first five fields are the type and step to ask about and the
// exact query expected back. The last three carry defaults, so a row names them only where the
// answer depends on them. Rows are filled by position, so reaching firmware means writing subType
// first, as in `45, "", "0.2"`.
struct StepCase {
    const char* type;
    int16_t step;
    const char* request;
    const char* line;
    // Zero goes with an empty request: the step exists but there is nothing to send, so no reply
    // length is expected.
    int16_t minReply;
    const char* subType = "";
    const char* firmware = "00.0";
    const char* freqRef = "";
};

// Must stay in the same namespace as StepCase, because the trace message finds it through the
// argument's type. It prints the inputs alone, enough to tell apart rows that share type and step,
// such as the three for JUV step 3.
std::ostream& operator<<(std::ostream& os, const StepCase& c) {
    return os << c.type << " step " << c.step << " (" << c.subType << ", firmware " << c.firmware << ", ref '"
              << c.freqRef << "')";
}

// Each row is judged on its own, so order carries no meaning. Where a step's condition is not met
// the table expects a fallback: JUV step 3 at firmware 0.1 gives AS with 27, the same query as its
// step 6, while 0.2 gives EQ with 45.
const StepCase kSteps[] = {
    // KUKWF: every step of its plan, and the attenuation step that lies on Last.
    {"KUKWF", 1, "VE", "Read Firmware Version...", 21},
    {"KUKWF", 2, "RD4B660", "Read Model...", 43},
    {"KUKWF", 3, "RD4B670", "Read Model Number...", 43},
    {"KUKWF", 4, "RD4B680", "Read Serial Number...", 43},
    {"KUKWF", 5, "AS", "Read Status...", 31},
    {"KUKWF", 6, "AF", "Read Freq...", 25},
    {"KUKWF", 7, "AD", "Read ADC...", 35},
    {"KUKWF", 8, "DA", "Read Attn...", 23},
    {"KUKWF", 0, "AS", "Read Status...", 31},  // a group the family has not
    // ECKWF: the attenuation reply of the ECJUV sub-type is longer.
    {"ECKWF", 6, "DA", "Read Attn...", 23, "ECKWF"},
    {"ECKWF", 6, "DA", "Read Attn...", 35, "ECJUV"},
    {"ECKWF", 3, "AS", "Read Status...", 31},
    // JUV: the coefficient step needs firmware above 0.1.
    {"JUV", 1, "VE", "Read Firmware Version...", 23},
    {"JUV", 2, "AP", "Read Fixed Parameters...", 37},
    {"JUV", 3, "EQ", "Read Power Coef...", 45, "", "0.2"},
    {"JUV", 3, "AS", "Read Status...", 27, "", "0.1"},
    {"JUV", 3, "AS", "Read Status...", 27, "", "00.0"},
    {"JUV", 4, "AF", "Read Freq...", 21},
    {"JUV", 5, "MS", "Read Model and Serial...", 37},
    {"JUV", 6, "AS", "Read Status...", 27},
    {"JUV", 7, "AD", "Read ADC...", 29},
    {"JUV", 8, "DA", "Read Attn...", 25},
    {"FCKWF", 2, "RD4B660", "Read Model...", 43},
    {"FCKWF", 3, "AS", "Read Status...", 31},
    {"FCKWF", 4, "AF", "Read Freq...", 25},
    {"FCKWF", 5, "AD", "Read ADC...", 35},
    {"FCKWF", 6, "DA", "Read Attn...", 23},
    {"FCKWF", 1, "VE", "Read Firmware Version...", 21},
    {"BUC", 1, "VE", "Read Firmware Version...", 20},
    {"BUC", 2, "MS", "Read Model and Serial...", 37},
    {"BUC", 3, "AS", "Read Status...", 21},
    {"BUC", 4, "AD", "Read ADC...", 29},
    {"BUC", 5, "DA", "Read Attn...", 21},
    // GOF: the frequencies only with the internal reference; otherwise nothing is asked.
    {"GOF", 1, "VE", "Read Firmware Version...", 21},
    {"GOF", 2, "AS", "Read Status...", 17},
    {"GOF", 3, "AF", "Read Freq...", 17, "", "00.0", "Internal 10M Ref"},
    {"GOF", 3, "", "Read Freq...", 0, "", "00.0", ""},
    {"RUX", 1, "VE", "Read Firmware Version...", 21},
    {"RUX", 2, "AS", "Read Status...", 31},
    {"RUX", 3, "AF", "Read Freq...", 25},
    {"VEK1585", 1, "VE", "Read Firmware Version...", 21},
    {"VEK1585", 2, "AS", "Read Status...", 31},
    {"VEK1585", 3, "DA", "Read Attn...", 23},
    {"VEK1585", 4, "MN", "Read Model Number...", 40},
    {"VEK1585", 5, "SN", "Read Serial Number...", 40},
    {"CKWF", 2, "QQQQA", "Read Status...", 8},
};

TEST(PollPlans, TheQueryOfEachStep) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(testing::Message() << c);
        // A fresh state for each row keeps a sub-type or firmware version from leaking into the
        // next one.
        MainState st;
        InitPollPlans(st);
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.F_subDeviceProtocolType = QString::fromLatin1(c.subType);
        // Looked up from the type stored just above, so it has to follow that assignment.
        st.mnCurrentDeviceIndex = DeviceIndexForType(st.mstrDeviceProtocolType);
        st.F_varFirmVer = QString::fromLatin1(c.firmware);
        // The CKWF row expects QQQQA, whose last letter matches the fixed last argument here;
        // change the two together.
        const auto q = UnitQuery(st, st.mstrDeviceProtocolType, c.step, QString::fromLatin1(c.freqRef), QStringLiteral("A"));
        // Guards the dereferences below. A missing query ends the whole test at that row, whereas
        // a wrong field is reported and the loop goes on. The GOF row with an empty request passes
        // here too: an empty query is still a query.
        ASSERT_TRUE(q);
        EXPECT_EQ(q->request, QByteArray(c.request));
        EXPECT_EQ(q->line, QString::fromLatin1(c.line));
        EXPECT_EQ(q->minReply, c.minReply);
    }
}

// An unknown or null type yields no query at all, which a caller can tell apart from a query whose
// request is empty.
TEST(PollPlans, AFamilyOutsideTheTableHasNoQuery) {
    MainState st;
    InitPollPlans(st);
    EXPECT_FALSE(UnitQuery(st, QStringLiteral("XYZ"), 1, {}, {}));
    EXPECT_FALSE(UnitQuery(st, QString(), 1, {}, {}));
}

TEST(PollPlans, TheBoosterKindsBranchForNoneWithABoosterModel) {
    MainState st;
    st.mstrDeviceProtocolType = DeviceType::None;
    st.mstrBoosterModel = QStringLiteral("QZVxxxxxxx-RM");
    st.menBoosterModel = BoosterIndoorRackSSPA;
    EXPECT_EQ(PollBranch(st), QStringLiteral("IndoorSSPA"));
    st.menBoosterModel = BoosterOutdoorSSPA;
    EXPECT_EQ(PollBranch(st), QStringLiteral("OduSSPA"));
    st.menBoosterModel = BoosterPlain;
    EXPECT_EQ(PollBranch(st), QStringLiteral("Booster"));
    // A model of blanks alone counts as no booster, even though the kind set above is still
    // BoosterPlain.
    st.mstrBoosterModel = QStringLiteral("  ");
    EXPECT_EQ(PollBranch(st), QStringLiteral("None"));
    // A unit type of its own wins over the booster: the model is filled in again here, yet the
    // branch is BUC.
    st.mstrDeviceProtocolType = DeviceType::BUC;
    st.mstrBoosterModel = QStringLiteral("QZVxxxxxxx-SM");
    EXPECT_EQ(PollBranch(st), QStringLiteral("BUC"));
}

// One call of the booster query: kind, command, index and screen go in, and the query and the
// moved index come out. An empty command leaves the choice to the index.
struct BoosterCase {
    int32_t kind;
    const char* command;
    int16_t indexBefore;
    bool rcuScreen;
    const char* address;
    const char* request;
    const char* line;
    int16_t minReply;
    int16_t indexAfter;
};

std::ostream& operator<<(std::ostream& os, const BoosterCase& c) {
    return os << "kind " << c.kind << " command '" << c.command << "' index " << c.indexBefore
              << (c.rcuScreen ? " on the RCU screen" : "") << " to " << c.address;
}

// A command that the kind knows picks its query and puts the index one past that query's place:
// indoor RF from index 0 leaves 2. Otherwise the index picks: indoor BD at index 2 gives RA and
// leaves 3. Past the end it wraps, so indoor index 4 gives BS and leaves 1.
const BoosterCase kBooster[] = {
    // Indoor SSPA
    {2, "BS", 3, false, "801", "BS", "Read Status Booster", 17, 1},
    {2, "BS", 0, true, "801", "BS", "Read Status Booster A", 17, 1},
    {2, "BS", 0, true, "802", "BS", "Read Status Booster B", 17, 1},
    {2, "RF", 0, false, "801", "RF", "Read RF Power", 17, 2},
    {2, "RA", 0, false, "801", "RA", "Read Attnenuation...", 17, 3},
    {2, "BT", 0, false, "801", "BT", "Read Part Number...", 25, 4},
    {2, "", 4, false, "801", "BS", "Read Status Booster", 17, 1},  // the rotating index wraps
    {2, "BD", 2, false, "801", "RA", "Read Attnenuation...", 17, 3},  // not a command of the kind
    // Outdoor SSPA: index 2 reads the status as 0 does
    {3, "BS", 2, false, "801", "BS", "Read Status Booster", 17, 1},
    {3, "", 2, true, "802", "BS", "Read Status Booster B", 17, 3},
    {3, "BV", 0, false, "801", "BV", "", 17, 4},
    {3, "BD", 0, false, "801", "BD", "", 15, 5},
    {3, "", 5, false, "801", "BS", "Read Status Booster", 17, 1},
    // Plain booster
    {1, "BS", 2, false, "801", "BS", "Read Status Booster...", 17, 1},
    {1, "BS", 2, true, "801", "BS", "Read Status Booster A...", 17, 1},
    {1, "BS", 2, true, "802", "BS", "Read Status Booster B...", 17, 1},
    {1, "RF", 0, false, "801", "RF", "Read RF...", 17, 2},
    {1, "BD", 0, false, "801", "BD", "Read Temp...", 23, 3},
    {1, "BV", 0, false, "801", "BV", "", 19, 4},
    {1, "RA", 3, false, "801", "BV", "", 19, 4},  // the rotating index decides
    {1, "", 4, false, "801", "BS", "Read Status Booster...", 17, 1},
};

TEST(PollPlans, TheBoosterQueryOfEachKindCommandAndIndex) {
    for (const BoosterCase& c : kBooster) {
        SCOPED_TRACE(testing::Message() << c);
        MainState st;
        st.menBoosterModel = c.kind;
        st.mstrBoosterCommand = QString::fromLatin1(c.command);
        st.mbRCUScreenShown = c.rcuScreen;
        // Wrapping the address in a QByteArray compares the text; two bare char pointers would
        // compare addresses in memory. Off the RCU screen the first index is used whatever the
        // address.
        const bool unitB = c.rcuScreen && QByteArray(c.address) != "801";
        // A reference, so the check after the call reads the index as the query left it.
        int16_t& own = unitB ? st.mnBoosterPollingIndex_B : st.mnBoosterPollingIndex;
        own = c.indexBefore;
        // The call moves the index and uses up the command, so it is made once per row and its
        // result kept.
        const PollQuery q = BoosterQuery(st, QString::fromLatin1(c.address));
        EXPECT_EQ(q.request, QByteArray(c.request));
        EXPECT_EQ(q.line, QString::fromLatin1(c.line));
        EXPECT_EQ(q.minReply, c.minReply);
        EXPECT_EQ(own, c.indexAfter);
        EXPECT_EQ(unitB ? st.mnBoosterPollingIndex : st.mnBoosterPollingIndex_B, 0) << "the other unit's place";
        // The command is cleared even when the kind does not know it, as in the indoor BD row, so
        // it cannot act on a later poll.
        EXPECT_TRUE(st.mstrBoosterCommand.isEmpty());
    }
}

// Polls alternate between the pair's boosters; each must still get every query of its kind.
TEST(PollPlans, EachBoosterOfAPairGetsEveryQueryInTurn) {
    MainState st;
    st.menBoosterModel = 2;
    st.mbRCUScreenShown = true;
    st.mstrBoosterCommand.clear();
    QByteArray a, b;
    // Four rounds cover the indoor cycle once. With one shared index the first booster would get
    // BS RA BS RA and the second RF BT RF BT.
    for (int i = 0; i < 4; ++i) {
        a += BoosterQuery(st, QStringLiteral("801")).request + ' ';
        b += BoosterQuery(st, QStringLiteral("802")).request + ' ';
    }
    EXPECT_EQ(a, "BS RF RA BT ");
    EXPECT_EQ(b, "BS RF RA BT ");
}

TEST(PollPlans, TheRcuPositionsNameTheUnitTheyAsk) {
    // The unit, firmware and suffix cells count only where rcuStatus is false.
    struct Row {
        int16_t position;
        bool rcuStatus;
        bool firmware;
        int unit;
        const char* caption;
        const char* suffix;
    };
    // Every third position asks the RCU, with Unit A and then Unit B between. Positions 6 and -1
    // lie outside the 0 to 5 round and are expected to ask the RCU as well.
    const Row rows[] = {
        {0, true, false, 0, "RCU", ""}, {1, false, true, 0, "", ""},     {2, false, true, 1, "B", "_B"},
        {3, true, false, 0, "RCU", ""}, {4, false, false, 0, "", ""},    {5, false, false, 1, "B", "_B"},
        {6, true, false, 0, "RCU", ""}, {-1, true, false, 0, "RCU", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.position);
        const RcuPollPosition pos = RcuPosition(r.position);
        EXPECT_EQ(pos.rcuStatus, r.rcuStatus);
        // For an RCU position only the caption is compared; the other cells of such a row are
        // fillers.
        if (pos.rcuStatus) {
            EXPECT_EQ(pos.caption, QStringLiteral("RCU"));
            continue;
        }
        EXPECT_EQ(pos.firmware, r.firmware);
        EXPECT_EQ(pos.unit, r.unit);
        // Unit A's caption is empty, and the poll step then leaves the label as it was.
        EXPECT_EQ(pos.caption, QString::fromLatin1(r.caption));
        EXPECT_EQ(pos.nameSuffix, QString::fromLatin1(r.suffix));
    }
}

}  // namespace
