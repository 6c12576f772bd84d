#pragma once
// A device on the simulated line that answers written frames with scripted bytes after a
// scripted delay. A frame ends with `terminator` (CR by default); unframed commands are matched
// by their whole text as it stands so far.

#include <QByteArray>

#include <deque>
#include <functional>
#include <vector>

namespace vmc::test {

class SimSerialPort;

class ScriptedPeer {
public:
    struct Rule {
        QByteArray request;  // the frame expected; empty matches any
        QByteArray reply;    // empty stays silent
        double delaySeconds = 0.05;
        int times = -1;      // how often the rule applies; -1 for ever
    };

    explicit ScriptedPeer(SimSerialPort& port);
    void add(Rule r) { rules_.push_back(std::move(r)); }
    // Answers computed from the request; tried after the fixed rules.
    std::function<QByteArray(const QByteArray& request)> responder;
    double responderDelay = 0.05;

    const std::vector<QByteArray>& requests() const { return requests_; }
    char terminator = '\r';

private:
    void onWritten(const QByteArray& bytes);
    void handle(const QByteArray& frame);
    SimSerialPort& port_;
    std::vector<Rule> rules_;
    std::vector<QByteArray> requests_;
    QByteArray pending_;
};

}  // namespace vmc::test
