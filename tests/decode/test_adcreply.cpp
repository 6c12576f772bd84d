// The telemetry reply: the readings of each family's layout, the change lines against what the
// boxes show, the levels through the detector lookup tables with the ECKWF and booster
// estimates, the indoor SSPA's temperature, and payloads that hold less than the layout.
#include "TelemetryFixture.h"

#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

std::vector<LookupRow> Rows(std::initializer_list<std::pair<float, int16_t>> rows) {
    std::vector<LookupRow> out;
    for (const auto& [v, dBm] : rows) out.push_back({v, dBm});
    return out;
}

QString LevelText(const std::optional<DetectorLevel>& l) { return l ? l->text() : QStringLiteral("none"); }

TEST(DetectorTables, LevelsOfReadings) {
    struct Case {
        std::vector<LookupRow> table;
        int points;
        float volts;
        const char* ifIn;
        const char* rfOut;
    };
    const auto four = Rows({{1.0f, -28}, {1.5f, -27}, {2.0f, -26}, {2.5f, -25}});
    const auto three = Rows({{1.0f, 38}, {2.0f, 39}, {3.0f, 40}});
    const Case cases[] = {
        {four, 4, 1.7f, "-27", "-26"},
        {four, 4, 2.0f, "-26", "-25"},
        {four, 4, 1.0f, "<-28", "-27"},
        {four, 4, 0.9f, "<-28", "<-28"},
        {four, 4, 2.6f, ">-25", "-25"},
        {three, 3, 0.5f, "<38", "<38"},
        {three, 3, 1.5f, "38", "39"},
        {three, 3, 2.0f, "39", "40"},
        {three, 3, 2.5f, "39", "40"},
        {three, 3, 3.5f, ">40", "40"},
        // Two equal voltages: RF out takes the last of them.
        {Rows({{1.0f, 37}, {2.0f, 38}, {3.0f, 39}, {3.0f, 40}}), 4, 2.5f, "38", "40"},
        {Rows({{1.0f, 37}, {1.0f, 38}, {2.0f, 39}}), 3, 0.5f, "<37", "38"},
        // A count above the rows held reads the rows held; none, or a negative count, no level.
        {three, 30, 3.5f, ">40", "40"},
        {three, 2, 3.5f, ">39", "39"},
        {three, 0, 1.5f, "none", "none"},
        {three, -5, 1.5f, "none", "none"},
        {{}, 30, 1.5f, "none", "none"},
        // One row: below, on and above it.
        {Rows({{2.0f, 10}}), 1, 1.0f, "<10", "<10"},
        {Rows({{2.0f, 10}}), 1, 2.0f, "<10", "<10"},
        {Rows({{2.0f, 10}}), 1, 3.0f, ">10", "<10"},
        // Out of order: a level of the table, nothing read outside it.
        {Rows({{3.0f, 40}, {1.0f, 38}, {2.0f, 39}}), 3, 1.5f, "<40", "39"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " rows, " << c.volts << " V");
        EXPECT_EQ(LevelText(IFInLevel(c.table, c.points, c.volts)), QLatin1String(c.ifIn));
        EXPECT_EQ(LevelText(RFOutLevel(c.table, c.points, c.volts)), QLatin1String(c.rfOut));
    }
}

TEST(DetectorTables, Estimates) {
    struct Case {
        DetectorLevel ifIn;
        bool blank;
        const char* attn;
        const char* want;
    };
    const Case eckwf[] = {
        {{"", -30}, false, "10", "-5"},  {{"", -30}, false, "3", "0"},   {{"", -30}, false, "31", "0"},
        {{"<", -30}, false, "10", "<-5"}, {{"", -40}, true, "10", "-5"},  {{"", -40}, false, "8.25", "-13"},
        {{"", -40}, false, "abc", "-5"}, {{">", -25}, false, "30", ">-20"},
    };
    for (const Case& c : eckwf) {
        SCOPED_TRACE(testing::Message() << c.ifIn.text().toStdString() << " " << c.attn);
        EXPECT_EQ(EckwfRFOutEstimate(c.ifIn, c.blank, QLatin1String(c.attn)).text(), QLatin1String(c.want));
    }
    EXPECT_EQ(BoosterEstimate({"", 5}, 30, 2, 40).text(), QStringLiteral("37"));
    EXPECT_EQ(BoosterEstimate({"", 15}, 30, 2, 40).text(), QStringLiteral("40"));
    EXPECT_EQ(BoosterEstimate({"<", 5}, 30, 2, 40).text(), QStringLiteral("<37"));
}

// The read-outs of both advance panels.
struct Boxes {
    QString rfIn, ifOut, ifIn, sspaOut, v12, rxAgile, txFixed, txAgile, rxFixed;
    bool operator==(const Boxes&) const = default;
};

void PrintTo(const Boxes& b, std::ostream* os) {
    for (const QString* s : {&b.rfIn, &b.ifOut, &b.ifIn, &b.sspaOut, &b.v12, &b.rxAgile, &b.txFixed, &b.txAgile, &b.rxFixed})
        *os << '"' << s->toStdString() << "\" ";
}

TEST(TelemetryRules, Temperatures) {
    const std::pair<uint8_t, int16_t> cases[] = {{0, -61}, {90, 17}, {100, 26}, {110, 35}, {255, 161}};
    for (const auto& [count, degrees] : cases) EXPECT_EQ(DegreesOfCount(count), degrees) << int(count);
}

class AdcReply : public TelemetryFixture {
protected:
    Boxes boxes() const {
        return {cfg.txtbxADC_RFIN_V->text(),  cfg.txtbxADC_IFOP_V->text(),  cfg.txtbxADC_IFIP_V->text(),
                cfg.txtbxADC_SSPAOP_V->text(), cfg.txtbxADC_12V_V->text(),   cfg.txtbxADC_RXALO_V->text(),
                cfg.txtbxADC_TXFLO_V->text(),  cfg.txtbxADC_TXALO_V->text(), cfg.txtbxADC_RXFLO_V->text()};
    }
    void decode(const QString& payload) { Decode_ADCBytes(ctx, payload); }
    // Visible level labels and the tables of the Part's examples.
    void showLevels() {
        unit.lblDrvIFIn->setVisible(true);
        unit.lblDrvRFOut->setVisible(true);
        st.mvarIFInTbl = Rows({{1.0f, -28}, {1.5f, -27}, {2.0f, -26}, {2.5f, -25}});
        st.mvarRFOutTbl = Rows({{1.0f, 38}, {2.0f, 39}, {3.0f, 40}});
        st.F_intBoostrModel_Gain = 30;
        st.F_intBoostrModel_GainOfst = 2;
        st.F_intBoostrModel_MaxdBm = 40;
    }
};

const QString kKukwf = QStringLiteral("0064963380FF80336699CC");

TEST_F(AdcReply, EachFamilysLayoutFromTheStartUpBoxes) {
    struct Case {
        const char* type;
        bool maintenance;
        const char* payload;
        Boxes want;
        int16_t unitTemp;
        QStringList lines;
    };
    const QString K = QStringLiteral("KUKWF");
    const Case cases[] = {
        {"KUKWF", true, "0064963380FF80336699CC",
         {"2.941176", "1", "2.509804", "5", "12.25", "1", "2", "3", "4"}, 26,
         {unitLine(K, " :  DownConverter RF Input  = 2.941176"), unitLine(K, " :  UpConverter IF Input  = 2.509804"),
          unitLine(K, " :  SSPA RF Output  = 5"), unitLine(K, " :  12V Supply  = 12.25 V"),
          unitLine(K, " :  Downconverter Agile Synthesizer Voltage = 1 V"),
          unitLine(K, " :  Upconverter Agile Synthesizer Voltage = 3 V", true),
          unitLine(K, " :  Downconverter Fixed Synthesizer Voltage = 4 V")}},
        // Without the maintenance login the synthesizer boxes are neither read nor logged.
        {"FCKWF", false, "0064963380FF80336699CC",
         {"2.941176", "1", "2.509804", "5", "12.25", "0", "0", "0", "0"}, 26,
         {unitLine("FCKWF", " :  DownConverter RF Input  = 2.941176"), unitLine("FCKWF", " :  UpConverter IF Input  = 2.509804"),
          unitLine("FCKWF", " :  SSPA RF Output  = 5"), unitLine("FCKWF", " :  12V Supply  = 12.25 V")}},
        // JUV: the current detector goes to the 12 V box; its Rx RF input is no field.
        {"JUV", false, "9664803366", {"3.0", "1", "2.509804", "2.941176", "2", "0", "0", "0", "0"}, 26,
         {unitLine("JUV", " :  DownConverter RF Input  = 3.0"), unitLine("JUV", " :  UpConverter IF Input  = 2.509804"),
          unitLine("JUV", " :  SSPA RF Output  = 2.941176"), unitLine("JUV", " :  CurrentDet  = 2 mA")}},
        // Other families read nothing; with the login their synthesizer boxes get "3.0" too.
        {"GOF", true, "0064963380FF80336699CC", {"3.0", "3.0", "3.0", "3.0", "0", "3.0", "3.0", "3.0", "3.0"}, 35,
         {unitLine("GOF", " :  DownConverter RF Input  = 3.0"), unitLine("GOF", " :  DownConverter RF Output  = 3.0"),
          unitLine("GOF", " :  UpConverter IF Input  = 3.0"), unitLine("GOF", " :  SSPA RF Output  = 3.0"),
          unitLine("GOF", " :  Downconverter Agile Synthesizer Voltage = 3.0 V"),
          unitLine("GOF", " :  Upconverter Fixed Synthesizer Voltage = 3.0 V"),
          unitLine("GOF", " :  Upconverter Agile Synthesizer Voltage = 3.0 V", true),
          unitLine("GOF", " :  Downconverter Fixed Synthesizer Voltage = 3.0 V")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        for (QLineEdit* b : {cfg.txtbxADC_RFIN_V, cfg.txtbxADC_IFOP_V, cfg.txtbxADC_IFIP_V, cfg.txtbxADC_SSPAOP_V,
                             cfg.txtbxADC_12V_V, cfg.txtbxADC_RXALO_V, cfg.txtbxADC_TXFLO_V, cfg.txtbxADC_TXALO_V,
                             cfg.txtbxADC_RXFLO_V})
            b->setText(QStringLiteral("0"));
        st.mnUnitTempDegC = st.mnLastUnitTempDegC = 35;
        st.mstrDeviceProtocolType = QLatin1String(c.type);
        st.F_blnMaintenanceLoginOK = c.maintenance;
        decode(QLatin1String(c.payload));
        EXPECT_EQ(boxes(), c.want);
        EXPECT_EQ(st.mnUnitTempDegC, c.unitTemp);
        EXPECT_EQ(st.mnLastUnitTempDegC, c.unitTemp);
        EXPECT_EQ(st.mnBstrTempDegC, 35);
        EXPECT_EQ(st.mstrLastIFInVolt, c.want.ifIn);
        EXPECT_EQ(st.mstrLastRFOutVolt, c.want.sspaOut);
        EXPECT_EQ(newLines(), c.lines);
    }
}

TEST_F(AdcReply, VoltagesAndSupplyTexts) {
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    const std::pair<const char*, const char*> volts[] = {{"96", "2.941176"}, {"80", "2.509804"}, {"33", "1"}, {"FF", "5"}, {"00", "0"}};
    for (const auto& [hex, text] : volts) {
        decode(QStringLiteral("006400") + QLatin1String(hex));
        EXPECT_EQ(cfg.txtbxADC_IFOP_V->text(), QLatin1String(text)) << hex;
    }
    const std::pair<const char*, const char*> supply[] = {{"80", "12.25"}, {"7D", "11.962890625"}, {"FF", "24.404296875"}, {"00", "0"}};
    for (const auto& [hex, text] : supply) {
        decode(QStringLiteral("000000000000") + QLatin1String(hex));
        EXPECT_EQ(cfg.txtbxADC_12V_V->text(), QLatin1String(text)) << hex;
    }
}

TEST_F(AdcReply, ABoosterReplyWritesOnlyTheBoosterTemperature) {
    // A KUKWF unit whose own reply filled the boxes and levels; its booster's reply follows.
    showLevels();
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.F_blnMaintenanceLoginOK = true;
    st.EstablishingLinkDone = 0;
    decode(kKukwf);
    st.EstablishingLinkDone = 1;
    newLines();
    const Boxes unitBoxes = boxes();
    const QStringList levels{unit.lblDrvIFIn->text(), unit.lblDrvRFOut->text(), unit.lblBstrRFOut->text()};
    st.mbSSPAProtocolMode = true;
    st.F_blnBoosterWithMC = true;
    for (const char* type : {"KUKWF", "JUV", "ECKWF", "None"}) {
        SCOPED_TRACE(type);
        st.mstrDeviceProtocolType = QLatin1String(type);
        st.mnUnitTempDegC = st.mnLastUnitTempDegC = 26;
        st.mstrLastIFInVolt = QStringLiteral("2.509804");
        st.mstrLastRFOutVolt = QStringLiteral("5");
        decode(QStringLiteral("5A00000000FF00000000"));
        EXPECT_EQ(st.mnBstrTempDegC, 17);
        EXPECT_EQ(st.mnUnitTempDegC, 26);
        EXPECT_EQ(st.mnLastUnitTempDegC, 26);
        EXPECT_EQ(boxes(), unitBoxes);
        EXPECT_EQ(st.mstrLastIFInVolt, QStringLiteral("2.509804"));
        EXPECT_EQ(st.mstrLastRFOutVolt, QStringLiteral("5"));
        EXPECT_EQ((QStringList{unit.lblDrvIFIn->text(), unit.lblDrvRFOut->text(), unit.lblBstrRFOut->text()}), levels);
        EXPECT_EQ(newLines(), QStringList());
    }
    // Without M&C the booster's count is not its temperature; a count that is no hex is none.
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    for (const char* payload : {"ZZ", "", "5"}) decode(QLatin1String(payload));
    EXPECT_EQ(st.mnBstrTempDegC, 17);
    st.F_blnBoosterWithMC = false;
    decode(QStringLiteral("FF5A"));
    EXPECT_EQ(st.mnBstrTempDegC, 17);
    EXPECT_EQ(boxes(), unitBoxes);
}

TEST_F(AdcReply, ChangeLinesAtTheirThresholds) {
    // The boxes hold the readings of kKukwf; one field changes.
    struct Case {
        qsizetype at;
        const char* hex;
        const char* line;  // null: none
        bool lower = false;
    };
    const Case cases[] = {
        {5, "33", nullptr},  // 2.941176 to 1: 1.94
        {5, "28", " :  DownConverter RF Input  = 0.7843137"},
        {7, "99", nullptr},  // 1 to 3
        {7, "CC", " :  DownConverter RF Output  = 4"},
        {9, "64", nullptr},  // whole 3 to whole 2
        {9, "00", " :  UpConverter IF Input  = 0"},
        {11, "99", nullptr},  // 5 to 3
        {11, "66", " :  SSPA RF Output  = 2"},
        {13, "7D", nullptr},  // 12.25 to 11.962890625, whole 12 both
        {13, "8C", " :  12V Supply  = 13.3984375 V"},
        {15, "66", " :  Downconverter Agile Synthesizer Voltage = 2 V"},
        {17, "CC", nullptr},  // 2 to 4
        {17, "FF", " :  Upconverter Fixed Synthesizer Voltage = 5 V"},
        {19, "FF", nullptr},  // 3 to 5
        {19, "00", " :  Upconverter Agile Synthesizer Voltage = 0 V", true},
        {21, "99", " :  Downconverter Fixed Synthesizer Voltage = 3 V"},
    };
    st.F_blnMaintenanceLoginOK = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at << " " << c.hex);
        st.EstablishingLinkDone = 0;
        decode(kKukwf);
        st.EstablishingLinkDone = 1;
        QString payload = kKukwf;
        payload.replace(c.at - 1, 2, QLatin1String(c.hex));
        decode(payload);
        EXPECT_EQ(newLines(), c.line ? QStringList{unitLine("KUKWF", QLatin1String(c.line), c.lower)} : QStringList());
    }
    // A box that is no number counts as a change, in both kinds of test.
    for (const char* shown : {"", "abc", "1e999", "1e39"}) {
        SCOPED_TRACE(shown);
        st.EstablishingLinkDone = 0;
        decode(kKukwf);
        st.EstablishingLinkDone = 1;
        cfg.txtbxADC_RFIN_V->setText(QLatin1String(shown));
        cfg.txtbxADC_IFIP_V->setText(QLatin1String(shown));
        decode(kKukwf);
        EXPECT_EQ(newLines(), (QStringList{unitLine("KUKWF", " :  DownConverter RF Input  = 2.941176"),
                                           unitLine("KUKWF", " :  UpConverter IF Input  = 2.509804")}));
    }
    // Before and after link establishment the boxes change and nothing is logged.
    for (int16_t done : {0, 2}) {
        st.EstablishingLinkDone = done;
        cfg.txtbxADC_RFIN_V->setText(QStringLiteral("0"));
        decode(kKukwf);
        EXPECT_EQ(cfg.txtbxADC_RFIN_V->text(), QStringLiteral("2.941176"));
        EXPECT_TRUE(newLines().isEmpty());
    }
}

TEST_F(AdcReply, LevelsAndEstimates) {
    showLevels();
    struct Case {
        const char* type;
        const char* payload;
        const char* gainBox;
        bool boosterMC;
        const char* ifIn;
        const char* rfOut;
        const char* booster;
    };
    // Tx IF input at 9-10, SSPA RF output at 11-12; 56 is 1.686275 V, 4D 1.509804 V.
    const Case cases[] = {
        // ECKWF: the RF output from the IF level and the total attenuation of 10 dB.
        {"ECKWF", "00640000564D", "10", false, "-27", "-2", "30"},
        {"ECKWF", "000000000000", "10", false, "<-28", "<-3", "<29"},
        {"ECKWF", "000000000000", "", false, "<-28", "<0", "<32"},
        // The others: through the RF Out table, the booster capped at its maximum.
        {"KUKWF", "00640000564D", "10", false, "-27", "39", "40"},
        {"FCKWF", "0064000000FF", "10", false, "<-28", "40", "40"},
        // A booster with M&C reports its own output.
        {"KUKWF", "00640000564D", "10", true, "-27", "39", "old"},
        // JUV: Tx IF input at 5-6, SSPA RF output at 1-2.
        {"JUV", "4D00560000", "10", false, "-27", "39", "40"},
        // A BUC's levels come from its attenuation reply.
        {"BUC", "00640000564D", "10", false, "old", "old", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.payload);
        for (QLabel* l : {unit.lblDrvIFIn, unit.lblDrvRFOut, unit.lblBstrRFOut}) l->setText(QStringLiteral("old"));
        st.mstrDeviceProtocolType = QLatin1String(c.type);
        st.F_strTotalAttn = QStringLiteral("10");
        st.F_blnBoosterWithMC = c.boosterMC;
        unit.txtbxUCGain->setText(QLatin1String(c.gainBox));
        decode(QLatin1String(c.payload));
        EXPECT_EQ(unit.lblDrvIFIn->text(), QLatin1String(c.ifIn));
        EXPECT_EQ(unit.lblDrvRFOut->text(), QLatin1String(c.rfOut));
        EXPECT_EQ(unit.lblBstrRFOut->text(), QLatin1String(c.booster));
    }
}

TEST_F(AdcReply, HiddenLevelLabelsAndEmptyTables) {
    showLevels();
    st.F_strTotalAttn = QStringLiteral("10");
    unit.txtbxUCGain->setText(QStringLiteral("10"));
    auto run = [&](const char* type) {
        for (QLabel* l : {unit.lblDrvIFIn, unit.lblDrvRFOut, unit.lblBstrRFOut}) l->setText(QStringLiteral("old"));
        st.mstrDeviceProtocolType = QLatin1String(type);
        decode(QStringLiteral("00640000564D"));
        return QStringList{unit.lblDrvIFIn->text(), unit.lblDrvRFOut->text(), unit.lblBstrRFOut->text()};
    };
    // No IF level shown: the ECKWF estimate starts from 0 dBm.
    unit.lblDrvIFIn->setVisible(false);
    EXPECT_EQ(run("ECKWF"), (QStringList{"old", "0", "32"}));
    // No RF output shown: no booster estimate either.
    unit.lblDrvRFOut->setVisible(false);
    EXPECT_EQ(run("KUKWF"), (QStringList{"old", "old", ""}));
    // An empty table shows no level and no estimate.
    unit.lblDrvIFIn->setVisible(true);
    unit.lblDrvRFOut->setVisible(true);
    st.mvarIFInTbl.clear();
    EXPECT_EQ(run("ECKWF"), (QStringList{"", "", ""}));
    st.mvarRFOutTbl.clear();
    EXPECT_EQ(run("KUKWF"), (QStringList{"", "", ""}));
}

TEST_F(AdcReply, AFieldThePayloadLacksIsNoReading) {
    showLevels();
    st.mstrDeviceProtocolType = QStringLiteral("ECKWF");
    st.F_strTotalAttn = QStringLiteral("10");
    unit.txtbxUCGain->setText(QStringLiteral("10"));
    st.mstrLastIFInVolt = st.mstrLastRFOutVolt = QStringLiteral("1.5");
    for (QLabel* l : {unit.lblDrvIFIn, unit.lblDrvRFOut, unit.lblBstrRFOut}) l->setText(QStringLiteral("old"));
    // The Tx IF input is no hex and the payload ends before the SSPA RF output.
    decode(QStringLiteral("00649633ZZ"));
    EXPECT_EQ(boxes(), (Boxes{"2.941176", "1", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(newLines(), QStringList{unitLine("ECKWF", " :  DownConverter RF Input  = 2.941176")});
    EXPECT_EQ(st.mnUnitTempDegC, 26);
    EXPECT_EQ(st.mstrLastIFInVolt, QString());
    EXPECT_EQ(st.mstrLastRFOutVolt, QString());
    EXPECT_EQ(unit.lblDrvIFIn->text(), QStringLiteral("old"));
    EXPECT_EQ(unit.lblDrvRFOut->text(), QStringLiteral("old"));
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("old"));
    // The same for the RF Out table's family; a missing temperature keeps the member.
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    decode(QStringLiteral("00"));
    EXPECT_EQ(st.mnUnitTempDegC, 26);
    EXPECT_EQ(unit.lblDrvRFOut->text(), QStringLiteral("old"));
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("old"));
}

// Payloads with no field of the family's layout readable change nothing shown and log nothing;
// readable ones read through tables whose counts lie about their rows show a level of a row
// held, or none; families without a layout show "3.0" whatever comes.
TEST_F(AdcReply, HostilePayloadsAndTables) {
    showLevels();
    st.F_blnMaintenanceLoginOK = true;
    st.mnIFInTblPoints = 30;   // 4 rows held
    st.mnRFOutTblPoints = -3;  // none
    auto shown = [&] {
        QStringList out{unit.lblDrvIFIn->text(), unit.lblDrvRFOut->text(), unit.lblBstrRFOut->text(),
                        QString::number(st.mnUnitTempDegC), QString::number(st.mnBstrTempDegC)};
        const Boxes b = boxes();
        for (const QString* t : {&b.rfIn, &b.ifOut, &b.ifIn, &b.sspaOut, &b.v12, &b.rxAgile, &b.txFixed, &b.txAgile, &b.rxFixed})
            out << *t;
        return out;
    };
    const QString unreadable[] = {QString(), QStringLiteral("0"), QStringLiteral("0G"), QString(1000, QChar(0x263A)),
                                  QStringLiteral("zz") + QString(40, QLatin1Char('-')), QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0")};
    for (const char* type : {"KUKWF", "FCKWF", "ECKWF", "JUV"}) {
        // The boxes hold the family's readings ("3.0" where its layout has no field).
        st.mstrDeviceProtocolType = QLatin1String(type);
        st.EstablishingLinkDone = 0;
        decode(QLatin1String(type) == QLatin1String("JUV") ? QStringLiteral("9664803366") : kKukwf);
        st.EstablishingLinkDone = 1;
        for (const QString& payload : unreadable) {
            SCOPED_TRACE(testing::Message() << type << " " << payload.left(8).toStdString());
            for (QLabel* l : {unit.lblDrvIFIn, unit.lblDrvRFOut, unit.lblBstrRFOut}) l->setText(QStringLiteral("old"));
            const QStringList before = shown();
            decode(payload);
            EXPECT_EQ(shown(), before);
            EXPECT_TRUE(newLines().isEmpty());
        }
    }
    const QString readable[] = {QStringLiteral("zz64963380FF80336699CC"), QString(1000, QLatin1Char('F')), kKukwf.toLower()};
    for (const char* type : {"KUKWF", "ECKWF", "JUV"})
        for (const QString& payload : readable) {
            SCOPED_TRACE(testing::Message() << type << " " << payload.left(8).toStdString());
            st.mstrDeviceProtocolType = QLatin1String(type);
            st.mbECKWFRFOutAttnComp = false;
            decode(payload);
            const QString ifIn = unit.lblDrvIFIn->text();
            EXPECT_TRUE(QStringList({"<-28", "-28", "-27", "-26", "-25", ">-25"}).contains(ifIn)) << ifIn.toStdString();
            EXPECT_EQ(unit.lblDrvRFOut->text(), QString());
            EXPECT_EQ(unit.lblBstrRFOut->text(), QString());
        }
    for (const char* type : {"BUC", "GOF", "RUX", "None", "CKWF"}) {
        SCOPED_TRACE(type);
        st.mstrDeviceProtocolType = QLatin1String(type);
        decode(QString(1000, QChar(0x263A)));
        EXPECT_EQ(cfg.txtbxADC_SSPAOP_V->text(), QStringLiteral("3.0"));
        EXPECT_EQ(cfg.txtbxADC_RFIN_V->text(), QStringLiteral("3.0"));
    }
}

TEST_F(AdcReply, IndoorSSPATemperature) {
    const std::pair<const char*, const char*> cases[] = {
        {"64", "26"}, {"5A00", "17"}, {"00", "-61"}, {"0A", "-52"}, {"", "-52"}, {"6", "-52"}, {"G1", "-52"}};
    unit.lblSSPATemp->setText(QStringLiteral("x"));
    for (const auto& [payload, want] : cases) {
        Decode_IndoorSSPAADCValues(ctx, QLatin1String(payload));
        EXPECT_EQ(unit.lblSSPATemp->text(), QLatin1String(want)) << payload;
    }
}

}  // namespace
