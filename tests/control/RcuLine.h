#pragma once
// The whole program with a redundant pair behind an RCU on the simulated line, Auto Polling
// off and a user logged in; the RCU's state set on the simulator and shown by one poll.

#include "control/ControlLine.h"

#include "comm/linequeue.h"
#include "comm/scheduler.h"
#include "core/eventlog.h"
#include "panels/RcuPanel.h"
#include "support/SimSerialPort.h"

#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QRadioButton>

#include <utility>

namespace vmc::test {

inline const QString kManualFirst = QStringLiteral("Please switch to Manual Mode.");
inline const QString kRemoteFirst = QStringLiteral("Please switch to Remote at RCU front panel.");

class RcuLine : public ControlLine {
protected:
    void startPair(SettingsChanges more = {}, UnitSimulator::Options o = {.family = QStringLiteral("KUKWF"),
                                                                          .address = "001",
                                                                          .rcu = true,
                                                                          .unitB = "002"},
                   bool login = true) {
        QList<std::pair<int, QByteArray>> changes{{13, "#TRUE#"}};
        for (const auto& c : more) changes << c;
        start(SettingsFrom(changes), o, login);
        ASSERT_TRUE(st().mbRCUScreenShown);
        logSeen = logLines().size();
    }
    static QByteArray SettingsFrom(const QList<std::pair<int, QByteArray>>& changes) {
        QList<QByteArray> f = ControlSettings({}).trimmed().split(',');
        for (const auto& [n, value] : changes) f[n - 1] = value;
        return f.join(',') + "\r\n";
    }
    // One poll step at once from the RCU's status, as the poll timer would run it.
    void pollRcu() {
        st().mnRCUPollIndex = 0;
        OnLine(ctx(), [this] { tmrStatusPollTimer_Timer(ctx()); });
    }
    // The RCU as the simulator has it, shown on the picture by one poll.
    void rcuIs(bool automatic, bool remote, int tx = 0, int rx = 0) {
        sim->rcu().automatic = automatic;
        sim->rcu().remote = remote;
        sim->rcu().txPath = tx;
        sim->rcu().rxPath = rx;
        pollRcu();
        quiet();
        logSeen = logLines().size();
    }
    QStringList logLines() {
        QFile f(st().mstrLogFilePath);
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    // The lines logged since the last call, without their date and time.
    QStringList newLog() {
        const QStringList all = logLines();
        QStringList out;
        for (qsizetype i = logSeen; i < all.size(); ++i) out << all[i].mid(LogStamp(p).size());
        logSeen = all.size();
        return out;
    }
    QStringList texts() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.text;
        return out;
    }
    // The kinds of request the line carried since quiet(): RCU tokens, "V" for the RCU's
    // status query, frames by code.
    QByteArrayList traffic() const {
        QByteArrayList out;
        for (size_t i = requestsSeen; i < sim->requests().size(); ++i) {
            const Request& r = sim->requests()[i];
            out << (r.kind == Request::RcuCommand ? r.text : r.kind == Request::RcuQuery ? QByteArray("V") : r.code);
        }
        return out;
    }
    RcuPanel& rcu() { return w().panels().rcu; }
    qsizetype logSeen = 0;
};

}  // namespace vmc::test
