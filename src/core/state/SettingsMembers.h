#pragma once
// Members kept in the settings file config.txt, with their presets (the values in force before
// the file is read).

#include <QString>
#include <QVariant>

#include <cstdint>

namespace vmc {

struct SettingsMembers {
    QString F_strMainConfigFile;  // full path of config.txt, set by the load

    // Variant members: each holds nothing, a number, a text or a date, and is written as such.
    QVariant config;             // 1: driver file name of the device family
    QVariant Source_Address_ID;  // 2: this station's address
    QVariant Default_DestID{QStringLiteral("000")};  // 3: default unit address
    int16_t mnCommPort = 1;                          // 4
    bool mbDeviceUseRS485 = false;                   // 5
    QString mstrBaudRate = QStringLiteral("9600");   // 6
    QVariant mvarLogRetainDays;                      // 7: days, 0 to 999
    QVariant mvarLogDayCount;                        // 8
    QVariant mvarLogLastDate;                        // 9: a date
    QVariant RxFreqBand;                             // 10: 1 to 4
    QString F_strLastSelectedModel_CKWF;             // 11
    // 12: "1" when automatic polling is on, "0" when off; written from F_blnStatusPoll_Auto,
    // read into the text, from which the load sets the Auto Polling box.
    QString F_strStatusPoll_Auto = QStringLiteral("1");
    bool F_blnStatusPoll_Auto = true;
    bool F_blnRCUOper_Enabled = false;                      // 13
    QString mstrDeviceProtocolType = QStringLiteral("KUKWF");  // 14
    bool F_blnForce_RxBand_4Options = false;                // 15
    bool F_blnAsymmetric_TxOnly = false;                    // 16
    bool F_blnKWF_UseRTS = true;                            // 17
    bool F_blnInvertRTSBetwKwfRcu = true;                   // 18
    bool F_blnToggleRTSEnBetwnTxRx = true;                  // 19
    // 20 F_blnNeedUserConfirm_B4_ChangeConfig lives with the confirmations (CoreMembers)
    QString F_strLastSelectedModel_JUV;                     // 21
    QString mstrDriverModel = QStringLiteral("QTW8954xxx");  // 22
    QString mstrBoosterModel = QStringLiteral("None");       // 23
    int16_t mnBstrMinRFInThreshold = -20;                    // 24
    int16_t mnBstrMinRFOutThreshold = 30;                    // 25
    int16_t mnStatusPollInterval = 2000;                     // 26
    int16_t F_intBoostrModel_GainOfst = 0;                   // 27
    QString mstrLNBModel = QStringLiteral("None");           // 28
    bool mbIsKukwfNotVek95 = false;                          // 29

    // Defaults of fields 11 and 21, set by the reader just before a rewrite.
    QString C_strLastSelectedModel_CKWF_Default;
    QString C_strLastSelectedModel_JUV_Default;

    // The family of the units behind an RCU; stored in field 14 while the RCU is polled.
    QString F_strRCUControlled_DeviceType;
};

}  // namespace vmc
