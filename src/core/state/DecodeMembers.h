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
    // The serial caption as last reported ("Serial:" or "Serial : " and the unit's text).
    QString F_strSerialNum;
    // The KUKWF unit's model read named a Ku-band transceiver; until then its serial read is
    // not shown.
    bool gKukwfModelValid = false;
};

}  // namespace vmc
