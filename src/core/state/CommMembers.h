#pragma once
// Members of the main-window state record owned by the device communication code.

#include <QVariant>

#include <cstdint>

namespace vmc {

struct CommMembers {
    QVariant Dest_Address_ID;  // address of the unit or booster the current exchange talks to
    int16_t mnRCUPollIndex = 0;   // position in the RCU sub-cycle
    bool mbRCUReplySeen = false;  // an RCU-screen exchange succeeded since link establishment began
};

}  // namespace vmc
