#pragma once
// An SSPA simulator window as the unit simulator's booster: every booster frame goes to the
// window's Reply (its device ID the booster's address, the answer to the host's address) and its
// answer goes back on the line, so the window's controls are the test's knobs. A redundant
// pair's second booster gets a window of its own. A set-ID moves the window to its new address
// before it answers, as the SSPA on the line would. Runs on the GUI thread (the windows are
// widgets): drive the simulator from it, not from a line thread.

#include "core/Context.h"
#include "support/UnitSimulator.h"

#include <QByteArray>

#include <memory>

namespace vmc {
class frmSSPASimulator;
class frmOduSSPASimulator;
}  // namespace vmc

namespace vmc::test {

enum class SspaKind { Indoor, Outdoor };

class SspaPeer {
public:
    // `ctx` gives the platform (its folder holds the device descriptions) and gProtocol. The
    // windows stand outside any frame window, so that they live exactly as long as the peer.
    SspaPeer(Context& ctx, UnitSimulator& sim, SspaKind kind);
    ~SspaPeer();
    SspaPeer(const SspaPeer&) = delete;
    SspaPeer& operator=(const SspaPeer&) = delete;

    SspaKind kind() const { return kind_; }
    // The window of the booster of Unit A (0) or Unit B (1); null for the other kind or a
    // booster that is not there.
    frmSSPASimulator* indoor(int unit = 0) const;
    frmOduSSPASimulator* outdoor(int unit = 0) const;
    // Frames answered and not answered (an empty Reply).
    int answered() const { return answered_; }
    int unanswered() const { return unanswered_; }

private:
    QByteArray reply(const QByteArray& frame, const QByteArray& booster);

    Context ctx_;
    UnitSimulator& sim_;
    SspaKind kind_;
    std::unique_ptr<frmSSPASimulator> indoor_[2];
    std::unique_ptr<frmOduSSPASimulator> outdoor_[2];
    int answered_ = 0;
    int unanswered_ = 0;
};

}  // namespace vmc::test
