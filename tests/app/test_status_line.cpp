// The whole program from its own start-up on the simulated line, against the unit simulator: a
// CKWF unit's status shows its transmit frequency and logs it once, its fan alarm and local
// control once each; a KUKWF unit's amplifier going on, into alarm, on and off gives exactly
// its lines, its detector alarm the warning; a grab of the unit screen with the amplifier in
// alarm.
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/MainState.h"
#include "core/indicatorpicture.h"
#include "panels/CommPanel.h"
#include "panels/UnitScreenPanel.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace vmc;
using namespace vmc::test;

namespace {

const char kCkwfSettings[] =
    "\"QTW554S.txt\",\"999\",\"A\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
    "\"QTW5718004\",\"1\",#FALSE#,\"CKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
    "\"QTW354x4xx\",\"QTW5718004\",\"None\",-20,30,2000,0,\"None\",#FALSE#\r\n";
const char kKukwfSettings[] =
    "\"KUKWF_VEK95.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
    "\"QTW5718004\",\"1\",#FALSE#,\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
    "\"QTW354x4xx\",\"QTW8954xxx\",\"None\",-20,30,2000,0,\"None\",#TRUE#\r\n";

QString outputFolder() {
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

TEST_F(StatusLine, ACkwfUnitShowsAndLogsItsTransmitFrequencyOnce) {
    start(kCkwfSettings, {.family = QStringLiteral("CKWF"), .address = "A"});  // status bytes 7E 2D 06 02 08 04 00
    untilLinked();
    run(10);  // a few poll cycles more

    EXPECT_EQ(unit().txtbxTxFreq->text(), QStringLiteral("6850"));
    const QStringList lines = log(QStringLiteral("Transmit"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Date: ")));
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" Status Update of CKWF-ID: A :  Transmit Frequency = 6850 MHz"))) << lines[0].toStdString();
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(StatusLine, ACkwfUnitWithItsFanInAlarmUnderLocalControlLogsBothOnce) {
    start(kCkwfSettings, {.family = QStringLiteral("CKWF"), .address = "A"});
    sim->setData(Device::Unit, "S", QByteArray("\x7F\x2D\x06\x00\x08\x04\x00", 7));  // byte 1 bit 0, byte 4 bit 1 clear
    untilLinked();
    run(10);
    EXPECT_EQ(tails(QStringLiteral("CKWF-ID")).filter(QStringLiteral("Fan")), QStringList{QStringLiteral(" Status Update of CKWF-ID: A :  Fan Alarm ")});
    EXPECT_EQ(tails(QStringLiteral("Unit ")), QStringList{QStringLiteral(" Status Update of CKWF-ID: A :  Unit Local")});
    EXPECT_EQ(unit().lblFanStatusLabel->text(), QStringLiteral("Fan Alm"));
    EXPECT_FALSE(unit().lblFanStatusLabel->isHidden());
    EXPECT_EQ(unit().lblODU_LocalRemoteLabel->text(), QStringLiteral("Local"));
}

TEST_F(StatusLine, AKukwfUnitsAmplifierOnAlarmOnOffOffGivesExactlyItsLines) {
    start(kKukwfSettings, {.family = QStringLiteral("KUKWF"), .address = "001"});
    // The status box is hidden after each exchange, so the warning is caught as it is written.
    QStringList statusTexts;
    QObject::connect(s.main()->panels().comm.txtStatus, &QPlainTextEdit::textChanged,
                     [&] { statusTexts << s.main()->panels().comm.txtStatus->toPlainText(); });
    const QByteArray on = "00000000007C803228", alarm = "00000000006C803228", off = "00000000007C003228";
    answerInTurn({on, alarm, on, off, off, "00400000007C003228"});  // the last with its detector alarm
    const QString of = QStringLiteral(" Status Update of KUKWF-ID: 001 : SSPA");
    EXPECT_EQ(tails(QStringLiteral(" : SSPA")), (QStringList{of + QStringLiteral(" ON"), of + QStringLiteral(" Alarm "),
                                                              of + QStringLiteral(" ON"), of + QStringLiteral(" OFF")}));
    EXPECT_EQ(tails(QStringLiteral("Attenuation")),
              (QStringList{QStringLiteral(" Status Update of KUKWF-ID: 001 :  Upconverter Attenuation Level = 12.5 dB"),
                           QStringLiteral(" Status Update of KUKWF-ID: 001 :  Downconverter Attenuation Level = 10 dB")}));
    EXPECT_TRUE(log(QStringLiteral("+12Volts")).isEmpty());
    EXPECT_TRUE(statusTexts.contains(QStringLiteral("Warning! 12V Detector Alarm!")));
    EXPECT_EQ(unit().txtSSPA->text(), QStringLiteral("OFF"));
    EXPECT_EQ(PictureShown(unit().imgSSPA), IndicatorPicture::PIwarnSSPA);
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(StatusLine, AGrabOfTheKukwfScreenWithItsAmplifierInAlarm) {
    start(kKukwfSettings, {.family = QStringLiteral("KUKWF"), .address = "001"});
    sim->setData(Device::Unit, "AS", "00000000006C803228");
    untilLinked();
    run(5);
    EXPECT_EQ(unit().txtSSPA->text(), QStringLiteral("ON"));
    EXPECT_EQ(PictureShown(unit().imgSSPA), IndicatorPicture::PIOffSSPA);
    EXPECT_EQ(unit().txtbxUCGain->text(), QStringLiteral("12.5"));
    EXPECT_EQ(unit().txtbxDCGain->text(), QStringLiteral("10"));
    EXPECT_EQ(st().F_varSSPA_Status, QVariant(255));
    EXPECT_TRUE(s.main()->grab().save(outputFolder() + QStringLiteral("/unit-screen-ku-sspa-alarm.png")));
}

}  // namespace
