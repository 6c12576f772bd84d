#pragma once
// What a scripted unit needs to take part in polling: well-formed replies to the program's
// frames, and the line cut back into the transmissions the program made.

#include "comm/frame.h"

#include <QByteArray>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vmc::test {

// "G" & body & checksum & CR.
inline QByteArray Checked(const QByteArray& body) { return "G" + body + chksummer(body + '\r') + '\r'; }

// The unit's answer to a frame "G" host unit code ... checksum CR: the addresses swapped, the
// code echoed, `dataLength` data characters (enough for every minimum reply length). A frame
// to broadcast is answered from `unitAddress`. Anything else gets no answer.
inline QByteArray UnitReply(const QByteArray& received, const QByteArray& unitAddress, int dataLength = 32) {
    const QByteArray frame = received.mid(std::max<qsizetype>(0, received.indexOf('G')));  // past any lead-in
    if (frame.size() < 12 || frame[0] != 'G' || !frame.endsWith('\r')) return {};
    const QByteArray host = frame.mid(1, 3);
    QByteArray unit = frame.mid(4, 3);
    const QByteArray code = frame.mid(7, 2);
    if (code == "NO") return {};  // the opening request is not answered
    if (unit == "000") unit = unitAddress;
    QByteArray data;
    for (int i = 0; i < dataLength; ++i) data += "0123456789ABCDEF"[i % 16];
    return Checked(unit + host + code + char('0' + dataLength) + data);
}

// One transmission on the line: the frame or raw query with its lead-in CR when it had one,
// or the lone CR (or "YYY") that ends a garbled reply before a retry.
struct Transmission {
    QByteArray text;
    int64_t atUs = 0;  // when its first byte had left
    bool filler() const { return text == "\r" || text == "YYY"; }
};

// Cuts the bytes written (with the time each had left) into transmissions. The "xxxxx" lead-in
// comes before a frame or a raw query; raw queries have no end mark of their own and are five
// characters long ("VVVVV", "QQQQ" and a letter).
inline std::vector<Transmission> CutTransmissions(const QByteArray& bytes, const std::vector<int64_t>& times) {
    std::vector<Transmission> out;
    qsizetype i = 0;
    auto take = [&](qsizetype n) {
        out.push_back({bytes.mid(i, n), times[size_t(i)]});
        i += n;
    };
    while (i < bytes.size()) {
        const qsizetype start = i;
        const bool leadIn = bytes[i] == '\r';
        const qsizetype body = leadIn ? i + 1 : i;
        if (body >= bytes.size() || bytes[body] == '\r') {
            take(1);  // a lone CR
            continue;
        }
        qsizetype end;
        const qsizetype query = bytes.mid(body, 5) == "xxxxx" ? body + 5 : body;
        if (query < bytes.size() && bytes[query] == 'G') {
            end = bytes.indexOf('\r', query);
            end = end < 0 ? bytes.size() : end + 1;
        } else if (query > body) {
            end = std::min(bytes.size(), query + 5);
        } else if (bytes.mid(body, 3) == "YYY") {
            end = body + 3;
        } else {
            end = body + 1;  // unknown: one byte at a time, so a test shows it
        }
        i = start;
        take(end - start);
    }
    return out;
}

}  // namespace vmc::test
