#pragma once
// A decoder on its own: the state, the main window's and the configuration dialog's controls it
// writes (with their design texts), the event log it appends to, and a recorder in place of
// the reconfiguration by firmware version.

#include "core/Context.h"
#include "core/MainState.h"
#include "decode/firmreply.h"
#include "panels/ConfigurePanel.h"
#include "panels/UnitScreenPanel.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vmc::test {

struct Reconfig {
    QString version, old;
    bool operator==(const Reconfig& o) const { return version == o.version && old == o.old; }
};
inline void PrintTo(const Reconfig& r, std::ostream* os) {
    *os << "(" << r.version.toStdString() << ", " << r.old.toStdString() << ")";
}

class DecoderFixture : public ::testing::Test {
protected:
    DecoderFixture() : savedReconfig_(FirmwareReconfigInForce()) {
        ctx.platform = &p;
        ctx.st = &st;
        ctx.unit = &unit;
        ctx.configure = &cfg;
        st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
        st.Dest_Address_ID = QStringLiteral("001");
        unit.TITLE = new QLabel(&host);
        unit.txtbxIFFreq = new QLineEdit(&host);
        unit.txtFreqRef = new QLineEdit(&host);
        unit.lblBstrRFIn = new QLabel(&host);
        unit.lblBstrRFIn_unit = new QLabel(QStringLiteral("dBm"), &host);
        unit.lblBstrRFOut = new QLabel(QStringLiteral("35"), &host);
        cfg.labFirmware = new QLabel(QStringLiteral("Driver Firmware Ver: 00.1"), &host);
        cfg.labPower = new QLabel(QStringLiteral("Power:"), &host);
        cfg.txtTxTempComp = new QLineEdit(QStringLiteral("On"), &host);
        cfg.txtRxTempComp = new QLineEdit(QStringLiteral("On"), &host);
        FirmwareReconfigInForce() = [this](Context&, const QString& version, const QString& old) {
            reconfigs.push_back({version, old});
        };
    }
    ~DecoderFixture() override { FirmwareReconfigInForce() = savedReconfig_; }

    // The log's lines since the last call.
    QStringList newLines() {
        QFile f(st.mstrLogFilePath);
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QStringList fresh = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        f.remove();
        return fresh;
    }
    // A status line of the unit "<label>-ID: 001"; `blank` for the two with " " in place of
    // " Status Update of ".
    QString line(const QString& label, const char* suffix, bool blank = false) const {
        return QStringLiteral("Date: ") + p.dateText() + QStringLiteral(" Time: ") + p.timeText() +
               (blank ? QStringLiteral(" ") : QStringLiteral(" Status Update of ")) + label + QStringLiteral("-ID: 001") +
               QLatin1String(suffix);
    }

    SimPlatform p;
    MainState st;
    Context ctx;
    QWidget host;
    UnitScreenPanel unit;
    ConfigurePanel cfg;
    std::vector<Reconfig> reconfigs;
    const FirmwareReconfig& builtInReconfig() const { return savedReconfig_; }

private:
    FirmwareReconfig savedReconfig_;
};

}  // namespace vmc::test
