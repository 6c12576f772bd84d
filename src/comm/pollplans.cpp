/*
 * Chooses what the next poll asks, from constant tables, without sending anything. InitPollPlans
 * fills the plan arrays from the family table; after that mnCurrentDeviceIndex selects the
 * family's entry and PlanStep turns a poll group into its step number. UnitQuery compares the
 * current step with those numbers to find a row and leaves the state as it is. BoosterQuery
 * ignores the steps and rotates through its own table, moving a counter in MainState and clearing
 * mstrBoosterCommand.
 */
#include "comm/pollplans.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"

namespace vmc {

namespace {

using Group = PollPlanArray PollMembers::*;

// A row of the query table. Three rows depend on more than the step.
enum class Special { None, EcjuvAttnLength, JuvCoefficients, GofFrequency };
// The group is a pointer to a PollMembers array, so one table works with whichever device index is
// current. minReply belongs to the family as well as to the request: "AS" needs 31 for some tables
// and 17 for GOF.
struct QueryRow {
    Group group;  // nullptr: every other step
    const char* line;
    const char* request;
    int16_t minReply;
    Special special = Special::None;
};

// Each family's rows in the order they are tested; the last row takes every other step.
const QueryRow kVek1585[] = {
    {&PollMembers::mnPollIdx_ModelNum, "Read Model Number...", "MN", 40},
    {&PollMembers::mnPollIdx_SerialNum, "Read Serial Number...", "SN", 40},
    {&PollMembers::mnPollIdx_FirmVer, "Read Firmware Version...", "VE", 21},
    {&PollMembers::mnPollIdx_Attn, "Read Attn...", "DA", 23},
    {nullptr, "Read Status...", "AS", 31},
};
// Step numbers come from the plan, not from the place in this table. Row order matters only if two
// groups share a step, where the upper row wins.
const QueryRow kKukwf[] = {
    {&PollMembers::mnPollIdx_Model, "Read Model...", "RD4B660", 43},
    {&PollMembers::mnPollIdx_ModelNum, "Read Model Number...", "RD4B670", 43},
    {&PollMembers::mnPollIdx_SerialNum, "Read Serial Number...", "RD4B680", 43},
    {&PollMembers::mnPollIdx_Freq, "Read Freq...", "AF", 25},
    {&PollMembers::mnPollIdx_FirmVer, "Read Firmware Version...", "VE", 21},
    {&PollMembers::mnPollIdx_ADC, "Read ADC...", "AD", 35},
    {&PollMembers::mnPollIdx_Attn, "Read Attn...", "DA", 23, Special::EcjuvAttnLength},
    {nullptr, "Read Status...", "AS", 31},
};
const QueryRow kJuv[] = {
    {&PollMembers::mnPollIdx_FirmVer, "Read Firmware Version...", "VE", 23},
    {&PollMembers::mnPollIdx_FParam, "Read Fixed Parameters...", "AP", 37},
    {&PollMembers::mnPollIdx_PCoeff, "Read Power Coef...", "EQ", 45, Special::JuvCoefficients},
    {&PollMembers::mnPollIdx_Freq, "Read Freq...", "AF", 21},
    {&PollMembers::mnPollIdx_Model, "Read Model and Serial...", "MS", 37},
    {&PollMembers::mnPollIdx_ADC, "Read ADC...", "AD", 29},
    {&PollMembers::mnPollIdx_Attn, "Read Attn...", "DA", 25},
    {nullptr, "Read Status...", "AS", 27},
};
const QueryRow kFckwf[] = {
    {&PollMembers::mnPollIdx_Model, "Read Model...", "RD4B660", 43},
    {&PollMembers::mnPollIdx_Freq, "Read Freq...", "AF", 25},
    {&PollMembers::mnPollIdx_FirmVer, "Read Firmware Version...", "VE", 21},
    {&PollMembers::mnPollIdx_ADC, "Read ADC...", "AD", 35},
    {&PollMembers::mnPollIdx_Attn, "Read Attn...", "DA", 23},
    {nullptr, "Read Status...", "AS", 31},
};
const QueryRow kBuc[] = {
    {&PollMembers::mnPollIdx_FirmVer, "Read Firmware Version...", "VE", 20},
    {&PollMembers::mnPollIdx_Model, "Read Model and Serial...", "MS", 37},
    {&PollMembers::mnPollIdx_ADC, "Read ADC...", "AD", 29},
    {&PollMembers::mnPollIdx_Attn, "Read Attn...", "DA", 21},
    {nullptr, "Read Status...", "AS", 21},
};
const QueryRow kGof[] = {
    {&PollMembers::mnPollIdx_FirmVer, "Read Firmware Version...", "VE", 21},
    {&PollMembers::mnPollIdx_Freq, "Read Freq...", "AF", 17, Special::GofFrequency},
    {nullptr, "Read Status...", "AS", 17},
};
const QueryRow kRux[] = {
    {&PollMembers::mnPollIdx_FirmVer, "Read Firmware Version...", "VE", 21},
    {&PollMembers::mnPollIdx_ModelNum, "Read Model Number...", "MN", 41},
    {&PollMembers::mnPollIdx_SerialNum, "Read Serial Number...", "SN", 41},
    {&PollMembers::mnPollIdx_Freq, "Read Freq...", "AF", 25},
    {&PollMembers::mnPollIdx_Attn, "Read Attn...", "DA", 23},
    {nullptr, "Read Status...", "AS", 31},
};

// Finds the first row whose group stands at `step`. If Freq is planned at step 4 and `step` is 4,
// the Freq row is taken; a step that no group has runs through to the last row, the status query.
// The table size is deduced, so a new row needs no count, but the last row must keep its nullptr
// group.
template <size_t N>
PollQuery Choose(const MainState& st, const QueryRow (&rows)[N], int16_t step, const QString& freqRefText) {
    const QueryRow* hit = &rows[N - 1];
    for (const QueryRow& r : rows) {
        // A group the family does not poll has the entry 0, which no step matches.
        const int16_t groupStep = r.group ? PlanStep(st, st.*r.group) : int16_t(0);
        if (!r.group || (groupStep != 0 && groupStep == step)) {
            hit = &r;
            break;
        }
    }
    PollQuery q{QByteArray(hit->request), QString::fromLatin1(hit->line), hit->minReply};
    switch (hit->special) {
    case Special::None: break;
    case Special::EcjuvAttnLength:
        if (st.mstrDeviceProtocolType == DeviceType::ECKWF && st.F_subDeviceProtocolType == DeviceSubType::ECJUV)
            q.minReply = 35;
        break;
    // A firmware version that is not read yet, or gives no number, counts as 0 and so as old.
    case Special::JuvCoefficients:
        // Old firmware has no coefficients: its step reads the status instead.
        if (VarNumber(st.F_varFirmVer).value_or(0) <= 0.1) q = {"AS", QStringLiteral("Read Status..."), 27};
        break;
    case Special::GofFrequency:
        // Without the internal reference nothing is asked at all.
        if (!freqRefText.contains(QLatin1String("Internal"))) {
            // Outside a booster exchange RunExchange takes an empty request as nothing to send and
            // counts the step as done; the line still goes to the status box.
            q.request.clear();
            q.minReply = 0;
        }
        break;
    }
    return q;
}

// Booster kinds: which index a named command sets, and the query of each index.
struct BoosterRow {
    const char* request;
    const char* line;  // nullptr: no line
    int16_t minReply;
    bool unitSuffix = false;  // the status line names the unit on the RCU screen
};
// The index a command jumps to is listed apart from the query rows because two rows can ask the
// same: outdoor "BS" goes to row 0 although row 2 asks it too.
struct CommandIndex {
    const char* command;
    int16_t index;
};

const CommandIndex kIndoorCommands[] = {{"BS", 0}, {"RF", 1}, {"RA", 2}, {"BT", 3}};
const BoosterRow kIndoorQueries[] = {
    {"BS", "Read Status Booster", 17, true},
    {"RF", "Read RF Power", 17},
    {"RA", "Read Attnenuation...", 17},
    {"BT", "Read Part Number...", 25},
};
// The status stands at 0 and 2, so it is read twice in each round of five. Index 2 has no command
// of its own and is reached by rotation only.
const CommandIndex kOutdoorCommands[] = {{"BS", 0}, {"RF", 1}, {"BV", 3}, {"BD", 4}};
const BoosterRow kOutdoorQueries[] = {
    {"BS", "Read Status Booster", 17, true},
    {"RF", "Read RF Power", 17},
    {"BS", "Read Status Booster", 17, true},
    {"BV", nullptr, 17},
    {"BD", nullptr, 15},  // one data byte
};
const CommandIndex kPlainCommands[] = {{"BS", 0}, {"RF", 1}, {"BD", 2}, {"BV", 3}};
const BoosterRow kPlainQueries[] = {
    {"BS", "Read Status Booster...", 17},  // names the unit on the RCU screen, see below
    {"RF", "Read RF...", 17},
    {"BD", "Read Temp...", 23},
    {"BV", nullptr, 19},
};

// Takes the row the counter points at, after a pending command has moved the counter. With the
// indoor table "RA" sets it to 2, row 2 is asked and 3 is stored; the next call without a command
// asks "BT" and stores 4, and the one after wraps to 0. A command the table does not list moves
// nothing and is cleared all the same.
template <size_t C, size_t Q>
PollQuery BoosterChoice(MainState& st, const CommandIndex (&commands)[C], const BoosterRow (&queries)[Q],
                        const QString& address, bool plain) {
    const bool unitA = address == QLatin1String("801");
    // A reference, so the writes below reach the chosen unit's own counter. On the RCU screen the
    // two units rotate separately; elsewhere the first counter serves every address.
    int16_t& rotation = st.mbRCUScreenShown && !unitA ? st.mnBoosterPollingIndex_B : st.mnBoosterPollingIndex;
    for (const CommandIndex& c : commands)
        if (st.mstrBoosterCommand == QLatin1String(c.command)) rotation = c.index;
    const int16_t n = static_cast<int16_t>(Q);
    // C++ keeps the sign in a remainder, so n is added before the second one: for n = 4, -1
    // becomes 3 and 4 becomes 0.
    const int16_t index = static_cast<int16_t>(((rotation % n) + n) % n);
    const BoosterRow& r = queries[index];
    PollQuery q{QByteArray(r.request), r.line ? QString::fromLatin1(r.line) : QString(), r.minReply};
    if (st.mbRCUScreenShown && r.unitSuffix) q.line += unitA ? QStringLiteral(" A") : QStringLiteral(" B");
    if (st.mbRCUScreenShown && plain && index == 0)
        q.line = unitA ? QStringLiteral("Read Status Booster A...") : QStringLiteral("Read Status Booster B...");
    rotation = static_cast<int16_t>(index + 1);
    st.mstrBoosterCommand.clear();
    return q;
}

}  // namespace

// Each family's steps go to the slot numbered by its deviceIndex, so these numbers must be
// distinct and inside the arrays.
void InitPollPlans(MainState& st) {
    auto fill = [&st](size_t i, const PlanSteps& r) {
        st.mnFirstPollIndex[i] = r.first;
        st.mnLastPollIndex[i] = r.last;
        st.mnPollIdx_FirmVer[i] = r.firmVer;
        st.mnPollIdx_FParam[i] = r.fParam;
        st.mnPollIdx_PCoeff[i] = r.pCoeff;
        st.mnPollIdx_Freq[i] = r.freq;
        st.mnPollIdx_Model[i] = r.model;
        st.mnPollIdx_ModelNum[i] = r.modelNum;
        st.mnPollIdx_SerialNum[i] = r.serialNum;
        st.mnPollIdx_Status[i] = r.status;
        st.mnPollIdx_Attn[i] = r.attn;
        st.mnPollIdx_ADC[i] = r.adc;
    };
    fill(0, Caps(QString()).plan);  // the entry of no family
    for (const FamilyCaps& f : AllFamilies()) fill(static_cast<size_t>(f.deviceIndex), f.plan);
}

// 0 stands both for an index outside the table and for a group the family does not poll, so
// callers need one test only.
int16_t PlanStep(const MainState& st, const PollPlanArray& plan) {
    const int32_t i = st.mnCurrentDeviceIndex;
    return i >= 0 && i < static_cast<int32_t>(plan.size()) ? plan[static_cast<size_t>(i)] : int16_t(0);
}

int16_t FirstPollStep(const MainState& st) { return PlanStep(st, st.mnFirstPollIndex); }
int16_t LastPollStep(const MainState& st) { return PlanStep(st, st.mnLastPollIndex); }

QString PollBranch(const MainState& st) {
    // The booster model counts only while no unit family is chosen; a selected family keeps its
    // own branch even when a booster model is set.
    if (st.mstrDeviceProtocolType == DeviceType::None && !st.mstrBoosterModel.trimmed().isEmpty()) {
        if (st.menBoosterModel == BoosterIndoorRackSSPA) return QStringLiteral("IndoorSSPA");
        if (st.menBoosterModel == BoosterOutdoorSSPA) return QStringLiteral("OduSSPA");
        return QStringLiteral("Booster");
    }
    return st.mstrDeviceProtocolType;
}

bool IsBoosterBranch(const QString& branch) {
    return branch == QLatin1String("IndoorSSPA") || branch == QLatin1String("OduSSPA") ||
           branch == QLatin1String("Booster");
}

std::optional<PollQuery> UnitQuery(const MainState& st, const QString& branch, int16_t step,
                                   const QString& freqRefText, const QString& ckwfLetter) {
    switch (Caps(branch).queries) {
    case QueryTable::Vek1585: return Choose(st, kVek1585, step, freqRefText);
    case QueryTable::Kukwf: return Choose(st, kKukwf, step, freqRefText);
    case QueryTable::Juv: return Choose(st, kJuv, step, freqRefText);
    case QueryTable::Fckwf: return Choose(st, kFckwf, step, freqRefText);
    case QueryTable::Buc: return Choose(st, kBuc, step, freqRefText);
    case QueryTable::Gof: return Choose(st, kGof, step, freqRefText);
    case QueryTable::Rux: return Choose(st, kRux, step, freqRefText);
    // CKWF asks the same at every step; with the letter C the request is "QQQQC".
    case QueryTable::Ckwf: return PollQuery{"QQQQ" + ckwfLetter.toLatin1(), QStringLiteral("Read Status..."), 8};
    case QueryTable::Nothing: break;
    }
    // RunExchange answers this by telling the operator and switching Auto Polling off.
    return std::nullopt;
}

PollQuery BoosterQuery(MainState& st, const QString& boosterAddress) {
    if (st.menBoosterModel == BoosterIndoorRackSSPA)
        return BoosterChoice(st, kIndoorCommands, kIndoorQueries, boosterAddress, false);
    if (st.menBoosterModel == BoosterOutdoorSSPA)
        return BoosterChoice(st, kOutdoorCommands, kOutdoorQueries, boosterAddress, false);
    return BoosterChoice(st, kPlainCommands, kPlainQueries, boosterAddress, true);
}

// Over positions 0 to 5 the cycle is RCU status, firmware of A, firmware of B, RCU status again,
// status of A, status of B. 0, 3 and values outside the range take the default.
RcuPollPosition RcuPosition(int16_t position) {
    const QString rcu = QStringLiteral("RCU");
    switch (position) {
    case 1: return {false, true, 0, {}, {}};
    // Position 2 asks Unit B, so it names Unit B.
    case 2: return {false, true, 1, QStringLiteral("B"), QStringLiteral("_B")};
    case 4: return {false, false, 0, {}, {}};
    case 5: return {false, false, 1, QStringLiteral("B"), QStringLiteral("_B")};
    default: return {true, false, 0, rcu, {}};
    }
}

// The first test that fits wins. The poll step uses the result for display only and chooses the
// query by the branch, so a new name here changes no request. ctx.st must not be null.
QString PollDisplayName(const Context& ctx, bool boosterExchange) {
    const MainState& st = *ctx.st;
    if (boosterExchange) return st.menBoosterModel == BoosterIndoorRackSSPA ? QStringLiteral("Indoor SSPA")
                                                                            : QStringLiteral("Booster");
    const QString& type = st.mstrDeviceProtocolType;
    if (type == DeviceType::KUKWF && SelectedVEK95_Not_KUKWF(ctx, true, type)) return QStringLiteral("VEK95");
    if (st.F_strConfig_DeviceModel_Desc == QLatin1String("QTW824 X-Band KWF")) return QStringLiteral("XKWF");
    if (st.mstrDriverModel == QLatin1String("QTW35473xx") || st.mstrDriverModel == QLatin1String("QTW35443xx"))
        return QStringLiteral("ECJUV");
    return type;
}

}  // namespace vmc
