/*
 * Turns a signal into an ordinary event-loop call: the handler writes a byte to a pipe, the
 * notifier sees it and onReadable() runs the callback outside signal context.
 */
#include "app/termsignal.h"

#include <QSocketNotifier>

#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace vmc {

namespace {

int gPipe[2] = {-1, -1};
// A service stop and a closed session or terminal end the program alike.
constexpr int kSignals[] = {SIGTERM, SIGHUP};
struct sigaction gPrevious[std::size(kSignals)] {};

// All a signal handler may safely do: one write.
void onSignal(int) {
    const char c = 'T';
    [[maybe_unused]] const ssize_t n = ::write(gPipe[1], &c, 1);
}

}  // namespace

TerminateSignal::TerminateSignal(std::function<void()> onTerminate, QObject* parent)
    : QObject(parent), onTerminate_(std::move(onTerminate)) {
    // If another instance holds the pipe or it cannot be created, notifier_ stays null, no handler
    // is installed and the destructor does nothing.
    if (gPipe[0] >= 0 || ::pipe2(gPipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { onReadable(); });
    struct sigaction sa {};
    sa.sa_handler = onSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &sa, &gPrevious[i]);
}

TerminateSignal::~TerminateSignal() {
    if (!notifier_) return;
    // The old handlers return before the pipe closes, so onSignal does not write to a closed
    // descriptor.
    for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &gPrevious[i], nullptr);
    delete notifier_;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void TerminateSignal::onReadable() {
    char buf[64];
    // Empties the non-blocking pipe first, so several signals waiting together give one callback.
    bool signalled = false;
    while (::read(gPipe[0], buf, sizeof buf) > 0) signalled = true;
    if (signalled && onTerminate_) onTerminate_();
}

}  // namespace vmc
