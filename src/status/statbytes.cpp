/*
 * Decodes one status reply into a StatusRecord and runs the presentation steps over it, in one
 * fixed order for units and another for boosters. For a unit, the family step can reject the
 * payload before anything is shown. The steps are looked up in the shared table behind StatusSteps
 * and receive the same record, so what an earlier step writes is there for the later ones. The
 * other functions are address rules and byte helpers that the steps share.
 */
#include "status/statbytes.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/eventlog.h"
#include "core/text.h"
#include "core/utility.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"

namespace vmc {

namespace {

using T = StatusStepTable;

// The member pointer is resolved against the table in force at each call, so a replaced entry
// counts from the next step on. An exception stops here to let the following steps run, and
// whatever the failed step had already written to the record stays for them.
void Run(Context& ctx, StatusRecord& r, StatusStep StatusStepTable::*step) {
    const StatusStep& s = StatusSteps().*step;
    if (!s) return;
    try {
        s(ctx, r);
    } catch (...) {
    }
}

// The flags of a unit reply before its family step: converters and SSPA OK, agile and fixed
// synthesizers not OK, no alarms.
void SetOduDefaults(StatusRecord& r) {
    // A new record has every flag 0, which for the OK flags means a fault. A family step that does
    // not report a converter or the amplifier therefore leaves it healthy from here, while the
    // agile and fixed synthesizers read as not OK until a family step sets them.
    r.blnDetectorAlarm = 0;
    r.blnSSPAOn = 1;
    r.blnSSPAOK = 1;
    r.blnUCOK = 1;
    r.blnDCOK = 1;
    r.blnDCAgileSynOK = 0;
    r.blnUCAgileSynOK = 0;
    r.blnFixedSynOK = 0;
    r.blnBUCOK = 1;
    r.blnDCSynOK = 1;
    r.blnUCSynOK = 1;
    r.blnTxLevelAlarm = 0;
    r.blnTxLevelMasked = 0;
    r.blnLNAAlarm = 0;
    r.blnLNBAlarm = 0;
    r.blnRxAlarm = 0;
}

// False: the payload is no status of the family, and nothing may show it.
bool RunFamilyStep(Context& ctx, StatusRecord& r) {
    namespace D = DeviceType;
    const QString& t = r.strDeviceType;
    if (Caps(t).kukwfStatus) return KukwfGroupStatus(ctx, r);
    if (t == D::JUV) return JuvStatus(ctx, r);
    if (t == D::BUC) return BucStatus(ctx, r);
    if (t == D::GOF) return GofStatus(ctx, r);
    if (t == D::RUX) return RuxStatus(ctx, r);
    if (t == D::CKWF) return CkwfStatus(ctx, r);
    if (t == D::FCKWF) return FckwfStatus(ctx, r);
    // An unlisted type counts as readable, so its reply is shown from the defaults alone.
    return true;
}

void UnitReplySteps(Context& ctx, StatusRecord& r) {
    namespace D = DeviceType;
    const MainState& st = *ctx.st;
    const QString& t = r.strDeviceType;
    Run(ctx, r, &T::ShowStatusAttenuation);
    Run(ctx, r, &T::ShowDetectorWarning);
    if (!st.F_blnBoosterWithMC && st.menBoosterModel != BoosterIndoorRackSSPA) Run(ctx, r, &T::ShowSSPAState);
    if (Caps(t).synthAlarms) {
        Run(ctx, r, &T::ShowFrequencyReference);
        Run(ctx, r, &T::ShowAgileSynthAlarms);
        Run(ctx, r, &T::ShowTxLevelAlarm);
    } else {
        Run(ctx, r, &T::ShowCKWFFanAndControl);  // acts for "CKWF" only
    }
    if (t != D::JUV) Run(ctx, r, &T::ShowConverterAlarms);
    Run(ctx, r, &T::ShowSynthesizerStatus);
    Run(ctx, r, &T::ShowBlockDiagramLines);
    // Has to precede the next two steps, which on the RCU screen read replyOfUnitA to choose the
    // unit's alarm memory and label. Off that screen the field keeps its initial true.
    if (st.mbRCUScreenShown) Run(ctx, r, &T::FindReplyUnit);
    Run(ctx, r, &T::UpdateDownlinkAlarm);
    if (st.mbRCUScreenShown) Run(ctx, r, &T::ShowUnitLabelColor);
}

// The booster steps set the two SSPA flags; a booster has no downlink.
void BoosterReplySteps(Context& ctx, StatusRecord& r) {
    const MainState& st = *ctx.st;
    // No defaults are set for a booster, so the amplifier flags stay 0 (off, not OK) until one of
    // these three steps writes them. ShowSSPAState reads them and must follow.
    if (st.menBoosterModel == BoosterIndoorRackSSPA) Run(ctx, r, &T::ShowIndoorSSPAStatus);
    else if (st.menBoosterModel == BoosterOutdoorSSPA) Run(ctx, r, &T::ShowOduSSPAStatus);
    // A plain booster's state is its two status bytes (the SSPAs' is their model's).
    else if (StatusFieldsReadable(r.StatBytes, {1, 3})) Run(ctx, r, &T::ShowBoosterStatus);
    else return;
    if (st.menBoosterModel != BoosterIndoorRackSSPA) Run(ctx, r, &T::ShowSSPAState);
    Run(ctx, r, &T::ShowBlockDiagramLines);
    if (st.mbRCUScreenShown) {
        Run(ctx, r, &T::FindReplyUnit);
        Run(ctx, r, &T::ShowUnitLabelColor);
    }
}

}  // namespace

const std::array<StatusStepEntry, kStatusStepCount>& StatusStepEntries() {
    // The size is fixed at kStatusStepCount: one entry too many does not compile, while one too
    // few leaves a null name and a null member pointer at the end.
    static const std::array<StatusStepEntry, kStatusStepCount> entries{{
        {"ShowStatusAttenuation", &T::ShowStatusAttenuation},
        {"ShowDetectorWarning", &T::ShowDetectorWarning},
        {"ShowSSPAState", &T::ShowSSPAState},
        {"ShowCKWFFanAndControl", &T::ShowCKWFFanAndControl},
        {"ShowFrequencyReference", &T::ShowFrequencyReference},
        {"ShowAgileSynthAlarms", &T::ShowAgileSynthAlarms},
        {"ShowTxLevelAlarm", &T::ShowTxLevelAlarm},
        {"ShowConverterAlarms", &T::ShowConverterAlarms},
        {"ShowSynthesizerStatus", &T::ShowSynthesizerStatus},
        {"ShowIndoorSSPAStatus", &T::ShowIndoorSSPAStatus},
        {"ShowOduSSPAStatus", &T::ShowOduSSPAStatus},
        {"ShowBoosterStatus", &T::ShowBoosterStatus},
        {"ShowBlockDiagramLines", &T::ShowBlockDiagramLines},
        {"FindReplyUnit", &T::FindReplyUnit},
        {"UpdateDownlinkAlarm", &T::UpdateDownlinkAlarm},
        {"ShowUnitLabelColor", &T::ShowUnitLabelColor},
    }};
    return entries;
}

StatusStepTable BuiltStatusSteps() {
    StatusStepTable t;
    t.ShowStatusAttenuation = ShowStatusAttenuation;
    t.ShowDetectorWarning = ShowDetectorWarning;
    t.ShowSSPAState = ShowSSPAState;
    t.ShowCKWFFanAndControl = ShowCKWFFanAndControl;
    t.ShowFrequencyReference = ShowFrequencyReference;
    t.ShowAgileSynthAlarms = ShowAgileSynthAlarms;
    t.ShowTxLevelAlarm = ShowTxLevelAlarm;
    t.ShowConverterAlarms = ShowConverterAlarms;
    t.ShowSynthesizerStatus = ShowSynthesizerStatus;
    t.ShowBlockDiagramLines = ShowBlockDiagramLines;
    t.ShowIndoorSSPAStatus = ShowIndoorSSPAStatus;
    t.ShowOduSSPAStatus = ShowOduSSPAStatus;
    t.ShowBoosterStatus = ShowBoosterStatus;
    t.FindReplyUnit = FindReplyUnit;
    t.UpdateDownlinkAlarm = UpdateDownlinkAlarm;
    t.ShowUnitLabelColor = ShowUnitLabelColor;
    return t;
}

StatusStepTable& StatusSteps() {
    // Built on the first call and then shared; the reference lets a caller replace entries for the
    // rest of the run.
    static StatusStepTable table = BuiltStatusSteps();
    return table;
}

bool ReplyIsUnitA(const Context& ctx) {
    const MainState& st = *ctx.st;
    const QString dest = VarText(st.Dest_Address_ID);
    if (!st.mbSSPAProtocolMode) return dest == st.F_strODU_A_Addr;
    // A booster's reply arrives while its own address ("801") is the one asked: it belongs to
    // the unit whose address ends in the same two digits.
    if (st.mstrDeviceProtocolType == DeviceType::CKWF) return dest.size() >= 3 && Mid(dest, 2, 2) == QLatin1String("01");
    // With Unit A at 201, booster 801 gives 01 on both sides and is Unit A's, while 802 gives 02
    // and is not. An address shorter than three characters does not match.
    return dest.size() >= 3 && st.F_strODU_A_Addr.size() >= 3 && Mid(dest, 2, 2) == Mid(st.F_strODU_A_Addr, 2, 2);
}

void LogUnitStatus(Context& ctx, const StatusRecord& r, const QString& suffix) {
    Log1(ctx, StatusLine(ctx, StatusVerb::Update, r.unitLogLabel, suffix));
}

bool* TxLevelMemory(MainState& st) {
    if (!st.mbRCUScreenShown) return &st.mbLastTxLevel;
    const QString dest = VarText(st.Dest_Address_ID);
    if (dest == st.F_strODU_A_Addr) return &st.mbLastTxLevel_A;
    if (dest == st.F_strODU_B_Addr) return &st.mbLastTxLevel_B;
    return nullptr;
}

int32_t StatusColour(const QVariant& v) {
    const auto n = VarNumber(v);
    const auto asLong = n ? CLng(*n) : std::nullopt;
    return asLong.value_or(0);
}

bool StatusFieldsReadable(const QString& payload, std::initializer_list<qsizetype> fields) {
    for (const qsizetype n : fields)
        if (!HexByteAt(payload, n)) return false;
    return true;
}

uint8_t StatusField(const QString& payload, qsizetype n) { return HexByteAt(payload, n).value_or(0); }

// Field 7 becomes 1.75 dB, and the highest value, 255, becomes 63.75.
StatValue QuarterDb(uint8_t field) { return StatValue::Text(NumText(field / 4.0)); }

StatusBits SplitBits(Context& ctx, int16_t value) {
    // For value 5, bits 0 and 2 are set, so elements 0 and 2 become 1.
    StatusBits bits = NoBits();
    utilByteToBit(*ctx.platform, value, bits);
    return bits;
}

void Decode_StatBytes(Context& ctx, const QString& StatBytes) {
    // The platform is needed too, because SplitBits dereferences it.
    if (!ctx.st || !ctx.platform) return;
    try {
        MainState& st = *ctx.st;
        st.C_blnPresent_ProcName = QStringLiteral("Decode_StatBytes: ") + StatBytes;
        StatusRecord r;
        r.StatBytes = StatBytes;
        r.unitLogLabel = UnitLogLabel(ctx);
        r.strDeviceType = st.mstrDeviceProtocolType;
        if (st.mbSSPAProtocolMode) {
            BoosterReplySteps(ctx, r);
            return;
        }
        SetOduDefaults(r);
        // Starts as true so that a family step that throws still leads to the presentation steps,
        // with the defaults and whatever it had written. Only a returned false keeps the reply
        // from being shown.
        bool readable = true;
        try {
            readable = RunFamilyStep(ctx, r);
        } catch (...) {
        }
        if (readable) UnitReplySteps(ctx, r);
    } catch (...) {
    }
}

}  // namespace vmc
