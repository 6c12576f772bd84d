// Booster power and the indoor SSPA's part number: the range flags, the indoor SSPA's power
// reading with its lost high byte, a plain booster's two layouts and its missing RF-in reading,
// the power classes; and the short and garbled replies each must survive.
#include "DecoderFixture.h"

#include "decode/boosterpower.h"

using namespace vmc;
using namespace vmc::test;

namespace {

class BoosterPower : public DecoderFixture {};

TEST_F(BoosterPower, RangeFlags) {
    const std::tuple<int16_t, int16_t, const char*> cases[] = {
        {0, 42, "42.0"},    {254, 42, ">42.0"}, {255, 42, "<42.0"}, {1, 42, "unknown"},
        {0, -1, "-1.0"},    {0, 0, "0.0"},      {255, -3277, "<-3277.0"}, {-2, 42, "unknown"},
    };
    for (const auto& [flag, value, text] : cases)
        EXPECT_EQ(FormatPowerWithRangeFlag(flag, value), QLatin1String(text)) << flag << " " << value;
}

TEST_F(BoosterPower, IndoorSSPAOutputPower) {
    const std::pair<const char*, const char*> cases[] = {
        {"00000001A50000", "42.0"},   {"0000FE01A50000", ">42.0"}, {"0000FF01A50000", "<42.0"},
        {"00000101A50000", "unknown"}, {"0000FFFFF60000", "<-1.0"},
        // Whole dBm, halves to even.
        {"00000001AB0000", "43.0"},   {"00000001A40000", "42.0"},  {"00000001A90000", "42.0"},
        {"00000001B30000", "44.0"},
        // A reading whose high byte is 0 has lost it.
        {"000000002C0000", "30.0"},   {"00000000100000", "53.0"},  {"00000000280000", "30.0"},
        {"00000000270000", "55.0"},
        {"00000080000000", "-3277.0"}, {"0000007FFF0000", "3277.0"}, {"0000FFFFFF0000", "<0.0"},
        {"00000000100000112233", "53.0"},  // longer: the rest is not read
        {"zzzz0001a50000", "42.0"},   // characters 1-4 are not read
    };
    for (const auto& [payload, text] : cases) {
        SCOPED_TRACE(payload);
        unit.lblBstrRFOut->setText(QStringLiteral("35"));
        DecodeBoosterPowerReply(ctx, QLatin1String(payload));
        EXPECT_EQ(unit.lblBstrRFOut->text(), QLatin1String(text));
    }
}

TEST_F(BoosterPower, AnIndoorSSPAReadingNotAllThereLeavesTheLabel) {
    for (const char* payload : {"", "0000", "00000001A5", "0000000001A5", "00000001A5000", "0000000", "0000G001A50000",
                                "000000 1A50000", "00000001A5000Z"}) {
        SCOPED_TRACE(payload);
        unit.lblBstrRFOut->setText(QStringLiteral("35"));
        DecodeBoosterPowerReply(ctx, QLatin1String(payload));
        EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("35"));
    }
}

TEST_F(BoosterPower, PlainBoosterLayouts) {
    struct Case {
        const char* firmware;
        const char* ext;
        const char* payload;
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        // Old layout: the magnitude of a level below 0, and an unsigned output.
        {"12.3", "", "142D", "-20", "45"},
        {"12.3", "", "ECF6", "-236", "246"},
        {"02.30", "", "ECF6", "-236", "246"},
        {"V2.30", "SM", "ECF6", "-236", "246"},
        {"", "", "142D", "-20", "45"},
        {"1", "", "142D", "-20", "45"},
        // New layout: both signed.
        {"12.30", "", "EC2D", "-20", "45"},
        {"12.30", "", "14F6", "20", "-10"},
        {"02.30", "SM", "EC2D", "-20", "45"},
        {"12.30", "", "80FF", "-128", "-1"},
        // What cannot be read counts as 0.
        {"12.3", "", "", "0", "0"},
        {"12.3", "", "1", "0", "0"},
        {"12.3", "", "ZZ2D", "0", "45"},
        {"12.30", "", "EC", "-20", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firmware << " " << c.ext << " " << c.payload);
        st.F_strBstrFirmVer = QLatin1String(c.firmware);
        st.mstrBoosterModelExt = QLatin1String(c.ext);
        Decode_BstrRFPower(ctx, QLatin1String(c.payload));
        EXPECT_EQ(unit.lblBstrRFIn->text(), QLatin1String(c.in));
        EXPECT_EQ(unit.lblBstrRFOut->text(), QLatin1String(c.out));
        EXPECT_TRUE(st.mbShowBstrRFIn);
    }
}

TEST_F(BoosterPower, APlainBoosterWithoutRFInHidesItForGood) {
    st.F_strBstrFirmVer = QStringLiteral("12.30");
    unit.lblBstrRFIn->show();
    unit.lblBstrRFIn_unit->show();
    Decode_BstrRFPower(ctx, QStringLiteral("142D"));
    EXPECT_FALSE(unit.lblBstrRFIn->isHidden());

    Decode_BstrRFPower(ctx, QStringLiteral("7F2D"));
    EXPECT_FALSE(st.mbShowBstrRFIn);
    EXPECT_TRUE(unit.lblBstrRFIn->isHidden());
    EXPECT_TRUE(unit.lblBstrRFIn_unit->isHidden());
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("45"));

    // Nothing here shows it again, and a booster version reply keeps it hidden.
    Decode_BstrRFPower(ctx, QStringLiteral("142D"));
    st.mbSSPAProtocolMode = st.F_blnBoosterWithMC = true;
    Decode_FirmBytes(ctx, QStringLiteral("313233"));
    EXPECT_FALSE(st.mbShowBstrRFIn);
    EXPECT_TRUE(unit.lblBstrRFIn->isHidden());
    EXPECT_TRUE(unit.lblBstrRFIn_unit->isHidden());
}

TEST_F(BoosterPower, IndoorSSPAPowerClass) {
    const std::pair<const char*, const char*> cases[] = {
        {"5443424431353030", "C-BD 50W Indoor SSPA"},  {"00000000314130", "C-BD 100W Indoor SSPA"},
        {"00000000314230", "C-BD 200W Indoor SSPA"},   {"00000000314330", "C-BD 300W Indoor SSPA"},
        {"00000000316130", "before"},                  {"00000000314430", "before"},
        {"0000000031413", "before"},                   {"00000000314Z30", "before"},
        {"", "before"},                                {"0000000000FF00", "before"},
    };
    for (const auto& [payload, title] : cases) {
        SCOPED_TRACE(payload);
        unit.TITLE->setText(QStringLiteral("before"));
        Decode_IndoorSSPAPN(ctx, QLatin1String(payload));
        EXPECT_EQ(unit.TITLE->text(), QLatin1String(title));
    }
}

}  // namespace
