#pragma once
// SIGTERM as the operator's Exit: the signal only wakes the event loop (through a pipe), which
// then runs the given exit path, so the program leaves as the menu would make it leave: asking
// when confirmations are on, saving the settings, logging the exit banner.

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vmc {

class TerminateSignal : public QObject {
public:
    // One at a time; the previous disposition of SIGTERM comes back when it goes.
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
