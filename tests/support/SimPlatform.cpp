/*
 * Keeps a virtual clock in microseconds and a queue of events ordered by due time, which drives
 * the timers and the simulated port. Handlers run on the caller's stack from runDue(), which the
 * pumps and advance() call. Wall-clock readings are the counter plus an epoch offset. Prompts are
 * recorded and answered at once from queues, so a test fills these before the asking code runs, or
 * from the whileBoxOpen hook.
 */
#include "support/SimPlatform.h"

#include "support/SimSerialPort.h"

#include <cmath>

namespace vmc::test {

namespace {

class SimTimer final : public Timer {
public:
    explicit SimTimer(SimPlatform& p) : p_(p) {}
    ~SimTimer() override { stop(); }
    void setInterval(int ms) override {
        interval_ = ms < 0 ? 0 : ms;
        // Setting an interval, even the same one, starts the period over.
        restart();
    }
    int interval() const override { return interval_; }
    void setEnabled(bool on) override {
        if (on == enabled_) return;
        enabled_ = on;
        restart();
    }
    bool enabled() const override { return enabled_; }

private:
    void stop() {
        // Event ids start at 1, so 0 can stand for no pending tick.
        if (pending_) p_.cancel(pending_);
        pending_ = 0;
    }
    void restart() {
        stop();
        if (enabled_ && interval_ > 0) arm(p_.nowUs() + int64_t(interval_) * 1000);
    }
    void arm(int64_t at) {
        pending_ = p_.schedule(at, [this, at] {
            pending_ = 0;
            // Counted from the due time, not from the clock, so late ticks do not drift: a 100 ms
            // timer due at 100 and run at 250 is armed for 200 and catches up at the next pump.
            // Arming before tick() also lets the handler stop or change the timer, as there is a
            // pending event to cancel.
            arm(at + int64_t(interval_) * 1000);  // next tick is due whatever the handler does
            tick();
        });
    }
    SimPlatform& p_;
    int interval_ = 0;
    bool enabled_ = false;
    SimPlatform::EventId pending_ = 0;
};

}  // namespace

SimPlatform::SimPlatform(QDateTime start) {
    setNow(start);
    port_ = std::make_unique<SimSerialPort>(*this);
}

SimPlatform::~SimPlatform() = default;

void SimPlatform::setNow(const QDateTime& t) {
    const QDateTime utc(t.date(), t.time(), Qt::UTC);
    // The offset absorbs the change and nowUs_ stays, so setting the clock neither fires nor
    // delays scheduled events.
    epochUs_ = utc.toMSecsSinceEpoch() * 1000 - nowUs_;
}

QDateTime SimPlatform::now() const {
    return QDateTime::fromMSecsSinceEpoch((epochUs_ + nowUs_) / 1000, Qt::UTC);
}

double SimPlatform::secondsSinceMidnight() const {
    const int64_t us = epochUs_ + nowUs_;
    const int64_t day = int64_t(86400) * 1000000;
    // The second modulo keeps times before 1970 in range: -1 us becomes 86399999999, the last
    // microsecond of the day.
    const int64_t inDay = ((us % day) + day) % day;
    return inDay / 1e6;
}

QString SimPlatform::dateText() const { return now().date().toString(QStringLiteral("dd/MM/yyyy")); }
QString SimPlatform::timeText() const { return now().time().toString(QStringLiteral("HH:mm:ss")); }

SimPlatform::EventId SimPlatform::schedule(int64_t atUs, std::function<void()> fn) {
    const EventId id = nextId_++;
    // The id is the second sort key, so events due at the same time fire in the order they were
    // scheduled.
    events_.emplace(Key{atUs, id}, std::move(fn));
    eventTimes_[id] = atUs;
    return id;
}

void SimPlatform::cancel(EventId id) {
    auto it = eventTimes_.find(id);
    if (it == eventTimes_.end()) return;
    events_.erase(Key{it->second, id});
    eventTimes_.erase(it);
}

bool SimPlatform::runDue() {
    // Only what was due on entry runs, so a handler that reschedules at "now" cannot loop.
    std::vector<EventId> due;
    for (const auto& [key, fn] : events_) {
        if (key.at > nowUs_) break;
        due.push_back(key.id);
    }
    for (EventId id : due) {
        auto t = eventTimes_.find(id);
        if (t == eventTimes_.end()) continue;  // cancelled by an earlier handler
        auto it = events_.find(Key{t->second, id});
        auto fn = std::move(it->second);
        // Removed before it runs, so a handler that pumps events again cannot fire itself twice.
        events_.erase(it);
        eventTimes_.erase(t);
        fn();
    }
    return !due.empty();
}

void SimPlatform::processEvents() {
    ++pumps_;
    runDue();
}

void SimPlatform::waitForEvents(double maxSeconds) {
    ++pumps_;
    // When something was already due, the wait ends here without moving the clock.
    if (runDue()) return;
    // Rounded up so that even a tiny positive wait moves time by at least 1 us, and a loop that
    // polls with short waits gets on.
    const int64_t deadline = nowUs_ + (maxSeconds > 0 ? static_cast<int64_t>(std::ceil(maxSeconds * 1e6)) : 0);
    if (!events_.empty() && events_.begin()->first.at <= deadline) {
        nowUs_ = std::max(nowUs_, events_.begin()->first.at);
        runDue();
        return;
    }
    nowUs_ = deadline;
}

void SimPlatform::sleep(double seconds) {
    // Only the clock moves; events passed over fire at the next pump.
    if (seconds > 0) nowUs_ += static_cast<int64_t>(std::ceil(seconds * 1e6));
}

void SimPlatform::advance(double seconds) {
    const int64_t deadline = nowUs_ + static_cast<int64_t>(std::llround(seconds * 1e6));
    while (!ended_) {
        runDue();
        if (events_.empty() || events_.begin()->first.at > deadline) break;
        nowUs_ = std::max(nowUs_, events_.begin()->first.at);
    }
    // A handler may itself have waited past the deadline, and time must not run backwards.
    nowUs_ = std::max(nowUs_, deadline);
}

std::unique_ptr<Timer> SimPlatform::createTimer() { return std::make_unique<SimTimer>(*this); }
SerialPort& SimPlatform::serialPort() { return *port_; }
SimSerialPort& SimPlatform::port() { return *port_; }

MsgResult SimPlatform::msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    prompts.push_back({PromptRecord::Box, text, title, buttons, icon, {}});
    // The box is already in prompts here, so the hook can inspect it and still queue the answer
    // taken below.
    if (whileBoxOpen) whileBoxOpen();
    if (!boxAnswers.empty()) {
        const MsgResult r = boxAnswers.front();
        boxAnswers.pop_front();
        return r;
    }
    switch (buttons) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel: return MsgResult::OK;
    case MsgButtons::AbortRetryIgnore: return MsgResult::Abort;
    case MsgButtons::YesNoCancel:
    case MsgButtons::YesNo: return MsgResult::Yes;
    case MsgButtons::RetryCancel: return MsgResult::Retry;
    }
    return MsgResult::OK;
}

bool SimPlatform::notice(const QString& text, MsgIcon icon, const QString& title) {
    // Title and text together identify a notice; the icon does not count. A repeat is refused and
    // not recorded until closeNotices().
    if (!openNotices_.insert(title + QLatin1Char('\n') + text).second) return false;
    notices.push_back({PromptRecord::Box, text, title, MsgButtons::OK, icon, {}});
    return true;
}

QString SimPlatform::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QString answer = defaultText;
    if (!inputAnswers.empty()) {
        answer = inputAnswers.front();
        inputAnswers.pop_front();
    }
    prompts.push_back({PromptRecord::Input, prompt, title, MsgButtons::OKCancel, MsgIcon::None, answer});
    return answer;
}

ViewerResult SimPlatform::openTextFile(const QString& absolutePath) {
    openedFiles << absolutePath;
    return launcher ? launcher(absolutePath) : viewerResult;
}

}  // namespace vmc::test
