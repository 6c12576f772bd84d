#pragma once
// Members of the main-window state record that the reply decoders replace and the load presets.

#include <QString>
#include <QVariant>

#include <cstdint>

namespace vmc {

struct DecodeMembers {
    // Temperatures in degrees Celsius until the first reading.
    int16_t mnUnitTempDegC = 35;
    int16_t mnBstrTempDegC = 35;
    int16_t mnLastUnitTempDegC = 35;
    QVariant F_varFreqRef{QStringLiteral("Internal 10M Ref")};  // reference state text
    // For "ECKWF" the RF-out reading takes the total attenuation into account.
    bool mbECKWFRFOutAttnComp = true;
    // The first ten characters of a plain booster's last "RA" reply, for its RF thresholds.
    QString mstrBstrRAData;
};

}  // namespace vmc
