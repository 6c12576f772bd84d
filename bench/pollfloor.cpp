// vmc-pollfloor: the least a process can spend on the program's exchanges, for the benchmarks to
// set the program against. It does what the line rules ask and nothing else, with plain system
// calls and no event loop: the lead-in CR and the frame one character per 5 ms, then the reply
// gathered (after its first characters one sleep for what it still needs at the line's rate,
// then one read, to its CR), no exchange shorter than 0.3 s from its first character, and the
// poll interval between exchanges. It runs until SIGTERM.
//
//   vmc-pollfloor DEVICE INTERVAL_MS FRAME:REPLY_LENGTH [FRAME:REPLY_LENGTH ...]
//
// FRAME is the frame without its lead-in and end (the CR of each is added), taken in turn;
// REPLY_LENGTH the characters of the whole reply. The line runs at 9600 baud.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr long kPacingNs = 5'000'000;
constexpr long kMinimumNs = 300'000'000;
constexpr long kCharNs = 10 * 1'000'000'000L / 9600;
constexpr int kTimeoutMs = 1000;

volatile std::sig_atomic_t stop = 0;

struct Frame {
    std::string wire;  // CR, the frame, CR
    long replyLength;
};

timespec Plus(timespec t, long ns) {
    t.tv_nsec += ns;
    while (t.tv_nsec >= 1'000'000'000L) {
        t.tv_nsec -= 1'000'000'000L;
        ++t.tv_sec;
    }
    return t;
}

void SleepUntil(const timespec& at) {
    while (!stop && clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

void Exchange(int fd, const Frame& f) {
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (size_t i = 0; i < f.wire.size() && !stop; ++i) {
        SleepUntil(Plus(start, long(i + 1) * kPacingNs));
        if (::write(fd, &f.wire[i], 1) < 0) return;
    }
    // The reply: a wait for its first characters, then a sleep for what it still needs at the
    // line's rate and one read; a wait again only when that read did not end it.
    char buf[256];
    long got = 0;
    bool ended = false;
    const timespec giveUp = Plus(start, long(f.wire.size()) * kPacingNs + kTimeoutMs * 1'000'000L);
    while (!ended && !stop) {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (now.tv_sec > giveUp.tv_sec || (now.tv_sec == giveUp.tv_sec && now.tv_nsec >= giveUp.tv_nsec)) break;
        const bool polled = !(got > 0 && got < f.replyLength);
        if (!polled) {
            SleepUntil(Plus(now, (f.replyLength - got) * kCharNs));
        } else {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, kTimeoutMs) <= 0) break;
        }
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // Readable with nothing to read is the far end gone: no reply is coming.
        if (n < 0 || (n == 0 && polled)) break;
        got += n;
        ended = n > 0 && std::memchr(buf, '\r', size_t(n)) != nullptr;
    }
    SleepUntil(Plus(start, kMinimumNs));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: vmc-pollfloor DEVICE INTERVAL_MS FRAME:REPLY_LENGTH...\n");
        return 2;
    }
    std::vector<Frame> frames;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        const size_t colon = a.rfind(':');
        if (colon == std::string::npos) return 2;
        frames.push_back({"\r" + a.substr(0, colon) + "\r", std::atol(a.c_str() + colon + 1)});
    }
    const long intervalNs = std::atol(argv[2]) * 1'000'000L;
    struct sigaction sa{};
    sa.sa_handler = [](int) { stop = 1; };
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    const int fd = ::open(argv[1], O_RDWR | O_NOCTTY);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    termios t{};
    tcgetattr(fd, &t);
    cfmakeraw(&t);
    cfsetspeed(&t, B9600);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &t);
    tcflush(fd, TCIOFLUSH);

    for (size_t i = 0; !stop; i = (i + 1) % frames.size()) {
        Exchange(fd, frames[i]);
        if (intervalNs > 0) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            SleepUntil(Plus(now, intervalNs));
        }
    }
    ::close(fd);
    return 0;
}
