#pragma once
// One exchange at a time. The waits inside an exchange handle events, so a click, a timer tick
// or a decoded reply that wants to send can arrive while work is on the line. Such a sender is
// kept whole and runs as soon as the work on the line has returned, in the order the senders
// came, before the event loop (and so the next poll tick) gets control again. Nothing waits at
// a gate and nothing is dropped.
//
// Every entry point that may start an exchange goes through OnLine: the poll timer's tick, the
// polling buttons, the commands' handlers, the delayed switch-on, the switch-over a status reply
// asks for. Code that such an entry point calls directly (a refresh inside Refresh, the status
// poll after a command) runs inline: it is part of the same work.

#include <deque>
#include <functional>

namespace vmc {

struct Context;

class LineQueue {
public:
    // True while a sender (or an exchange) is on the line.
    bool inUse() const { return depth_ > 0; }
    size_t waiting() const { return waiting_.size(); }

private:
    friend void OnLine(Context&, std::function<void()>, const char*);
    friend class LineHold;
    struct Sender {
        std::function<void()> run;
        const char* once = nullptr;
    };
    void release(Context& ctx);
    int depth_ = 0;
    bool draining_ = false;
    std::deque<Sender> waiting_;
};

// Runs `sender` now when the line is free, else keeps it for later. A sender given a name in
// `once` (a periodic tick) is kept only when no sender of that name is waiting already: one kept
// tick stands for the ones that come after it. Without a queue in the context it runs at once.
void OnLine(Context& ctx, std::function<void()> sender, const char* once = nullptr);

// Marks the line in use for its lifetime; the last hold to go runs the senders kept meanwhile.
class LineHold {
public:
    explicit LineHold(Context& ctx);
    ~LineHold();
    LineHold(const LineHold&) = delete;
    LineHold& operator=(const LineHold&) = delete;

private:
    Context& ctx_;
};

}  // namespace vmc
