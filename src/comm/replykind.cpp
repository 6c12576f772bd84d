/*
 * Derives from the protocol type and the booster flag how a reply is recognised and what the
 * exchange is called. Both functions only read MainState, so the flag and the destination address
 * must be set for the exchange beforehand.
 */
#include "comm/replykind.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"

namespace vmc {

// A CKWF unit's booster falls through to the last line and gets 1.0 s. A time-out above 1.5 s
// needs kLongestReplyTimeout raised too, or the bound 3 * (1.5 + 98 * 0.005) = 5.97 s no longer
// holds.
ReplyKind ReplyKindFor(const MainState& st) {
    const QString& type = st.mstrDeviceProtocolType;
    const bool booster = st.mbSSPAProtocolMode;
    if (type == QLatin1String("CKWF") && !booster)
        return {st.Dest_Address_ID.toString().toLatin1(), 'S', 0.8, true};
    if (type == QLatin1String("RCU_Status"))
        return booster ? ReplyKind{"\r", 'G', kLongestReplyTimeout, false} : ReplyKind{"HHHH", 'H', 0.8, false};
    return {"\r", 'G', booster ? 1.0 : 0.8, false};
}

QString ExchangeLabel(const Context& ctx) {
    const MainState& st = *ctx.st;
    const QString& type = st.mstrDeviceProtocolType;
    QString label;
    if (st.mbSSPAProtocolMode)
        label = QStringLiteral("Booster");
    else if ((Caps(type).label == LabelRule::Vek95 && SelectedVEK95_Not_KUKWF(ctx, true, type)) ||
             Caps(type).label == LabelRule::Vek1585Kind)
        label = QStringLiteral("VEK95");
    else if (st.F_strConfig_DeviceModel_Desc == QLatin1String("QTW824 X-Band KWF"))
        label = QStringLiteral("XKWF");
    else if (st.mstrDriverModel == QLatin1String("QTW35443xx") || st.mstrDriverModel == QLatin1String("QTW35473xx"))
        label = QStringLiteral("ECJUV");
    else
        label = type;

    // Unit A's booster becomes Booster_A; an address matching neither unit adds no suffix.
    if (st.mbRCUScreenShown) {
        const QString dest = st.Dest_Address_ID.toString();
        if (type == QLatin1String("RCU_Status"))
            label = QStringLiteral("RCU");
        else if (dest == st.F_strODU_A_Addr || dest == QLatin1String("801"))
            label += QStringLiteral("_A");
        else if (dest == st.F_strODU_B_Addr || dest == QLatin1String("802"))
            label += QStringLiteral("_B");
    }
    return label;
}

}  // namespace vmc
