// The block diagram from the program's own start-up on the simulated line: a KUKWF unit's
// transmit level going low twice and back logs its onset and its clearing once each; a GOF
// unit's reference is logged as it changes and decides whether its frequencies are asked; a
// grab of the diagram with the receive chain red and the transmit level's orange line.
#include "StatusLineFixture.h"

#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "panels/CommPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace vmc;
using namespace vmc::test;

namespace {

const char kGofSettings[] =
    "\"KUKWF_VEK95.txt\",\"999\",\"001\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,"
    "\"QTW5718004\",\"1\",#FALSE#,\"GOF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#FALSE#,"
    "\"QTW354x4xx\",\"GOF954xxxx\",\"None\",-20,30,2000,0,\"None\",#FALSE#\r\n";

TEST_F(StatusLine, AKukwfUnitsLowTransmitLevelIsLoggedAtItsOnsetAndItsClearingOnce) {
    start(kKukwfSettings, {.family = QStringLiteral("KUKWF"), .address = "001"});
    QStringList statusTexts;
    QObject::connect(s.main()->panels().comm.txtStatus, &QPlainTextEdit::textChanged,
                     [&] { statusTexts << s.main()->panels().comm.txtStatus->toPlainText(); });
    const QByteArray low = "00000020007C803228";  // field 7 bit 5: level alarm, low
    answerInTurn({low, low, "00000000007C803228"});
    EXPECT_EQ(tails(QStringLiteral(" Tx ")),
              (QStringList{QStringLiteral(" Status Update of KUKWF-ID: 001 :  Warning! Tx Output Power Low"),
                           QStringLiteral(" Status Update of KUKWF-ID: 001 :  Tx Level Alarm Cleared")}));
    EXPECT_EQ(statusTexts.count(QStringLiteral("Warning! Tx Output Power Low")), 2);
    EXPECT_EQ(statusTexts.count(QStringLiteral("Tx Level OK")), 1);
    EXPECT_EQ(unit().Txline2->BorderColor(), kWindowText);
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(StatusLine, AGofUnitsReferenceIsLoggedAsItChangesAndDecidesItsFrequencyStep) {
    start(kGofSettings, {.family = QStringLiteral("GOF"), .address = "001"});
    auto asked = [this](const char* code) {
        int n = 0;
        for (const Request& r : sim->requests()) n += r.device == Device::Unit && r.code == code;
        return n;
    };
    sim->setData(Device::Unit, "AS", "0705");  // field 1 bit 7 clear: the internal reference
    untilLinked();
    run(10);
    const QString of = QStringLiteral(" Status Update of GOF-ID: 001 :  Using ");
    EXPECT_EQ(tails(QStringLiteral("Using")), QStringList{of + QStringLiteral("Internal 10M Ref")});
    EXPECT_EQ(unit().txtFreqRef->text(), QStringLiteral("Internal 10M Ref"));
    EXPECT_GE(asked("AF"), 2);

    sim->setData(Device::Unit, "AS", "8705");
    for (double t = 0; t < 30 && tails(QStringLiteral("Using")).size() < 2; t += 0.1) p.advance(0.1);
    const int frequencyReads = asked("AF"), statusReads = asked("AS");
    run(15);
    EXPECT_EQ(tails(QStringLiteral("Using")),
              (QStringList{of + QStringLiteral("Internal 10M Ref"), of + QStringLiteral("External 99~111M Ref")}));
    EXPECT_EQ(unit().txtFreqRef->text(), QStringLiteral("External 99~111M Ref"));
    EXPECT_EQ(asked("AF"), frequencyReads);
    EXPECT_GE(asked("AS"), statusReads + 3);
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(StatusLine, AGrabOfTheDiagramWithTheReceiveChainRedAndTheTransmitLevelOrange) {
    start(kKukwfSettings, {.family = QStringLiteral("KUKWF"), .address = "001"});
    // Field 7 bit 5: the level low; field 11 bit 5 clear: a down-converter alarm.
    sim->setData(Device::Unit, "AS", "00000020005C803228");
    untilLinked();
    run(5);
    UnitScreenPanel& u = unit();
    EXPECT_EQ(u.Txline2->BorderColor(), kOrange);
    for (Line* l : {u.Txline4, u.Txline10, u.Txline11, u.Rxline2}) EXPECT_EQ(l->BorderColor(), kWindowText);
    for (Line* l : {u.Rxline1, u.Rxline8, u.Rxline9}) EXPECT_EQ(l->BorderColor(), kRed);
    EXPECT_EQ(BackColor(u.labDC), kRed);
    EXPECT_EQ(BackColor(u.lblDnConvLabel), kRed);
    EXPECT_EQ(BackColor(u.lblUpConvLabeL), kGreen);
    EXPECT_TRUE(s.main()->grab().save(outputFolder() + QStringLiteral("/unit-screen-ku-diagram-lines.png")));
}

}  // namespace
