/*
 * Passes bytes that have left the virtual line to the simulator and queues its answers on the
 * port; a vanish or unplug fault instead drops the port and schedules its return.
 */
#include "support/SimUnitLine.h"

#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"

#include <cmath>

namespace vmc::test {

SimUnitLine::SimUnitLine(SimPlatform& p, UnitSimulator& sim) : p_(p), sim_(sim) {
    p_.port().onWritten = [this](const QByteArray& b) { onWritten(b); };
}

void SimUnitLine::onWritten(const QByteArray& bytes) {
    SimSerialPort& port = p_.port();
    for (const Answer& a : sim_.feed(bytes, p_.nowUs() / 1e6)) {
        if (a.fault != Fault::None) faults.emplace_back(p_.nowUs(), a.fault);
        if (a.fault == Fault::Vanish || a.fault == Fault::Unplug) {
            port.vanish();
            // Only Vanish lets the port reopen at once, with the simulator still absent; after
            // Unplug it stays missing until the scheduled return.
            if (!portGoneWhileAway && a.fault == Fault::Vanish) port.reappear();
            sim_.setPresent(false);
            const int64_t back = p_.nowUs() + static_cast<int64_t>(std::llround(a.vanishSeconds * 1e6));
            p_.schedule(back, [this] {
                p_.port().reappear();
                sim_.setPresent(true);
            });
            continue;
        }
        if (!a.bytes.isEmpty()) port.deliver(a.bytes, a.delaySeconds);
    }
}

}  // namespace vmc::test
