// A CKWF unit's fan and control labels by reply, on either screen: captions, colours, the fan
// label's visibility, the per-unit memory of the RCU screen and the lines.
#include "StepFixture.h"

#include "core/widgets/forecolor.h"

#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

// Plays sequences of replies into the CKWF fan and control step and checks captions, colours,
// visibility and log lines after each one, then the per-unit memories at the end. On the single
// screen a change is judged against the label captions and the memories stay at their starting
// values; on the RCU screen it is judged against the memory of the unit that answered, while the
// labels follow whichever unit spoke last. The replies of a case build on each other, so their
// order matters.
struct Reply {
    const char* dest;
    const char* fan;  // "OK", "Alm" or "none" (not fitted)
    bool local;
    std::vector<const char*> lines;  // after " Status Update of "
};

// The defaults are the starting values of the memories, so a case names only those its replies
// change. They also serve as the expected result on the single screen, where "NoFanFitted" ends
// with a local unit and the memory still says "Remote".
struct FanCase {
    const char* name;
    bool rcu;
    std::vector<Reply> replies;
    const char* fanA = "Fan OK";  // memories after
    const char* fanB = "Fan OK";
    const char* controlA = "Remote";
    const char* controlB = "Remote";
};

void PrintTo(const FanCase& c, std::ostream* os) { *os << c.name; }

// The space at the end of "Fan Alarm " and "Unit Remote " is part of the logged text and must
// stay. In "NoFanFitted" the caption survives the reply without a fan, so the later OK is compared
// with "Fan Alm" and logs a line. In the alternating case unit B's remote replies do not disturb
// unit A's remembered "Local", so A logs once. The addresses "C" and "" share unit B's memory,
// which is why the second one is silent.
const FanCase kCases[] = {
    {"FirstReplyOkAndRemoteLogsNothing", false, {{"A", "OK", false, {}}}},
    {"FanAlarmOnceThenOk",
     false,
     {{"A", "Alm", false, {"CKWF-ID: A :  Fan Alarm "}},
      {"A", "Alm", false, {}},
      {"A", "OK", false, {"CKWF-ID: A :  Fan OK"}}}},
    {"LocalThenRemote",
     false,
     {{"A", "OK", true, {"CKWF-ID: A :  Unit Local"}},
      {"A", "OK", true, {}},
      {"A", "OK", false, {"CKWF-ID: A :  Unit Remote "}}}},
    // Without a fan its label goes and keeps its caption; the control is still shown.
    {"NoFanFitted",
     false,
     {{"A", "Alm", false, {"CKWF-ID: A :  Fan Alarm "}},
      {"A", "none", true, {"CKWF-ID: A :  Unit Local"}},
      {"A", "OK", true, {"CKWF-ID: A :  Fan OK"}}}},
    {"RcuLocalAAndRemoteBAlternating",
     true,
     {{"A", "OK", true, {"CKWF-ID: A :  Unit Local"}},
      {"B", "OK", false, {}},
      {"A", "OK", true, {}},
      {"B", "OK", false, {}}},
     "Fan OK",
     "Fan OK",
     "Local"},
    {"RcuUnitBFanOkThenAlarmThenOk",
     true,
     {{"B", "OK", false, {}},
      {"B", "OK", false, {}},
      {"B", "Alm", false, {"CKWF-ID: B :  Fan Alarm "}},
      {"B", "OK", false, {"CKWF-ID: B :  Fan OK"}},
      {"B", "OK", false, {}}}},
    {"RcuNoFanKeepsTheMemory",
     true,
     {{"A", "Alm", false, {"CKWF-ID: A :  Fan Alarm "}}, {"A", "none", false, {}}},
     "Fan Alm"},
    {"RcuOtherAddressesAreUnitB",
     true,
     {{"C", "Alm", true, {"CKWF-ID: C :  Fan Alarm ", "CKWF-ID: C :  Unit Local"}}, {"", "Alm", true, {}}},
     "Fan OK",
     "Fan Alm",
     "Remote",
     "Local"},
};

class CkwfFan : public StepFixture, public ::testing::WithParamInterface<FanCase> {
protected:
    // The type must be set before a record is built, because the record copies it from the state.
    // Hiding the fan label first means a reply with a fan has to show it.
    CkwfFan() {
        st.mstrDeviceProtocolType = QStringLiteral("CKWF");
        st.F_strODU_A_Addr = QStringLiteral("A");
        st.F_strODU_B_Addr = QStringLiteral("B");
        unit.lblFanStatusLabel->hide();
    }
    void reply(const Reply& rep) {
        st.Dest_Address_ID = QLatin1String(rep.dest);
        StatusRecord r = record();
        const QLatin1String fan(rep.fan);
        // A fan that is not fitted also leaves the OK flag at 0, exactly as an alarm does. The
        // step therefore has to look at this flag first, or it would report an alarm for a missing
        // fan.
        r.intFanNotFitted = fan == QLatin1String("none") ? 1 : 0;
        r.intFanOK = fan == QLatin1String("OK") ? 1 : 0;
        r.intLocalCtrl = rep.local ? 1 : 0;
        ShowCKWFFanAndControl(ctx, r);
    }
};

TEST_P(CkwfFan, LabelsShowTheUnitThatAnsweredAndChangesAreLogged) {
    const FanCase& c = GetParam();
    st.mbRCUScreenShown = c.rcu;
    // Carries the expected caption from one reply to the next, since a reply without a fan hides
    // the label but must not change its text.
    QString fanCaption = QStringLiteral("Fan OK");
    for (size_t i = 0; i < c.replies.size(); ++i) {
        const Reply& rep = c.replies[i];
        reply(rep);
        QStringList expected;
        for (const char* l : rep.lines) expected << Upd(l);
        EXPECT_EQ(newLines(), expected) << "reply " << i + 1;
        const QLatin1String fan(rep.fan);
        if (fan == QLatin1String("none")) {
            EXPECT_TRUE(unit.lblFanStatusLabel->isHidden()) << "reply " << i + 1;
        } else {
            fanCaption = fan == QLatin1String("OK") ? QStringLiteral("Fan OK") : QStringLiteral("Fan Alm");
            EXPECT_FALSE(unit.lblFanStatusLabel->isHidden()) << "reply " << i + 1;
            EXPECT_EQ(ForeColor(unit.lblFanStatusLabel), fan == QLatin1String("OK") ? 65280 : 255) << "reply " << i + 1;
        }
        EXPECT_EQ(unit.lblFanStatusLabel->text(), fanCaption) << "reply " << i + 1;
        EXPECT_EQ(unit.lblODU_LocalRemoteLabel->text(), rep.local ? QStringLiteral("Local") : QStringLiteral("Remote"));
        EXPECT_EQ(ForeColor(unit.lblODU_LocalRemoteLabel), rep.local ? 8438015 : 65280) << "reply " << i + 1;
    }
    EXPECT_EQ(st.mstrLastFanState_A, QLatin1String(c.fanA));
    EXPECT_EQ(st.mstrLastFanState_B, QLatin1String(c.fanB));
    EXPECT_EQ(st.mstrLastLocalRemote_A, QLatin1String(c.controlA));
    EXPECT_EQ(st.mstrLastLocalRemote_B, QLatin1String(c.controlB));
}

INSTANTIATE_TEST_SUITE_P(Sequences, CkwfFan, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The record asks for local control, so a step that ignored the type would change the caption to
// "Local". The lower-case "ckwf" shows that the type is matched with its case.
TEST_F(StepFixture, OtherFamiliesLeaveTheCkwfLabels) {
    for (const char* type : {"FCKWF", "KUKWF", "RUX", "None", "ckwf"}) {
        st.mstrDeviceProtocolType = QLatin1String(type);
        StatusRecord r = record();
        r.intLocalCtrl = 1;
        ShowCKWFFanAndControl(ctx, r);
        EXPECT_EQ(unit.lblODU_LocalRemoteLabel->text(), QStringLiteral("Remote")) << type;
        EXPECT_EQ(unit.lblFanStatusLabel->text(), QStringLiteral("Fan OK")) << type;
        EXPECT_TRUE(unit.lblFanStatusLabel->isHidden()) << type;
    }
    EXPECT_TRUE(newLines().isEmpty());
}

}  // namespace
