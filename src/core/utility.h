#pragma once
// Bit tables and helpers shared by the decoders and encoders, and window centring.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

namespace vmc {

class Platform;

inline std::array<int32_t, 16> gBitMasks{};
inline std::array<char, 16> gHexDigits{};

void InitBitMasks();
void InitHexDigits();

// 1 when bit 0..7 of value is set; a bit of 8 or more is reported in a box and gives 0.
int16_t IsBitSet(Platform& p, uint8_t value, uint8_t bit);
void SetBit(uint8_t& value, uint8_t bit);
// bits.size() is the array's upper bound + 1 (8 to 16); a shorter array is reported and left alone.
void utilByteToBit(Platform& p, int16_t value, std::vector<int16_t>& bits);
QString ByteToHex(uint8_t value);
QString WordToHex(int16_t value);
float AdcToCelsius(int16_t count);
int16_t CelsiusToAdc(float degrees);
// Empty text gives no list at all; otherwise every item between commas, blanks and empties kept.
std::optional<QStringList> SplitToCollection(const QString& text);
void CenterForm(QWidget* window);

}  // namespace vmc
