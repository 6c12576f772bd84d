// The amplifier's state by reply: the SSPA box, its picture, the stored colour, the first-report
// phase, the per-unit memory of the RCU screen and the lines in the unit and booster forms.
#include "StepFixture.h"

#include "models/devicetypes.h"

#include <QLineEdit>

#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

struct Reply {
    const char* dest;
    // The letters become the two flags of the record: 'N' is on 1 and OK 1, 'A' is on 1 and OK 0,
    // 'F' is on 0 and OK 1. An off amplifier is thus not reported as being in alarm.
    char state;  // 'N' on, 'A' on with an alarm, 'F' off
    // An empty list is a check too: the reply must update the display without adding a line.
    std::vector<const char*> lines;  // after " Status Update of "
};

// The rows name their members, so those names must keep the order of declaration here, and members
// left out take the defaults below.
struct SspaCase {
    const char* name;
    std::vector<Reply> replies;
    bool knownAfter;
    // False means the first-report phase is still open, in which a state is logged even if it
    // equals the stored colour: OnAlarmOn starts with 65280 stored and still logs "SSPA ON".
    bool known = false;   // mbSSPAStateKnown before
    bool rcu = false;
    // Given to the record as the log label. It also decides the wording: VEK95 lines say BUC
    // instead of SSPA, and GOF logs no line in these sequences.
    const char* label = "KUKWF";
    bool booster = false;  // the booster's own reply
    bool boosterMC = false;
    int kind = BoosterNone;
    // 65280 is the value an 'N' reply stores, so by default the earlier state is on and healthy.
    // It is a QVariant so that rows can also start from no value or from a text, both of which
    // must count as a change.
    QVariant colour = 65280;  // F_varSSPA_Status before
    // Only replies on the RCU screen move this memory: AlarmOff ends with Unit A off, yet lastA
    // stays true because that row is not on the screen. An alarm counts as on, so RcuFirstAlarms
    // leaves both true.
    bool lastA = true, lastB = true;  // after
};

void PrintTo(const SspaCase& c, std::ostream* os) { *os << c.name; }

// Unit lines differ by a trailing blank: a first report says "SSPA Alarm", a later change "SSPA
// Alarm ", while booster lines have no blank in either case. On the RCU screen both units share
// one stored colour, which in RcuAlarmAlternation runs 255, 65280, 255, 65280. Comparing with that
// alone would log every reply, so the row proves that each unit is compared with its own last
// state.
const SspaCase kCases[] = {
    {.name = "OnAlarmOn",
     .replies = {{"001", 'N', {"KUKWF-ID: 001 : SSPA ON"}},
                 {"001", 'A', {"KUKWF-ID: 001 : SSPA Alarm "}},
                 {"001", 'N', {"KUKWF-ID: 001 : SSPA ON"}},
                 {"001", 'N', {}}},
     .knownAfter = true},
    {.name = "AlarmOff",
     .replies = {{"001", 'A', {"KUKWF-ID: 001 : SSPA Alarm "}}, {"001", 'F', {"KUKWF-ID: 001 : SSPA OFF"}}},
     .knownAfter = true,
     .known = true},
    {.name = "OffTwice",
     .replies = {{"001", 'N', {}}, {"001", 'F', {"KUKWF-ID: 001 : SSPA OFF"}}, {"001", 'F', {}}},
     .knownAfter = true,
     .known = true},
    {.name = "FirstReportAlarm",
     .replies = {{"001", 'A', {"KUKWF-ID: 001 : SSPA Alarm"}}, {"001", 'A', {}}},
     .knownAfter = true},
    {.name = "FirstReportOff", .replies = {{"001", 'F', {"KUKWF-ID: 001 : SSPA OFF"}}, {"001", 'F', {}}}, .knownAfter = true},
    {.name = "Gof", .replies = {{"001", 'N', {}}, {"001", 'N', {}}}, .knownAfter = true, .label = "GOF"},
    {.name = "GofOnTheRcuScreen",
     .replies = {{"001", 'N', {}}, {"002", 'N', {}}, {"001", 'N', {}}},
     .knownAfter = true,
     .rcu = true,
     .label = "GOF"},
    {.name = "Vek95",
     .replies = {{"001", 'N', {"VEK95-ID: 001 : BUC ON"}}, {"001", 'A', {"VEK95-ID: 001 : BUC Alarm "}}},
     .knownAfter = true,
     .label = "VEK95"},
    {.name = "RcuAfterSetUp",
     .replies = {{"001", 'N', {}}, {"002", 'F', {"KUKWF-ID: 002 : SSPA OFF"}}, {"002", 'F', {}}},
     .knownAfter = true,
     .known = true,
     .rcu = true,
     .lastB = false},
    // Each unit's replies in turn log only that unit's changes: Unit A's alarm once, Unit B's
    // ON not at all.
    {.name = "RcuAlarmAlternation",
     .replies = {{"001", 'A', {"KUKWF-ID: 001 : SSPA Alarm "}},
                 {"002", 'N', {}},
                 {"001", 'A', {}},
                 {"002", 'N', {}}},
     .knownAfter = true,
     .known = true,
     .rcu = true},
    {.name = "RcuAlarmsAndTheirEndPerUnit",
     .replies = {{"001", 'A', {"KUKWF-ID: 001 : SSPA Alarm "}},
                 {"002", 'A', {"KUKWF-ID: 002 : SSPA Alarm "}},
                 {"001", 'N', {"KUKWF-ID: 001 : SSPA ON"}},
                 {"002", 'A', {}},
                 {"001", 'N', {}},
                 {"002", 'F', {"KUKWF-ID: 002 : SSPA OFF"}},
                 {"002", 'A', {"KUKWF-ID: 002 : SSPA Alarm "}},
                 {"002", 'F', {"KUKWF-ID: 002 : SSPA OFF"}}},
     .knownAfter = true,
     .known = true,
     .rcu = true,
     .lastB = false},
    // Unit A's first report leaves the first-report phase open for Unit B's; after it Unit A's
    // changes are logged once each.
    {.name = "RcuFirstReportsOfUnitA",
     .replies = {{"001", 'N', {"KUKWF-ID: 001 : SSPA ON"}},
                 {"001", 'N', {}},
                 {"001", 'F', {"KUKWF-ID: 001 : SSPA OFF"}},
                 {"002", 'N', {"KUKWF-ID: 002 : SSPA ON"}},
                 {"001", 'N', {"KUKWF-ID: 001 : SSPA ON"}},
                 {"001", 'N', {}}},
     .knownAfter = true,
     .rcu = true},
    {.name = "RcuFirstAlarms",
     .replies = {{"001", 'A', {"KUKWF-ID: 001 : SSPA Alarm"}},
                 {"001", 'A', {}},
                 {"002", 'A', {"KUKWF-ID: 002 : SSPA Alarm"}},
                 {"002", 'A', {}}},
     .knownAfter = true,
     .rcu = true},
    // An address of neither unit counts as Unit B's.
    {.name = "RcuNeitherAddress",
     .replies = {{"003", 'F', {"KUKWF-ID: 003 : SSPA OFF"}},
                 {"003", 'F', {}},
                 {"", 'N', {"KUKWF-ID:  : SSPA ON"}}},
     .knownAfter = true,
     .rcu = true},
    // The booster's reply, at its own address, counts for its unit.
    {.name = "RcuBoosterRepliesPerUnit",
     .replies = {{"801", 'F', {"Booster-ID: 801 : SSPA OFF"}},
                 {"802", 'N', {}},
                 {"801", 'F', {}},
                 {"802", 'F', {"Booster-ID: 802 : SSPA OFF"}},
                 {"801", 'N', {"Booster-ID: 801 : SSPA ON"}}},
     .knownAfter = true,
     .known = true,
     .rcu = true,
     .booster = true,
     .boosterMC = true,
     .kind = BoosterPlain,
     .lastB = false},
    {.name = "BoosterForm",
     .replies = {{"801", 'A', {"Booster-ID: 801 : SSPA Alarm"}},
                 {"801", 'N', {"Booster-ID: 801 : SSPA ON"}},
                 {"801", 'A', {"Booster-ID: 801 : SSPA Alarm"}},
                 {"801", 'F', {"Booster-ID: 801 : SSPA OFF"}}},
     .knownAfter = true,
     .booster = true},
    {.name = "BoosterReplyWithMC",
     .replies = {{"801", 'A', {"Booster-ID: 801 : SSPA Alarm"}}},
     .knownAfter = true,
     .known = true,
     .booster = true,
     .boosterMC = true,
     .kind = BoosterPlain},
    {.name = "OutdoorSSPAKindShowsTheUnitsOwn",
     .replies = {{"001", 'N', {"KUKWF-ID: 001 : SSPA ON"}}},
     .knownAfter = true,
     .kind = BoosterOutdoorSSPA},
    {.name = "NoStoredColourCountsAsAChange", .replies = {{"001", 'N', {"KUKWF-ID: 001 : SSPA ON"}}}, .knownAfter = true,
     .known = true, .colour = QVariant()},
    {.name = "ATextColourCountsAsAChange",
     .replies = {{"001", 'A', {"KUKWF-ID: 001 : SSPA Alarm "}}},
     .knownAfter = true,
     .known = true,
     .colour = QStringLiteral("abc")},
};

// Entry test failed: nothing on the screen, in the state or the log changes.
const SspaCase kPassedBy[] = {
    {.name = "UnitReplyWithBoosterMC",
     .replies = {{"001", 'A', {}}, {"001", 'F', {}}},
     .knownAfter = false,
     .boosterMC = true,
     .kind = BoosterPlain},
    {.name = "IndoorSSPAUnitReply", .replies = {{"001", 'F', {}}}, .knownAfter = false, .kind = BoosterIndoorRackSSPA},
    {.name = "IndoorSSPABoosterReply",
     .replies = {{"801", 'A', {}}},
     .knownAfter = false,
     .booster = true,
     .boosterMC = true,
     .kind = BoosterIndoorRackSSPA},
};

class SspaState : public StepFixture, public ::testing::WithParamInterface<SspaCase> {
protected:
    // Builds a fresh record for each reply, so what links one reply to the next is the shared
    // state alone, as the step left it.
    void reply(const SspaCase& c, const Reply& rep) {
        st.Dest_Address_ID = QLatin1String(rep.dest);
        StatusRecord r = record();
        r.unitLogLabel = QLatin1String(c.label);
        r.blnSSPAOn = rep.state == 'F' ? 0 : 1;
        r.blnSSPAOK = rep.state == 'A' ? 0 : 1;
        ShowSSPAState(ctx, r);
    }
    // Runs once before the sequence, not between replies, because the later replies depend on the
    // colour and phase left by the earlier ones. The per-unit memory is not set here and keeps its
    // starting value.
    void prepare(const SspaCase& c) {
        st.mbSSPAStateKnown = c.known;
        st.mbRCUScreenShown = c.rcu;
        st.mbSSPAProtocolMode = c.booster;
        st.F_blnBoosterWithMC = c.boosterMC;
        st.menBoosterModel = c.kind;
        st.F_varSSPA_Status = c.colour;
    }
};

TEST_P(SspaState, ShowsEveryReplyAndLogsTheChanges) {
    const SspaCase& c = GetParam();
    prepare(c);
    for (size_t i = 0; i < c.replies.size(); ++i) {
        const Reply& rep = c.replies[i];
        reply(c, rep);
        QStringList expected;
        for (const char* l : rep.lines) expected << Upd(l);
        // The log is compared after each reply and not once at the end, so a line that comes one
        // reply late or is repeated fails at the reply that caused it.
        EXPECT_EQ(newLines(), expected) << "reply " << i + 1;
        const bool off = rep.state == 'F', alarm = rep.state == 'A';
        EXPECT_EQ(unit.txtSSPA->text(), off ? QStringLiteral("OFF") : QStringLiteral("ON")) << "reply " << i + 1;
        // The picture names do not match the states: off shows PIwarnSSPA and an alarm shows
        // PIOffSSPA. The picture is checked for replies that log nothing as well, since the
        // display is refreshed whether or not the state changed.
        EXPECT_EQ(PictureShown(unit.imgSSPA), off     ? IndicatorPicture::PIwarnSSPA
                                              : alarm ? IndicatorPicture::PIOffSSPA
                                                      : IndicatorPicture::PIonSSPA)
            << "reply " << i + 1;
        // Off stores 33023, an alarm 255 and healthy 65280. Off the RCU screen a later reply is
        // judged against this value, so in OffTwice the second 'F' finds 33023 already there and
        // logs nothing.
        EXPECT_EQ(st.F_varSSPA_Status, QVariant(off ? 33023 : alarm ? 255 : 65280)) << "reply " << i + 1;
    }
    EXPECT_EQ(st.mbSSPAStateKnown, c.knownAfter);
    EXPECT_EQ(st.mbLastSSPAOn_A, c.lastA);
    EXPECT_EQ(st.mbLastSSPAOn_B, c.lastB);
}

INSTANTIATE_TEST_SUITE_P(Sequences, SspaState, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A suite of its own lets the rows of kPassedBy run against this test only; under SspaState they
// would also be put through the test that expects changes.
class SspaPassedBy : public SspaState {};

TEST_P(SspaPassedBy, NothingChanges) {
    const SspaCase& c = GetParam();
    prepare(c);
    // With "ON" in the box an 'F' reply that slipped through would show as "OFF". An 'A' reply
    // would leave the text as it is, so the picture and the stored colour have to catch that one.
    unit.txtSSPA->setText(QStringLiteral("ON"));
    for (const Reply& rep : c.replies) reply(c, rep);
    EXPECT_TRUE(newLines().isEmpty());
    EXPECT_EQ(unit.txtSSPA->text(), QStringLiteral("ON"));
    EXPECT_FALSE(PictureShown(unit.imgSSPA).has_value());
    EXPECT_EQ(st.F_varSSPA_Status, QVariant(65280));
    // A reply that is passed by must not end the first-report phase either, or the first reply
    // that does count would be logged as a change or not at all.
    EXPECT_FALSE(st.mbSSPAStateKnown);
}

INSTANTIATE_TEST_SUITE_P(EntryTest, SspaPassedBy, ::testing::ValuesIn(kPassedBy),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StepFixture, AKukwfReplyShowsItsAmplifierAlarm) {
    st.mbSSPAStateKnown = true;
    // Characters 11-12 are 6C, binary 0110 1100, so bit 4 is clear; characters 13-14 are 80, so
    // bit 7 is set. Together they give an amplifier that is on and in alarm.
    Decode_StatBytes(ctx, QStringLiteral("00000000006C803228"));  // field 11 bit 4 clear, field 13 bit 7 set
    EXPECT_EQ(unit.txtSSPA->text(), QStringLiteral("ON"));
    EXPECT_EQ(PictureShown(unit.imgSSPA), IndicatorPicture::PIOffSSPA);
    // The whole decoder runs here and its other steps may log too, so only the lines naming the
    // SSPA are compared. The trailing blank is there because the state was already known.
    EXPECT_EQ(newLines().filter(QStringLiteral("SSPA")), QStringList{Upd("KUKWF-ID: 001 : SSPA Alarm ")});
}

}  // namespace
