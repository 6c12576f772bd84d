#pragma once
// The model rules of the configuration dialog: everything the program knows about the selected
// unit, booster and LNB is derived here from the three model numbers.

#include <QString>

#include <cstdint>

namespace vmc {

struct Context;

// The device-type text the dialog shows for a driver model; enables both check boxes, then
// disables those that do not apply to the model.
QString DeviceTypeForModel(Context& ctx, const QString& driverModel);

// Booster gain (dB) and maximum output (dBm) of a model number without its extension.
struct BoosterRating {
    int16_t gain = 0;
    int16_t maxdBm = 0;
};
BoosterRating BoosterRatingForModel(const QString& boosterModel);

// Sets F_intBoostrModel_Gain and F_intBoostrModel_MaxdBm and shows gain plus offset on the
// main window.
void UpdateBooster_GainAndMaxPwr_dB(Context& ctx, QString BoosterModel);

// Derives and stores the family, booster and LNB members from the three models.
void ApplyModelSelection(Context& ctx, const QString& driverModel, const QString& boosterModel,
                         const QString& lnbModel);

// False, after telling the operator, when the dialog's selection has nothing to monitor.
bool ValidateModelSelection(Context& ctx);

}  // namespace vmc
