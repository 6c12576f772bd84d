// The hex status payloads of every family: payload → health flags, attenuations, the Tx-power
// direction bit and the reference, with bits that tell the rules apart.
#include "StatusFixture.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <sstream>
#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

struct Rx {
    bool lnbWithMC = false;
    const char* dest = "001";  // Unit A is "001"
    bool rxAOK = true;
    bool rxBOK = true;
};

struct PayloadCase {
    const char* type;
    const char* sub;
    const char* payload;
    Flags flags;
    const char* uc;  // as Describe() gives it
    const char* dc;
    int direction = 0;  // element 5 of aintBits2
    const char* freqRef = "";
    Rx rx = {};
};

void PrintTo(const PayloadCase& c, std::ostream* os) {
    *os << c.type << '/' << c.sub << " \"" << c.payload << '"' << (c.rx.lnbWithMC ? " LNB M&C" : "") << " to "
        << c.rx.dest << (c.rx.rxAOK ? "" : " RxA alarm") << (c.rx.rxBOK ? "" : " RxB alarm");
}

const Rx kAAlarm{true, "001", false, true};
const Rx kAlarmOfB{true, "001", true, false};
const Rx kBAlarm{true, "002", true, false};
const Rx kAlarmOfA{true, "002", false, true};
const Rx kNoMC{false, "001", false, false};

// clang-format off
//                                                             Det On OK UC DC DCAg UCAg Fix BUC DCSyn UCSyn TxL Mask LNA LNB Rx
const PayloadCase kCases[] = {
    // KUKWF group: the healthy status, lower case, attenuations in quarter dB.
    {"KUKWF", "", "00000000007C803228",                    {{ 0, 1, -1, 1, 1, -1, -1, -1, 1, -1, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    {"KUKWF", "", "00000000007c803228",                    {{ 0, 1, -1, 1, 1, -1, -1, -1, 1, -1, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    {"KUKWF", "", "00000000007C803101",                    {{ 0, 1, -1, 1, 1, -1, -1, -1, 1, -1, -1,  0,  0,  0,  0, 0}}, "\"12.25\"", "\"0.25\""},
    {"KUKWF", "", "00000000007C003228",                    {{ 0, 0, -1, 1, 1, -1, -1, -1, 1, -1, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    // Field 11 = 0x3C: the DC agile synthesizer is OK only while bit 7 of fields 3 and 7 is clear.
    {"KUKWF", "", "00000000003C803228",                    {{ 0, 1, -1, 0, 1, -1, -1, -1, 1, -1, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    {"KUKWF", "", "00800000003C803228",                    {{ 0, 1, -1, 0, 1,  0, -1, -1, 1,  0, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    {"KUKWF", "", "00000080003C803228",                    {{ 0, 1, -1, 0, 1,  0, -1, -1, 1,  0, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    // Alarms from fields 3 or 7; the direction bit comes from field 7 alone.
    {"KUKWF", "", "00240058007C803228",                    {{-1, 1, -1, 1, 1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, 0}}, "\"12.5\"", "\"10\""},
    {"KUKWF", "", "00000020007C803228",                    {{ 0, 1, -1, 1, 1, -1, -1, -1, 1, -1, -1, -1,  0,  0,  0, 0}}, "\"12.5\"", "\"10\"", 1},
    {"KUKWF", "", "02000400007C803228",                    {{ 0, 1, -1, 1, 1, -1,  0,  0, 1,  0,  0,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    // The ECJUV column only for type "ECKWF" with sub-type "ECJUV".
    {"ECKWF", "ECJUV", "0000000000E3C03228",               {{ 0, 1, -1, 1, 1,  1,  1,  1, 0, -1, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    {"ECKWF", "ECKWF", "0000000000E3C03228",               {{ 0, 1,  0, 1, 1,  0, -1, -1, 0,  0, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    {"ECKWF", "XKWF", "0000000000E3C03228",                {{ 0, 1,  0, 1, 1,  0, -1, -1, 0,  0, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    {"KUKWF", "ECJUV", "0000000000E3C03228",               {{ 0, 1,  0, 1, 1,  0, -1, -1, 0,  0, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},

    // JUV: field 15 enables the LNB alarm; an older unit's payload of 14 characters has none.
    {"JUV", "", "0000000700640001",                        {{ 0, 1,  1, 1, 1,  1,  1,  1, 1, -1, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "Empty"},
    {"JUV", "", "0000000700650001",                        {{ 0, 1,  1, 1, 1,  1,  1,  1, 1, -1, -1,  0,  0,  0,  0, 0}}, "\"12.625\"", "Empty"},
    {"JUV", "", "0000000720640001",                        {{ 0, 0,  1, 1, 1,  1,  1,  1, 1, -1, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "Empty"},
    {"JUV", "", "0020000700640001",                        {{ 0, 1,  1, 1, 1,  1,  1,  1, 1, -1, -1,  0,  0,  0, -1, 0}}, "\"12.5\"", "Empty", 1},
    {"JUV", "", "00200007006400",                          {{ 0, 1,  1, 1, 1,  1,  1,  1, 1, -1, -1,  0,  0,  0,  0, 0}}, "\"12.5\"", "Empty", 1},
    {"JUV", "", "0104000700640001",                        {{ 0, 1,  1, 1, 1,  1,  1,  1, 1, -1, -1, -1, -1,  0,  0, 0}}, "\"12.5\"", "Empty"},
    {"JUV", "", "0000000500640001",                        {{ 0, 1,  1, 1, 1,  0,  0,  1, 1,  0,  0,  0,  0,  0,  0, 0}}, "\"12.5\"", "Empty"},

    // BUC, with and without an LNB under M&C on a receive path the RCU reports.
    {"BUC", "", "00001C6050",                              {{ 0, 1,  1, 1, 1,  1,  1,  1, 1,  1,  1,  0,  0,  0,  0, 0}}, "\"10\"", "Empty"},
    {"BUC", "", "04220C6051",                              {{ 0, 0,  1, 1, 1,  1,  1,  1, 1,  1,  1, -1, -1,  0,  0, 0}}, "\"10.125\"", "Empty", 1},
    {"BUC", "", "00001C6050",                              {{ 1, 1,  1, 1, 1,  1,  1,  1, 1,  1,  1,  0,  0,  1,  1, 0}}, "\"10\"", "Empty", 0, "", kAAlarm},
    {"BUC", "", "00001C6050",                              {{ 0, 1,  1, 1, 1,  1,  1,  1, 1,  1,  1,  0,  0,  0,  0, 0}}, "\"10\"", "Empty", 0, "", kAlarmOfB},
    {"BUC", "", "00001C6050",                              {{ 1, 1,  1, 1, 1,  1,  1,  1, 1,  1,  1,  0,  0,  1,  1, 0}}, "\"10\"", "Empty", 0, "", kBAlarm},
    {"BUC", "", "00001C6050",                              {{ 0, 1,  1, 1, 1,  1,  1,  1, 1,  1,  1,  0,  0,  0,  0, 0}}, "\"10\"", "Empty", 0, "", kAlarmOfA},
    {"BUC", "", "00001C6050",                              {{ 0, 1,  1, 1, 1,  1,  1,  1, 1,  1,  1,  0,  0,  0,  0, 0}}, "\"10\"", "Empty", 0, "", kNoMC},

    // GOF: the DC attenuation as a whole number, the reference from bit 7.
    {"GOF", "", "8314",                                    {{ 0, 1,  1, 1, 0,  1,  1,  1, 1,  1,  1,  1,  1,  0,  0, 0}}, "Empty", "20", 0, "External 99~111M Ref"},
    {"GOF", "", "0705",                                    {{ 0, 1,  1, 1, 1,  1,  1,  1, 1,  1,  1,  1,  1,  0,  0, 0}}, "Empty", "5", 0, "Internal 10M Ref"},
    {"GOF", "", "0105",                                    {{ 0, 1,  1, 1, 0,  1,  1,  0, 1,  0,  1,  1,  1,  0,  0, 0}}, "Empty", "5", 0, "Internal 10M Ref"},
    {"GOF", "", "0705",                                    {{ 1, 1,  1, 1, 1,  1,  1,  1, 1,  1,  1,  1,  1,  1,  1, 0}}, "Empty", "5", 0, "Internal 10M Ref", kBAlarm},

    // RUX: no agile or fixed synthesizer reported, so they keep their "not OK" defaults.
    {"RUX", "", "0000000000E00032",                        {{ 0, 1,  1, 1, 1,  0,  0,  0, 1,  1,  1,  0,  0,  0,  0, 0}}, "\"12.5\"", "Empty"},
    {"RUX", "", "0000000000400032",                        {{ 0, 1,  1, 0, 1,  0,  0,  0, 1,  1,  0,  0,  0,  0,  0, 0}}, "\"12.5\"", "Empty"},

    // FCKWF: W = field 3 or field 7; aintBits2 stays 0, so the direction reads high.
    {"FCKWF", "", "0020000000E8803228",                    {{ 0, 1,  0, 1, 1,  1,  1, -1, 1, -1, -1,  1,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
    {"FCKWF", "", "0004005800F8803228",                    {{ 1, 1,  1, 1, 1,  1,  1, -1, 1, -1, -1,  0,  1,  1,  1, 0}}, "\"12.5\"", "\"10\""},
    {"FCKWF", "", "000000000068803228",                    {{ 0, 1,  0, 1, 1,  1,  1,  0, 1,  0,  0,  0,  0,  0,  0, 0}}, "\"12.5\"", "\"10\""},
};
// clang-format on

class Payload : public StatusFixture, public ::testing::WithParamInterface<PayloadCase> {};

TEST_P(Payload, FillsTheRecord) {
    const PayloadCase& c = GetParam();
    st.mstrDeviceProtocolType = QLatin1String(c.type);
    st.F_subDeviceProtocolType = QLatin1String(c.sub);
    st.F_blnLNBWithMC = c.rx.lnbWithMC;
    st.Dest_Address_ID = QLatin1String(c.rx.dest);
    st.F_strODU_A_Addr = QStringLiteral("001");
    st.mbRCU_RxA_OK = c.rx.rxAOK;
    st.mbRCU_RxB_OK = c.rx.rxBOK;
    const StatusRecord& r = decode(QLatin1String(c.payload));
    EXPECT_EQ(FlagsOf(r), c.flags);
    EXPECT_EQ(Describe(r.varUCAttn), c.uc);
    EXPECT_EQ(Describe(r.varDCAttn), c.dc);
    EXPECT_EQ(r.aintBits2[5], c.direction);
    EXPECT_EQ(r.strFreqRef, QLatin1String(c.freqRef));
}

INSTANTIATE_TEST_SUITE_P(Families, Payload, ::testing::ValuesIn(kCases));

// JUV and BUC show their attenuation at once, BUC its temperature; nobody else writes them.
struct ShownCase {
    const char* type;
    const char* payload;
    const char* gain;
    const char* temperature;
};
const ShownCase kShown[] = {
    {"JUV", "0000000700640001", "12.5", "x"},  {"JUV", "00000007006G0001", "x", "x"},
    {"BUC", "00001C6050", "10", "23"},         {"BUC", "00001C0050", "10", "-61"},
    {"BUC", "00001C60", "x", "x"},             {"BUC", "00001C", "x", "x"},
    {"BUC", "00001CZZ50", "x", "x"},
    {"KUKWF", "00000000007C803228", "x", "x"}, {"RUX", "0000000000E00032", "x", "x"},
};

using PayloadShown = StatusFixture;

TEST_F(PayloadShown, JuvAndBucWriteTheirGainBoxAndBucItsTemperature) {
    for (const ShownCase& c : kShown) {
        SCOPED_TRACE(std::string(c.type) + " " + c.payload);
        unit.txtbxUCGain->setText(QStringLiteral("x"));
        unit.lblUCDCTemp->setText(QStringLiteral("x"));
        st.mstrDeviceProtocolType = QLatin1String(c.type);
        Decode_StatBytes(ctx, QLatin1String(c.payload));
        EXPECT_EQ(unit.txtbxUCGain->text(), QLatin1String(c.gain));
        EXPECT_EQ(unit.lblUCDCTemp->text(), QLatin1String(c.temperature));
    }
}

// Everything the record holds, for comparing two replies.
std::string Snapshot(const StatusRecord& r, bool withValues) {
    std::ostringstream os;
    PrintTo(FlagsOf(r), &os);
    for (const StatusBits* b : {&r.aintBits1, &r.aintBits2, &r.aintBits3, &r.aintBits4, &r.aintBits5, &r.aintBits6,
                                &r.aintBits7, &r.aintBits10, &r.aintBits11, &r.aintBits12, &r.aintBits13}) {
        for (int16_t bit : *b) os << bit;
        os << ' ';
    }
    if (withValues) os << Describe(r.varUCAttn) << ' ' << Describe(r.varDCAttn) << ' ' << r.strFreqRef.toStdString();
    return os.str();
}

// Flags -1, 0 or 1 (the SSPA-on and DC flags never -1); bits 0 or 1, element 8 always 0.
bool InRange(const StatusRecord& r) {
    for (int f : FlagsOf(r).v)
        if (f < -1 || f > 1) return false;
    for (const StatusBits* b : {&r.aintBits1, &r.aintBits2, &r.aintBits3, &r.aintBits4, &r.aintBits5, &r.aintBits6,
                                &r.aintBits7, &r.aintBits10, &r.aintBits11, &r.aintBits12, &r.aintBits13}) {
        if (b->size() != 9 || (*b)[8] != 0) return false;
        for (int16_t bit : *b)
            if (bit != 0 && bit != 1) return false;
    }
    return r.blnSSPAOn >= 0 && r.blnDCOK >= 0;
}

// Short, odd, garbled and long payloads: a field of the layout that is missing or no hex makes
// the reply no status at all (no step runs, nothing is shown or logged), a field outside the
// layout or characters past the last field change nothing, case does not matter.
TEST_F(PayloadShown, APayloadWithAnUnreadableFieldOfItsLayoutIsRefusedWhole) {
    struct Family {
        const char* type;
        const char* sub;
        std::vector<qsizetype> layout;
    };
    const Family families[] = {
        {"KUKWF", "", {1, 3, 5, 7, 11, 13, 15, 17}}, {"ECKWF", "ECJUV", {1, 3, 5, 7, 11, 13, 15, 17}},
        {"JUV", "", {1, 3, 7, 9, 11, 15}},          {"BUC", "", {1, 3, 5, 7, 9}},
        {"GOF", "", {1, 3}},                        {"RUX", "", {11, 15}},
        {"FCKWF", "", {3, 7, 11, 13, 15, 17}},
    };
    const QString base = QStringLiteral("FFFFFFFFFFFFFFFFFF");
    auto refused = [&](const QString& payload) {
        steps.calls.clear();
        unit.txtbxUCGain->setText(QStringLiteral("x"));
        unit.lblUCDCTemp->setText(QStringLiteral("x"));
        Decode_StatBytes(ctx, payload);
        return steps.calls.empty() && unit.txtbxUCGain->text() == QLatin1String("x") &&
               unit.lblUCDCTemp->text() == QLatin1String("x");
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.type);
        st.mstrDeviceProtocolType = QLatin1String(f.type);
        st.F_subDeviceProtocolType = QLatin1String(f.sub);
        const StatusRecord& good = decode(QStringLiteral("A5C3E7193B5D7F9102"));
        EXPECT_TRUE(InRange(good));
        const std::string upper = Snapshot(good, true);
        EXPECT_EQ(Snapshot(decode(QStringLiteral("a5c3e7193b5d7f9102")), true), upper);
        EXPECT_EQ(Snapshot(decode(QStringLiteral("A5C3E7193B5D7F9102") + QString(482, QLatin1Char('7'))), true), upper);
        EXPECT_TRUE(refused(QString()));
        EXPECT_TRUE(refused(QStringLiteral("7")));
        // Cut inside the last field of the layout.
        EXPECT_TRUE(refused(base.left(f.layout.back())));
        for (qsizetype n = 1; n <= 17; n += 2) {
            QString garbled = base;
            garbled.replace(n - 1, 2, n % 4 == 1 ? QStringLiteral("G0") : QStringLiteral("0 "));
            const bool inLayout = std::find(f.layout.begin(), f.layout.end(), n) != f.layout.end();
            if (inLayout) {
                EXPECT_TRUE(refused(garbled)) << "field " << n;
            } else {
                EXPECT_EQ(Snapshot(decode(garbled), true), Snapshot(decode(base), true)) << "field " << n;
            }
        }
    }
}

}  // namespace
