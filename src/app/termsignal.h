#pragma once
// SIGTERM and SIGHUP (the session or terminal closing) as an unattended exit: the signal only
// wakes the event loop (through a pipe), which then runs the given exit path (the program saves
// its settings and logs the exit banner).

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vmc {

class TerminateSignal : public QObject {
public:
    // One at a time; the previous dispositions of the signals come back when it goes.
    explicit TerminateSignal(std::function<void()> onTerminate, QObject* parent = nullptr);
    ~TerminateSignal() override;
    TerminateSignal(const TerminateSignal&) = delete;
    TerminateSignal& operator=(const TerminateSignal&) = delete;

private:
    void onReadable();
    std::function<void()> onTerminate_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vmc
