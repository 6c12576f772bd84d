// The firmware reply: a unit's configuration bits by family, login and what the boxes showed;
// the first-report markers; the version, the driver firmware caption and the reconfiguration;
// the JUV tuning step; cut and garbled replies; a booster's firmware text.
#include "DecoderFixture.h"

#include "core/variant.h"

#include <string>
#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

// Feeds hex-coded firmware replies to Decode_FirmBytes and checks what they leave in the state,
// the boxes, the log and the list of reconfigurations. A unit's reply is one configuration byte,
// then three character codes for the version; JUV takes its tuning step from a fifth byte. Most
// tests walk a table of cases, set the earlier state, drain the log with newLines(), send the
// payload and compare. State and boxes carry over from one reply to the next within a test, so
// several tables depend on the order of their rows.
const char* const kUcOn = " :  Upconverter Temperature Compensation On.";
const char* const kUcOff = " :  Upconverter Temperature Compensation Off.";
const char* const kDcOn = " :  Downconverter Temperature Compensation On.";
// Log lines are compared whole, spaces and wording included, so this text must stay exactly what
// the decoder logs, even where it differs from the On line.
const char* const kDcOff = " :  Downverter Temperature Compensation Off.";
const char* const kIf140 = " :  IF Frequency set to 140 MHz.";
const char* const kIf70 = " :  IF Frequency set to 70 MHz.";

// One expected log line without its family label. The default for blank lets a table write {kUcOn}
// alone; in these tables a change to 140 MHz carries the flag and a change to 70 MHz does not.
struct Line {
    const char* suffix;
    bool blank = false;
};

class FirmReply : public DecoderFixture {
protected:
    // Takes the path of an ordinary unit: SSPA mode must be off, or the text would be decoded as a
    // booster's. Boxes, markers and login are left as the test set them, since the result depends
    // on them.
    void reply(const char* family, const char* payload) {
        st.mstrDeviceProtocolType = QLatin1String(family);
        st.mbSSPAProtocolMode = false;
        Decode_FirmBytes(ctx, QLatin1String(payload));
    }
    // Keeps the given order, because the tests compare the full list: an extra, missing or swapped
    // line fails.
    QStringList lines(const QString& label, const std::vector<Line>& want) const {
        QStringList out;
        for (const Line& l : want) out << line(label, l.suffix, l.blank);
        return out;
    }
    QString caption() const { return cfg.labFirmware->text(); }
    // The decoder reads the previous version back out of this caption, so setting it decides
    // whether the next reply counts as a new version.
    void setCaption(const QString& version) { cfg.labFirmware->setText(QStringLiteral("Driver Firmware Ver: ") + version); }
};

// Each row gives the state before and after one reply. Bits are counted from the lowest: 0xB0 has
// bits 4, 5 and 7 set, 0x90 has bits 4 and 7, and 0x20 only bit 5.
TEST_F(FirmReply, ConfigurationBitsByFamilyLoginAndWhatTheBoxesShowed) {
    struct Case {
        const char* family;
        const char* sub;
        const char* payload;
        bool login;
        bool markers;  // all three first reports made before
        // "  ON" and "  OFF", with two leading spaces, are the texts the decoder writes. A box
        // still showing "On" gives no change line, even when it turns to "  OFF"; only the first
        // report is logged then.
        const char* tx;
        const char* rx;
        const char* ifBox;
        // The values before the reply often differ from the expected ones, so that a bit which is
        // not stored shows up.
        int16_t uc, dc;
        // Expected
        const char* label;
        const char* wantTx;
        const char* wantRx;
        const char* wantIf;
        int16_t wantUc, wantDc;
        bool wantMarkUc, wantMarkDc;
        std::vector<Line> lines;
    };
    // A first report and a change are separate lines, so one reply can log the same text twice:
    // RUX going from 140 to 70 with its marker unset logs the 70 MHz line two times.
    const Case cases[] = {
        {"KUKWF", "", "B0313233", true, false, "On", "On", "", 0, 0,
         "VEK95", "  ON", "  ON", "140", 1, 1, true, true, {{kUcOn}, {kDcOn}, {kIf140}}},
        // Without the login only the IF shows; the bits the IF command sends back still follow.
        {"KUKWF", "", "B0313233", false, false, "On", "On", "", 0, 0,
         "VEK95", "On", "On", "140", 1, 1, false, false, {{kIf140}}},
        {"KUKWF", "", "20313233", false, true, "  OFF", "  OFF", "70", 1, 0,
         "VEK95", "  OFF", "  OFF", "70", 0, 1, true, true, {}},
        // Bit 5 to 0 under "  ON": the change line; the bit follows at once.
        {"FCKWF", "", "90313233", true, true, "  ON", "  ON", "140", 1, 1,
         "FCKWF", "  ON", "  OFF", "140", 1, 0, true, true, {{kDcOff}}},
        // The same as the first report, and the IF change from 70 as its first report too.
        {"VEK1585", "", "90313233", true, false, "  ON", "  ON", "70", 1, 1,
         "VEK15", "  ON", "  OFF", "140", 1, 0, true, true,
         {{kUcOn}, {kDcOff}, {kDcOff, true}, {kIf140, true}, {kIf140}}},
        {"ECKWF", "XKWF", "00313233", true, true, "  ON", "  ON", "140", 1, 1,
         "XKWF", "  OFF", "  OFF", "70", 0, 0, true, true, {{kUcOff}, {kDcOff}, {kIf70}}},
        // JUV: bit 7 for both boxes; the member only at the first report, and only with the login.
        {"JUV", "", "183032350B", true, false, "On", "On", "", 1, 1,
         "JUV", "  OFF", "  OFF", "140", 0, 1, true, false, {{kUcOff}, {kIf140}}},
        {"JUV", "", "983032350B", true, true, "  OFF", "  OFF", "140", 0, 0,
         "JUV", "  ON", "  ON", "140", 0, 0, true, true, {{kUcOn}}},
        {"JUV", "", "983032350B", false, false, "On", "On", "", 0, 1,
         "JUV", "On", "On", "140", 0, 1, false, false, {{kIf140}}},
        // No compensation bits; the IF shows 70.
        {"RUX", "", "B0313233", true, false, "On", "On", "140", 0, 0,
         "RUX", "On", "On", "70", 0, 0, false, false, {{kIf70}, {kIf70}}},
        {"BUC", "", "B0313233", true, false, "On", "On", "", 0, 0,
         "BUC", "On", "On", "70", 0, 0, false, false, {{kIf70}}},
        // GOF logs no IF line at all, not even the first.
        {"GOF", "", "B0313233", true, false, "On", "On", "140", 0, 0,
         "GOF", "On", "On", "70", 0, 0, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " " << c.payload << (c.login ? " login" : ""));
        st.F_subDeviceProtocolType = QLatin1String(c.sub);
        st.F_blnMaintenanceLoginOK = c.login;
        // All three are set in each row, because the decoder sets them itself and the row before
        // would otherwise decide whether a first report is due.
        st.MarkUCauto = st.MarkDCauto = st.F_blnMarkIF = c.markers;
        cfg.txtTxTempComp->setText(QLatin1String(c.tx));
        cfg.txtRxTempComp->setText(QLatin1String(c.rx));
        unit.txtbxIFFreq->setText(QLatin1String(c.ifBox));
        st.UCauto = c.uc;
        st.DCauto = c.dc;
        // Skips the configuration byte and turns the next three into characters: "B0313233" gives
        // "123", then "12.3" once the point is in. JUV's fifth byte stays outside the six digits
        // taken.
        QString version = QString::fromLatin1(QByteArray::fromHex(QByteArray(c.payload).mid(2, 6)));
        version.insert(2, QLatin1Char('.'));
        setCaption(version);  // the version is known: only the configuration logs
        // Drops whatever was logged before, so that the comparison below sees this reply's lines
        // only.
        newLines();

        reply(c.family, c.payload);
        EXPECT_EQ(cfg.txtTxTempComp->text(), QLatin1String(c.wantTx));
        EXPECT_EQ(cfg.txtRxTempComp->text(), QLatin1String(c.wantRx));
        EXPECT_EQ(unit.txtbxIFFreq->text(), QLatin1String(c.wantIf));
        // The stored IF value is 1 for 140 MHz and 0 for 70 MHz, and must agree with the box.
        EXPECT_EQ(VarText(st.F_varIF70or140MHz), QLatin1String(c.wantIf) == QLatin1String("140") ? "1" : "0");
        EXPECT_EQ(st.UCauto, c.wantUc);
        EXPECT_EQ(st.DCauto, c.wantDc);
        EXPECT_EQ(st.MarkUCauto, c.wantMarkUc);
        EXPECT_EQ(st.MarkDCauto, c.wantMarkDc);
        // The IF marker ends up set in every row, also without the login and for GOF, which logs
        // no IF line. The compensation markers need the login.
        EXPECT_TRUE(st.F_blnMarkIF);
        EXPECT_EQ(VarText(st.F_varFirmVer), version);
        EXPECT_EQ(newLines(), lines(QLatin1String(c.label), c.lines));
        EXPECT_TRUE(reconfigs.empty());
    }
}

// The markers belong to the state and not to a unit, so they outlast a change of family. The
// caption is set to the version sent, which keeps version lines out of the log.
TEST_F(FirmReply, FirstReportsAreLoggedOnceThenOnlyChanges) {
    st.F_blnMaintenanceLoginOK = true;
    setCaption(QStringLiteral("12.3"));
    const QString vek95 = QStringLiteral("VEK95");
    reply("KUKWF", "B0313233");
    EXPECT_EQ(newLines(), lines(vek95, {{kUcOn}, {kDcOn}, {kIf140}}));
    reply("KUKWF", "B0313233");
    EXPECT_TRUE(newLines().isEmpty());
    // 0x00 clears all the bits, so both compensations and the IF change, giving three change lines
    // and no first reports.
    reply("KUKWF", "00313233");
    EXPECT_EQ(newLines(), lines(vek95, {{kUcOff}, {kDcOff}, {kIf70}}));
    // A second unit, or a new device selection, logs only its changes.
    st.mstrDeviceProtocolType = QStringLiteral("JUV");
    // Nothing to log: the boxes already show "  OFF" and 70 from the reply before, and the markers
    // are set.
    reply("JUV", "003132330B");
    EXPECT_TRUE(newLines().isEmpty());
    // JUV logs one compensation line for its two boxes, so 0x90 gives the Upconverter line and the
    // IF change, without a Downconverter line.
    reply("JUV", "90313233");
    EXPECT_EQ(newLines(), lines(QStringLiteral("JUV"), {{kUcOn}, {kIf140, true}}));
    EXPECT_TRUE(st.MarkUCauto && st.MarkDCauto && st.F_blnMarkIF);
}

// The version is compared with the one in the caption. Only a difference runs the reconfiguration,
// with the new and the previous version, and logs the version line.
TEST_F(FirmReply, VersionCaptionAndReconfiguration) {
    st.mstrDeviceProtocolType = QStringLiteral("BUC");
    st.F_blnMarkIF = true;  // the IF's first report is not what this looks at
    const QString buc = QStringLiteral("BUC");
    struct Case {
        const char* captionBefore;
        const char* payload;
        const char* version;
        std::vector<Reconfig> reconfigs;  // empty: none, and no version line
    };
    // The previous version is what follows the caption's first 20 characters, trimmed, or "00.0"
    // if nothing does; hence "ber: 12.3" from the longer caption. Each of the three characters is
    // judged alone: 31 41 33 is "1", "A", "3", and the letter becomes "0", giving "10.3".
    const Case cases[] = {
        // The design caption at start-up.
        {"Driver Firmware Ver: 00.1", "10313233", "12.3", {{"12.3", "00.1"}}},
        {"Driver Firmware Ver: 00.1", "10303031", "00.1", {}},
        // Unchanged: no reconfiguration, no line.
        {"Driver Firmware Ver: 12.3", "10313233", "12.3", {}},
        // After a device selection; a caption too short to hold a version; none at all.
        {"Driver Firmware Ver: 00.0", "10303235", "02.5", {{"02.5", "00.0"}}},
        {"Ver 1", "10313233", "12.3", {{"12.3", "00.0"}}},
        {"Driver Firmware Ver:", "10313233", "12.3", {{"12.3", "00.0"}}},
        {"", "10313233", "12.3", {{"12.3", "00.0"}}},
        {"Firmware Version Number: 12.3", "10313233", "12.3", {{"12.3", "ber: 12.3"}}},
        // A byte that is not a digit, a letter or a control code, gives "0".
        {"Driver Firmware Ver: 12.3", "10314133", "10.3", {{"10.3", "12.3"}}},
        {"Driver Firmware Ver: 12.3", "10410D1B", "00.0", {{"00.0", "12.3"}}},
        {"Driver Firmware Ver: 12.3", "10313a33", "10.3", {{"10.3", "12.3"}}},
        // Partly readable: what is missing gives "0".
        {"Driver Firmware Ver: 12.3", "103132", "12.0", {{"12.0", "12.3"}}},
        {"Driver Firmware Ver: 12.3", "1031ZZ33", "10.3", {{"10.3", "12.3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.captionBefore << " " << c.payload);
        cfg.labFirmware->setText(QLatin1String(c.captionBefore));
        // Emptied for each row, because the recorded reconfigurations would otherwise add up over
        // the table.
        reconfigs.clear();
        newLines();
        reply("BUC", c.payload);
        EXPECT_EQ(VarText(st.F_varFirmVer), QLatin1String(c.version));
        // The caption is rewritten in its standard form whatever it held before, so the next reply
        // can find the version in it.
        EXPECT_EQ(caption(), QStringLiteral("Driver Firmware Ver: ") + QLatin1String(c.version));
        EXPECT_EQ(reconfigs, c.reconfigs);
        const std::string fw = " :  FirmWare Version " + std::string(c.version) + ".";
        // The version line and the reconfiguration go together: a row that expects no
        // reconfiguration expects an empty log too.
        EXPECT_EQ(newLines(), c.reconfigs.empty() ? QStringList() : QStringList{line(buc, fw.c_str())});
    }
}

TEST_F(FirmReply, ACutReplyLeavesTheKukwfBandPlanAsItWas) {
    // Puts the real reconfiguration in force, since this test looks at its effect on the bands and
    // not at the recorded calls.
    FirmwareReconfigInForce() = builtInReconfig();
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.NumOf_RxFreqband = 1;  // the later firmware's single wide band
    // A different default per band shows that each start frequency is copied from its own index:
    // band 3 must come out as 30.
    for (int b = 1; b <= 4; ++b) st.F_varRx_Freq_Start_Default[b] = 10 * b;
    // Neither reply holds a version. Were the missing characters read as "00.0", the old-firmware
    // plan would replace the single band.
    reply("KUKWF", "B0");
    reply("KUKWF", "");
    EXPECT_EQ(VarNumber(st.NumOf_RxFreqband), 1.0);
    // An old version read whole takes the four bands again.
    reply("KUKWF", "B0303032");
    EXPECT_EQ(VarNumber(st.NumOf_RxFreqband), 4.0);
    EXPECT_EQ(VarNumber(st.F_varRx_Freq_Start[3]), 30.0);
}

// The step is 30 divided by the fifth byte plus one: 0B is 11, so 30 / 12 = 2.5; 00 gives 30, and
// FF gives 30 / 256 = 0.1171875. A missing, half or unreadable byte gives 2.5.
TEST_F(FirmReply, JuvTuningStepAndReceiveBands) {
    struct Case {
        const char* payload;
        double numBands;
        double step;
        // Bands 1 up to the band count get the step, at most 4: a count of 5 sets four, 2.5 sets
        // two, and 0 or -1 sets none. Index 0 is not touched.
        int bandsSet;
    };
    const Case cases[] = {
        {"183032350B", 4, 2.5, 4}, {"1830323500", 2, 30, 2},      {"18303235FF", 4, 0.1171875, 4},
        {"18303235", 4, 2.5, 4},   {"183032350", 4, 2.5, 4},      {"18303235ZZ", 3, 2.5, 3},
        {"183032350B", 0, 2.5, 0}, {"183032350B", 5, 2.5, 4},     {"183032350B", -1, 2.5, 0},
        {"", 2.5, 2.5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.payload << " bands " << c.numBands);
        st.NumOf_RxFreqband = c.numBands;
        // 7 is not a step that any row produces, so an element still holding it was not written.
        for (int b = 0; b <= 4; ++b)
            st.Rx_Comm_Dem[b] = st.F_varRx_Step_Size[b] = st.F_varRx_Step_Size_Default[b] = st.Rx_Comm_Dem_Default[b] = 7;
        reply("JUV", c.payload);
        EXPECT_EQ(VarNumber(st.F_varTx_Step_Size), c.step);
        // The transmit step is set even when no receive band is.
        EXPECT_EQ(VarNumber(st.Tx_Comm_Dem), c.step);
        for (int b = 0; b <= 4; ++b) {
            const double want = b >= 1 && b <= c.bandsSet ? c.step : 7;
            for (const RxBandArray* a : {&st.Rx_Comm_Dem, &st.F_varRx_Step_Size, &st.F_varRx_Step_Size_Default,
                                         &st.Rx_Comm_Dem_Default})
                EXPECT_EQ(VarNumber((*a)[b]), want) << "band " << b;
        }
    }
}

TEST_F(FirmReply, JuvPowerRatingAndConfigurationByte) {
    struct Case {
        const char* payload;
        const char* config;
        const char* power;
        const char* ifBox;
        bool refused = false;
    };
    // Bit 3 gives the rating: 08 and 18 have it set and show 5W, f7 has it clear and shows 2W. Bit
    // 4 gives the IF: 08 shows 70, 18 shows 140. The refused rows must come after "18", as they
    // expect its results to stay.
    const Case cases[] = {
        {"083032350B", "08", "Power : 5W", "70"},
        {"f73032350B", "f7", "Power : 2W", "140"},
        {"183032350B", "18", "Power : 5W", "140"},
        // Unreadable: no configuration at all; the one before stays, and nothing is logged.
        {"ZZ3032350B", "18", "Power : 5W", "140", true},
        {"1Z3032350B", "18", "Power : 5W", "140", true},
        {"1", "18", "Power : 5W", "140", true},
        {"", "18", "Power : 5W", "140", true},
    };
    st.F_blnMaintenanceLoginOK = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        // Taken before the reply, because a refused byte is checked against the values that stood
        // before it.
        const QString tx = cfg.txtTxTempComp->text();
        const double ifBit = VarNumber(st.F_varIF70or140MHz).value_or(-1);
        newLines();
        reply("JUV", c.payload);
        EXPECT_EQ(st.F_strJUV_Config, QLatin1String(c.config));
        EXPECT_EQ(st.F_intODUPowerRating, QLatin1String(c.power));
        EXPECT_EQ(cfg.labPower->text(), QLatin1String(c.power));
        EXPECT_EQ(unit.txtbxIFFreq->text(), QLatin1String(c.ifBox));
        // The readable rows may log and change the compensation box, so the checks for an
        // untouched state are for refused rows only.
        if (!c.refused) continue;
        EXPECT_EQ(cfg.txtTxTempComp->text(), tx);
        EXPECT_EQ(VarNumber(st.F_varIF70or140MHz).value_or(-1), ifBit);
        EXPECT_TRUE(newLines().isEmpty());
    }
}

TEST_F(FirmReply, RuxReference) {
    // Bit 7 selects the reference: 80 and FF have it set, 7F does not. An unreadable or absent
    // byte counts as internal.
    const std::pair<const char*, const char*> cases[] = {
        {"80313233", "External 10M Ref"}, {"FF313233", "External 10M Ref"}, {"7F313233", "Internal 10M Ref"},
        {"ZZ313233", "Internal 10M Ref"}, {"", "Internal 10M Ref"},
    };
    for (const auto& [payload, ref] : cases) {
        SCOPED_TRACE(payload);
        // Reset for each row, so a reply that left the reference alone would fail instead of
        // passing on the previous row's text.
        st.F_varFreqRef = QStringLiteral("before");
        reply("RUX", payload);
        EXPECT_EQ(VarText(st.F_varFreqRef), QLatin1String(ref));
        EXPECT_EQ(unit.txtFreqRef->text(), QLatin1String(ref));
        // RUX shows 70 whatever bit 4 says: FF and 7F both have it set.
        EXPECT_EQ(unit.txtbxIFFreq->text(), QStringLiteral("70"));
    }
}

// The configuration byte and the version are read independently, so either can fail without
// stopping the other.
TEST_F(FirmReply, ACutOrGarbledReplyReportsNothingItCannotRead) {
    st.F_blnMaintenanceLoginOK = true;
    st.MarkUCauto = st.MarkDCauto = st.F_blnMarkIF = true;
    st.NumOf_RxFreqband = 1;
    struct Case {
        const char* family;
        const char* payload;
        const char* wantIf;  // the IF box, which showed "70"
        int16_t wantUc;      // was 0
    };
    // The spaced and signed payloads are there because a lenient number parser could accept " 3"
    // or "-1"; both must count as unreadable.
    const Case cases[] = {
        // No readable version pair: version, caption, reconfiguration and line stay.
        {"KUKWF", "", "70", 0},
        {"KUKWF", "B0", "140", 1},
        {"KUKWF", "B0ZZZZZZ", "140", 1},
        {"KUKWF", "B0 3 3 3", "140", 1},
        {"JUV", "18", "140", 0},
        {"RUX", "80G1", "70", 0},
        // An unreadable configuration byte: no compensation and no IF step; the bits of the
        // byte before are not taken for this one.
        {"FCKWF", "ZZ", "70", 0},
        {"ECKWF", "-1", "70", 0},
        {"VEK1585", "\x01\x02", "70", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << " " << c.payload);
        st.F_varFirmVer = QStringLiteral("02.1");
        setCaption(QStringLiteral("02.1"));
        st.UCauto = 0;
        st.F_varIF70or140MHz = 0;
        cfg.txtTxTempComp->setText(QStringLiteral("  OFF"));
        unit.txtbxIFFreq->setText(QStringLiteral("70"));
        // Stands for a previous byte with all its bits set. If an unreadable byte let these
        // through, FCKWF would turn compensation on and show 140, and the row would fail.
        st.mnBits = {1, 1, 1, 1, 1, 1, 1, 1};
        reconfigs.clear();
        newLines();
        reply(c.family, c.payload);
        EXPECT_EQ(VarText(st.F_varFirmVer), QStringLiteral("02.1"));
        EXPECT_EQ(caption(), QStringLiteral("Driver Firmware Ver: 02.1"));
        EXPECT_TRUE(reconfigs.empty());
        EXPECT_EQ(unit.txtbxIFFreq->text(), QLatin1String(c.wantIf));
        EXPECT_EQ(st.UCauto, c.wantUc);
        const QStringList got = newLines();
        // Not a comparison of whole lists, since the rows that reach 140 do log configuration
        // changes; only a version line is ruled out.
        for (const QString& l : got) EXPECT_FALSE(l.contains(QLatin1String("FirmWare"))) << l.toStdString();
        // In these rows nothing changes, either because the byte is unreadable or, for RUX,
        // because its fixed 70 is already shown.
        if (QLatin1String(c.wantIf) == QLatin1String("70")) {
            EXPECT_TRUE(got.isEmpty());
            EXPECT_EQ(cfg.txtTxTempComp->text(), QStringLiteral("  OFF"));
            EXPECT_EQ(VarText(st.F_varIF70or140MHz), QStringLiteral("0"));
        }
    }
    // A readable version behind an unreadable byte is still the unit's version.
    setCaption(QStringLiteral("02.1"));
    reply("KUKWF", "ZZ313233");
    EXPECT_EQ(VarText(st.F_varFirmVer), QStringLiteral("12.3"));
    // The last row left the list empty, so this also proves that the reconfiguration ran just
    // once.
    EXPECT_EQ(reconfigs, (std::vector<Reconfig>{{"12.3", "02.1"}}));
    EXPECT_EQ(unit.txtbxIFFreq->text(), QStringLiteral("70"));
}

// The lowest bit comes first, and the argument is used up: it is passed by reference and ends as
// what remains above eight bits. 300 is 256 + 32 + 8 + 4, so bits 2, 3 and 5 are set and 1 is left
// over.
TEST_F(FirmReply, DecToBinSplitsAByteAndKeepsTheBits) {
    int16_t b = 0xB0;
    Dec_to_Bin(st, b);
    EXPECT_EQ(st.mnBits, (std::array<int16_t, 8>{0, 0, 0, 0, 1, 1, 0, 1}));
    EXPECT_EQ(b, 0);
    b = 300;
    Dec_to_Bin(st, b);
    EXPECT_EQ(st.mnBits, (std::array<int16_t, 8>{0, 0, 1, 1, 0, 1, 0, 0}));
    EXPECT_EQ(b, 1);
}

// The version characters depend on the model extension. With "SM" the first byte is skipped even
// in a three-byte reply, so 31 32 33 gives "23.0"; in the other rows it is skipped only when four
// bytes came. Missing or non-digit characters become "0", as for a unit.
TEST_F(FirmReply, ABoosterReplySetsOnlyTheBoosterVersion) {
    struct Case {
        const char* payload;
        const char* ext;
        const char* version;
    };
    const Case cases[] = {
        {"313233", "M", "12.3"},   {"80313233", "M", "12.3"}, {"313233", "SM", "23.0"},
        {"30313233", "SM", "12.3"}, {"", "M", "00.0"},         {"3", "M", "00.0"},
        {"ZZ313233", "", "12.3"},  {"31", "", "10.0"},        {"0D0A1B41", "", "00.0"},
    };
    st.F_blnBoosterWithMC = true;
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.payload << " " << c.ext);
        st.mstrBoosterModelExt = QLatin1String(c.ext);
        st.mbSSPAProtocolMode = true;
        // Shown again for each row, so that the hidden state checked below comes from this reply
        // and not from an earlier one.
        unit.lblBstrRFIn->show();
        unit.lblBstrRFIn_unit->show();
        // Called directly, because reply() would turn SSPA mode off and send the text down the
        // unit's path.
        Decode_FirmBytes(ctx, QLatin1String(c.payload));
        EXPECT_EQ(st.F_strBstrFirmVer, QLatin1String(c.version));
        // Its four characters count as firmware without an RF-in reading.
        EXPECT_TRUE(unit.lblBstrRFIn->isHidden());
        EXPECT_TRUE(unit.lblBstrRFIn_unit->isHidden());
    }
    // Checked once after all the rows, as no booster reply may touch the unit's own caption,
    // version, log or IF: they must still have their start-up values.
    EXPECT_EQ(caption(), QStringLiteral("Driver Firmware Ver: 00.1"));
    EXPECT_EQ(VarText(st.F_varFirmVer), QStringLiteral("00.0"));
    EXPECT_TRUE(reconfigs.empty());
    EXPECT_TRUE(newLines().isEmpty());
    EXPECT_EQ(unit.txtbxIFFreq->text(), QString());
    EXPECT_FALSE(st.F_blnMarkIF);
}

}  // namespace
