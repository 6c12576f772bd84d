/*
 * Keeps one command's payload bytes and converts them to and from upper-case hex text. The buffers
 * are sized from sendLen and recvLen first; received text then fills the bytes that data() reads,
 * and Txdata fills those that TxData2Str writes out. Indexes are checked against both the length
 * and the buffer, since the lengths are public and can change without a resize.
 */
#include "sspa/clsAuxCommand.h"

#include <algorithm>
#include <utility>

namespace vmc {

namespace {

// 0..15 for 0-9 and A-F; anything else is refused (lower case included, as the devices send
// upper case only).
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void clsAuxCommand::ToSimulator() {
    // The lengths are swapped before the buffers are resized, so 2 sent and 5 received become 5
    // sent and 2 received, with zeroed bytes.
    std::swap(sendLen, recvLen);
    if (recvLen > 0) rx_.assign(static_cast<size_t>(recvLen), 0);
    if (sendLen > 0) tx_.assign(static_cast<size_t>(sendLen), 0);
}

bool clsAuxCommand::Init(const QString& name, const QString& code, int16_t sendLength, int16_t recvLength,
                         bool response) {
    Name = name;
    id = code;
    sendLen = sendLength;
    recvLen = recvLength;
    Response = response;
    return SetDataSize();
}

bool clsAuxCommand::SetDataSize() {
    if (sendLen < 0 || recvLen < 0) return false;
    if (sendLen > 0) tx_.assign(static_cast<size_t>(sendLen), 0);
    if (recvLen > 0) rx_.assign(static_cast<size_t>(recvLen), 0);
    return true;
}

bool clsAuxCommand::SetRecvStrData(const QString& data) {
    rxText_ = data.toLatin1();
    valid = rxText_.size() % 2 == 0;
    if (!valid) return false;
    // A reply shorter than recvLen overwrites only the first bytes; the rest keep their earlier
    // values. "0A1F" stores 10 and 31.
    const size_t room = std::min(rx_.size(), static_cast<size_t>(std::max<int16_t>(recvLen, 0)));
    for (qsizetype k = 0; k < rxText_.size() / 2; ++k) {
        const int hi = hexValue(rxText_[2 * k]);
        const int lo = hexValue(rxText_[2 * k + 1]);
        if (hi < 0 || lo < 0 || static_cast<size_t>(k) >= room) return false;
        rx_[static_cast<size_t>(k)] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return true;
}

uint8_t clsAuxCommand::data(int index) const {
    // 255 can also be a received FF, so the value alone doesn't show that the index was out of
    // range.
    if (index < 0 || index >= recvLen || static_cast<size_t>(index) >= rx_.size()) return 255;
    return rx_[static_cast<size_t>(index)];
}

void clsAuxCommand::Txdata(int index, uint8_t value) {
    if (index < 0 || index >= sendLen || static_cast<size_t>(index) >= tx_.size()) return;
    tx_[static_cast<size_t>(index)] = value;
}

QString clsAuxCommand::TxData2Str() {
    txText_.clear();
    const size_t n = std::min(tx_.size(), static_cast<size_t>(std::max<int16_t>(sendLen, 0)));
    for (size_t i = 0; i < n; ++i)
        txText_ += QStringLiteral("%1").arg(tx_[i], 2, 16, QLatin1Char('0')).toUpper();
    return txText_;
}

}  // namespace vmc
