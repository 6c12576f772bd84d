#pragma once
// One command of a device description: its code, payload sizes and answer flag, with the bytes
// of the last reply received for it and the bytes to send.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace vmc {

class clsAuxCommand {
public:
    QString Name;           // upper case; the key in the command table
    QString id;             // two-letter command code
    bool Response = false;  // the device answers it
    int16_t sendLen = 0;    // payload bytes sent
    int16_t recvLen = 0;    // payload bytes received
    bool RunOnce = false;   // a reply to it has been decoded at least once
    bool valid = false;     // the last received text had an even length

    // Swaps the two directions, for a simulator that answers the command instead of sending it.
    void ToSimulator();
    bool Init(const QString& name, const QString& code, int16_t sendLength = 0, int16_t recvLength = 0,
              bool response = false);
    // False when a length is negative; a length of 0 leaves its buffer alone.
    bool SetDataSize();
    // Hex text into the receive bytes. False for an odd length (nothing stored, `valid` False),
    // a character other than 0-9 and A-F, or more pairs than recvLen (the pairs before stay).
    bool SetRecvStrData(const QString& data);
    uint8_t data(int index) const;  // 255 outside 0..recvLen-1
    void Txdata(int index, uint8_t value);
    QString TxData2Str();
    std::vector<uint8_t> GetRxDataArray() const { return rx_; }

private:
    std::vector<uint8_t> tx_;
    std::vector<uint8_t> rx_;
    QByteArray rxText_;  // the characters of the last received text
    QString txText_;     // the text last built from the send bytes
};

}  // namespace vmc
