#pragma once
// What the simulator windows read from their boxes into reply bytes, and write back from
// requests. A box's number is the number its text begins with, 0 when there is none; a value
// that does not fit its byte or word gives nothing, and the request then gets no answer.

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

namespace vmc {

class clsAuxCommand;

// The number rounded (halves to the even neighbour), in 0..255.
std::optional<uint8_t> BoxByte(const QString& text);
// The number with its fraction dropped toward zero, in 0..255.
std::optional<uint8_t> BoxTruncatedByte(const QString& text);
// The number times `scale`, rounded to a 16-bit integer that is not negative: high byte, low byte.
std::optional<std::pair<uint8_t, uint8_t>> BoxWord(const QString& text, double scale);
// The low byte of the number times `scale` rounded to a 16-bit integer.
std::optional<uint8_t> BoxLowByte(const QString& text, double scale);

// A sign list's flag byte: ">" 1, "<" 255, "=" 0, anything else 1.
uint8_t SignToByte(const QString& text);

// A request word (0..32767) divided by 1, 10 or 100 and written with `decimals` places (at
// least as many as the scale needs): "75", "2.5", "30.00".
QString ScaledText(int16_t value, int scale, int decimals);

// The sensor count of the box's temperature (CelsiusToAdc) as a byte.
std::optional<uint8_t> BoxAdcByte(const QString& text);

// The bytes of a reply being built: a value that does not fit ends the writing, and the
// request then gets no answer; what was written before stays in the send bytes.
class ReplyBytes {
public:
    explicit ReplyBytes(clsAuxCommand& c) : c_(c) {}
    void byte(int index, std::optional<uint8_t> value);
    void word(int index, std::optional<std::pair<uint8_t, uint8_t>> value);
    // The text's characters one a byte from `index` on, then blanks up to the send length.
    void text(int index, const QString& s);
    bool ok() const { return ok_; }

private:
    clsAuxCommand& c_;
    bool ok_ = true;
};

}  // namespace vmc
