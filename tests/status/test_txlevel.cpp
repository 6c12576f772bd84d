// The converter alarms: the labels' back colours, the lines on a change and the RCU screen's
// per-unit memory, whose first report after a set-up is stored without a line.
#include "StepFixture.h"

#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

#include <utility>
#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

// One reply in a sequence. The flags keep their integer type because -1 and 1 are told apart for
// the downconverter.
struct ConvReply {
    const char* dest;
    int16_t uc, dc;  // blnUCOK, blnDCOK
    std::vector<const char*> lines;
};

// The replies of a case run in order on one fixture, so each meets the label colours and per-unit
// memory left by the one before; reordering them changes the expected lines.
struct ConvCase {
    const char* name;
    bool rcu;
    std::vector<ConvReply> replies;
    // Last colour remembered for each unit. -1 means nothing has been stored, which is how all
    // four stay on the single-unit screen.
    int32_t lastUCA, lastUCB, lastDCA, lastDCB;  // after
};

void PrintTo(const ConvCase& c, std::ostream* os) { *os << c.name; }

// In the RCU sequence the first reply of 001 stores 255 twice without a line, so its later 1, 1
// logs two cleared lines. The 002 reply with uc 0 then leaves 255 in Unit B's memory, and 009
// shares that memory: uc 1 logs a clearing and dc 0 an alarm, which ends at 65280 and 255.
const ConvCase kConv[] = {
    {"SingleUnit", false,
     {{"001", 0, 1, {"KUKWF-ID: 001 :  UC Alarm"}},
      {"001", -1, 1, {"KUKWF-ID: 001 :  UC Alarm Cleared"}},
      // DC is OK only when exactly 1.
      {"001", 1, -1, {"KUKWF-ID: 001 :  DC Alarm"}},
      {"001", 1, -1, {}},
      {"001", 0, 1, {"KUKWF-ID: 001 :  UC Alarm", "KUKWF-ID: 001 :  DC Alarm Cleared"}}},
     -1, -1, -1, -1},
    {"RcuFirstReportsSilent", true,
     {{"001", 0, 0, {}},
      {"002", 1, 1, {}},
      {"001", 0, 0, {}},
      {"001", 1, 1, {"KUKWF-ID: 001 :  UC Alarm Cleared", "KUKWF-ID: 001 :  DC Alarm Cleared"}},
      {"002", 0, 1, {"KUKWF-ID: 002 :  UC Alarm"}},
      // Any address but Unit A's is Unit B's.
      {"009", 1, 0, {"KUKWF-ID: 009 :  UC Alarm Cleared", "KUKWF-ID: 009 :  DC Alarm"}}},
     65280, 65280, 65280, 255},
};

class ConverterAlarms : public StepFixture, public ::testing::WithParamInterface<ConvCase> {};

// Label colours and lines are checked after each reply, the per-unit memory once at the end.
TEST_P(ConverterAlarms, LabelsAndLinesByReply) {
    const ConvCase& c = GetParam();
    st.mbRCUScreenShown = c.rcu;
    // The label starts in the OK colour, which is why the very first alarm of the single-unit
    // sequence already counts as a change and is logged.
    EXPECT_EQ(BackColor(unit.labUC), 65280);
    for (size_t i = 0; i < c.replies.size(); ++i) {
        const ConvReply& rep = c.replies[i];
        st.Dest_Address_ID = QString::fromLatin1(rep.dest);
        // A new record for each reply: only the labels and the state carry anything over to the
        // next one.
        StatusRecord r = record();
        r.blnUCOK = rep.uc;
        r.blnDCOK = rep.dc;
        ShowConverterAlarms(ctx, r);
        QStringList expected;
        for (const char* l : rep.lines) expected << Upd(l);
        EXPECT_EQ(newLines(), expected) << "reply " << i + 1;
        // The labels follow the reply even when no line is due, as in the silent first reports. A
        // UC flag of -1 is OK, but the same value for DC is an alarm.
        EXPECT_EQ(BackColor(unit.labUC), rep.uc ? 65280 : 255) << "reply " << i + 1;
        EXPECT_EQ(BackColor(unit.labDC), rep.dc == 1 ? 65280 : 255) << "reply " << i + 1;
    }
    EXPECT_EQ(st.mnLastUCAlarm_A, c.lastUCA);
    EXPECT_EQ(st.mnLastUCAlarm_B, c.lastUCB);
    EXPECT_EQ(st.mnLastDCAlarm_A, c.lastDCA);
    EXPECT_EQ(st.mnLastDCAlarm_B, c.lastDCB);
}

INSTANTIATE_TEST_SUITE_P(Sequences, ConverterAlarms, ::testing::ValuesIn(kConv),
                         [](const auto& info) { return std::string(info.param.name); });

// The converter labels are painted in their colour integer (low byte red), and the steps compare
// the value they set, also one that is no plain colour; a label never set reads its palette.
TEST_F(StepFixture, ABackColourIsPaintedFromItsColourIntegerAndKeepsItsValue) {
    // 0x336699 has low byte 0x99, so it is painted with red 0x99, green 0x66 and blue 0x33, the
    // reverse of the usual RRGGBB reading.
    const std::pair<int32_t, QColor> painted[] = {
        {65280, QColor(0, 255, 0)}, {255, QColor(255, 0, 0)}, {0xFF0000, QColor(0, 0, 255)}, {0x336699, QColor(0x99, 0x66, 0x33)}};
    for (const auto& [integer, colour] : painted) {
        SetBackColor(unit.labUC, integer);
        EXPECT_EQ(unit.labUC->palette().color(QPalette::Window), colour) << integer;
        // Without this a label does not fill its own background, and the palette colour would not
        // be seen.
        EXPECT_TRUE(unit.labUC->autoFillBackground());
        EXPECT_EQ(BackColor(unit.labUC), integer);
    }
    // These values do not fit the three colour bytes, so they could not be recovered from the
    // painted colour; the integer itself has to be kept.
    for (int32_t odd : {-1, int32_t(0x80000008u)}) {
        SetBackColor(unit.labUC, odd);
        EXPECT_EQ(BackColor(unit.labUC), odd);
    }
    // This label never goes through SetBackColor, so its value is built from the palette: red 1,
    // green 2, blue 3 give 0x030201.
    QLabel fresh;
    QPalette pal = fresh.palette();
    pal.setColor(QPalette::Window, QColor(1, 2, 3));
    fresh.setPalette(pal);
    EXPECT_EQ(BackColor(&fresh), 0x030201);
    // A null label reads as 0 instead of being dereferenced.
    EXPECT_EQ(BackColor(nullptr), 0);
}

struct TxReply {
    const char* dest;
    bool alarm;
    std::vector<const char*> lines;
    bool waits;  // 0.8 s in the status box
};

// Attenuation and the low bit stay fixed through a case; only the address and the alarm flag vary
// from reply to reply.
struct TxCase {
    const char* name;
    bool rcu;
    double ucAttn;
    // Chooses the wording of the warning: set gives "Low", clear gives "High". The single-unit
    // case with zero attenuation uses the plain alarm text instead.
    bool low;  // element 5 of aintBits2
    std::vector<TxReply> replies;
};

void PrintTo(const TxCase& c, std::ostream* os) { *os << c.name; }

// On the single-unit screen an alarm waits at each reply but is logged only at its onset; the
// first clear reply logs and waits, the next does neither. The RCU cases never wait. There the
// stranger 009 logs nothing and leaves 001's memory alone, so the next clear reply of 001 is still
// logged as a change.
const TxCase kTx[] = {
    {"SingleUnitAttnZero", false, 0, false,
     {{"001", true, {"KUKWF-ID: 001 :  Tx Level Alarm"}, true},
      {"001", true, {}, true},
      {"001", false, {"KUKWF-ID: 001 :  Tx Level Alarm Cleared"}, true},
      {"001", false, {}, false}}},
    // The onset is logged with the warning, as in the other branch; repeats are not.
    {"SingleUnitAttnSet", false, 12.5, true,
     {{"001", true, {"KUKWF-ID: 001 :  Warning! Tx Output Power Low"}, true},
      {"001", true, {}, true},
      {"001", false, {"KUKWF-ID: 001 :  Tx Level Alarm Cleared"}, true}}},
    {"RcuAttnZero", true, 0, false,
     {{"002", true, {"KUKWF-ID: 002 :  Warning! Tx Output Power High"}, false},
      {"002", true, {}, false},
      {"002", false, {"KUKWF-ID: 002 :  Tx Level Alarm Cleared"}, false}}},
    {"RcuAttnSetAndAStranger", true, 3, true,
     {{"001", true, {"KUKWF-ID: 001 :  Warning! Tx Output Power Low"}, false},
      {"009", true, {}, false},
      {"001", false, {"KUKWF-ID: 001 :  Tx Level Alarm Cleared"}, false}}},
};

class TxLevel : public StepFixture, public ::testing::WithParamInterface<TxCase> {};

TEST_P(TxLevel, AlarmAlarmOk) {
    const TxCase& c = GetParam();
    st.mbRCUScreenShown = c.rcu;
    EXPECT_EQ(unit.Txline2->BorderColor(), kWindowText);
    for (size_t i = 0; i < c.replies.size(); ++i) {
        const TxReply& rep = c.replies[i];
        st.Dest_Address_ID = QString::fromLatin1(rep.dest);
        StatusRecord r = record();
        r.blnTxLevelAlarm = rep.alarm ? 1 : 0;
        r.aintBits2[5] = c.low ? 1 : 0;
        r.varUCAttn = StatValue::Number(c.ucAttn);
        // The clock is read just before the call, so the difference below is the time this one
        // step spent waiting.
        const int64_t before = p.nowUs();
        ShowTxLevelAlarm(ctx, r);
        QStringList expected, got;
        for (const char* l : rep.lines) expected << Upd(l);
        // The wait moves the clock past the line's stamp: compare from the status words on.
        for (const QString& l : newLines()) got << l.mid(l.indexOf(QStringLiteral(" Status Update of ")));
        EXPECT_EQ(got, expected) << "reply " << i + 1;
        const int64_t waited = p.nowUs() - before;
        // A wait may overrun its 800000 microseconds by less than 50000; where none is due the
        // clock must not move at all.
        if (rep.waits) EXPECT_TRUE(waited >= 800000 && waited < 850000) << "reply " << i + 1 << ": " << waited;
        else EXPECT_EQ(waited, 0) << "reply " << i + 1;
        // The transmit line follows the alarm flag alone, so it turns orange also for repeats and
        // for an address that logs nothing.
        EXPECT_EQ(unit.Txline2->BorderColor(), rep.alarm ? kOrange : kWindowText) << "reply " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, TxLevel, ::testing::ValuesIn(kTx),
                         [](const auto& info) { return std::string(info.param.name); });

// The alarm flag is set in each round, so an unchanged line colour means the step held back.
TEST_F(StepFixture, TxLevelIsLeftAloneWhenMaskedOrTheAmplifierIsNotOnAndOk) {
    for (const QVariant& sspa : {QVariant(65280), QVariant(255), QVariant(33023), QVariant()}) {
        st.F_varSSPA_Status = sspa;
        StatusRecord r = record();
        r.blnTxLevelAlarm = 1;
        // Masked only in the 65280 round, where the amplifier status would let the alarm through.
        // The other rounds are unmasked, so there the amplifier status alone has to stop it.
        r.blnTxLevelMasked = sspa == QVariant(65280) ? 1 : 0;
        ShowTxLevelAlarm(ctx, r);
        EXPECT_EQ(unit.Txline2->BorderColor(), kWindowText);
    }
    EXPECT_TRUE(newLines().isEmpty());
    // No round may enter the status box wait either: the clock still stands at its start.
    EXPECT_EQ(p.nowUs(), 0);
}

}  // namespace
