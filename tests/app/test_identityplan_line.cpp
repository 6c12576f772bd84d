// The whole program from its own start-up on the simulated line, against the unit simulator,
// with the frequency, identity and plan decoders in place: a KUKWF unit's frequencies are logged
// once, its extended band report retitles the screen, a JUV unit keeps its plan through a
// garbled fixed-parameter reply.
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/MainState.h"
#include "core/variant.h"
#include "panels/ConfigurePanel.h"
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
#include <QLabel>
#include <QLineEdit>

using namespace vmc;
using namespace vmc::test;

namespace {

// The Ku-band transceiver flag (29) set.
QByteArray Settings(SettingsChanges changes) { return SettingsRecord({{29, "#TRUE#"}}, changes); }

// Band reads at the length the poll asks for; bit 0 of characters 3-4 tells the band.
const QByteArray kStandardBand = "00FE" + QByteArray(26, '0');
const QByteArray kExtendedBand = "0001" + QByteArray(26, '0');

class IdentityPlanLine : public ::testing::Test {
protected:
    void start(const QByteArray& settings, UnitSimulator::Options o, std::initializer_list<std::pair<const char*, const char*>> data) {
        ShipDataFiles(p);
        ShipLookupTables(p);
        QFile f(p.programFile(QStringLiteral("config.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(settings);
        f.close();
        sim = std::make_unique<UnitSimulator>(o);
        for (const auto& [code, payload] : data) sim->setData(Device::Unit, code, payload);
        line = std::make_unique<SimUnitLine>(p, *sim);
        s.Main();
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.1) p.advance(0.1);
    }
    MainState& st() { return s.main()->st(); }
    int asked(const QByteArray& code) const {
        int n = 0;
        for (const Request& r : sim->requests()) n += r.code == code;
        return n;
    }
    UnitScreenPanel& unit() { return s.main()->panels().unit; }
    QStringList logWith(const QString& part) const {
        QFile f(p.programFile(QStringLiteral("Logfile.txt")));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList out;
        for (const QString& l : QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n")))
            if (l.contains(part)) out << l;
        return out;
    }

    SimPlatform p;
    std::unique_ptr<UnitSimulator> sim;
    std::unique_ptr<SimUnitLine> line;
    modStart s{p};
};

TEST_F(IdentityPlanLine, AKukwfUnitsFrequenciesAreLoggedOnceAndItsExtendedBandRetitlesTheScreen) {
    start(Settings({}), {.family = QStringLiteral("KUKWF"), .address = "001"},
          {{"AF", "012C0000012C"}, {"RD4B660", kStandardBand}});
    run(40);
    ASSERT_GE(asked("AF"), 2);
    EXPECT_EQ(logWith(QStringLiteral("Frequency = ")),
              (QStringList{logWith(QStringLiteral("KUKWF-ID: 001 :  Transmit Frequency = 14250 MHz")).value(0),
                           logWith(QStringLiteral("KUKWF-ID: 001 :  Receive Frequency = 11200 MHz")).value(0)}));
    EXPECT_EQ(logWith(QStringLiteral(" :  Transmit Frequency = 14250 MHz")).size(), 1);
    EXPECT_EQ(logWith(QStringLiteral(" :  Receive Frequency = 11200 MHz")).size(), 1);
    EXPECT_EQ(unit().txtbxTxFreq->text(), QStringLiteral("14250"));
    EXPECT_EQ(unit().txtbxRxFreq->text(), QStringLiteral("11200"));
    EXPECT_EQ(unit().TITLE->text(), QStringLiteral("QTW895 KU-KWF (Std)"));
    // The model and serial reads of the simulator's unit name no Ku-band transceiver.
    EXPECT_FALSE(st().gKukwfModelValid);

    // The unit reports the extended band: the plan, the title and the transmit list follow.
    sim->setData(Device::Unit, "RD4B660", kExtendedBand);
    run(40);
    EXPECT_EQ(unit().TITLE->text(), QStringLiteral("QTW895 KU-KWF (Ext)"));
    EXPECT_EQ(unit().txtbxTxFreq->text(), QStringLiteral("14000"));  // 13700 + 300 channels
    EXPECT_EQ(logWith(QStringLiteral(" :  Transmit Frequency = 14000 MHz")).size(), 1);
    EXPECT_EQ(unit().cmbTxFreqSet->itemText(0), QStringLiteral("13750"));
    EXPECT_EQ(unit().cmbTxFreqSet->itemText(unit().cmbTxFreqSet->count() - 1), QStringLiteral("14000"));
    EXPECT_TRUE(st().mbFreqListsValid);
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    QDir().mkpath(dir);
    EXPECT_TRUE(s.main()->grab().save(dir + QStringLiteral("/kukwf-extended-band.png")));
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(IdentityPlanLine, AJuvUnitKeepsItsPlanThroughAGarbledFixedParameterReply) {
    start(Settings({{1, "\"QTW354.txt\""}, {14, "\"JUV\""}, {22, "\"QTW354x4xx\""}}), {.family = QStringLiteral("JUV"), .address = "001"},
          {{"AP", "585064253625420000000000"}, {"MS", "373434392D43303034320A0D"}});
    run(40);
    ASSERT_EQ(st().mstrDeviceProtocolType, QStringLiteral("JUV"));
    const auto plan = [&] {
        return std::vector<double>{*VarNumber(st().F_varTx_Freq_Start), *VarNumber(st().F_varTx_Freq_Stop),
                                   *VarNumber(st().F_varRx_Freq_Start[1]), *VarNumber(st().F_varRx_Freq_Stop[4])};
    };
    EXPECT_EQ(plan(), (std::vector<double>{5850, 6425, 3625, 4200}));
    EXPECT_EQ(VarText(st().F_strConfig_DeviceModel_Type), QStringLiteral("QTW3547449-C"));
    ConfigurePanel* cfg = s.main()->ctx().configure;
    ASSERT_TRUE(cfg);
    EXPECT_EQ(cfg->labserial->text(), QStringLiteral("Serial : 0042\n\r"));
    EXPECT_EQ(cfg->labStartTxFreq->text(), QStringLiteral("Tx Freq - Start : 5850"));
    const int entries = unit().cmbTxFreqSet->count();
    EXPECT_GT(entries, 1);

    // A reply whose fields are no numbers, over several polls: the plan, labels and lists stay.
    sim->setData(Device::Unit, "AP", "0A141E28FFFFFFFF00000000");
    const int before = asked("AP");
    run(40);
    ASSERT_GE(asked("AP"), before + 2);
    EXPECT_EQ(plan(), (std::vector<double>{5850, 6425, 3625, 4200}));
    EXPECT_EQ(cfg->labStartTxFreq->text(), QStringLiteral("Tx Freq - Start : 5850"));
    EXPECT_EQ(unit().cmbTxFreqSet->count(), entries);
    EXPECT_TRUE(p.prompts.empty());
}

}  // namespace
