#pragma once
// The telemetry reply ("AD" of a unit, "BD" of a plain booster or of the indoor SSPA): the
// detector and synthesizer voltages and the 12 V supply in the advance panels, the unit and
// booster temperatures for the attenuation reply, and the transmit levels read through the
// detector lookup tables.

#include "core/state/ControlMembers.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace vmc {

struct Context;

// A temperature sensor count in whole degrees Celsius, halves to even (90 gives 17).
int16_t DegreesOfCount(uint8_t count);

// A level in whole dBm as shown: "<" below the table's first row, ">" above its top row.
struct DetectorLevel {
    QString prefix;
    int32_t dBm = 0;
    QString text() const { return prefix + QString::number(dBm); }
};

// A detector voltage through the first `points` rows of a table (never more rows than it
// holds); empty when that leaves no row. IF in: the row at the reading, else the one below
// it. RF out: the lowest row above the reading, then the last row of the same voltage.
std::optional<DetectorLevel> IFInLevel(const std::vector<LookupRow>& table, int points, float volts);
std::optional<DetectorLevel> RFOutLevel(const std::vector<LookupRow>& table, int points, float volts);

// The ECKWF RF output worked out from its IF input level and total attenuation (taken as 0
// while the attenuation box is blank): never above 0 dBm, 0 above 30 dB of attenuation.
DetectorLevel EckwfRFOutEstimate(const DetectorLevel& ifIn, bool gainBoxBlank, const QString& totalAttn);
// A booster's output without M&C: the RF output level plus its gain and offset, capped at its
// maximum; the mark is kept.
DetectorLevel BoosterEstimate(const DetectorLevel& rfOut, int32_t gain, int32_t gainOffset, int32_t maxdBm);

void Decode_ADCBytes(Context& ctx, const QString& ADCBytes);
void Decode_IndoorSSPAADCValues(Context& ctx, const QString& payload);

}  // namespace vmc
