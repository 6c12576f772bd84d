/*
 * Turns a device type into the flags by which the screen is laid out. "KUKWF" stands for two kinds
 * of unit, and the main window's selection decides which, so kuTransceiver and vek95 are never
 * both true.
 */
#include "layout/screenfamily.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"

namespace vmc {

ScreenFamily ClassifyScreenFamily(const Context& ctx, const QString& type) {
    ScreenFamily f;
    f.type = type;
    const bool kukwf = type == DeviceType::KUKWF;
    const bool vek95 = kukwf && SelectedVEK95_Not_KUKWF(ctx, true, type);
    f.kuTransceiver = kukwf && !vek95;
    f.vek95 = vek95;
    f.detector = Caps(type).hasDetector;
    // Without main state the sub-type cannot be read and the flag stays false.
    f.ecjuv = type == DeviceType::ECKWF && ctx.st && ctx.st->F_subDeviceProtocolType == DeviceSubType::ECJUV;
    f.step = f.kuTransceiver;
    f.band = f.kuTransceiver ||
             (vek95 && ctx.st && VarText(ctx.st->F_strConfig_DeviceModel_Type) == QLatin1String("VEK95xKK"));
    return f;
}

}  // namespace vmc
