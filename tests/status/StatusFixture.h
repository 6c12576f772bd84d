#pragma once
// The status decoder on its own: state, the real unit screen panel, the log file and recorders
// in place of the presentation steps; the health flags as one comparable row.

#include "core/Context.h"
#include "core/MainState.h"
#include "core/utility.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"
#include "support/RecordingStatusSteps.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QWidget>

#include <array>
#include <ostream>

namespace vmc::test {

// The sixteen flags in the order of the record.
struct Flags {
    std::array<int, 16> v{};
    bool operator==(const Flags& o) const { return v == o.v; }
};

inline Flags FlagsOf(const StatusRecord& r) {
    return {{r.blnDetectorAlarm, r.blnSSPAOn, r.blnSSPAOK, r.blnUCOK, r.blnDCOK, r.blnDCAgileSynOK, r.blnUCAgileSynOK,
             r.blnFixedSynOK, r.blnBUCOK, r.blnDCSynOK, r.blnUCSynOK, r.blnTxLevelAlarm, r.blnTxLevelMasked,
             r.blnLNAAlarm, r.blnLNBAlarm, r.blnRxAlarm}};
}

inline void PrintTo(const Flags& f, std::ostream* os) {
    static const char* const names[] = {"Det", "On", "OK", "UC", "DC", "DCAg", "UCAg", "Fix",
                                        "BUC", "DCSyn", "UCSyn", "TxL", "Mask", "LNA", "LNB", "Rx"};
    for (size_t i = 0; i < f.v.size(); ++i) *os << names[i] << '=' << f.v[i] << ' ';
}

// The ODU defaults: converters and SSPA OK, agile and fixed synthesizers not OK, no alarms.
//                                  Det On OK UC DC DCAg UCAg Fix BUC DCSyn UCSyn TxL Mask LNA LNB Rx
inline const Flags kOduDefaults{{0, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0}};

// "Empty", a text in quotes or a number as it reads.
inline std::string Describe(const StatValue& v) {
    if (v.isEmpty()) return "Empty";
    if (v.isText()) return '"' + v.text().toStdString() + '"';
    return v.text().toStdString();
}

class StatusFixture : public ::testing::Test {
protected:
    StatusFixture() {
        InitBitMasks();
        ctx.platform = &p;
        ctx.st = &st;
        BuildUnitScreenPanel(unit, &host, p);
        ctx.unit = &unit;
        st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
    }

    // The record the steps were handed for one reply.
    const StatusRecord& decode(const QString& arg) {
        steps.calls.clear();
        Decode_StatBytes(ctx, arg);
        EXPECT_FALSE(steps.calls.empty());
        static const StatusRecord none;
        return steps.calls.empty() ? none : steps.first();
    }

    QStringList logLines() const {
        QFile f(st.mstrLogFilePath);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList out = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        return out;
    }

    SimPlatform p;
    MainState st;
    Context ctx;
    QWidget host;
    UnitScreenPanel unit;
    RecordingStatusSteps steps;
};

}  // namespace vmc::test
