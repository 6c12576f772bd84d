#pragma once
// What a unit's answers about itself change: the receive bands of a Ku-band transceiver by its
// firmware version, the attenuation controls of a JUV unit at its first firmware report, and
// the range labels and power rating of a BUC by its model number. Nothing is sent or logged.

#include <QString>

#include <optional>
#include <utility>

namespace vmc {

struct Context;

void ReConfig_DependFirmVer(Context& ctx, const QString& New_Firmware, const QString& Old_FirmVer);
void ReConfig_DependODUModel(Context& ctx, const QString& New_Model, const QString& Old_ODUModel);

// The input and output frequency ranges of a BUC model, by its first seven characters; empty
// for a model not listed.
std::optional<std::pair<QString, QString>> BucFreqRanges(const QString& model);

// The power code inside a model text: character 10, or characters 10 and 11 of a longer text.
QString BucPowerCode(const QString& model);

// "Power : " with the rating and "W": the rating by the code and the first six characters
// ("HXT795" or "HXT754"); any other model rates "0".
QString BucPowerCaption(const QString& model);

}  // namespace vmc
