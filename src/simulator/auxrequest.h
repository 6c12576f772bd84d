#pragma once
// The steps every simulator window's Reply shares: the host's frame through the codec, its
// command found by code in the device description, the length character checked; and the
// answer frame built from the command's send bytes.

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace vmc {

class clsAuxCommand;
class clsAuxDevice;
class clsAuxProtocol;

struct AuxRequest {
    QString name;        // the command's name in the description
    clsAuxCommand* cmd;  // its entry: receive bytes for the request, send bytes for the answer
    QString data;        // the request's hex digits, after the length character
};

// Nothing for a frame the codec refuses, a code the description does not name, or a length
// character that does not announce twice the command's request bytes (when it has any).
std::optional<AuxRequest> TakeRequest(clsAuxProtocol& codec, const clsAuxDevice& dev, const QByteArray& txMsg);

// The answer from the device's address to `dest` with the command's whole send buffer.
QByteArray AnswerFrame(clsAuxProtocol& codec, const clsAuxDevice& dev, const QByteArray& dest, clsAuxCommand& cmd);

// A window's whole Reply: the request taken, answered by `answer` (false: no answer), and the
// answer frame; "" at the first step that fails.
QByteArray ReplyThrough(clsAuxProtocol* codec, const clsAuxDevice* dev, const QByteArray& txMsg,
                        const QByteArray& dest, const std::function<bool(const AuxRequest&)>& answer);

}  // namespace vmc
