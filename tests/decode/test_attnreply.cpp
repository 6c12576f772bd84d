// The attenuation replies: the KUKWF group's attenuations and temperatures, JUV's total
// attenuation by firmware, the BUC's levels, a plain booster's "RA" and the indoor SSPA's gain;
// the temperature lines at their threshold, and payloads cut before each field.
#include "TelemetryFixture.h"

using namespace vmc;
using namespace vmc::test;

namespace {

// Runs one attenuation payload at a time through the decoder and compares the displays it may
// write. The tests lean on the fixture's newLines() for status lines, and on EstablishingLinkDone
// to keep temperature lines quiet where they are not the subject.
class AttnReply : public TelemetryFixture {
protected:
    AttnReply() { st.mstrDeviceProtocolType = QStringLiteral("KUKWF"); }
    void decode(const QString& payload) { Decode_AttnBytes(ctx, payload); }
    // DC attn, UC attn, total attn, module (label and both boxes), SSPA (label and box).
    QStringList shown() const {
        // The order here is the order of the want lists: three attenuations, then the module
        // temperature three times, then the SSPA temperature twice. Tests that slice the list with
        // mid(3) depend on it.
        return {cfg.txtbxDCattn->text(),       cfg.txtbxUCattn->text(),    st.F_strTotalAttn,
                unit.lblUCDCTemp->text(),      cfg.txtbxAdv_UCDCTemp->text(), cfg.txtbxUCDCTemp1->text(),
                unit.lblSSPATemp->text(),      cfg.txtbxAdv_SSPATemp->text()};
    }
    // Puts a dash in the places shown() reads, so that a field the decoder skipped still reads "-"
    // and cannot pass on a value left by the previous case. The dash is also no number, so with
    // the link established it would count as a temperature change and produce a line.
    void clearShown() {
        for (QLineEdit* b : {cfg.txtbxDCattn, cfg.txtbxUCattn, cfg.txtbxAdv_UCDCTemp, cfg.txtbxUCDCTemp1, cfg.txtbxAdv_SSPATemp})
            b->setText(QStringLiteral("-"));
        unit.lblUCDCTemp->setText(QStringLiteral("-"));
        unit.lblSSPATemp->setText(QStringLiteral("-"));
        st.F_strTotalAttn = QStringLiteral("-");
    }
};

// The first byte is the DC attenuation in quarter dB: 0x28 is 40, so 10. The UC attenuation is the
// sum of the next two bytes in quarters: 0x14 + 0x0C is 20 + 12 = 32, so 8, and it is also the
// total. Of the last two bytes, 0x5A reads as 17 degrees and 0x6E as 35.
TEST_F(AttnReply, KukwfGroup) {
    struct Case {
        const char* type;
        const char* sub;
        bool boosterMC;
        const char* payload;
        QStringList want;
    };
    const Case cases[] = {
        {"KUKWF", "", false, "28140C5A6E", {"10", "8", "8", "17", "17", "17", "35", "35"}},
        // The SSPA is never shown cooler than the module.
        {"FCKWF", "", false, "28140C6E5A", {"10", "8", "8", "35", "35", "35", "35", "35"}},
        {"ECKWF", "ECKWF", false, "21150E5A6E", {"8.25", "8.75", "8.75", "17", "17", "17", "35", "35"}},
        // With a booster under M&C the SSPA temperature is the booster's own.
        {"KUKWF", "", true, "28140C5A6E", {"10", "8", "8", "17", "17", "17", "-", "-"}},
        // ECJUV: both temperatures come from the telemetry reply.
        {"ECKWF", "ECJUV", false, "28140C5A6E", {"10", "8", "8", "40", "40", "40", "40", "40"}},
        // GOF and RUX change nothing.
        {"GOF", "", false, "28140C5A6E", {"-", "-", "-", "-", "-", "-", "-", "-"}},
        {"RUX", "", false, "28140C5A6E", {"-", "-", "-", "-", "-", "-", "-", "-"}},
    };
    // With the link not yet established no temperature line is written, although the dashes from
    // clearShown() differ from the new values.
    st.EstablishingLinkDone = 0;
    // The value expected of the ECJUV case. It differs from 17 and 35, so a temperature taken from
    // the payload by mistake would show.
    st.mnUnitTempDegC = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.sub << " " << c.payload);
        clearShown();
        st.mstrDeviceProtocolType = QLatin1String(c.type);
        st.F_subDeviceProtocolType = QLatin1String(c.sub);
        st.F_blnBoosterWithMC = c.boosterMC;
        decode(QLatin1String(c.payload));
        EXPECT_EQ(shown(), c.want);
    }
    EXPECT_TRUE(newLines().isEmpty());
}

// A line is written when the new temperature is 3 degrees or more from the one the label held, in
// either direction: 15 to 17 is silent, 14 to 17 is not. A label that is empty, not a number or
// out of range counts as changed, while surrounding blanks are ignored.
TEST_F(AttnReply, TemperatureLinesAtTheirThreshold) {
    // The new module and SSPA temperatures are 17 and 35; the labels show these before.
    struct Case {
        const char* module;
        const char* sspa;
        QStringList lines;
    };
    const QString moduleLine = unitLine("KUKWF", " :  L-Band Module Temperature = 17 'C");
    const QString sspaLine = unitLine("KUKWF", " :  SSPA Temperature = 35 'C");
    const Case cases[] = {
        {"15", "37", {}},
        {"19", "33", {}},
        {"14", "38", {moduleLine, sspaLine}},
        {"20", "32", {moduleLine, sspaLine}},
        {"", "abc", {moduleLine, sspaLine}},
        {"1e999", "17.5", {moduleLine, sspaLine}},
        {" 17 ", "35.0", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.module << "\" \"" << c.sspa << '"');
        // The labels are the decoder's record of the previous temperatures, so they must be set
        // again before each decode, which overwrites them with 17 and 35.
        unit.lblUCDCTemp->setText(QLatin1String(c.module));
        unit.lblSSPATemp->setText(QLatin1String(c.sspa));
        decode(QStringLiteral("28140C5A6E"));
        EXPECT_EQ(newLines(), c.lines);
    }
    // Not before the link is established, nor after it failed.
    for (int16_t done : {0, 2}) {
        st.EstablishingLinkDone = done;
        // 100 is far beyond the threshold, so the silence below can come only from the link state.
        // The label itself is still updated.
        unit.lblUCDCTemp->setText(QStringLiteral("100"));
        decode(QStringLiteral("28140C5A6E"));
        EXPECT_EQ(unit.lblUCDCTemp->text(), QStringLiteral("17"));
        EXPECT_TRUE(newLines().isEmpty());
    }
}

// One byte gives the total attenuation, in a step chosen by the firmware version: 0x25 is 37,
// which is 2.3125 in sixteenths for 00.0 and 00.1, and 4.625 in eighths for 00.2 and 01.2. The
// temperatures come from mnUnitTempDegC, not from the payload.
TEST_F(AttnReply, Juv) {
    st.mstrDeviceProtocolType = QStringLiteral("JUV");
    st.mnUnitTempDegC = 44;
    st.mnLastUnitTempDegC = 0;
    const std::pair<const char*, const char*> cases[] = {{"00.1", "2.3125"}, {"00.2", "4.625"}, {"01.2", "4.625"}, {"00.0", "2.3125"}};
    for (const auto& [version, attn] : cases) {
        SCOPED_TRACE(version);
        clearShown();
        // A jump from 0 to 44 would be well past the threshold of the KUKWF group, which gives the
        // check for no lines below its meaning.
        unit.lblUCDCTemp->setText(QStringLiteral("0"));
        st.F_varFirmVer = QLatin1String(version);
        decode(QStringLiteral("25"));
        EXPECT_EQ(st.F_strTotalAttn, QLatin1String(attn));
        EXPECT_EQ(cfg.labTotalAttn->text(), QStringLiteral("Total Attn : ") + QLatin1String(attn) + QStringLiteral("dB"));
        EXPECT_EQ(shown().mid(3), (QStringList{"44", "44", "44", "44", "44"}));
    }
    // The decoder also carries the unit temperature over into the last one, which started at 0.
    EXPECT_EQ(st.mnLastUnitTempDegC, 44);
    EXPECT_TRUE(newLines().isEmpty());  // JUV writes no line
    // An unreadable field leaves the attenuation; the temperatures are shown all the same.
    st.F_blnBoosterWithMC = true;
    unit.lblSSPATemp->setText(QStringLiteral("b"));
    st.mnUnitTempDegC = 45;
    // One digit is not a whole byte, so the total stays at 2.3125 from the last case of the table.
    // With a booster under M&C the SSPA label must keep its "b" while the module label moves to
    // 45.
    decode(QStringLiteral("2"));
    EXPECT_EQ(st.F_strTotalAttn, QStringLiteral("2.3125"));
    EXPECT_EQ(unit.lblUCDCTemp->text(), QStringLiteral("45"));
    EXPECT_EQ(unit.lblSSPATemp->text(), QStringLiteral("b"));
}

// The first four characters are not shown. The next byte is the IF input level, 0xC8 being 200,
// and the last is the RF output: it goes to the booster label when the booster model is "None",
// otherwise to the driver label. The label not chosen keeps its text.
TEST_F(AttnReply, BucLevels) {
    st.mstrDeviceProtocolType = QStringLiteral("BUC");
    for (QLabel* l : {unit.lblDrvIFIn, unit.lblDrvRFOut, unit.lblBstrRFOut}) l->setText(QStringLiteral("-"));
    st.mstrBoosterModel = QStringLiteral("None");
    decode(QStringLiteral("0000C832"));
    EXPECT_EQ(unit.lblDrvIFIn->text(), QStringLiteral("200"));
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("50"));
    EXPECT_EQ(unit.lblDrvRFOut->text(), QStringLiteral("-"));
    st.mstrBoosterModel = QStringLiteral("QZVxxxxxxx");
    decode(QStringLiteral("0000052D"));
    EXPECT_EQ(unit.lblDrvIFIn->text(), QStringLiteral("5"));
    EXPECT_EQ(unit.lblDrvRFOut->text(), QStringLiteral("45"));
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("50"));
    // Neither level can be read here, so both labels keep the values of the reply before.
    decode(QStringLiteral("0000zz"));
    EXPECT_EQ(unit.lblDrvIFIn->text(), QStringLiteral("5"));
    EXPECT_EQ(unit.lblDrvRFOut->text(), QStringLiteral("45"));
}

// In SSPA protocol mode the same decoder takes the payload as a booster's. It stores at most the
// first ten characters as raw data, and the temperature shown is the last unit temperature, 41, or
// the booster's own 30 when there is no unit.
TEST_F(AttnReply, PlainBoosterRA) {
    st.mbSSPAProtocolMode = true;
    st.Dest_Address_ID = QStringLiteral("801");
    st.mnBstrTempDegC = 30;
    st.mnLastUnitTempDegC = 41;
    struct Case {
        const char* type;
        const char* payload;
        const char* t;
        const char* data;
    };
    const Case cases[] = {
        {"KUKWF", "0102030405060708", "41", "0102030405"},
        {"None", "0102030405", "30", "0102030405"},  // no unit: the booster's alone
        {"JUV", "01", "41", "01"},
    };
    const QString ucAttnBefore = cfg.txtbxUCattn->text();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        st.mstrDeviceProtocolType = QLatin1String(c.type);
        // An empty label is no previous temperature, so a line is due in each case, even though
        // the first and last show the same 41.
        unit.lblSSPATemp->setText(QString());
        decode(QLatin1String(c.payload));
        EXPECT_EQ(unit.lblSSPATemp->text(), QLatin1String(c.t));
        EXPECT_EQ(cfg.txtbxAdv_SSPATemp->text(), QLatin1String(c.t));
        EXPECT_EQ(st.mstrBstrRAData, QLatin1String(c.data));
        EXPECT_EQ(newLines(), QStringList{QStringLiteral(" Status Update of Booster-ID: 801 :  SSPA Temperature = ") +
                                          QLatin1String(c.t) + QStringLiteral(" 'C")});
    }
    EXPECT_EQ(cfg.txtbxUCattn->text(), ucAttnBefore);  // the unit's displays are not touched
}

// A field is written once all its digits are there. The UC attenuation needs two bytes and so
// appears at 6 characters, not at 4, and an odd length adds nothing: at 9 the SSPA is still a
// dash.
TEST_F(AttnReply, PayloadsCutBeforeEachField) {
    const QString full = QStringLiteral("28140C5A6E");
    st.EstablishingLinkDone = 0;
    for (qsizetype n = 0; n <= full.size(); ++n) {
        SCOPED_TRACE(n);
        clearShown();
        decode(full.left(n));
        const QString d = n >= 2 ? QStringLiteral("10") : QStringLiteral("-");
        const QString u = n >= 6 ? QStringLiteral("8") : QStringLiteral("-");
        const QString m = n >= 8 ? QStringLiteral("17") : QStringLiteral("-");
        const QString s = n >= 10 ? QStringLiteral("35") : QStringLiteral("-");
        EXPECT_EQ(shown(), (QStringList{d, u, u, m, m, m, s, s}));
    }
    // Not hex, or far too long: the readable fields only.
    clearShown();
    // An unreadable first byte costs the DC attenuation alone, since the later fields are read
    // from their own positions.
    decode(QStringLiteral("2G140C5A6E"));
    EXPECT_EQ(shown(), (QStringList{"-", "8", "8", "17", "17", "17", "35", "35"}));
    clearShown();
    decode(full + QString(990, QLatin1Char('x')));
    EXPECT_EQ(shown(), (QStringList{"10", "8", "8", "17", "17", "17", "35", "35"}));
    for (const char* type : {"JUV", "BUC", "None", "CKWF"})
        for (const QString& p : {QString(), QStringLiteral("z"), QString(1000, QLatin1Char('F'))}) {
            st.mstrDeviceProtocolType = QLatin1String(type);
            // Nothing is compared here: the decoder has to come back from empty, unreadable and
            // overlong payloads in these families too.
            decode(p);
        }
}

// The last four digits are a signed 16-bit gain in tenths of a dB: 00C8 is 200, so 20.0, and FFF6
// is -10, so -1.0. The order of the cases matters, as the unreadable ones at the end expect the
// 0.0 left by the zero payload before them.
TEST_F(AttnReply, IndoorSSPAGain) {
    st.mstrDeviceProtocolType = QStringLiteral("None");
    const std::pair<const char*, const char*> cases[] = {
        {"000000C8", "20.0"}, {"00000005", "0.5"},     {"0000FFF6", "-1.0"},  {"0000fff6", "-1.0"},
        {"00008000", "-3276.8"}, {"00007FFF", "3276.7"}, {"00000000", "0.0"},
        // Short or not hex: both keep the last gain.
        {"0000FFF", "0.0"},   {"0000FFGF", "0.0"},     {"", "0.0"},
    };
    for (const auto& [payload, want] : cases) {
        SCOPED_TRACE(payload);
        Decode_BstAttnBytes(ctx, QLatin1String(payload));
        EXPECT_EQ(unit.txtbxUCGain->text(), QLatin1String(want));
        EXPECT_EQ(unit.cmbUCAttn->currentText(), QLatin1String(want));
    }
    // Beside a unit the box is the unit's attenuation: the SSPA's gain leaves it alone.
    for (const char* type : {"KUKWF", "JUV", "BUC", "CKWF"}) {
        SCOPED_TRACE(type);
        st.mstrDeviceProtocolType = QLatin1String(type);
        unit.txtbxUCGain->setText(QStringLiteral("12.5"));
        unit.cmbUCAttn->setEditText(QStringLiteral("12.5"));
        // 001E is 30 and would read 3.0, so a write to either box would be seen against the 12.5.
        Decode_BstAttnBytes(ctx, QStringLiteral("0000001E"));
        EXPECT_EQ(unit.txtbxUCGain->text(), QStringLiteral("12.5"));
        EXPECT_EQ(unit.cmbUCAttn->currentText(), QStringLiteral("12.5"));
        EXPECT_TRUE(newLines().isEmpty());
    }
}

}  // namespace
