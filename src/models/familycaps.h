#pragma once
// What sets one device family apart from another, as one row per family: the replies it sends,
// its poll plan, its frequency rules, its log label, its help file and the parts of the unit
// screen it has. Code elsewhere asks a capability (`Caps(type).hasIfSetting`), never a list of
// family names.
//
// A member's default is the answer for a type that is no family (empty, "RCU_Status", a name
// not in the table); a row names only where its family differs. A capability is one member
// here, its value in the rows that differ, and its readers.

#include "core/state/CoreMembers.h"

#include <QString>

#include <cstdint>
#include <span>

namespace vmc {

// How the unit's queries and commands go on the line.
enum class Framing : uint8_t {
    Nothing,  // nothing is sent to a unit (the booster-only installation)
    Framed,   // whole "G" frames with address, code and checksum
    Raw,      // the CKWF line's short binary queries and commands
};

// Which reader of the dispatcher takes the unit's replies.
enum class ReplyReader : uint8_t { Nothing, Unit, Converter, CkwfStatus };

// The query table of the poll step, by the family it was written for.
enum class QueryTable : uint8_t { Nothing, Kukwf, Juv, Ckwf, Fckwf, Buc, Gof, Rux, Vek1585 };

// A group of the poll plan; Identity895 stands for model, model number and serial number when
// the driver model is a "QTW895".
enum class PollGroup : uint8_t { FirmVer, FParam, PCoeff, Freq, Model, ModelNum, SerialNum, Status, Attn, ADC, Identity895 };

// The step of each group in the family's poll cycle (0: not polled), with its first and last step.
struct PlanSteps {
    int16_t first = 0, last = 0, firmVer = 0, fParam = 0, pCoeff = 0, freq = 0, model = 0, modelNum = 0,
            serialNum = 0, status = 0, attn = 0, adc = 0;
};

// How a channel code and a frequency map onto each other.
enum class FreqRule : uint8_t {
    Nothing,
    FromZero,   // channel zero's frequency plus channel times the spacing
    FromStart,  // the plan's start frequency plus channel times the step
    FromTop,    // downwards from the plan's stop frequency
    BySubType,  // the ECKWF sub-types' own rules
    FollowsTx,  // the receive frequency follows the transmit frequency
};

// How the reply of one code is laid out.
enum class ReplyLayout : uint8_t { Nothing, KukwfGroup, Juv, Buc, Rux, Plain };

// Which rule names the unit in the log lines.
enum class LabelRule : uint8_t {
    Family,       // the family's name
    Vek95,        // "VEK95" for the converter variant of the line
    Vek1585Kind,  // the converter kind's name
    SubType,      // the sub-type "XKWF" or "ECJUV"
};

// When a part of the engineering view shows.
enum class AtLevel : uint8_t {
    Never,
    Always,              // at every level (the family has no engineering view of it)
    OutsideMaintenance,  // without the maintenance login (it then shows the detailed parts)
};

// The receive chain's drawing.
enum class RxChain : uint8_t { Nothing, WithLnb, Own };

struct FamilyCaps {
    const QString* type = nullptr;  // nullptr: the row of no family
    int32_t deviceIndex = 0;        // entry in the per-family arrays (poll plans ...); 0 for none

    // The line, the replies and the poll cycle.
    Framing framing = Framing::Nothing;
    ReplyReader reader = ReplyReader::Nothing;
    QueryTable queries = QueryTable::Nothing;
    PlanSteps plan;
    bool pollsModel = false;        // asks its model step (the others pass over it)
    bool boosterStepWraps = false;  // a booster pass at a step without a booster query moves the cycle on
    std::span<const PollGroup> refreshOrder;  // Refresh All, in this order

    // Frequencies.
    FreqRule txChannel = FreqRule::Nothing;  // transmit frequency to channel code
    FreqRule rxChannel = FreqRule::Nothing;  // receive frequency to channel code
    FreqRule txReading = FreqRule::Nothing;  // "AF" reply's transmit channel to frequency
    FreqRule rxReading = FreqRule::Nothing;  // "AF" reply's receive channel to frequency
    bool pathsFollow = false;  // a frequency set moves the other path at the band's fixed offset

    // Replies.
    ReplyLayout adc = ReplyLayout::Nothing;
    ReplyLayout attn = ReplyLayout::Nothing;
    ReplyLayout firmware = ReplyLayout::Nothing;
    bool kukwfStatus = false;       // status bytes in the KUKWF layout
    bool synthAlarms = false;       // reports the frequency reference, agile synthesizer and Tx level alarms
    bool lnaAndLnbAlarms = false;   // the downlink alarm is the LNA's or the LNB's
    bool hasDetector = false;       // detector readings, their lookup tables and "Cal"

    // Names and help.
    LabelRule label = LabelRule::Family;
    QVariant CoreMembers::*helpFile = nullptr;  // nullptr: no help

    // Unit screen and the information page.
    bool converterScreen = false;   // has the converter screen instead of the unit screen
    bool titlePurple = false;       // the unit screen's title in the line's purple
    bool layoutSetsTitle = false;   // the main screen's layout puts back its index and blue title
    bool hasTxFreqSetting = true;
    bool hasIfSetting = true;
    bool hasRxPath = true;          // a receive path of its own (without a transmit-only model)
    bool hasRxFreqSetting = true;
    bool hasRxAttnSetting = true;
    RxChain rxChain = RxChain::Own;
    bool singleConverter = false;   // one converter, the frequency reference where the stages were
    bool reportsOwnRange = false;   // the input and output range labels
    bool showsSspaTemp = true;
    bool showsConverterTemp = true;
    bool hasFixedSynth = true;      // engineering view
    bool hasUcAgileSynth = true;    // engineering view
    AtLevel ucSynPicture = AtLevel::OutsideMaintenance;
    AtLevel dcSynPicture = AtLevel::Never;
    AtLevel ucLoLabel = AtLevel::OutsideMaintenance;
    AtLevel dcLoLabel = AtLevel::OutsideMaintenance;
    bool hasLoReadings = true;      // the LO voltages on the information pages
    bool listsTxRange = true;       // the information page lists the transmit range
    bool infoShowsModel = false;    // the model type, even without a valid model
    bool infoShowsFirmware = true;
    bool infoShowsRating = false;   // the power rating, even without a valid model
    bool infoShowsSerial = false;   // the serial number, even without a valid model
    bool infoShowsTotalAttn = false;
};

// The row of `type`; the row of no family for any other text.
const FamilyCaps& Caps(const QString& type);

// Every family's row, in the order of their device indexes.
std::span<const FamilyCaps> AllFamilies();

// Whether `shown` shows at this login level.
inline bool ShownAt(AtLevel shown, bool maintenance) {
    return shown == AtLevel::Always || (shown == AtLevel::OutsideMaintenance && !maintenance);
}

}  // namespace vmc
