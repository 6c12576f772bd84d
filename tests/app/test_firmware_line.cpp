// The firmware reply from the program's own start-up, on the simulated line against the unit
// simulator: what a JUV unit's configuration byte and version log, what a garbled version
// leaves, and how the version chooses the power-coefficient step's query.
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/MainState.h"
#include "core/variant.h"
#include "panels/ConfigurePanel.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>

#include <ostream>

// Googletest finds this by argument-dependent lookup, so it has to sit in QString's own global
// namespace, outside the anonymous one below; failed comparisons then print readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace vmc;
using namespace vmc::test;

namespace {

QByteArray JuvSettings() {
    return "\"QTW354.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
           "\"QTW5718004\",\"1\",#FALSE#,\"JUV\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
           "\"QTW354x4xx\",\"QTW354x4xx\",\"None\",-20,30,2000,0,\"None\",#FALSE#\r\n";
}

// Each test gets its own platform, simulator and program. Time moves only through p.advance, so
// the waits below are in simulated seconds.
class FirmwareLine : public ::testing::Test {
protected:
    // The settings file and the simulator's firmware answer must be in place before Main, which
    // starts the program on them. A failed ASSERT here leaves only this helper, not the calling
    // test.
    void start(const QByteArray& firmware) {
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(JuvSettings());
        f.close();
        // Family and address repeat the "JUV" and "001" of the settings record; change them
        // together.
        sim = std::make_unique<UnitSimulator>(UnitSimulator::Options{.family = QStringLiteral("JUV"), .address = "001"});
        sim->setData(Device::Unit, "VE", firmware);
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
    }
    MainState& st() { return s.main()->st(); }
    // Runs until the unit has been asked `n` more times for `code`, and the last answer is in.
    void runUntilAsked(const QByteArray& code, int n) {
        // The target is relative to requests already made: with 3 on record and n = 2, it waits
        // for the fifth. After 120 simulated seconds it gives up without failing, so the caller's
        // expectations have to catch a timeout.
        const int until = asked(code) + n;
        for (double t = 0; t < 120 && asked(code) < until; t += 0.05) p.advance(0.05);
        // A request is counted once the simulator has it, while its reply may still be on the way.
        for (double t = 0; t < 2 && st().mbTransmitInProgress; t += 0.01) p.advance(0.01);
    }
    int asked(const QByteArray& code) const {
        int k = 0;
        for (const Request& r : sim->requests()) k += r.device == Device::Unit && r.code == code;
        return k;
    }
    QStringList logLines() const {
        QFile f(p.programFile(QStringLiteral("Logfile.txt")));
        // A log that can't be opened reads as no lines.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    QStringList endingIn(const QString& suffix) const {
        QStringList out;
        for (const QString& l : logLines())
            if (l.endsWith(suffix)) out << l;
        return out;
    }

    SimPlatform p;
    std::unique_ptr<UnitSimulator> sim;
    std::unique_ptr<SimUnitLine> line;
    // Declared last, so it is destroyed first, while the line, simulator and platform it runs on
    // still exist.
    modStart s{p};
};

TEST_F(FirmwareLine, AJuvUnitLogsItsIFAndVersionAndAGarbledVersionChangesNothing) {
    // The middle bytes 30 32 35 are the ASCII digits 0, 2, 5, shown as 02.5.
    start("183032350B");
    runUntilAsked("VE", 2);
    EXPECT_EQ(VarText(st().F_varFirmVer), QStringLiteral("02.5"));
    const QStringList if140 = endingIn(QStringLiteral(" :  IF Frequency set to 140 MHz."));
    const QStringList version = endingIn(QStringLiteral(" :  FirmWare Version 02.5."));
    // The version was asked for at least twice, so one line means the repeat logged nothing.
    ASSERT_EQ(if140.size(), 1);
    EXPECT_TRUE(if140[0].contains(QLatin1String(" Status Update of JUV-ID: 001 :  "))) << if140[0].toStdString();
    EXPECT_EQ(version.size(), 1);
    EXPECT_EQ(st().F_intODUPowerRating, QStringLiteral("Power : 5W"));
    EXPECT_EQ(VarNumber(st().F_varTx_Step_Size), 2.5);
    // The version has coefficients: that step asks for them.
    runUntilAsked("EQ", 1);
    EXPECT_GE(asked("EQ"), 1);

    const QStringList before = logLines();
    // Same ten-character length as the good reply, but with characters that are not hex digits.
    sim->setData(Device::Unit, "VE", "18ZZ3G\x01 0B");
    runUntilAsked("VE", 2);
    EXPECT_EQ(logLines(), before);
    EXPECT_EQ(VarText(st().F_varFirmVer), QStringLiteral("02.5"));
    EXPECT_EQ(s.main()->ctx().configure->labFirmware->text(), QStringLiteral("Driver Firmware Ver: 02.5"));
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(FirmwareLine, OldJuvFirmwareHasTheCoefficientStepReadTheStatus) {
    start("183030310B");
    // The third request opens a new round, so two full rounds lie behind it.
    runUntilAsked("VE", 3);
    EXPECT_EQ(VarText(st().F_varFirmVer), QStringLiteral("00.1"));
    EXPECT_EQ(asked("EQ"), 0);
    EXPECT_GE(asked("AS"), 4);  // its own step and the coefficient step, twice over
    EXPECT_TRUE(endingIn(QStringLiteral(" :  FirmWare Version 00.1.")).isEmpty());  // the design caption's
}

}  // namespace
