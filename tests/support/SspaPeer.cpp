/*
 * Answers the simulator's booster frames through SSPA windows. The constructor builds one window
 * per booster address and hooks reply() into the simulator, which calls it for booster frames it
 * has to answer. reply() picks the window, applies a new address first and counts the outcome.
 */
#include "support/SspaPeer.h"

#include "simulator/frmOduSSPASimulator.h"
#include "simulator/frmSSPASimulator.h"

namespace vmc::test {

namespace {

template <class W>
std::unique_ptr<W> window(Context& ctx, const QByteArray& address) {
    auto w = std::make_unique<W>(ctx);
    w->Form_Load();
    w->Initialize();
    w->SetID(static_cast<int16_t>(address.toInt()));
    return w;
}

}  // namespace

SspaPeer::SspaPeer(Context& ctx, UnitSimulator& sim, SspaKind kind) : ctx_(ctx), sim_(sim), kind_(kind) {
    // ctx_ is a copy, so the caller's own mdiArea stays as it was.
    ctx_.mdiArea = nullptr;
    const QByteArray addresses[2] = {sim.boosterAddress(), sim.boosterAddressB()};
    for (int i = 0; i < 2; ++i) {
        if (addresses[i].isEmpty()) continue;
        if (kind == SspaKind::Indoor) indoor_[i] = window<frmSSPASimulator>(ctx_, addresses[i]);
        else outdoor_[i] = window<frmOduSSPASimulator>(ctx_, addresses[i]);
    }
    sim_.boosterPeer = [this](const QByteArray& frame, const QByteArray& booster) { return reply(frame, booster); };
}

// The callback holds this object's address, so it must go first; the simulator has to outlive the
// peer.
SspaPeer::~SspaPeer() { sim_.boosterPeer = nullptr; }

frmSSPASimulator* SspaPeer::indoor(int unit) const { return unit == 0 || unit == 1 ? indoor_[unit].get() : nullptr; }

frmOduSSPASimulator* SspaPeer::outdoor(int unit) const {
    return unit == 0 || unit == 1 ? outdoor_[unit].get() : nullptr;
}

QByteArray SspaPeer::reply(const QByteArray& frame, const QByteArray& booster) {
    // The simulator changes its booster addresses only after this returns, so a set-ID frame still
    // matches the old one here.
    const int unit = !sim_.boosterAddressB().isEmpty() && booster == sim_.boosterAddressB() ? 1 : 0;
    const QByteArray host = frame.mid(1, 3);
    // A real SSPA takes its new address at once and answers from it; the window only shows it.
    if (frame.mid(7, 3) == "BI6") {
        // Six hex digits carry three characters: 383035 gives "805", hence ID 805.
        const QByteArray wanted = QByteArray::fromHex(frame.mid(10, 6));
        bool number = false;
        const int id = wanted.toInt(&number);
        if (wanted.size() == 3 && number) {
            if (indoor_[unit]) indoor_[unit]->SetID(static_cast<int16_t>(id));
            if (outdoor_[unit]) outdoor_[unit]->SetID(static_cast<int16_t>(id));
        }
    }
    QByteArray answer;
    if (indoor_[unit]) answer = indoor_[unit]->Reply(frame, host);
    else if (outdoor_[unit]) answer = outdoor_[unit]->Reply(frame, host);
    ++(answer.isEmpty() ? unanswered_ : answered_);
    return answer;
}

}  // namespace vmc::test
