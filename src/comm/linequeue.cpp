#include "comm/linequeue.h"

#include "core/Context.h"
#include "platform/Platform.h"

#include <algorithm>

namespace vmc {

namespace {

void RunGuarded(const std::function<void()>& sender) {
    try {
        if (sender) sender();
    } catch (...) {
        // a failing sender ends its own work, not the line's
    }
}

bool Ended(const Context& ctx) { return ctx.platform && ctx.platform->programEnded(); }

}  // namespace

void OnLine(Context& ctx, std::function<void()> sender, const char* once) {
    LineQueue* q = ctx.line;
    if (!q) {
        RunGuarded(sender);
        return;
    }
    if (q->inUse()) {
        const bool kept = once && std::any_of(q->waiting_.begin(), q->waiting_.end(),
                                              [once](const LineQueue::Sender& s) { return s.once == once; });
        if (!kept) q->waiting_.push_back({std::move(sender), once});
        return;
    }
    LineHold hold(ctx);
    RunGuarded(sender);
}

void LineQueue::release(Context& ctx) {
    if (--depth_ > 0 || draining_) return;
    // The kept senders run one after the other, each with the line to itself; what arrives
    // while one runs is kept behind the others.
    draining_ = true;
    while (!waiting_.empty() && !Ended(ctx)) {
        Sender next = std::move(waiting_.front());
        waiting_.pop_front();
        ++depth_;
        RunGuarded(next.run);
        --depth_;
    }
    if (Ended(ctx)) waiting_.clear();
    draining_ = false;
}

LineHold::LineHold(Context& ctx) : ctx_(ctx) {
    if (ctx_.line) ++ctx_.line->depth_;
}

LineHold::~LineHold() {
    if (ctx_.line) ctx_.line->release(ctx_);
}

}  // namespace vmc
