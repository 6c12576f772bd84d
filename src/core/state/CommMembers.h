#pragma once
// Members of the main-window state record owned by the device communication code.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>

namespace vmc {

struct CommMembers {
    QVariant Dest_Address_ID;  // address of the unit or booster the current exchange talks to
    int16_t mnRCUPollIndex = 0;   // position in the RCU sub-cycle
    bool mbRCUReplySeen = false;  // an RCU-screen exchange succeeded since link establishment began

    // Frames and the text receive buffer (wire bytes, one byte a character).
    QByteArray mstrRxMsg;           // text receive buffer, written by TakeTextInput alone
    QByteArray mstrLastTxChecksum;  // checksum of the frame being built, read by Txcoder
    QString F_strReply_Address_ID;  // address of the unit that sent the last reply
    bool mbReplyAddressOnly = false;  // the exchange in progress is an operator command
    bool mbSSPAProtocolMode = false;  // the exchange goes to the unit's booster or SSPA
    bool mbNODFrameSent = false;      // the poll cycle's opening request has been sent

    // Poll cycle: the step due next, and each family's first step by device index (0 to 10).
    int16_t mnPollIndex = 1;
    bool mbLNBPollInProgress = false;  // an LNB query of the RCU is under way
    std::array<int16_t, 11> mnFirstPollIndex{};

    // Name of the routine being run, for the program's error reports.
    QVariant C_blnPresent_ProcName;

    // Set-point values the commands carry, written by the set-point and address handlers.
    QVariant ODUA_TxFreq;  // MHz
    QVariant ODUA_RxFreq;  // MHz
    QVariant ODUA_UCattn;  // dB
    QVariant ODUA_DCattn;  // dB
    int16_t F_intNewDeviceID_Numeric = 1;  // new three-digit address; CKWF: the letter's place
    QString F_strNewDeviceID_Alpha;        // new address as typed (CKWF: one letter)

    // TEMPORARY: written by the booster RF-threshold routines, which have no member group yet.
    QString mstrBstrRFInThreshold;   // two hex digits
    QString mstrBstrRFOutThreshold;  // two hex digits; four for a booster other than "SM"
};

}  // namespace vmc
