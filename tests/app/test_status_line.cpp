// The whole program from its own start-up on the simulated line, against the unit simulator:
// a CKWF unit's status shows its transmit frequency and logs it once.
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
#include <QLineEdit>

using namespace vmc;
using namespace vmc::test;

namespace {

TEST(StatusLine, ACkwfUnitShowsAndLogsItsTransmitFrequencyOnce) {
    SimPlatform p;
    const QDir bin(qEnvironmentVariable("VMC_BIN_DIR"));
    for (const char* name : {"AUXPROTOCOL.CFG", "DEVIDUSSPA.CFG", "DEVODUSSPA.CFG"})
        ASSERT_TRUE(QFile::copy(bin.filePath(QLatin1String(name)), p.programFile(QLatin1String(name)))) << name;
    ShipLookupTables(p);
    QFile config(p.programFile(QStringLiteral("config.txt")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write("\"QTW554S.txt\",\"999\",\"A\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
                 "\"QTW5718004\",\"1\",#FALSE#,\"CKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
                 "\"QTW354x4xx\",\"QTW5718004\",\"None\",-20,30,2000,0,\"None\",#FALSE#\r\n");
    config.close();
    UnitSimulator sim({.family = QStringLiteral("CKWF"), .address = "A"});  // status bytes 7E 2D 06 02 08 04 00
    SimUnitLine line(p, sim);
    modStart s{p};
    s.Main();
    const MainState& st = s.main()->st();
    for (double t = 0; t < 60 && st.EstablishingLinkDone != 1; t += 0.1) p.advance(0.1);
    ASSERT_EQ(st.EstablishingLinkDone, 1);
    for (double t = 0; t < 10; t += 0.1) p.advance(0.1);  // a few poll cycles more

    EXPECT_EQ(s.main()->panels().unit.txtbxTxFreq->text(), QStringLiteral("6850"));
    QFile log(p.programFile(QStringLiteral("Logfile.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(log.readAll()).split(QStringLiteral("\r\n")).filter(QStringLiteral("Transmit"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Date: ")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" Status Update of CKWF-ID: A :  Transmit Frequency = 6850 MHz"))) << lines[0].toStdString();
    EXPECT_TRUE(p.prompts.empty());
}

}  // namespace
