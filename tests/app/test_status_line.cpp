// The whole program from its own start-up on the simulated line, against the unit simulator: a
// CKWF unit's status shows its transmit frequency and logs it once, its fan alarm and local
// control once each; a KUKWF unit's amplifier going on, into alarm, on and off gives exactly
// its lines, its detector alarm the warning; a grab of the unit screen with the amplifier in
// alarm.
#include "StatusLineFixture.h"

#include "core/indicatorpicture.h"
#include "panels/CommPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace vmc;
using namespace vmc::test;

namespace {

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

// Replies of the right length and checksum whose fields are no hex: read as 0 they would show
// the amplifier off, both converters in alarm and 0 dB, and log all of it there and back.
TEST_F(StatusLine, AKukwfStatusWithFieldsThatAreNoHexChangesNothingAndLogsNothing) {
    start(kKukwfSettings, {.family = QStringLiteral("KUKWF"), .address = "001"});
    const QByteArray on = "00000000007C803228";
    answerInTurn({on, "ZZZZZZZZZZZZZZZZZZ", "00000000007C8032G8", "0000000000 C803228", on, "00000000007Cz03228", on});
    EXPECT_EQ(tails(QStringLiteral(" : SSPA")), QStringList{QStringLiteral(" Status Update of KUKWF-ID: 001 : SSPA ON")});
    EXPECT_EQ(tails(QStringLiteral("Attenuation")),
              (QStringList{QStringLiteral(" Status Update of KUKWF-ID: 001 :  Upconverter Attenuation Level = 12.5 dB"),
                           QStringLiteral(" Status Update of KUKWF-ID: 001 :  Downconverter Attenuation Level = 10 dB")}));
    EXPECT_TRUE(log(QStringLiteral("C Alarm")).isEmpty());
    EXPECT_EQ(unit().txtSSPA->text(), QStringLiteral("ON"));
    EXPECT_EQ(unit().txtbxUCGain->text(), QStringLiteral("12.5"));
    EXPECT_EQ(unit().txtbxDCGain->text(), QStringLiteral("10"));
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
