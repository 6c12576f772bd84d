#pragma once
// The family conditions that the unit screen builder and the access layout share.

#include <QString>

namespace vmc {

struct Context;

struct ScreenFamily {
    QString type;
    bool kuTransceiver = false;  // "KUKWF" with the transceiver flag of the main window
    bool vek95 = false;          // "KUKWF" without it
    bool detector = false;       // "KUKWF" (both kinds) or "ECKWF": detector readings and "Cal"
    bool ecjuv = false;          // "ECKWF" of the sub-type "ECJUV"
    bool step = false;           // the frequency-step choice: the Ku transceiver
    bool band = false;           // the receive-band choice: Ku transceiver, VEK95 of model type "VEK95xKK"
};

ScreenFamily ClassifyScreenFamily(const Context& ctx, const QString& type);

}  // namespace vmc
