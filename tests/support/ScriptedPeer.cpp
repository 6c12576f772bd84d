/*
 * Joins the bytes the simulated port reports as written into frames and answers them through the
 * port's deliver(). Construction takes over the port's onWritten hook with a pointer to this peer,
 * so the peer must outlive further writes. Rules are tried in the order they were added and the
 * first match decides, even a silent one; the responder is asked when none matches.
 */
#include "support/ScriptedPeer.h"

#include "support/SimSerialPort.h"

namespace vmc::test {

ScriptedPeer::ScriptedPeer(SimSerialPort& port) : port_(port) {
    port_.onWritten = [this](const QByteArray& b) { onWritten(b); };
}

void ScriptedPeer::onWritten(const QByteArray& bytes) {
    pending_ += bytes;
    for (;;) {
        const qsizetype end = pending_.indexOf(terminator);
        if (end < 0) break;
        // The terminator stays in the frame, so a rule's request must include it to match.
        const QByteArray frame = pending_.left(end + 1);
        pending_.remove(0, end + 1);
        handle(frame);
    }
    // An unframed command (no terminator) may still match a rule exactly.
    for (auto& r : rules_) {
        if (!r.request.isEmpty() && r.request == pending_ && !r.request.contains(terminator)) {
            const QByteArray frame = pending_;
            pending_.clear();
            handle(frame);
            break;
        }
    }
}

void ScriptedPeer::handle(const QByteArray& frame) {
    requests_.push_back(frame);
    for (auto& r : rules_) {
        if (r.times == 0) continue;
        if (!r.request.isEmpty() && r.request != frame) continue;
        if (r.times > 0) --r.times;
        if (!r.reply.isEmpty()) port_.deliver(r.reply, r.delaySeconds);
        return;
    }
    if (responder) {
        const QByteArray reply = responder(frame);
        if (!reply.isEmpty()) port_.deliver(reply, responderDelay);
    }
}

}  // namespace vmc::test
