#pragma once
// The telemetry and attenuation decoders on their own: the state, the unit screen's controls
// and the configuration dialog as the program creates them, and the event log in a fresh
// folder. Lines are compared without their date and time.

#include "config/frmConfigure.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "decode/adcreply.h"
#include "decode/attnreply.h"
#include "panels/UnitScreenPanel.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vmc::test {

class TelemetryFixture : public ::testing::Test {
protected:
    TelemetryFixture() {
        ctx.platform = &p;
        ctx.st = &st;
        ctx.unit = &unit;
        BuildUnitScreenPanel(unit, &host, p);
        st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
        st.Dest_Address_ID = QStringLiteral("001");
        st.mbIsKukwfNotVek95 = true;  // "KUKWF" in the lines, not "VEK95"
        st.EstablishingLinkDone = 1;
        st.mvarLogRetainDays = 999;  // the log is never emptied under the test
        st.mvarLogDayCount = 0;
        st.mvarLogLastDate = QDate(2026, 3, 14);
    }

    // The lines logged since the last call, after "Time: hh:mm:ss".
    QStringList newLines() {
        QFile f(st.mstrLogFilePath);
        QStringList out;
        if (!f.open(QIODevice::ReadOnly)) return out;
        const QList<QByteArray> all = f.readAll().split('\n');
        for (qsizetype i = seen_; i < all.size(); ++i) {
            const QString line = QString::fromLatin1(all[i]).remove(QLatin1Char('\r'));
            if (line.isEmpty()) continue;
            out << line.mid(line.indexOf(QLatin1String(" Status ")));
            seen_ = i + 1;
        }
        return out;
    }
    // A unit line as it follows the time.
    static QString unitLine(const QString& label, const QString& suffix, bool lower = false) {
        return (lower ? QStringLiteral(" Status update of ") : QStringLiteral(" Status Update of ")) + label +
               QStringLiteral("-ID: 001") + suffix;
    }

    SimPlatform p;  // 14 March 2026, 10:00:00
    MainState st;
    Context ctx;
    QWidget host;
    UnitScreenPanel unit;
    frmConfigure cfg{ctx};  // sets ctx.configure
    qsizetype seen_ = 0;
};

}  // namespace vmc::test
