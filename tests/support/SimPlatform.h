#pragma once
// The simulated platform: a virtual clock that only moves when the program waits, timers and
// serial deliveries fired in virtual time, scripted prompts, a recorded shell and a fresh
// program folder per instance.

#include "platform/Platform.h"

#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace vmc::test {

class SimSerialPort;

struct PromptRecord {
    enum Kind { Box, Input } kind = Box;
    QString text;
    QString title;
    MsgButtons buttons = MsgButtons::OK;
    MsgIcon icon = MsgIcon::None;
    QString answer;  // what the scripted answer was, for input boxes
};

class SimPlatform final : public Platform {
public:
    // Virtual time starts at `start` (local time, no time zone).
    explicit SimPlatform(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(10, 0, 0)));
    ~SimPlatform() override;

    // Clock
    double secondsSinceMidnight() const override;
    QDateTime now() const override;
    QString dateText() const override;
    QString timeText() const override;
    int64_t nowUs() const { return nowUs_; }
    void setNow(const QDateTime& t);
    void advance(double seconds);  // moves time and fires what falls due, like a wait

    // Event pump
    void processEvents() override;
    void waitForEvents(double maxSeconds) override;
    void sleep(double seconds) override;
    int pumpCount() const { return pumps_; }

    // Scheduling in virtual time (used by the simulated timers and port)
    using EventId = uint64_t;
    EventId schedule(int64_t atUs, std::function<void()> fn);
    void cancel(EventId id);

    std::unique_ptr<Timer> createTimer() override;
    SerialPort& serialPort() override;
    SimSerialPort& port();

    // Prompts: answers are taken in order; without one a box gets its first button and an
    // input box the default text.
    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    // Notices are recorded and stay "on screen" until closeNotices().
    bool notice(const QString& text, MsgIcon icon, const QString& title) override;
    void closeNotices() { openNotices_.clear(); }
    std::vector<PromptRecord> notices;
    std::deque<MsgResult> boxAnswers;
    std::deque<QString> inputAnswers;
    std::vector<PromptRecord> prompts;
    // A hook run while a box is "open", e.g. to let time pass under it.
    std::function<void()> whileBoxOpen;

    // Shell
    void beep() override { ++beeps; }
    bool hasTextViewer() const override { return viewerResult != ViewerResult::NoViewer; }
    ViewerResult openTextFile(const QString& absolutePath) override;
    // When set, opening goes to this launcher (e.g. the real one) and returns its verdict.
    std::function<ViewerResult(const QString& absolutePath)> launcher;
    void sendKeys(const QString& keys) override { keysSent << keys; }
    int beeps = 0;
    QStringList openedFiles;
    QStringList keysSent;
    ViewerResult viewerResult = ViewerResult::Opened;

    QString programFolder() const override { return dir_.path(); }
    void endProgram() override { ended_ = true; }
    bool programEnded() const override { return ended_; }

private:
    bool runDue();  // fires every event due now; true when any ran
    QTemporaryDir dir_;
    int64_t epochUs_ = 0;  // virtual local time of nowUs_ == 0
    int64_t nowUs_ = 0;
    struct Key {
        int64_t at;
        EventId id;
        bool operator<(const Key& o) const { return at != o.at ? at < o.at : id < o.id; }
    };
    std::map<Key, std::function<void()>> events_;
    std::map<EventId, int64_t> eventTimes_;
    EventId nextId_ = 1;
    int pumps_ = 0;
    bool ended_ = false;
    std::unique_ptr<SimSerialPort> port_;
    std::set<QString> openNotices_;
};

}  // namespace vmc::test
