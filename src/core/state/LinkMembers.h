#pragma once
// Members of the main-window state record owned by the serial line and the transceiver.

#include <QByteArray>

#include <array>
#include <cstdint>

namespace vmc {

struct LinkMembers {
    // One exchange at a time: the busy mark, the abort request and the framing switches.
    bool mbTransmitInProgress = false;
    bool mbTerminateTX = false;
    bool mbForceCharPacing = false;  // on the RCU screen, frames go out one character per tick
    bool mbRxFrameGarbled = false;   // a reply had neither its start character nor the address pair
    bool mbNeedReply = true;         // the next exchange waits for a reply
    int16_t mnRetryCount = 3;        // transmissions per command or poll request

    // Character pacing: the text going out, the 1-based index of the next character.
    QByteArray mstrTxPaced;
    int16_t mnTxPacedIndex = 1;
    bool mbTxPacingBusy = false;

    // Clock reading (seconds since midnight) at which the current reply wait began.
    double mvarTimerStart = 0;

    // Binary receive buffer of the CKWF line's status replies; empty after an erase.
    QByteArray mabRxBytes;

    bool F_blnDialUpModem_InProcess = false;  // a dial-up call is connected
    bool mbEstablishingLinkMode = false;      // link establishment is running

    // Last step of each family's poll plan, by device index (0 to 10).
    std::array<int16_t, 11> mnLastPollIndex{};
};

}  // namespace vmc
