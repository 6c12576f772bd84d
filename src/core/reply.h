#pragma once
// One exchange's outcome as a value: what the transceiver hands the reply dispatcher, and the
// dispatcher's verdict, which the transceiver paints its lamps from.

#include <QByteArray>

namespace vmc {

// Text: a framed reply, or the RCU's "H" ... "HHHH". Bytes: the CKWF line's status bytes.
enum class ReplyForm { Text, Bytes };

struct Reply {
    QByteArray sent;      // the frame as given to the transceiver
    QByteArray received;  // the text as resynchronised, or the bytes as read
    ReplyForm form = ReplyForm::Text;
};

enum class ReplyVerdict {
    Accepted,  // handed to its reader
    Refused,   // the reply check refused it (bad frame, another unit, another code)
    TooShort,  // complete but short of the exchange's minimum length: not handed on
};

}  // namespace vmc
