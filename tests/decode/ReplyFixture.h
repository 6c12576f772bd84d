#pragma once
// A decoder on its own: state, the main window's controls the frequency, identity and plan
// replies write, the configuration dialog's device-information labels, and the log file.

#include "core/Context.h"
#include "core/MainState.h"
#include "panels/ConfigurePanel.h"
#include "panels/UnitScreenPanel.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace vmc::test {

class ReplyFixture : public ::testing::Test {
protected:
    ReplyFixture() {
        ctx.platform = &p;
        ctx.st = &st;
        ctx.unit = &unit;
        ctx.configure = &cfg;
        unit.TITLE = new QLabel(&host);
        ctx.TITLE = unit.TITLE;
        unit.txtbxTxFreq = new QLineEdit(&host);
        unit.txtbxRxFreq = new QLineEdit(&host);
        unit.cmdRxFreq = new QPushButton(QStringLiteral("Freq"), &host);
        unit.lblIFOut = new QLabel(QStringLiteral("70MHz"), &host);
        unit.cmbTxFreqSet = new QComboBox(&host);
        unit.cmbRxFreqSet = new QComboBox(&host);
        for (QLabel** l : {&cfg.lblModelType, &cfg.labPower, &cfg.labserial, &cfg.lblModelDesc, &cfg.labStartTxFreq,
                           &cfg.labStopTxFreq, &cfg.labStartRxFreq, &cfg.labStopRxFreq})
            *l = new QLabel(QStringLiteral("design"), &host);
        st.mstrLogFilePath = p.programFile(QStringLiteral("Logfile.txt"));
        st.Dest_Address_ID = QStringLiteral("001");
        st.RxFreqBand = 1;
    }

    QStringList logLines() const {
        QFile f(st.mstrLogFilePath);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    void clearLog() const { QFile::remove(st.mstrLogFilePath); }
    // A status line of the unit as the decoders write it.
    QString statusLine(const QString& label, const QString& suffix) const {
        return QStringLiteral("Date: ") + p.dateText() + QStringLiteral(" Time: ") + p.timeText() +
               QStringLiteral(" Status Update of ") + label + QStringLiteral("-ID: 001") + suffix;
    }
    static bool shown(const QWidget* w) { return !w->isHidden(); }

    SimPlatform p;
    MainState st;
    Context ctx;
    QWidget host;
    UnitScreenPanel unit;
    ConfigurePanel cfg;
};

// Text as a unit sends it: two hex digits a byte.
inline QString HexOf(const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); }

}  // namespace vmc::test
