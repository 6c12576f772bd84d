#pragma once
// Members of the main-window state record owned by the model code: the vocabulary derived from
// the three model numbers, and the frequency and attenuation plan loaded from the driver file.
// The driver, booster and LNB models, the protocol type, the gain offset, the transceiver flag,
// `config` and `RxFreqBand` are kept in the settings file and live in SettingsMembers.

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>

namespace vmc {

// Receive-band arrays: element i describes band i (1 to 4); element 0 is not used.
using RxBandArray = std::array<QVariant, 5>;

struct ModelMembers {
    // --- Device family and model rules ---------------------------------------------------
    // Sub-type: "ECKWF", "XKWF" or "ECJUV" under "ECKWF"; "XJUV" under "JUV"; else empty.
    QString F_subDeviceProtocolType;
    // Converter kind within "VEK1585": 0 VEK154, 1 VEK854, 2 VEK859, 3 VEK851.
    int32_t menVEK1585 = 0;
    // The "JUV" unit is one of the two L-band models.
    bool F_blnLBandJUVSelected = false;
    // Family entry in the per-family tables (poll plans ...); set by the screen set-up.
    int32_t mnCurrentDeviceIndex = 0;

    // Booster: text after the first "-", kind (0 none, 1 plain, 2 indoor rack SSPA,
    // 3 outdoor SSPA), M&C, gain (dB) and maximum output power (dBm).
    QString mstrBoosterModelExt;
    int32_t menBoosterModel = 0;
    bool F_blnBoosterWithMC = false;
    int16_t F_intBoostrModel_Gain = 0;
    int16_t F_intBoostrModel_MaxdBm = 0;

    // The LNB has M&C: its model ends in "M".
    bool F_blnLNBWithMC = false;

    // --- Frequency and attenuation plan (MHz, dB) -----------------------------------------
    // Variant members hold a number, or a text as read from a driver file.
    QVariant F_varTx_Freq_Start;
    QVariant F_varTx_Freq_Stop;
    QVariant F_varTx_Step_Size;
    QVariant TxFreq_ForChannlZero;  // transmit channel reference (CKWF: channel-code base)
    QVariant Tx_Comm_Dem;           // transmit channel spacing
    QVariant F_varConfig_Tx_TotalCH;  // number of transmit channels (CKWF only)
    QVariant UC_Gain_Start;
    QVariant UC_Gain_Stop;
    QVariant UC_Step_Size;
    QVariant DC_Gain_Start;
    QVariant DC_Gain_Stop;
    QVariant DC_Step_Size;
    QVariant NumOf_RxFreqband;  // receive bands in use, 0 to 4
    QVariant doe;               // reserved driver-record field, read and not used
    QVariant F_strConfig_DeviceModel_Type;  // model key of the record in effect
    QString F_strConfig_DeviceModel_Desc;   // description of the record, for the window title

    // Working receive bands (what every reader uses) ...
    RxBandArray F_varRx_Freq_Start;
    RxBandArray F_varRx_Freq_Stop;
    RxBandArray F_varRx_Step_Size;
    RxBandArray RxFreq_ForChannlZero;  // receive channel reference (CKWF: channel-code base)
    RxBandArray Rx_Comm_Dem;           // receive channel spacing
    // ... and the bands as last loaded from the driver file.
    RxBandArray F_varRx_Freq_Start_Default;
    RxBandArray F_varRx_Freq_Stop_Default;
    RxBandArray F_varRx_Step_Size_Default;
    RxBandArray RxFreq_ForChannlZero_Default;
    RxBandArray Rx_Comm_Dem_Default;

    // VEK1585 converter ranges, shown by the converter screen.
    QString mstrConvUpInRange;
    QString mstrConvUpOutRange;
    QString mstrConvDownInRange;
    QString mstrConvDownOutRange;

    // JUV output-power calibration coefficients; 255 marks a unit without calibration.
    QVariant F_intJUV_PwrCal_Coeff_A;
    QVariant F_intJUV_PwrCal_Coeff_B;
    QVariant F_intJUV_PwrCal_Coeff_C;
    int16_t F_intJUV_PwrCal_Coeff_D = 0;

    QString F_strTotalAttn;     // total attenuation text; "0" after every driver load
    QString mstrLastIFInVolt;   // last detector voltages; "0" after every driver load
    QString mstrLastRFOutVolt;

    // Detector lookup tables: "<family> IFInTable.txt" and "Default <family> IFInTable.txt",
    // the same with " RFOutTable.txt".
    QString mstrIFInTableFile;
    QString mstrIFInTableDefaultFile;
    QString mstrRFOutTableFile;
    QString mstrRFOutTableDefaultFile;

    // Default driver file of each family; one of them becomes `config` before every load.
    QVariant C_strDefaultDriver_KUKWF{QStringLiteral("KUKWF_VEK95.txt")};
    QVariant C_strDefaultDriver_VEK95{QStringLiteral("KUKWF_VEK95.txt")};
    QVariant C_strDefaultDriver_CKWF{QStringLiteral("QTW554S.txt")};
    QVariant C_strDefaultDriver_FCKWF{QStringLiteral("QTW576.txt")};
    QVariant C_strDefaultDriver_ECKWF{QStringLiteral("QTW854.txt")};
    QVariant C_strDefaultDriver_XKWF{QStringLiteral("QTW854.txt")};
    QVariant C_strDefaultDriver_ECJUV{QStringLiteral("QTW854.txt")};
    QVariant C_strDefaultDriver_JUV{QStringLiteral("QTW354.txt")};
    QVariant C_strDefaultDriver_BUC{QStringLiteral("HXTxxx.txt")};
    QVariant C_strDefaultDriver_GOF{QStringLiteral("GOF954.txt")};
    QVariant C_strDefaultDriver_RUX{QStringLiteral("RUX.txt")};
    QVariant C_strDefaultDriver_VEK1585{QStringLiteral("VEK1585.txt")};

    // Addresses of Unit A and Unit B of the family ("A"/"B" for CKWF, "801"/"802" for SSPAs).
    QString F_strODU_A_Addr;
    QString F_strODU_B_Addr;

    // The RCU picture is shown instead of a unit screen.
    bool mbRCUScreenShown = false;

    // --- Set-point lists -----------------------------------------------------------------
    // Busy characters turned in the status box while a list is built.
    std::array<QString, 4> mstrSpinner{QStringLiteral("-"), QStringLiteral("\\"), QStringLiteral("|"),
                                       QStringLiteral("/")};
    bool mbFreqListsValid = false;      // the transmit list matches the transmit range
    bool mbDeviceIDListFilled = false;  // the address list has been built
    bool mbFreqStepChanging = false;    // a step change or option update is under way

    // Power rating caption of a BUC, "Power : " followed by the rating and "W".
    QString F_intODUPowerRating;

    // --- Screen layout --------------------------------------------------------------------
    // Geometry recorded by the load after the diagram's shift (twips): the left of the RF-out
    // calibration button and the end points of the first two transmit lines.
    float msngCalRFOutBtnLeft = 0;
    float msngTxline1_X1 = 0;
    float msngTxline1_Y1 = 0;
    float msngTxline1_X2 = 0;
    float msngTxline1_Y2 = 0;
    float msngTxline2_X1 = 0;
    float msngTxline2_Y1 = 0;
    float msngTxline2_X2 = 0;
    float msngTxline2_Y2 = 0;
};

}  // namespace vmc
