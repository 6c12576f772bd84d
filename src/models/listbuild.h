#pragma once
// The entries of the set-point lists, computed from plan values alone; the routines that put
// them into the main window's lists live in setpointlists.

#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <functional>

namespace vmc {

// No list is ever longer than this: a wider range at a finer step is refused.
constexpr int kMaxListEntries = 100000;

// Why a list was not built.
enum class ListFault {
    None,
    EqualEnds,  // start and stop are the same value (frequency lists only)
    NotNumber,  // start or stop is blank or not a number
    BadStep,    // the step is blank, not a number, 0, negative, or too small to move the value
    TooLong,    // more than kMaxListEntries entries
};

// Counts the entries as they are made; every 50th calls the handler (the busy indicator).
class ItemTicker {
public:
    explicit ItemTicker(std::function<void()> every50 = {}) : every50_(std::move(every50)) {}
    void tick() {
        if (++count_ < 50) return;
        count_ = 0;
        if (every50_) every50_();
    }

private:
    std::function<void()> every50_;
    int count_ = 0;
};

struct ListBuild {
    QStringList entries;
    ListFault fault = ListFault::None;
    int count = 0;  // entries counted, also when their texts are not kept
};

// A frequency list: a single-precision running value from start while it is not above stop,
// grown by step after each entry, each entry as text with 7 significant digits. Without
// `keepTexts` the entries are counted only. A stop below the start gives an empty list.
ListBuild FreqEntries(const QVariant& start, const QVariant& stop, const QVariant& step, bool keepTexts = true,
                      ItemTicker* ticker = nullptr);

// An attenuation list: start + step * k for k = 0 to n, n = (stop - start) / step + bias
// rounded half to even; the up-converter list takes bias 0.4, the down-converter list 0.
ListBuild AttnEntries(const QVariant& start, const QVariant& stop, const QVariant& step, double bias,
                      ItemTicker* ticker = nullptr);
constexpr double kUCAttnBias = 0.4;
constexpr double kDCAttnBias = 0.0;

// The addresses a unit of the family can be given.
QStringList DeviceIdEntries(const QString& type);

// The frequency-reference choices of the family; empty for families without any.
QStringList FreqRefEntries(const QString& type);

// A receive band number 1 to 4; 0 for anything else.
int BandIndex(const QVariant& band);

}  // namespace vmc
