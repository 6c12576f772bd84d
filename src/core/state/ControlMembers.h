#pragma once
// Members of the main-window state record owned by the unit-control and redundancy code.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace vmc {

// One row of a detector lookup table: the detector voltage a level gives, and that level.
struct LookupRow {
    float volts = 0;
    int16_t dBm = 0;
};

struct ControlMembers {
    bool mbLNAAlm_A = false;  // downlink (receive-path) alarm of Unit A
    bool mbLNAAlm_B = false;  // and of Unit B

    // The two delayed SSPA switch-on slots, index 1 and 2 (index 0 is not used): the unit
    // address of the slot, whether it is in use, and its remaining 10-second ticks.
    std::array<QString, 3> mstrSSPADelayAddr{};
    std::array<bool, 3> mbSSPADelayActive{};
    std::array<int16_t, 3> mnSSPADelayTicks{};

    // A typed set-point entry is being checked or sent: the focus loss its boxes cause is no
    // operator leaving the combo and commits nothing.
    bool mbSetPointEntryBusy = false;

    // The down-converter's receive box as it was when a typed entry began; back on a refusal.
    QString F_strRxFreqBak;

    // Detector lookup tables: upper limit in dBm and number of points.
    int16_t mnIFInTblUpperLimit = -25;
    int16_t mnIFInTblPoints = 30;
    int16_t mnRFOutTblUpperLimit = 40;
    int16_t mnRFOutTblPoints = 21;
    // The tables, lowest level first (31 rows at most for IF-In, 22 for RF-Out); empty until one
    // is loaded. A load leaves the count at the rows it really read; a count above the rows held
    // reads only the rows held.
    std::vector<LookupRow> mvarIFInTbl;
    std::vector<LookupRow> mvarRFOutTbl;

    // RCU: paths reported OK, active monitoring.
    bool mbRCU_RxA_OK = true;
    bool mbRCU_RxB_OK = true;
    bool mbRCU_TxA_OK = true;
    bool mbRCU_TxB_OK = true;
    bool mbActvRCUMon = false;
    bool mbActvRCUMonBusy = false;
    // Redundancy state on the RCU picture: 0 automatic / 1 manual; active paths 0 Unit A, 1 Unit B.
    int16_t mnRCUSwitchMode = 0;
    int16_t mnRCUTxPath = 0;
    int16_t mnRCURxPath = 0;
    // The RCU option buttons are being set by code; their click handlers then do nothing.
    bool mbRCUModeOptBusy = false;
    bool mbRCUTxOptBusy = false;
    bool mbRCURxOptBusy = false;

    // The booster threshold check box is being set by code; its click handler then does nothing.
    bool mbSettingRFThrshldChk = false;
};

}  // namespace vmc
