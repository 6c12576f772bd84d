// The two status replies the dispatcher frames itself: the RCU's text and the CKWF line's bytes.
#include "comm/serialline.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/variant.h"
#include "core/widgets/Shape.h"
#include "decode/decoders.h"
#include "decode/exchanges.h"
#include "panels/CommPanel.h"

namespace vmc {

void RcuStatusReply(Context& ctx, QByteArray rx) {
    MainState& st = *ctx.st;
    st.F_strReply_Address_ID = QStringLiteral("R");
    // The cuts find the marks in either case; only the final test insists on upper case.
    const qsizetype h = InStrText(1, FromWire(rx), QStringLiteral("H"));
    if (h != 0 && Left(rx, 1) != "H") rx = Mid(rx, h);
    const qsizetype t = InStrText(1, FromWire(rx), QStringLiteral("HHHH"));
    if (t != 0 && Right(rx, 4) != "HHHH") rx = Left(rx, t + 3);
    const bool framed = Left(rx, 1) == "H" && Right(rx, 4) == "HHHH";
    if (framed && ctx.ShowRCUStatus) Guarded([&] { ctx.ShowRCUStatus(rx); });
    if (ctx.comm && ctx.comm->LinPC_Connection) ctx.comm->LinPC_Connection->setBorderColor(framed ? kGreen : kRed);
}

void CkwfStatusReply(Context& ctx, const QByteArray& bytes) {
    MainState& st = *ctx.st;
    st.F_strReply_Address_ID = VarText(st.Dest_Address_ID);
    const qsizetype u = bytes.size() - 1;  // the upper bound
    const qsizetype p = InBytesArray(bytes, QStringLiteral("S"));
    qsizetype e = 0;
    // "S" and seven status bytes at least; the address byte is looked at when it is there.
    if (p != 0 && u - p + 2 >= 8) {
        const qsizetype at = p + 7;
        const QString& address = st.F_strReply_Address_ID;
        if (at > u || (!address.isEmpty() && address[0].unicode() == static_cast<uint8_t>(bytes[at]))) e = at;
    }
    if (p != 0 && e == p + 7)
        RunDecoder(ctx, Decoders().Decode_StatBytes, QString::number(p) + QLatin1Char('-') + QString::number(e));
    st.F_strReply_Address_ID = VarText(st.Dest_Address_ID);
}

}  // namespace vmc
