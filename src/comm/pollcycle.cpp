/*
 * Puts mnPollIndex back to the family's first step; an out-of-range family index changes nothing.
 */
#include "comm/pollcycle.h"

#include "core/MainState.h"

namespace vmc {

void RestartPollCycle(MainState& st) {
    const auto i = st.mnCurrentDeviceIndex;
    if (i >= 0 && i < static_cast<int>(st.mnFirstPollIndex.size())) st.mnPollIndex = st.mnFirstPollIndex[i];
}

}  // namespace vmc
