#include "comm/builder.h"

#include "comm/channels.h"
#include "comm/optioncodes.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/eventlog.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"
#include "platform/Platform.h"

namespace vmc {

namespace {

// The family's name in the command's log line: the status lines' label, but a VEK1585 unit goes
// by its family rather than its kind.
QString DeviceLabel(const Context& ctx) {
    const QString& type = ctx.st->mstrDeviceProtocolType;
    return Caps(type).label == LabelRule::Vek1585Kind ? type : UnitLogLabel(ctx);
}

struct Built {
    bool addressRefused = false;
    OptionCommand cmd;
    QByteArray text;
    QString label;  // the device label of the log line
};

// Why a command that was not refused by a box of its own was not sent; empty for the refusals
// that tell the operator themselves.
QString NotSentReason(CommandRefusal why) {
    switch (why) {
    case CommandRefusal::NotListed: return QStringLiteral("this unit has no such command");
    case CommandRefusal::BadValue: return QStringLiteral("its value does not fit the command");
    default: return {};
    }
}

// A refused command is not a dead unit: the status box and the log say that it was not sent.
void TellNotSent(Context& ctx, const Built& b, int16_t code) {
    const QString reason = NotSentReason(b.cmd.refused);
    if (reason.isEmpty()) return;
    if (CommPanel* c = ctx.comm) {
        SetStatusText(*c, QStringLiteral("Command not sent: ") + reason + QLatin1Char('.'));
        ShowStatus(*c, true);
    }
    Log1(ctx, LogStamp(*ctx.platform) + QStringLiteral(" Comand send to ") + b.label + QStringLiteral("-ID: ") +
                  VarText(ctx.st->Dest_Address_ID) + QStringLiteral(" :  Command ") + QString::number(code) +
                  QStringLiteral(" not sent: ") + reason + QLatin1Char('.'));
}

void LogCommand(Context& ctx, const QString& label, const OptionCommand& cmd) {
    if (cmd.logText.isEmpty()) return;
    Log1(ctx, LogStamp(*ctx.platform) + QStringLiteral(" Comand send to ") + label + cmd.logText);
}

Built BoosterPath(Context& ctx, int16_t code, int16_t sub) {
    MainState& st = *ctx.st;
    Built b;
    b.label = QStringLiteral("Booster");
    st.mbNeedReply = true;
    QString unit;
    if (!BoosterUnitAddress(VarText(st.Dest_Address_ID), unit)) {
        b.addressRefused = true;
        return b;
    }
    st.Dest_Address_ID = TranslateDriverID_2_EqvBstrID(st, unit, true);
    b.cmd = BoosterCommand(ctx, code, sub);
    if (b.cmd.refused == CommandRefusal::NoRedundancyData) {
        // The SSPA object has told the operator to read its status first: read it.
        if (ctx.RefreshStatus) ctx.RefreshStatus();
        return b;
    }
    if (!b.cmd) return b;
    LogCommand(ctx, b.label, b.cmd);
    b.text = CommandText(st, b.cmd);
    return b;
}

Built FamilyPath(Context& ctx, int16_t code, int16_t sub) {
    MainState& st = *ctx.st;
    Built b;
    b.label = DeviceLabel(ctx);
    st.mbNeedReply = true;
    const QString dest = VarText(st.Dest_Address_ID).trimmed();
    if (dest.size() != 3) {
        b.addressRefused = true;
        return b;
    }
    st.Dest_Address_ID = TranslateDriverID_2_EqvBstrID(st, dest, false);
    b.cmd = FamilyCommand(st, code, sub);
    if (!b.cmd) return b;
    LogCommand(ctx, b.label, b.cmd);
    b.text = CommandText(st, b.cmd);
    return b;
}

Built RawPath(Context& ctx, int16_t code) {
    MainState& st = *ctx.st;
    Built b;
    b.label = DeviceLabel(ctx);
    st.mbNeedReply = false;
    QString letter;
    if (!TranslateDeviceID(VarText(st.Dest_Address_ID), false, st.mstrDeviceProtocolType, letter)) {
        b.addressRefused = true;
        return b;
    }
    st.Dest_Address_ID = letter;
    b.cmd = RawCommand(ctx, code);  // tells the operator itself about a bad new address
    if (!b.cmd) return b;
    LogCommand(ctx, b.label, b.cmd);
    b.cmd.minReply = 0;
    b.text = CommandText(st, b.cmd);
    return b;
}

bool Send(Context& ctx, int16_t code, int16_t sub) {
    MainState& st = *ctx.st;
    const QString& type = st.mstrDeviceProtocolType;
    Built b;
    if (st.mbSSPAProtocolMode)
        b = BoosterPath(ctx, code, sub);
    else if (Caps(type).framing == Framing::Framed)
        b = FamilyPath(ctx, code, sub);
    else if (Caps(type).framing == Framing::Raw)
        b = RawPath(ctx, code);
    else
        return false;  // "None", "RCU_Status": nothing to build

    if (b.addressRefused) {
        TellNewUnitIdRequired(ctx);
        return false;
    }
    if (!b.cmd || b.text.isEmpty()) {
        TellNotSent(ctx, b, code);
        return false;
    }
    st.mbReplyAddressOnly = true;
    return CmdTransceiver(ctx, b.text, b.cmd.minReply, st.mnRetryCount, st.mbNeedReply);
}

}  // namespace

bool GenerateAndTransmit_Codes(Context& ctx, int16_t OptionSwitch, int16_t F_intConfirmMsgChoice) {
    if (!ctx.st || !ctx.platform) return false;
    MainState& st = *ctx.st;
    if (ctx.poll && ctx.poll->tmrStatusPollTimer) ctx.poll->tmrStatusPollTimer->setEnabled(false);
    st.F_blnTempDisregardTimer = false;
    st.C_blnPresent_ProcName =
        QStringLiteral("GenerateAndTransmit_Codes ") + QString::number(OptionSwitch) + QString::number(F_intConfirmMsgChoice);

    // A booster transaction borrows Dest_Address_ID for the booster's address.
    const bool booster = st.mbSSPAProtocolMode;
    const QVariant saved = st.Dest_Address_ID;
    bool ok = false;
    try {
        ok = Send(ctx, OptionSwitch, F_intConfirmMsgChoice);
    } catch (...) {
        ok = false;
    }
    if (booster) st.Dest_Address_ID = saved;
    return ok;
}

}  // namespace vmc
