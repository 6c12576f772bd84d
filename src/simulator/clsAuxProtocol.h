#pragma once
// The Aux frame codec of the SSPA simulators: an optional one-character header, three-digit
// source and destination addresses, a two-character command code, optional data behind a
// length character (code 48 + the number of data characters), an optional checksum and an
// optional one-character trailer. Which header, trailer, checksum and length limits apply comes
// from AUXPROTOCOL.CFG in the program folder, read when the codec is created.
//
// Frames are wire bytes, one byte a character.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vmc {

class Platform;

// Results of ProcessRxMsg.
enum AuxRxResult : int32_t {
    AuxRxOK = 0,
    AuxRxBadLength = 1,   // outside [ReplyDataMinLen, MaxMessageLen], short of the fixed fields, or bad addresses
    AuxRxNoHeader = 2,
    AuxRxNoTrailer = 3,   // or the first trailer stands before the first header
    AuxRxBadChecksum = 4,
};

class clsAuxProtocol {
public:
    // Reads the program folder's AUXPROTOCOL.CFG (a missing one is reported) and sizes the
    // buffers; neither result stops the program.
    explicit clsAuxProtocol(Platform& p);

    QString Name;
    QString Descr;
    int16_t MaxMessageLen = 0;
    int16_t ReplyDataMinLen = 0;
    QByteArray Header;
    QByteArray Trailer;
    int32_t Timeout = 0;  // kept, nothing depends on it
    int16_t Retry = 0;    // kept, nothing depends on it
    int16_t CheckSum = 0;  // 0 none, 1 byte sum modulo 256, any other the whole byte sum
    // The last frame taken apart with result 0.
    int16_t srcAddr = 0;
    int16_t DstAddr = 0;
    QByteArray CmdID;
    QByteArray CmdMsg;  // its length character first

    // Reads a settings file over the fields it names (a later key wins). False when the file is
    // missing (after the critical box) or unreadable, or at the first value that does not
    // convert (silently; the fields set before it stay).
    bool Init(const QString& strConfig);
    // One frame; "" when more than 207 data characters leave no length character.
    QByteArray BuildSendMsg(const QByteArray& srcAddr, const QByteArray& destAddr, const QByteArray& cmd,
                            const QByteArray& cmdData = {});
    // Takes a received text apart; the text is left holding the frame from the first header to
    // the first trailer whatever the result. Only result 0 changes the frame fields.
    int32_t ProcessRxMsg(QByteArray& rxMsg);
    // Sizes both buffers to MaxMessageLen; nothing happens for 0, false for a negative length.
    bool RedimArray();

private:
    Platform& p_;
    int headerLen_ = 0;
    int trailerLen_ = 0;
    QByteArray txBuffer_;  // the last checksummed body
    QByteArray rxBuffer_;  // the last cut frame
    QByteArray body_;      // the last built body
};

}  // namespace vmc
