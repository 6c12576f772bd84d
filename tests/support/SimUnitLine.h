#pragma once
// The unit simulator on the simulated serial line, in virtual time: what the program writes
// reaches the simulator when it has left the line, and each answer is delivered after its delay.

#include "support/UnitSimulator.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace vmc::test {

class SimPlatform;

class SimUnitLine {
public:
    // Takes over the port's peer side.
    SimUnitLine(SimPlatform& p, UnitSimulator& sim);

    // A vanishing device drops the connection (the port reports it lost) but the port can be
    // opened again at once, as when a pty is renewed behind its link. With `portGoneWhileAway`
    // the port itself stays missing until the device comes back.
    bool portGoneWhileAway = false;

    // When each fault was answered (virtual microseconds).
    std::vector<std::pair<int64_t, Fault>> faults;

private:
    void onWritten(const QByteArray& bytes);
    SimPlatform& p_;
    UnitSimulator& sim_;
};

}  // namespace vmc::test
