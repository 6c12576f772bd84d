// vmc-exchangegrabs: the whole program polling on the simulated platform and line, its main window
// grabbed every 10 ms through two whole poll cycles (the paced frame, the reply wait, the 0.3-s
// minimum, the pause), and every 100 ms through the next, on a Ku-band transceiver's screen (no
// login and the maintenance level), an L-band converter's and the RCU screen of a pair. The
// grabs go to VMC_GRAB_OUTPUT (default: test-output/exchange-grabs in the build), named by line
// and virtual milliseconds, so two builds' folders compare file by file:
//
//   VMC_GRAB_OUTPUT=/tmp/before build/tools/vmc-exchangegrabs
//   cmp -s /tmp/before/X.png /tmp/after/X.png ...
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "support/FileBytes.h"
#include "support/SettingsRecord.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPixmap>

#include <memory>

using namespace vmc;
using namespace vmc::test;

namespace {

QString OutputFolder() {
    QString dir = qEnvironmentVariable("VMC_GRAB_OUTPUT");
    if (dir.isEmpty()) dir = qEnvironmentVariable("VMC_TEST_OUTPUT") + QStringLiteral("/exchange-grabs");
    QDir().mkpath(dir);
    return dir;
}

struct LineCase {
    const char* name;
    SettingsChanges settings;
    UnitSimulator::Options sim;
    bool maintenance = false;
};

void GrabThrough(const LineCase& c) {
    SimPlatform p;
    ShipDataFiles(p);
    ShipLookupTables(p);
    auto put = [&p](const char* name, const QByteArray& content) { write(p.programFile(QLatin1String(name)), content); };
    put("config.txt", SettingsRecord({{12, "\"1\""}}, c.settings));
    put("VEK1585.txt", "\"VEK154xxxxx\",0,20,1,0,30,0.5,\"950~1450MHz\",\"5850~6425MHz\",\"3625~4200MHz\","
                       "\"950~1525MHz\",\"Up\"\r\n");
    UnitSimulator sim(c.sim);
    SimUnitLine line(p, sim);
    modStart s(p);
    s.Main();
    frmMain& w = *s.main();
    for (int i = 0; i < 300; ++i) p.advance(0.1);
    ASSERT_EQ(w.st().EstablishingLinkDone, 1) << c.name;
    if (c.maintenance) w.ctx().ScreenAccess(true, true);
    w.show();

    const QString folder = OutputFolder();
    const int64_t t0 = p.nowUs();
    int saved = 0;
    auto grabAt = [&](int64_t ms) {
        p.schedule(t0 + ms * 1000, [&, ms] {
            const QString file = folder + QStringLiteral("/%1-%2.png").arg(QLatin1String(c.name)).arg(ms, 5, 10, QLatin1Char('0'));
            if (w.grab().save(file)) ++saved;
        });
    };
    for (int64_t ms = 0; ms < 4800; ms += 10) grabAt(ms);
    for (int64_t ms = 4800; ms < 7200; ms += 100) grabAt(ms);
    for (int i = 0; i < 75; ++i) p.advance(0.1);
    EXPECT_EQ(saved, 480 + 24) << c.name;
    std::printf("%s: %d grabs, %lld requests\n", c.name, saved, static_cast<long long>(sim.stats().requests));
}

TEST(ExchangeGrabs, KuTransceiver) {
    GrabThrough({"ku-transceiver", {}, {.family = QStringLiteral("KUKWF"), .address = "001"}});
}

TEST(ExchangeGrabs, KuTransceiverMaintenance) {
    GrabThrough({"ku-transceiver-maintenance", {}, {.family = QStringLiteral("KUKWF"), .address = "001"}, true});
}

TEST(ExchangeGrabs, LBandConverter) {
    GrabThrough({"l-band-converter",
                 {{14, "\"VEK1585\""}, {22, "\"VEK154xxxxx\""}},
                 {.family = QStringLiteral("VEK1585"), .address = "001"}});
}

TEST(ExchangeGrabs, RcuPair) {
    GrabThrough({"rcu-pair", {{13, "#TRUE#"}}, {.family = QStringLiteral("KUKWF"), .address = "001", .rcu = true, .unitB = "002"}});
}

}  // namespace
