#pragma once
// Reading an SSPA reply's bytes: words high byte first in signed 16-bit arithmetic, single
// bits, and texts that end at the first 0 byte.

#include "sspa/clsAuxCommand.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace vmc {

// d(i) * 256 + d(i+1); nothing when the high byte is 128 or more (the word overflows).
inline std::optional<int16_t> Word(const clsAuxCommand& c, int i) {
    const uint8_t hi = c.data(i);
    if (hi >= 128) return std::nullopt;
    return static_cast<int16_t>(hi * 256 + c.data(i + 1));
}

inline bool Bit(uint8_t value, int n) { return (value >> (n & 7)) & 1; }

// The receive bytes as characters up to the first 0 byte.
inline QString ZeroEndedText(const clsAuxCommand& c) {
    QString s;
    for (int i = 0; i < c.recvLen; ++i) {
        const uint8_t b = c.data(i);
        if (b == 0) break;
        s += QChar(b);
    }
    return s;
}

}  // namespace vmc
