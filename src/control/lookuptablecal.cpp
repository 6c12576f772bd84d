#include "control/lookuptablecal.h"

#include "comm/refresh.h"
#include "control/lookuptablefile.h"
#include "control/lookuptables.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/files.h"
#include "core/text.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QFrame>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace vmc {

namespace {

// What differs between the two wizards.
struct Wizard {
    DetectorTable table;
    const char* startName;     // "IFIN": the two opening questions
    const char* name;          // "IFIn": the prompts and messages of the measuring steps
    const char* titleName;     // "IF In": input-box titles
    const char* stepTitle;     // the boxes of the measuring steps
    const char* saveText;
    const char* saveTitle;
    int16_t maxLimit;
    int16_t maxNumber;
    bool extraPoint;           // n + 1 points from limit - n (IF-In), else n from limit - n + 1
    QString ModelMembers::*reading;
    bool (*load)(Context&, const QString&);
};

const Wizard kIFIn{DetectorTable::IFIn, "IFIN", "IFIn", "IF In", "Calibrating IF In Lookup Table",
                   "Save new IFIn lookup table?", "Calibrating IFIn Lookup Table", -25, 30, true,
                   &ModelMembers::mstrLastIFInVolt, LoadIFInLookupTable};
const Wizard kRFOut{DetectorTable::RFOut, "RFOut", "RFOUT", "RF Out", "Calibrating RFOUT Lookup Table",
                    "Save new RFOUT lookup table?", "Calibrating RFOUT Lookup Table", 40, 21, false,
                    &ModelMembers::mstrLastRFOutVolt, LoadRFOutLookupTable};

constexpr int kPollsPerPoint = 4;

QString L(const char* s) { return QLatin1String(s); }

MsgResult Ask(Context& ctx, const QString& text, const QString& title) {
    return ctx.platform->msgBox(text, MsgButtons::YesNo, MsgIcon::Question, title);
}
void Tell(Context& ctx, const QString& text, const QString& title, MsgIcon icon = MsgIcon::None) {
    ctx.platform->msgBox(text, MsgButtons::OK, icon, title);
}

// An answer as a whole number: its leading number, halves to even; empty for an empty answer
// (or Cancel).
std::optional<double> WholeAnswer(const QString& answer) {
    if (answer.trimmed().isEmpty()) return std::nullopt;
    return RoundHalfEven(Val(answer));
}

int16_t AskUpperLimit(Context& ctx, const Wizard& w) {
    const QString prompt = QStringLiteral("What is the maximum ") + L(w.name) +
                           QStringLiteral(" to be dectect?\r\n(Default & maximum=") + QString::number(w.maxLimit) +
                           QStringLiteral(", max num of data=") + QString::number(w.maxNumber) + QStringLiteral(")");
    const QString title = QStringLiteral("Set ") + L(w.titleName) + QStringLiteral(" Lookup Table Upper Limit");
    const std::optional<double> v = WholeAnswer(ctx.platform->inputBox(prompt, title, QString()));
    if (!v) return w.maxLimit;
    if (*v > w.maxLimit) {
        Tell(ctx, L(w.name) + QStringLiteral(" maximum is ") + QString::number(w.maxLimit) +
                      QStringLiteral("dBm, default to maximum."),
             L(w.stepTitle));
        return w.maxLimit;
    }
    // Every level of the run must fit a 16-bit level, so a limit too low for that is no limit.
    if (*v - w.maxNumber < std::numeric_limits<int16_t>::min()) return w.maxLimit;
    return static_cast<int16_t>(*v);
}

int16_t AskNumber(Context& ctx, const Wizard& w) {
    const QString prompt = QStringLiteral("How many data to be collected?\r\n(Default & max num of data=") +
                           QString::number(w.maxNumber);
    const QString title = QStringLiteral("Set ") + L(w.titleName) + QStringLiteral(" Lookup Table Data Number Limit");
    const std::optional<double> v = WholeAnswer(ctx.platform->inputBox(prompt, title, QString()));
    if (!v || *v < 0) return w.maxNumber;
    if (*v > w.maxNumber) {
        Tell(ctx, QStringLiteral("Number of data Max is ") + QString::number(w.maxNumber) +
                      QStringLiteral(", set to default."),
             L(w.stepTitle));
        return w.maxNumber;
    }
    return static_cast<int16_t>(*v);
}

// The detector reading at the level now applied: polled afresh, up to four times, so that a
// reply that never came cannot pass the previous point's reading off as this one's.
std::optional<float> MeasurePoint(Context& ctx, const Wizard& w) {
    QString& reading = ctx.st->*w.reading;
    reading.clear();
    for (int i = 0; i < kPollsPerPoint && reading.trimmed().isEmpty(); ++i) RefreshADCValues(ctx);
    if (reading.trimmed().isEmpty()) return std::nullopt;
    return static_cast<float>(Val(reading));
}

struct Measured {
    int16_t upperLimit = 0;
    std::vector<LookupRow> rows;
};

std::optional<Measured> Measure(Context& ctx, const Wizard& w) {
    Measured m;
    m.upperLimit = AskUpperLimit(ctx, w);
    const int16_t n = AskNumber(ctx, w);
    const int first = w.extraPoint ? m.upperLimit - n : m.upperLimit - n + 1;
    Tell(ctx, QStringLiteral("Connect a pure carrier of desired signal to ") + L(w.name) +
                  QStringLiteral(" of the ODU.\r\nPress OK when ready."),
         L(w.stepTitle));
    for (int level = first; level <= m.upperLimit; ++level) {
        Tell(ctx, QStringLiteral("Set the ") + L(w.name) + QStringLiteral(" pure carrier to get ") +
                      L(w.name) + QStringLiteral(" of ") + QString::number(level) +
                      QStringLiteral("dBm.\r\nPress OK when ready."),
             L(w.stepTitle));
        const std::optional<float> volts = MeasurePoint(ctx, w);
        if (!volts) {
            Tell(ctx, QStringLiteral("No detector reading. Calibration terminated."), L(w.stepTitle),
                 MsgIcon::Exclamation);
            return std::nullopt;
        }
        m.rows.push_back({*volts, static_cast<int16_t>(level)});
    }
    ShowTableLabels(TableRefs(ctx, w.table), true);
    return m;
}

// The table as it stands after the default copy was loaded (or was missing): the rows it
// really holds.
Measured Current(Context& ctx, const Wizard& w) {
    const DetectorTableRefs t = TableRefs(ctx, w.table);
    const size_t held = std::min(t.rows.size(), static_cast<size_t>(std::max<int16_t>(t.points, 0)));
    return {t.upperLimit, std::vector<LookupRow>(t.rows.begin(), t.rows.begin() + static_cast<qsizetype>(held))};
}

// The file first: a table that could not be saved is not put in force either.
void Save(Context& ctx, const Wizard& w, Measured m) {
    if (Ask(ctx, L(w.saveText), L(w.saveTitle)) != MsgResult::Yes) return;
    const DetectorTableRefs t = TableRefs(ctx, w.table);
    if (!WriteWholeFile(ctx.platform->programFile(t.file), LookupTableText(m.upperLimit, m.rows))) {
        Tell(ctx, t.file + QStringLiteral(" cannot be written."), QStringLiteral("Error"), MsgIcon::Critical);
        return;
    }
    t.points = static_cast<int16_t>(m.rows.size());
    t.rows = std::move(m.rows);
    t.upperLimit = m.upperLimit;
}

bool Calibrate(Context& ctx, const Wizard& w, bool useDefault) {
    if (!ctx.st || !ctx.platform) return true;
    if (useDefault) {
        w.load(ctx, TableRefs(ctx, w.table).defaultFile);
        Save(ctx, w, Current(ctx, w));
    } else if (std::optional<Measured> m = Measure(ctx, w)) {
        Save(ctx, w, std::move(*m));
    }
    return true;
}

// The unit panel stays disabled for the whole run, however it ends.
class PanelOff {
public:
    explicit PanelOff(Context& ctx) : frame_(ctx.unit ? ctx.unit->picODUFrame : nullptr) {
        if (frame_) frame_->setEnabled(false);
    }
    ~PanelOff() {
        if (frame_) frame_->setEnabled(true);
    }
    PanelOff(const PanelOff&) = delete;
    PanelOff& operator=(const PanelOff&) = delete;

private:
    QFrame* frame_;
};

void CalibrateClick(Context& ctx, const Wizard& w) {
    if (!RequireAccess(ctx, AccessLevel::User)) return;
    if (!ctx.st || !ctx.platform) return;
    const QString title = QStringLiteral("Calibrate ") + L(w.startName) + QStringLiteral(" Lookup Table");
    if (Ask(ctx, QStringLiteral("This will Change ") + L(w.startName) + QStringLiteral(" Lookup Table. Continue?"),
            title) != MsgResult::Yes)
        return;
    PanelOff off(ctx);
    const bool useDefault =
        Ask(ctx, QStringLiteral("Use default ") + L(w.startName) + QStringLiteral(" Lookup Table?"), title) ==
        MsgResult::Yes;
    Calibrate(ctx, w, useDefault);
}

}  // namespace

void cmdCalIFInLookUpTable_Click(Context& ctx) { CalibrateClick(ctx, kIFIn); }
void cmdCalRFOutLookUpTable_Click(Context& ctx) { CalibrateClick(ctx, kRFOut); }

bool CalibrateIFInLookupTable(Context& ctx, bool useDefault) { return Calibrate(ctx, kIFIn, useDefault); }
bool CalibrateRFOutLookupTable(Context& ctx, bool useDefault) { return Calibrate(ctx, kRFOut, useDefault); }

}  // namespace vmc
