#pragma once
// Members of the main-window state record that the reply decoders replace and the load presets.

#include <QString>
#include <QVariant>

#include <array>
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

    // Firmware and configuration reply. The command builder puts UCauto, DCauto and the IF bit
    // into the configuration byte it sends (bits 7, 5 and 4); a JUV unit's byte is kept whole.
    int16_t UCauto = 1;                 // up-converter temperature compensation bit
    int16_t DCauto = 1;                 // down-converter temperature compensation bit
    QVariant F_varIF70or140MHz{0};      // IF bit: 0 for 70 MHz, 1 for 140 MHz
    QString F_strJUV_Config;            // the unit's configuration byte, two hex digits
    QVariant F_varFirmVer{QStringLiteral("00.0")};      // the unit's firmware version
    QString F_strBstrFirmVer = QStringLiteral("00.0");  // the booster's firmware version
    bool mbShowBstrRFIn = true;  // the booster reports an RF-in reading (old firmware does not)
    // The first report of each state has been logged; never cleared while the program runs.
    bool MarkUCauto = false;
    bool MarkDCauto = false;
    bool F_blnMarkIF = false;
    // Bits of the last byte split by Dec_to_Bin, element i bit i.
    std::array<int16_t, 8> mnBits{};
    // The first ten characters of a plain booster's last "RA" reply, for its RF thresholds.
    QString mstrBstrRAData;
    // The serial caption as last reported ("Serial:" or "Serial : " and the unit's text).
    QString F_strSerialNum;
    // The KUKWF unit's model read named a Ku-band transceiver; until then its serial read is
    // not shown.
    bool gKukwfModelValid = false;
};

}  // namespace vmc
