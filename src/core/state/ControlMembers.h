#pragma once
// Members of the main-window state record owned by the unit-control and redundancy code.

namespace vmc {

struct ControlMembers {
    bool mbLNAAlm_A = false;  // downlink (receive-path) alarm of Unit A
    bool mbLNAAlm_B = false;  // and of Unit B
};

}  // namespace vmc
