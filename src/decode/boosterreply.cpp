// Booster and SSPA replies: a plain booster's go to the decoders, an SSPA's first to the SSPA
// object of the unit that sent it.
#include "comm/frame.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "decode/decoders.h"
#include "decode/exchanges.h"
#include "models/devicetypes.h"
#include "panels/UnitScreenPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "sspa/selectsspa.h"

#include <QLabel>

namespace vmc {

namespace {

using T = DecoderTable;

// What the outdoor SSPA's reply shows on the main window after its object has read it.
enum class OduShows { Nothing, RFOutAndTemperature, Temperature };

struct BoosterRow {
    const char* code;
    const char* indoorCommand;  // the name the indoor object reads the reply under; null: none
    PayloadDecoder DecoderTable::*indoorDecoder;
    const char* outdoorCommand;
    PayloadDecoder DecoderTable::*outdoorDecoder;
    OduShows outdoorShows;
    PayloadDecoder DecoderTable::*otherDecoder;  // plain boosters
};

const BoosterRow kRows[] = {
    {"BS", "GETSTATUS", &T::Decode_StatBytes, "GETSTATUS", &T::Decode_StatBytes, OduShows::Nothing, &T::Decode_StatBytes},
    {"RH", "GETALARMCOUNT", nullptr, nullptr, nullptr, OduShows::Nothing, nullptr},
    {"RA", "GETATTN", &T::Decode_BstAttnBytes, nullptr, nullptr, OduShows::Nothing, &T::Decode_AttnBytes},
    {"BV", "GETVERSION", &T::Decode_FirmBytes, "GETVERSION", &T::Decode_FirmBytes, OduShows::Nothing, &T::Decode_FirmBytes},
    {"RF", "GETRFPOWER", &T::DecodeBoosterPowerReply, "GETRFPOWER", nullptr, OduShows::RFOutAndTemperature,
     &T::Decode_BstrRFPower},
    {"BD", "GETADCVALUES", &T::Decode_IndoorSSPAADCValues, "GETADCVALUES", nullptr, OduShows::Temperature,
     &T::Decode_ADCBytes},
    {"BT", "GETPARTNO", &T::Decode_IndoorSSPAPN, "GETPARTNO", nullptr, OduShows::Nothing, nullptr},
    {"BL", "GETSERIALNO", nullptr, "GETSERIALNO", nullptr, OduShows::Nothing, nullptr},
    {"RO", "GETTHRESH", nullptr, "GETALARMTHRESH", nullptr, OduShows::Nothing, nullptr},
    {"BR", nullptr, nullptr, nullptr, nullptr, OduShows::Nothing, nullptr},  // known, and ignored
};

void SetCaption(QLabel* label, const QString& text) {
    if (label) label->setText(text);
}

void Run(Context& ctx, PayloadDecoder DecoderTable::*decoder, const QString& payload) {
    if (decoder) RunDecoder(ctx, Decoders().*decoder, payload);
}

void IndoorSSPA(Context& ctx, const BoosterRow& row, const QString& payload) {
    if (row.indoorCommand && ctx.mobjCurSSPA)
        Guarded([&] { ctx.mobjCurSSPA->ProcessRxData(QLatin1String(row.indoorCommand), payload); });
    Run(ctx, row.indoorDecoder, payload);
}

void OutdoorSSPA(Context& ctx, const BoosterRow& row, const QString& payload) {
    clsOduSSPA* sspa = ctx.mobjCurOduSSPA;
    if (row.outdoorCommand && sspa) Guarded([&] { sspa->ProcessRxData(QLatin1String(row.outdoorCommand), payload); });
    Run(ctx, row.outdoorDecoder, payload);
    if (!sspa || !ctx.unit || row.outdoorShows == OduShows::Nothing) return;
    if (row.outdoorShows == OduShows::RFOutAndTemperature) SetCaption(ctx.unit->lblBstrRFOut, sspa->RFOutPower);
    SetCaption(ctx.unit->lblSSPATemp, QString::number(sspa->TempValue));
}

}  // namespace

ReplyVerdict BoosterReply(Context& ctx, const Reply& reply) {
    MainState& st = *ctx.st;
    QByteArray rx = reply.received;
    QByteArray code;
    bool ok = false;
    bool refused = false;  // a check that fails part-way refuses nothing
    Guarded([&] {
        ok = CheckTextReplyFrame(ctx, reply.sent, rx, code);
        refused = !ok;
    });
    const qsizetype n = rx.size() >= 11 ? rx.size() - 12 : 0;
    if (ok && n > 0) {
        const QString payload = FromWire(Mid(rx, 11, n));
        const QString from = FromWire(Mid(rx, 5, 3));
        const BoosterRow* row = nullptr;
        for (const BoosterRow& r : kRows)
            if (code == r.code) row = &r;
        // The object and its id follow the reply whatever its code.
        if (st.menBoosterModel == BoosterIndoorRackSSPA || st.menBoosterModel == BoosterOutdoorSSPA)
            Guarded([&] { SelectSSPAObjectForUnit(ctx); });
        if (st.menBoosterModel == BoosterIndoorRackSSPA) {
            if (ctx.mobjCurSSPA) ctx.mobjCurSSPA->id = from;
            if (row) IndoorSSPA(ctx, *row, payload);
        } else if (st.menBoosterModel == BoosterOutdoorSSPA) {
            if (ctx.mobjCurOduSSPA) ctx.mobjCurOduSSPA->id = from;
            if (row) OutdoorSSPA(ctx, *row, payload);
        } else if (row) {
            Run(ctx, row->otherDecoder, payload);
        }
    }
    // Also after an empty payload; a reply that failed its check is nobody's.
    st.F_strReply_Address_ID = ok ? FromWire(Mid(rx, 5, 3)) : QString();
    return refused ? ReplyVerdict::Refused : ReplyVerdict::Accepted;
}

}  // namespace vmc
