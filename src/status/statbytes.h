#pragma once
// The status decoder: one status reply of a unit (hex payload), of the CKWF line (index pair
// into the byte buffer) or of a booster or SSPA becomes a record of health flags, which a fixed
// sequence of presentation steps then turns into the screen, the log and the warnings.
//
// Decode_StatBytes runs, in this order:
//   unit reply:    the defaults, the family step of the unit's type, then
//                  ShowStatusAttenuation, ShowDetectorWarning,
//                  ShowSSPAState          (no booster with M&C, booster kind not 2),
//                  ShowFrequencyReference, ShowAgileSynthAlarms, ShowTxLevelAlarm
//                                         (KUKWF, FCKWF, ECKWF, JUV, BUC, GOF),
//                  else ShowCKWFFanAndControl,
//                  ShowConverterAlarms    (not JUV),
//                  ShowSynthesizerStatus, ShowBlockDiagramLines,
//                  FindReplyUnit          (RCU screen),
//                  UpdateDownlinkAlarm,
//                  ShowUnitLabelColor     (RCU screen);
//   (nothing at all when the family step finds a field it cannot read);
//   booster reply: every flag 0, then ShowIndoorSSPAStatus (kind 2), ShowOduSSPAStatus
//                  (kind 3) or ShowBoosterStatus (any other kind), ShowSSPAState (not kind 2),
//                  ShowBlockDiagramLines, FindReplyUnit and ShowUnitLabelColor (RCU screen);
//                  nothing at all when a plain booster's two status bytes cannot be read.
//
// The presentation steps are the entries of one table, StatusStepTable. An empty entry is a
// step not built yet and is passed by; a step that fails is passed over and the rest still run.
// - Building a step: write it in its own file and fill its entry in BuiltStatusSteps()
//   (statbytes.cpp), nowhere else.
// - Testing: assign recorders to StatusSteps(), the table in force, and put the old one back
//   (tests/support/RecordingStatusSteps.h does both).

#include "status/statvalue.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace vmc {

struct Context;
struct MainState;

// Bits 0 to 7 of one byte, element i = bit i; element 8 is always 0.
using StatusBits = std::vector<int16_t>;
inline StatusBits NoBits() { return StatusBits(9, 0); }

// What one status reply leaves for the steps that show it; it lives for one call.
struct StatusRecord {
    QString StatBytes;      // the decoder's argument
    QString unitLogLabel;   // names the unit in the status log lines
    QString strDeviceType;  // mstrDeviceProtocolType when the reply came in

    // Health flags: 0 false, anything else true (1 or -1 as each family sets them;
    // blnSSPAOn and blnDCOK are exactly 1 when true).
    int16_t blnDetectorAlarm = 0;
    int16_t blnSSPAOn = 0;
    int16_t blnSSPAOK = 0;
    int16_t blnUCOK = 0;
    int16_t blnDCOK = 0;
    int16_t blnDCAgileSynOK = 0;
    int16_t blnUCAgileSynOK = 0;
    int16_t blnFixedSynOK = 0;
    int16_t blnBUCOK = 0;
    int16_t blnDCSynOK = 0;
    int16_t blnUCSynOK = 0;
    int16_t blnTxLevelAlarm = 0;
    int16_t blnTxLevelMasked = 0;
    int16_t blnLNAAlarm = 0;
    int16_t blnLNBAlarm = 0;
    int16_t blnRxAlarm = 0;

    // The payload bytes the family steps split; element 5 of aintBits2 is the Tx-power
    // direction bit (1: the level is low), all 0 for the families that do not fill it.
    StatusBits aintBits1 = NoBits(), aintBits2 = NoBits(), aintBits3 = NoBits(), aintBits4 = NoBits(),
               aintBits5 = NoBits(), aintBits6 = NoBits(), aintBits7 = NoBits(), aintBits10 = NoBits(),
               aintBits11 = NoBits(), aintBits12 = NoBits(), aintBits13 = NoBits();

    StatValue varUCAttn;  // the reply's attenuations (dB); Empty when the family reports none
    StatValue varDCAttn;
    QString strFreqRef;   // GOF's frequency reference
    int16_t intFanNotFitted = 0;  // CKWF
    int16_t intFanOK = 0;
    int16_t intLocalCtrl = 0;
    bool replyOfUnitA = true;  // FindReplyUnit's answer: Unit A unless the RCU screen says B
};

using StatusStep = std::function<void(Context& ctx, StatusRecord& r)>;

struct StatusStepTable {
    StatusStep ShowStatusAttenuation;   // attenuation boxes
    StatusStep ShowDetectorWarning;     // detector alarm in the status box
    StatusStep ShowSSPAState;           // SSPA or BUC on, alarm, off
    StatusStep ShowCKWFFanAndControl;   // CKWF fan and local/remote
    StatusStep ShowFrequencyReference;  // reference text
    StatusStep ShowAgileSynthAlarms;    // agile and fixed synthesizer, BUC pictures
    StatusStep ShowTxLevelAlarm;        // transmit level
    StatusStep ShowConverterAlarms;     // up- and down-converter labels
    StatusStep ShowSynthesizerStatus;   // synthesizer pictures
    StatusStep ShowIndoorSSPAStatus;    // booster kind 2
    StatusStep ShowOduSSPAStatus;       // booster kind 3
    StatusStep ShowBoosterStatus;       // any other booster
    StatusStep ShowBlockDiagramLines;   // lines and converter labels of the diagram
    StatusStep FindReplyUnit;           // which unit of the pair replied
    StatusStep UpdateDownlinkAlarm;     // the unit's downlink alarm and the redundancy reaction
    StatusStep ShowUnitLabelColor;      // the unit's label on the RCU picture
};

// Every step with its name, for code that treats them all alike (recorders, fuzzing).
struct StatusStepEntry {
    const char* name;
    StatusStep StatusStepTable::*entry;
};
inline constexpr size_t kStatusStepCount = 16;
const std::array<StatusStepEntry, kStatusStepCount>& StatusStepEntries();

// The steps built so far: the table the program starts with.
StatusStepTable BuiltStatusSteps();

// The table in force.
StatusStepTable& StatusSteps();

// The entry point, for unit "AS", booster "BS" and the CKWF line's binary status. No exception
// leaves it.
void Decode_StatBytes(Context& ctx, const QString& StatBytes);

// The family steps (after the defaults of a unit reply). Each first checks every field of its
// layout: a field that is missing or no hex makes it false before it has written anything, and
// the reply then changes nothing (a garbled field read as 0 would show alarms and log them).
bool KukwfGroupStatus(Context& ctx, StatusRecord& r);  // "KUKWF", "ECKWF"
bool JuvStatus(Context& ctx, StatusRecord& r);
bool BucStatus(Context& ctx, StatusRecord& r);
bool GofStatus(Context& ctx, StatusRecord& r);
bool RuxStatus(Context& ctx, StatusRecord& r);
bool CkwfStatus(Context& ctx, StatusRecord& r);  // reads mabRxBytes from the first index
bool FckwfStatus(Context& ctx, StatusRecord& r);

// The presentation steps built so far, in the order they run.
void ShowStatusAttenuation(Context& ctx, StatusRecord& r);  // attndisplay.cpp
void ShowDetectorWarning(Context& ctx, StatusRecord& r);    // attndisplay.cpp
void ShowSSPAState(Context& ctx, StatusRecord& r);          // sspastate.cpp
void ShowCKWFFanAndControl(Context& ctx, StatusRecord& r);  // ckwffan.cpp
void ShowFrequencyReference(Context& ctx, StatusRecord& r); // synthdisplay.cpp
void ShowAgileSynthAlarms(Context& ctx, StatusRecord& r);   // synthdisplay.cpp
void ShowSynthesizerStatus(Context& ctx, StatusRecord& r);  // synthdisplay.cpp
void ShowTxLevelAlarm(Context& ctx, StatusRecord& r);       // txlevel.cpp
void ShowConverterAlarms(Context& ctx, StatusRecord& r);    // txlevel.cpp
void ShowBlockDiagramLines(Context& ctx, StatusRecord& r);  // blockdiagram.cpp
void ShowIndoorSSPAStatus(Context& ctx, StatusRecord& r);   // indoorsspa.cpp
void ShowOduSSPAStatus(Context& ctx, StatusRecord& r);      // boosterstatus.cpp
void ShowBoosterStatus(Context& ctx, StatusRecord& r);      // boosterstatus.cpp
void FindReplyUnit(Context& ctx, StatusRecord& r);          // replyunit.cpp
void UpdateDownlinkAlarm(Context& ctx, StatusRecord& r);    // replyunit.cpp
void ShowUnitLabelColor(Context& ctx, StatusRecord& r);     // replyunit.cpp

// The booster's RF threshold alarm and whether its monitoring is enabled, on the booster panel
// (boosterstatus.cpp); the outdoor SSPA and the plain booster both show it.
void ShowBoosterRFThreshold(Context& ctx, bool alarm, bool enabled);

// The steps' shared rules: on the RCU screen a unit's reply is Unit A's when Dest_Address_ID is
// Unit A's address, a booster's when its address ends as Unit A's does, any other is Unit B's;
// a unit's status line carries the unit log label.
bool ReplyIsUnitA(const Context& ctx);
void LogUnitStatus(Context& ctx, const StatusRecord& r, const QString& suffix);
// A stored status colour as a 32-bit integer; nothing, a text that is no number or a value past
// 32 bits reads as 0, which matches no colour.
int32_t StatusColour(const QVariant& v);
// Where the transmit level's last state is kept for the unit shown (true: last OK): the
// single-unit screen's own, or on the RCU screen the addressed unit's; null for an address
// that is neither unit's.
bool* TxLevelMemory(MainState& st);

// Helpers of the family steps: whether every field listed (1-based, two hex digits each) can
// be read; field N, 0 when it cannot be read (read only after the check); a value split into
// bits; a field in quarter dB as text, divided in double precision.
bool StatusFieldsReadable(const QString& payload, std::initializer_list<qsizetype> fields);
uint8_t StatusField(const QString& payload, qsizetype n);
StatusBits SplitBits(Context& ctx, int16_t value);
StatValue QuarterDb(uint8_t field);

}  // namespace vmc
