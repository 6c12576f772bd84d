/*
 * Turns a host frame into a command entry and its hex data, lets a callback act on them, then
 * encodes that same entry's send bytes as the reply.
 */
#include "simulator/auxrequest.h"

#include "core/text.h"
#include "simulator/clsAuxProtocol.h"
#include "sspa/clsAuxDevice.h"

namespace vmc {

std::optional<AuxRequest> TakeRequest(clsAuxProtocol& codec, const clsAuxDevice& dev, const QByteArray& txMsg) {
    QByteArray frame = txMsg;
    if (codec.ProcessRxMsg(frame) != AuxRxOK) return std::nullopt;
    const QString name = dev.CmdID2Name(FromWire(codec.CmdID));
    clsAuxCommand* cmd = name.isEmpty() || !dev.CmdList ? nullptr : dev.CmdList->Item(name);
    if (!cmd) return std::nullopt;
    const QByteArray& msg = codec.CmdMsg;
    // The length is one character counted up from '0': 3 request bytes make 6 digits, '6' (54); 5
    // make ':' (58). With recvLen 0 even an empty message passes.
    if (cmd->recvLen != 0 && (msg.isEmpty() || static_cast<uint8_t>(msg[0]) != 48 + 2 * cmd->recvLen))
        return std::nullopt;
    return AuxRequest{name, cmd, FromWire(msg.mid(1))};
}

QByteArray AnswerFrame(clsAuxProtocol& codec, const clsAuxDevice& dev, const QByteArray& dest, clsAuxCommand& cmd) {
    return codec.BuildSendMsg(Wire(dev.StrID()), dest, Wire(cmd.id), Wire(cmd.TxData2Str()));
}

QByteArray ReplyThrough(clsAuxProtocol* codec, const clsAuxDevice* dev, const QByteArray& txMsg,
                        const QByteArray& dest, const std::function<bool(const AuxRequest&)>& answer) {
    if (!codec || !dev) return {};
    const auto r = TakeRequest(*codec, *dev, txMsg);
    // The callback has to set the command's send bytes before returning true, since AnswerFrame
    // reads them next.
    if (!r || !answer(*r)) return {};
    return AnswerFrame(*codec, *dev, dest, *r->cmd);
}

}  // namespace vmc
