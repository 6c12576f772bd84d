// vmc-killat: sends a process a first signal (TERM by default, "none" for none), waits the given
// microseconds and kills it (SIGKILL), so a kill lands at a chosen moment after, say, the start
// of an exit. Exit status 0 when the kill was sent, 1 when the process had already ended.
//
//   vmc-killat PID MICROSECONDS [TERM|none]
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <time.h>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: vmc-killat PID MICROSECONDS [TERM|none]\n");
        return 2;
    }
    const pid_t pid = static_cast<pid_t>(std::atol(argv[1]));
    const long us = std::atol(argv[2]);
    const bool term = argc < 4 || std::strcmp(argv[3], "none") != 0;
    if (pid <= 0 || us < 0) return 2;
    if (term && kill(pid, SIGTERM) != 0) return 1;
    timespec t{us / 1000000, (us % 1000000) * 1000};
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
    return kill(pid, SIGKILL) == 0 ? 0 : 1;
}
