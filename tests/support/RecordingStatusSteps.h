#pragma once
// Recorders in place of every presentation step of the status decoder, for as long as the
// object lives: each call is kept as the step's name with a copy of the record as the step was
// handed it, in call order. The table in force before comes back at the end.

#include "status/statbytes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace vmc::test {

struct StepCall {
    QString step;
    StatusRecord record;
};

class RecordingStatusSteps {
public:
    RecordingStatusSteps() : saved_(StatusSteps()) {
        for (const StatusStepEntry& e : StatusStepEntries()) {
            const QString name = QLatin1String(e.name);
            StatusSteps().*e.entry = [this, name](Context& ctx, StatusRecord& r) {
                calls.push_back({name, r});
                if (onCall) onCall(ctx, r, name);
            };
        }
    }
    ~RecordingStatusSteps() { StatusSteps() = saved_; }
    RecordingStatusSteps(const RecordingStatusSteps&) = delete;
    RecordingStatusSteps& operator=(const RecordingStatusSteps&) = delete;

    std::vector<StepCall> calls;
    // Runs after each call is kept, for a step that changes the record or throws.
    std::function<void(Context&, StatusRecord&, const QString& step)> onCall;

    QStringList names() const {
        QStringList out;
        for (const StepCall& c : calls) out << c.step;
        return out;
    }
    // The record the first step was handed: what the family step left.
    const StatusRecord& first() const { return calls.front().record; }

private:
    StatusStepTable saved_;
};

}  // namespace vmc::test
