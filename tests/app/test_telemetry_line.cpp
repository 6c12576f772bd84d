// The whole program from its own start-up on the simulated line, against an ECKWF unit: once
// the link is established, a change of its telemetry and attenuation replies gives exactly the
// expected lines in Logfile.txt, and the unit screen shows the levels through the lookup tables
// and the temperatures.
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
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

using namespace vmc;
using namespace vmc::test;

namespace {

QByteArray EckwfSettings() {
    return "\"QTW854.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
           "\"QTW5718004\",\"1\",#FALSE#,\"ECKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
           "\"QTW354x4xx\",\"QTW8544xxx\",\"None\",-20,30,2000,0,\"None\",#FALSE#\r\n";
}

class TelemetryLine : public ::testing::Test {
protected:
    void start() {
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EckwfSettings());
        f.close();
        line = std::make_unique<SimUnitLine>(p, sim);
        s.Main();
    }
    MainState& st() { return s.main()->st(); }
    UnitScreenPanel& unit() { return s.main()->panels().unit; }
    // Lets virtual time run until the unit has been asked for `code` `n` more times.
    void untilAsked(const QByteArray& code, int n) {
        auto asked = [&] {
            int k = 0;
            for (const Request& r : sim.requests()) k += r.code == code;
            return k;
        };
        const int target = asked() + n;
        for (int i = 0; i < 2000 && asked() < target; ++i) p.advance(0.05);
        ASSERT_GE(asked(), target);
    }
    // The log's lines from `from` on, after their date and time.
    QStringList logLines(qsizetype from) const {
        QFile f(p.programFile(QStringLiteral("Logfile.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList out;
        for (const QByteArray& l : f.readAll().mid(from).split('\n'))
            if (!l.trimmed().isEmpty()) out << QString::fromLatin1(l.trimmed()).section(QLatin1Char(' '), 4);
        return out;
    }
    qint64 logSize() const { return QFileInfo(p.programFile(QStringLiteral("Logfile.txt"))).size(); }

    SimPlatform p;
    UnitSimulator sim{{.family = QStringLiteral("ECKWF"), .address = "001"}};
    std::unique_ptr<SimUnitLine> line;
    modStart s{p};
};

TEST_F(TelemetryLine, AnEckwfUnitsChangesAreLoggedAndShown) {
    // Tx IF input 0 V, SSPA RF output 5 V, 12 V supply 12.25 V; attenuations 10 and 8 dB,
    // module 17 'C, SSPA 35 'C.
    sim.setData(Device::Unit, "AD", "0064963300FF80336699CC");
    sim.setData(Device::Unit, "DA", "28140C5A6E");
    start();
    // 31 points from -55 dBm at 0.5 V up to -25 dBm at 3.5 V, in place of the shipped tables.
    st().mvarIFInTbl.clear();
    st().mvarRFOutTbl.clear();
    for (int i = 0; i <= 30; ++i) st().mvarIFInTbl.push_back({0.5f + 0.1f * float(i), int16_t(-55 + i)});
    for (int i = 0; i <= 20; ++i) st().mvarRFOutTbl.push_back({1.0f + 0.2f * float(i), int16_t(20 + i)});
    st().mnIFInTblPoints = 31;
    untilAsked("DA", 2);
    ASSERT_EQ(st().EstablishingLinkDone, 1);
    EXPECT_EQ(st().mstrDeviceProtocolType, QStringLiteral("ECKWF"));
    ASSERT_FALSE(unit().txtbxUCGain->text().isEmpty());  // the status reply shows the attenuation

    // The next pass brings new readings; some move past their thresholds, some do not.
    const qint64 mark = logSize();
    // Rx RF input 2.941176 to 0.7843137, Tx IF input 0 to 2.509804 (whole 3), SSPA RF output 5
    // to 3, 12 V supply 12.25 to 13.3984375; module 17 to 20 'C, SSPA 35 to 33 'C.
    sim.setData(Device::Unit, "AD", "0064283380998C336699CC");
    sim.setData(Device::Unit, "DA", "28140C5D6C");
    untilAsked("DA", 2);
    const QString of = QStringLiteral("Status Update of ECKWF-ID: 001 :  ");
    EXPECT_EQ(logLines(mark), (QStringList{of + "DownConverter RF Input  = 0.7843137", of + "UpConverter IF Input  = 2.509804",
                                           of + "12V Supply  = 13.3984375 V", of + "L-Band Module Temperature = 20 'C"}));

    // The screen: the IF level through the table, the RF output worked out from it and the
    // 8 dB of attenuation, the temperatures.
    EXPECT_EQ(unit().lblDrvIFIn->text(), QStringLiteral("-35"));
    EXPECT_EQ(unit().lblDrvRFOut->text(), QStringLiteral("-8"));
    EXPECT_EQ(unit().lblUCDCTemp->text(), QStringLiteral("20"));
    EXPECT_EQ(unit().lblSSPATemp->text(), QStringLiteral("33"));
    EXPECT_EQ(st().mstrLastIFInVolt, QStringLiteral("2.509804"));
    EXPECT_EQ(st().mstrLastRFOutVolt, QStringLiteral("3"));
    const QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    QDir().mkpath(dir);
    EXPECT_TRUE(s.main()->grab().save(dir + QStringLiteral("/unit-screen-eckwf-telemetry.png")));
    EXPECT_TRUE(p.prompts.empty());
}

}  // namespace
