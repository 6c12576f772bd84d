#pragma once
// The whole program from its own start-up on the simulated line against the unit simulator, in
// virtual time: a settings record, the status answers in turn, the log read back.

#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/MainState.h"
#include "panels/UnitScreenPanel.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

namespace vmc::test {

inline const char kCkwfSettings[] =
    "\"QTW554S.txt\",\"999\",\"A\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
    "\"QTW5718004\",\"1\",#FALSE#,\"CKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
    "\"QTW354x4xx\",\"QTW5718004\",\"None\",-20,30,2000,0,\"None\",#FALSE#\r\n";
inline const char kKukwfSettings[] =
    "\"KUKWF_VEK95.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
    "\"QTW5718004\",\"1\",#FALSE#,\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
    "\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,\"None\",#TRUE#\r\n";

inline QString outputFolder() {
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    return dir;
}

class StatusLine : public ::testing::Test {
protected:
    void start(const char* settings, UnitSimulator::Options o) {
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile config(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(settings);
        config.close();
        sim = std::make_unique<UnitSimulator>(o);
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
    }
    void untilLinked() {
        for (double t = 0; t < 60 && st().EstablishingLinkDone != 1; t += 0.1) p.advance(0.1);
        ASSERT_EQ(st().EstablishingLinkDone, 1);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) p.advance(0.1);
    }
    // The unit's status requests read off the line so far.
    int statusRequests() const {
        int n = 0;
        for (const Request& r : sim->requests()) n += r.device == Device::Unit && (r.code == "AS" || r.kind == Request::CkwfQuery);
        return n;
    }
    // Answers the unit's status requests with the payloads in turn, the last one for ever.
    void answerInTurn(const QList<QByteArray>& payloads) {
        sim->setData(Device::Unit, "AS", payloads[0]);
        for (double t = 0; t < 120 && statusRequests() < payloads.size() + 1; t += 0.01) {
            p.advance(0.01);
            const qsizetype n = statusRequests();
            if (n >= 1 && n < payloads.size()) sim->setData(Device::Unit, "AS", payloads[n]);
        }
        ASSERT_GT(statusRequests(), payloads.size());
    }
    QStringList log(const QString& with) const {
        QFile f(p.programFile(QStringLiteral("Logfile.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")).filter(with);
    }
    // The lines with `with`, as they read after their date and time.
    QStringList tails(const QString& with) const {
        QStringList out;
        for (const QString& l : log(with)) out << l.mid(l.indexOf(QStringLiteral(" Status Update of ")));
        return out;
    }
    MainState& st() { return s.main()->st(); }
    UnitScreenPanel& unit() { return s.main()->panels().unit; }

    SimPlatform p;
    std::unique_ptr<UnitSimulator> sim;
    std::unique_ptr<SimUnitLine> line;
    modStart s{p};
};

}  // namespace vmc::test
