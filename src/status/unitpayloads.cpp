// The hex status payloads of the KUKWF group, JUV, BUC, GOF and RUX. Each reads its fields in
// the order of its layout, splits them, then sets its flags in their order.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"

#include <QLabel>
#include <QLineEdit>

namespace vmc {

namespace {

// A flag of an "all these bits set" test is 1 when true; one made with or, and, not is -1
// (VbBool).
int16_t One(bool b) { return b ? 1 : 0; }

// Field / divisor read and divided in one step in single precision: Empty when unreadable.
StatValue SingleAttn(const QString& payload, qsizetype n, float divisor) {
    // An unreadable field gives Empty, not a zero. A readable one is kept as a text, so a
    // comparison with the box goes by its characters: count 37 with divisor 8 gives 4.625.
    const auto v = HexByteAt(payload, n);
    if (!v) return {};
    return StatValue::Text(SngText(static_cast<float>(*v) / divisor));
}

// An Empty attenuation clears the box, because its text is empty.
void ShowUCGain(Context& ctx, const StatValue& attn) {
    if (ctx.unit && ctx.unit->txtbxUCGain) ctx.unit->txtbxUCGain->setText(attn.text());
}

// 1 when an LNB under M&C sits on a receive path the RCU does not report OK.
int16_t LnbPathValue(const Context& ctx) {
    const MainState& st = *ctx.st;
    if (!st.F_blnLNBWithMC) return 0;
    return (ReplyIsUnitA(ctx) ? st.mbRCU_RxA_OK : st.mbRCU_RxB_OK) ? 0 : 1;
}

}  // namespace

bool KukwfGroupStatus(Context& ctx, StatusRecord& r) {
    const QString& p = r.StatBytes;
    // The fields are checked before anything is written, so a refused payload leaves the record as
    // it was.
    if (!StatusFieldsReadable(p, {1, 3, 5, 7, 11, 13, 15, 17})) return false;
    const bool ecjuv =
        r.strDeviceType == DeviceType::ECKWF && ctx.st->F_subDeviceProtocolType == DeviceSubType::ECJUV;
    // Each bN is a reference to the stored bits, named after the field's position; the number in
    // aintBits is unrelated to it. Field 7 has to land in aintBits2, because ShowTxLevelAlarm
    // reads element 5 there to choose between "Low" and "High".
    const StatusBits& b1 = r.aintBits6 = SplitBits(ctx, StatusField(p, 1));
    const StatusBits& b3 = r.aintBits5 = SplitBits(ctx, StatusField(p, 3));
    const StatusBits& b5 = r.aintBits4 = SplitBits(ctx, StatusField(p, 5));
    const StatusBits& b7 = r.aintBits2 = SplitBits(ctx, StatusField(p, 7));
    const StatusBits& b11 = r.aintBits3 = SplitBits(ctx, StatusField(p, 11));
    const StatusBits& b13 = r.aintBits7 = SplitBits(ctx, StatusField(p, 13));
    r.varUCAttn = QuarterDb(StatusField(p, 15));
    r.varDCAttn = QuarterDb(StatusField(p, 17));

    // Fields 3 and 7 carry the same alarms at the same bit numbers; a bit set in either one raises
    // the flag.
    r.blnDetectorAlarm = VbBool(b3[6] || b7[6]);
    r.blnSSPAOn = b13[7];
    if (ecjuv) {
        r.blnSSPAOK = VbBool(b13[6]);
        r.blnUCOK = b11[0];
        // Copied as 1 or 0, not passed through VbBool: ShowConverterAlarms tests this flag with ==
        // 1, so a -1 would show as an alarm.
        r.blnDCOK = b11[1];
        r.blnDCAgileSynOK = b11[5];
        r.blnUCAgileSynOK = b11[6];
        r.blnFixedSynOK = b11[7];
    } else {
        r.blnSSPAOK = VbBool(b11[4]);
        r.blnUCOK = b11[6];
        r.blnDCOK = b11[5];
        r.blnDCAgileSynOK = VbBool(b11[2] && !(b3[7] || b7[7]));
        // These two are built from alarm bits, so they are inverted: one bit set in field 1 or 5
        // is enough to make the synthesizer not OK.
        r.blnUCAgileSynOK = VbBool(!(b1[1] || b5[1]));
        r.blnFixedSynOK = VbBool(!(b1[0] || b5[0] || b1[2] || b5[2]));
    }
    r.blnBUCOK = b11[3];
    r.blnTxLevelAlarm = VbBool(b3[5] || b7[5]);
    r.blnTxLevelMasked = VbBool(b3[4] || b7[4]);
    r.blnLNAAlarm = VbBool(b3[3] || b7[3]);
    r.blnLNBAlarm = VbBool(b3[2] || b7[2]);
    // Derived last, since both need the flags set in the branches above. A fixed synthesizer that
    // is not OK takes both converters' synthesizers down with it.
    r.blnDCSynOK = VbBool(r.blnDCAgileSynOK && r.blnFixedSynOK);
    r.blnUCSynOK = VbBool(r.blnFixedSynOK && r.blnUCAgileSynOK);
    return true;
}

bool JuvStatus(Context& ctx, StatusRecord& r) {
    const QString& p = r.StatBytes;
    // Older units send no field 15.
    const bool hasField15 = p.size() >= 15;
    // An absent field 15 is accepted, but one that is present must be readable or the whole reply
    // is refused.
    if (!StatusFieldsReadable(p, {1, 3, 7, 9, 11}) || (hasField15 && !StatusFieldsReadable(p, {15}))) return false;
    const StatusBits& b1 = r.aintBits5 = SplitBits(ctx, StatusField(p, 1));
    const StatusBits& b3 = r.aintBits2 = SplitBits(ctx, StatusField(p, 3));
    const StatusBits& b7 = r.aintBits3 = SplitBits(ctx, StatusField(p, 7));
    const StatusBits& b9 = r.aintBits7 = SplitBits(ctx, StatusField(p, 9));
    r.varUCAttn = SingleAttn(p, 11, 8);
    ShowUCGain(ctx, r.varUCAttn);
    const StatusBits& b15 = r.aintBits1 = SplitBits(ctx, hasField15 ? StatusField(p, 15) : 0);

    // This layout sets neither blnUCOK nor blnDCOK; they keep the values the record came with.
    r.blnDetectorAlarm = 0;
    // Inverted bit: 0 means the amplifier is on.
    r.blnSSPAOn = One(b9[5] == 0);
    r.blnSSPAOK = b7[2];
    // One bit serves both agile flags, so the two synthesizer flags below are equal as well.
    r.blnDCAgileSynOK = b7[1];
    r.blnUCAgileSynOK = b7[1];
    r.blnFixedSynOK = b7[0];
    r.blnBUCOK = 1;
    r.blnDCSynOK = VbBool(r.blnDCAgileSynOK && r.blnFixedSynOK);
    r.blnUCSynOK = VbBool(r.blnUCAgileSynOK && r.blnFixedSynOK);
    r.blnTxLevelAlarm = VbBool(b1[0] || b3[0]);
    r.blnTxLevelMasked = VbBool(b1[2] || b3[2]);
    r.blnLNAAlarm = 0;
    // When field 15 is absent its bits are split from 0, so bit 0 is not 1 and no LNB alarm is
    // raised.
    r.blnLNBAlarm = b15[0] == 1 ? VbBool(b3[5]) : 0;
    return true;
}

bool BucStatus(Context& ctx, StatusRecord& r) {
    const QString& p = r.StatBytes;
    if (!StatusFieldsReadable(p, {1, 3, 5, 7, 9})) return false;
    const StatusBits& b1 = r.aintBits5 = SplitBits(ctx, StatusField(p, 1));
    const StatusBits& b3 = r.aintBits2 = SplitBits(ctx, StatusField(p, 3));
    const StatusBits& b5 = r.aintBits13 = SplitBits(ctx, StatusField(p, 5));
    // The temperature count in degrees, the count / 51 in single precision.
    const float scaled = static_cast<float>(StatusField(p, 7)) / 51.0f;
    // Count 100 gives 100 / 51 = 1.9608, less 1.375 is 0.5858, and divided by 0.0225 is about 26
    // degrees. If the conversion gives no value, the label keeps its old text.
    const auto degrees = CInt((static_cast<double>(scaled) - 1.375) / 0.0225);
    if (degrees && ctx.unit && ctx.unit->lblUCDCTemp) ctx.unit->lblUCDCTemp->setText(QString::number(*degrees));
    r.varUCAttn = SingleAttn(p, 9, 8);
    ShowUCGain(ctx, r.varUCAttn);

    r.blnSSPAOn = b5[4];
    r.blnSSPAOK = b5[3];
    r.blnDCAgileSynOK = 1;
    r.blnUCAgileSynOK = 1;
    r.blnBUCOK = 1;
    r.blnDCSynOK = 1;
    // The agile flags are constant here, so the up-converter synthesizer depends on this one bit
    // alone.
    r.blnFixedSynOK = b5[2];
    r.blnUCSynOK = b5[2];
    r.blnTxLevelAlarm = VbBool(b1[2] || b3[2]);
    r.blnTxLevelMasked = VbBool(b1[1] || b3[1]);
    // One value stands for all three alarms: they rise and clear together.
    const int16_t lnb = LnbPathValue(ctx);
    r.blnDetectorAlarm = lnb;
    r.blnLNAAlarm = lnb;
    r.blnLNBAlarm = lnb;
    return true;
}

bool GofStatus(Context& ctx, StatusRecord& r) {
    const QString& p = r.StatBytes;
    if (!StatusFieldsReadable(p, {1, 3})) return false;
    const StatusBits& b1 = r.aintBits13 = SplitBits(ctx, StatusField(p, 1));
    // Kept as a number, unlike the up-converter attenuation of the other layouts, which SingleAttn
    // returns as a text.
    r.varDCAttn = StatValue::Number(StatusField(p, 3));

    r.blnSSPAOn = 1;
    r.blnSSPAOK = 1;
    r.blnUCAgileSynOK = 1;
    r.blnUCSynOK = 1;
    r.blnDCAgileSynOK = b1[0];
    r.blnFixedSynOK = b1[1];
    r.blnDCSynOK = One(b1[0] == 1 && b1[1] == 1);
    // Needs both synthesizer bits and bit 2. One, not VbBool, because the flag is later compared
    // with 1.
    r.blnDCOK = One(b1[0] == 1 && b1[1] == 1 && b1[2] == 1);
    // Alarm and mask are set together, so ShowTxLevelAlarm returns at the mask: it logs neither an
    // alarm nor a clearing and leaves Txline2 alone.
    r.blnTxLevelAlarm = 1;
    r.blnTxLevelMasked = 1;
    const int16_t lnb = LnbPathValue(ctx);
    r.blnDetectorAlarm = lnb;
    r.blnLNAAlarm = lnb;
    r.blnLNBAlarm = lnb;
    // ShowFrequencyReference recognises both texts as its own, so it can replace one with the
    // other later on.
    r.strFreqRef = b1[7] == 1 ? QStringLiteral("External 99~111M Ref") : QStringLiteral("Internal 10M Ref");
    return true;
}

bool RuxStatus(Context& ctx, StatusRecord& r) {
    const QString& p = r.StatBytes;
    if (!StatusFieldsReadable(p, {11, 15})) return false;
    const StatusBits& b11 = r.aintBits3 = SplitBits(ctx, StatusField(p, 11));
    r.varUCAttn = SingleAttn(p, 15, 4);

    // Only the up-converter flags are set from this reply; the other flags of the record are not
    // touched.
    r.blnUCOK = b11[5];
    r.blnUCSynOK = One(b11[6] == 1 && b11[7] == 1);
    return true;
}

}  // namespace vmc
