#pragma once
// The whole program from its own start-up on the simulated line against the unit simulator,
// with Auto Polling off so that the line is quiet once the link is made; then a user logs in.
// What the operator does next is all that goes on the line.

#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/MainState.h"
#include "panels/PollPanel.h"
#include "panels/UnitScreenPanel.h"
#include "support/SettingsRecord.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>

#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>

namespace vmc::test {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The settings record with some fields (numbered from 1) changed; Auto Polling (12) is off and
// confirmations (20) are on.
inline QByteArray ControlSettings(SettingsChanges changes) {
    return SettingsRecord({{12, "\"0\""}, {20, "#TRUE#"}}, changes);
}

class ControlLine : public ::testing::Test {
protected:
    void start(const QByteArray& settings, UnitSimulator::Options o, bool login = true) {
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(settings);
        f.close();
        sim = std::make_unique<UnitSimulator>(o);
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
        mainLoaded();
        run(15);
        ASSERT_EQ(st().EstablishingLinkDone, 1);
        if (login) ctx().ScreenAccess(false, true);
        quiet();
    }
    // Between the main window's load and the link: where a peer that needs the program's context
    // takes its place on the line.
    virtual void mainLoaded() {}
    // Forgets what went before: prompts, line traffic.
    void quiet() {
        p.prompts.clear();
        p.port().clearWritten();
        requestsSeen = sim->requests().size();
    }
    void run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) p.advance(0.1);
    }

    // The command codes of the frames the simulator was sent since quiet().
    QByteArrayList codesSent() const {
        QByteArrayList out;
        for (size_t i = requestsSeen; i < sim->requests().size(); ++i) out << sim->requests()[i].code;
        return out;
    }
    const Request* firstSent() const {
        return requestsSeen < sim->requests().size() ? &sim->requests()[requestsSeen] : nullptr;
    }

    // The operator picks `text` from the combo's list (added to the list when it is not there).
    static void pick(QComboBox* combo, const QString& text) {
        int i = combo->findText(text);
        if (i < 0) {
            combo->addItem(text);
            i = combo->count() - 1;
        }
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }

    frmMain& w() { return *s.main(); }
    MainState& st() { return w().st(); }
    Context& ctx() { return w().ctx(); }
    UnitScreenPanel& u() { return w().panels().unit; }
    PollPanel& poll() { return w().panels().poll; }
    bool pollTimerOn() { return poll().tmrStatusPollTimer->enabled(); }
    bool editTimeOutOn() { return poll().tmrUserScrollTime_B4_StatusPollTimer->enabled(); }

    SimPlatform p;
    std::unique_ptr<UnitSimulator> sim;
    std::unique_ptr<SimUnitLine> line;
    modStart s{p};
    size_t requestsSeen = 0;
};

}  // namespace vmc::test
