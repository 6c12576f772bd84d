// The plan each family gets from its default driver file or fixed plan, the key search, the
// family choice of InitValues_RCU_ODUDrivers, and the bounded load when no file can be had.
#include "DriverFixture.h"

#include "models/driverdefaults.h"

#include <QDir>

using namespace vmc;
using vmc::test::DriverFixture;
using vmc::test::DriverRig;

namespace {

struct Range {
    double start, stop, step;
};

// What a load from an empty folder must leave in the state. band1 stands for all four receive
// bands except with QTW8954xxx, whose bands differ.
struct PlanCase {
    const char* type;
    const char* model;
    const char* sub;
    const char* ckwfKey;
    Range tx, band1, uc, dc;
    double txRef, txSpacing, rxRef, rxSpacing;
    int bands;
    const char* description;
};

// Compares doubles exactly, which works because fractions such as 2.5 and 0.125 have an exact
// binary form. Failures are reported at these lines, so the caller's SCOPED_TRACE has to tell the
// case.
void expectRange(const QVariant& start, const QVariant& stop, const QVariant& step, const Range& r) {
    EXPECT_EQ(DriverRig::num(start), r.start);
    EXPECT_EQ(DriverRig::num(stop), r.stop);
    EXPECT_EQ(DriverRig::num(step), r.step);
}

}  // namespace

TEST(DriverPlan, EachFamilysPlanFromAFreshFolder) {
    // CKWF takes its record by key, not by model: QTW5713007 has 121 channels of 2.5 from 6425 and
    // 3400, so the stops are 6425 + 120 * 2.5 = 6725 and 3400 + 120 * 2.5 = 3700. The default
    // files of JUV, BUC, RUX and GOF hold 999 alone, so the figures of those cases come from the
    // fixed plans.
    const PlanCase cases[] = {
        // CKWF: base, channels and spacing give the ranges; every band is band 1.
        {"CKWF", "QTW5715005", "", "QTW5715009", {5850, 6425, 5}, {3625, 4200, 5}, {0, 31, 1}, {0, 31, 1},
         256, 5, 256, 5, 4, "C BAND (STANDARD) 70MHz IF"},
        {"CKWF", "QTW5718007", "", "QTW5718001", {6725, 7025, 5}, {4500, 4800, 5}, {0, 31, 1}, {0, 31, 1},
         431, 5, 431, 5, 4, "C BAND (EXTENDED) 70MHz IF"},
        {"CKWF", "QTW5713005", "", "QTW5713007", {6425, 6725, 2.5}, {3400, 3700, 2.5}, {0, 31, 1}, {0, 31, 1},
         84, 2.5, 84, 2.5, 4, "C BAND (LOW) 140MHz IF"},
        {"KUKWF", "QTW8954xxx", "", "", {14000, 14500, 1}, {10950, 11700, 1}, {0, 20, 0.5}, {0, 20, 1},
         13950, 1, 10900, 1, 4, "QTW895 KU-KWF"},
        {"KUKWF", "VEK95xLL", "", "", {950, 1525, 1}, {950, 1700, 1}, {0, 20, 0.5}, {0, 20, 1},
         900, 1, 900, 1, 4, "VEK95 L-Bd Converter (L-Bd Dsply)"},
        {"ECKWF", "QTW8541xxx", "ECKWF", "", {6225, 6485, 1}, {3940, 4200, 1}, {0, 20, 0.5}, {0, 20, 1},
         6675, 1, 4200, 1, 4, "QTW8541 ECKWF (Narrow)"},
        {"ECKWF", "QTW824xxxx", "XKWF", "", {7900, 8400, 1}, {7250, 7750, 1}, {0, 25, 0.5}, {0, 20, 1},
         7900, 1, 7750, 1, 4, "QTW824 X-Band KWF"},
        // No record holds an ECJUV key: the fourth record is in effect.
        {"ECKWF", "QTW35443xx", "ECJUV", "", {5850, 6425, 1}, {3625, 4200, 1}, {0, 20, 1}, {0, 20, 1},
         6425, 1, 4200, 1, 4, "QTW354 C-JUV (1MHz)"},
        {"FCKWF", "QTW576xxxx", "", "", {5850, 6725, 2.5}, {3400, 4200, 2.5}, {0, 20, 0.5}, {0, 20, 1},
         5850, 2.5, 3400, 2.5, 4, ""},
        {"JUV", "QTW354x4xx", "", "", {5850, 6425, 2.5}, {3625, 4200, 2.5}, {0, 15, 1}, {0, 20, 1},
         5850, 2.5, 3625, 2.5, 4, ""},
        {"JUV", "QTW324xxxx", "XJUV", "", {7900, 8400, 1}, {7250, 7750, 1}, {0, 15, 1}, {0, 20, 1},
         7900, 1, 7250, 1, 4, ""},
        {"BUC", "HXT754xx2x", "", "", {5850, 6425, 2.5}, {3625, 4200, 2.5}, {0, 15, 1}, {0, 20, 1},
         5850, 2.5, 3625, 2.5, 4, ""},
        {"RUX", "RUX95xx", "", "", {5850, 6425, 0.125}, {3625, 4200, 2.5}, {0, 42, 0.5}, {0, 20, 1},
         5850, 0.125, 3625, 2.5, 4, ""},
        {"GOF", "GOF954xxxx", "", "", {5850, 6425, 2.5}, {3600, 4200, 0.125}, {0, 15, 1}, {0, 31, 1},
         5850, 2.5, 3600, 0.125, 4, ""},
    };
    for (const PlanCase& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.model + " " + c.ckwfKey);
        // A new state and folder for each case; the check that coefficients are unset outside
        // three families would fail on values left by a JUV case.
        DriverRig rig;
        MainState& st = rig.st;
        rig.load(c.type, c.model, c.sub, c.ckwfKey);
        EXPECT_TRUE(rig.p.prompts.empty());
        EXPECT_EQ(st.mstrDeviceProtocolType, QLatin1String(c.type));
        expectRange(st.F_varTx_Freq_Start, st.F_varTx_Freq_Stop, st.F_varTx_Step_Size, c.tx);
        expectRange(st.UC_Gain_Start, st.UC_Gain_Stop, st.UC_Step_Size, c.uc);
        expectRange(st.DC_Gain_Start, st.DC_Gain_Stop, st.DC_Step_Size, c.dc);
        EXPECT_EQ(DriverRig::num(st.TxFreq_ForChannlZero), c.txRef);
        EXPECT_EQ(DriverRig::num(st.Tx_Comm_Dem), c.txSpacing);
        EXPECT_EQ(DriverRig::num(st.NumOf_RxFreqband), c.bands);
        EXPECT_EQ(st.F_strConfig_DeviceModel_Desc, QLatin1String(c.description));
        expectRange(st.F_varRx_Freq_Start[1], st.F_varRx_Freq_Stop[1], st.F_varRx_Step_Size[1], c.band1);
        EXPECT_EQ(DriverRig::num(st.RxFreq_ForChannlZero[1]), c.rxRef);
        EXPECT_EQ(DriverRig::num(st.Rx_Comm_Dem[1]), c.rxSpacing);
        for (int b = 1; b <= 4; ++b) {
            SCOPED_TRACE(b);
            // Working bands in use equal their backups.
            EXPECT_EQ(st.F_varRx_Freq_Start_Default[b], st.F_varRx_Freq_Start[b]);
            EXPECT_EQ(st.F_varRx_Freq_Stop_Default[b], st.F_varRx_Freq_Stop[b]);
            EXPECT_EQ(st.F_varRx_Step_Size_Default[b], st.F_varRx_Step_Size[b]);
            EXPECT_EQ(st.RxFreq_ForChannlZero_Default[b], st.RxFreq_ForChannlZero[b]);
            EXPECT_EQ(st.Rx_Comm_Dem_Default[b], st.Rx_Comm_Dem[b]);
            if (QLatin1String(c.model) != QLatin1String("QTW8954xxx"))
                expectRange(st.F_varRx_Freq_Start[b], st.F_varRx_Freq_Stop[b], st.F_varRx_Step_Size[b], c.band1);
        }
        // GOF has a fixed plan as well but gets no coefficients, so the fixed families can not be
        // treated as one group here.
        const bool juvCoefficients = QLatin1String(c.type) == QLatin1String("JUV") ||
                                     QLatin1String(c.type) == QLatin1String("BUC") ||
                                     QLatin1String(c.type) == QLatin1String("RUX");
        EXPECT_EQ(st.F_intJUV_PwrCal_Coeff_A.isValid(), juvCoefficients);
        if (juvCoefficients) {
            EXPECT_EQ(DriverRig::num(st.F_intJUV_PwrCal_Coeff_C), 255);
            EXPECT_EQ(st.F_intJUV_PwrCal_Coeff_D, 255);
        }
        // The table file names are put together from the type, so CKWF gives "CKWF IFInTable.txt"
        // and "Default CKWF RFOutTable.txt"; another type text changes the names.
        EXPECT_EQ(st.mstrIFInTableFile, QLatin1String(c.type) + QStringLiteral(" IFInTable.txt"));
        EXPECT_EQ(st.mstrRFOutTableDefaultFile,
                  QStringLiteral("Default ") + QLatin1String(c.type) + QStringLiteral(" RFOutTable.txt"));
        EXPECT_EQ(st.F_strTotalAttn, QStringLiteral("0"));
        EXPECT_EQ(st.mstrLastIFInVolt, QStringLiteral("0"));
        EXPECT_EQ(st.mstrLastRFOutVolt, QStringLiteral("0"));
    }
}

TEST_F(DriverFixture, KuBandBandsAreTheirOwn) {
    load("KUKWF", "QTW8954xxx");
    // Entry 0 is a filler, so the index is the band number. The reference lies 50 below the start
    // except in band 4, where both are 12200, so neither a band copied over the others nor a
    // reference derived from the start would pass.
    const double starts[] = {0, 10950, 11200, 11700, 12200};
    const double stops[] = {0, 11700, 11700, 12200, 12750};
    const double refs[] = {0, 10900, 11150, 11650, 12200};
    for (int b = 1; b <= 4; ++b) {
        EXPECT_EQ(num(st.F_varRx_Freq_Start[b]), starts[b]) << b;
        EXPECT_EQ(num(st.F_varRx_Freq_Stop[b]), stops[b]) << b;
        EXPECT_EQ(num(st.RxFreq_ForChannlZero[b]), refs[b]) << b;
    }
    EXPECT_EQ(st.F_strConfig_DeviceModel_Type.toString(), QStringLiteral("QTW8954xxx"));
}

// The first load creates the file and finds its key. The one prompt after the second load
// therefore belongs to the unknown key, and there are bytes to compare with.
TEST_F(DriverFixture, CkwfKeyNotFoundWarnsOnceAndKeepsTheLastRecord) {
    load("CKWF", "QTW5715005", "", "QTW5715009");
    const QByteArray before = contentOf(QStringLiteral("QTW554S.txt"));
    ASSERT_TRUE(p.prompts.empty());

    load("CKWF", "QTW5715005", "", "QTW9999999");
    ASSERT_EQ(p.prompts.size(), 1u);
    // The whole text is compared, including the order \n\r between its lines and the key and file
    // name put into it.
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("can`t find given model:QTW9999999\n\r"
                                                "Please check driver file QTW554S.txt.\n\r"
                                                "Last Model is selected."));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Config Retrieving Error"));
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
    // The last default record, QTW5713010, has 121 channels of 2.5: 6425 + 300 = 6725 and 3400 +
    // 300 = 3700. Band 4 will do for the receive side because CKWF fills the four bands alike.
    EXPECT_EQ(num(st.F_varTx_Freq_Start), 6425);
    EXPECT_EQ(num(st.F_varTx_Freq_Stop), 6725);
    EXPECT_EQ(num(st.F_varTx_Step_Size), 2.5);
    EXPECT_EQ(num(st.F_varRx_Freq_Start[4]), 3400);
    EXPECT_EQ(num(st.F_varRx_Freq_Stop[4]), 3700);
    EXPECT_EQ(contentOf(QStringLiteral("QTW554S.txt")), before);  // not rewritten
}

TEST_F(DriverFixture, KeysAreCaseSensitiveAndOtherFamiliesPassSilently) {
    load("KUKWF", "vek95xll");  // no record: the last one (Ku-band display) is in effect
    EXPECT_TRUE(p.prompts.empty());
    // The L-band record would start at 950, so 14000 shows that the lower-case key did not match
    // it.
    EXPECT_EQ(num(st.F_varTx_Freq_Start), 14000);
    EXPECT_EQ(st.F_strConfig_DeviceModel_Desc, QStringLiteral("VEK95 L-Bd Converter (Ku-Bd Dsply)"));
}

TEST_F(DriverFixture, InvalidKukwfFileIsReplacedByTheDefaults) {
    QByteArray bad = DefaultKukwfDriver();
    // Damages just the record the model selects, as its beginning occurs once in the file. The
    // load still replaces the whole file and then has to give the same model's values from the
    // defaults.
    bad.replace("950,1525,1,", "950,1525,0,");  // transmit step 0 in the L-band record
    put(QStringLiteral("KUKWF_VEK95.txt"), bad);
    load("KUKWF", "VEK95xLL");
    EXPECT_EQ(contentOf(QStringLiteral("KUKWF_VEK95.txt")), DefaultKukwfDriver());
    EXPECT_EQ(num(st.F_varTx_Freq_Start), 950);
    EXPECT_EQ(num(st.F_varTx_Freq_Stop), 1525);
    for (int b = 1; b <= 4; ++b) EXPECT_EQ(num(st.F_varRx_Freq_Stop[b]), 1700);
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(DriverFixture, SspaOnlyReadsTheEckwfFileAndStaysNone) {
    // Has to be set ahead of the load, whose result depends on it. No record has the key None, so
    // the fourth one is in effect; its UC step is 1, and this booster model makes it 0.1.
    st.menBoosterModel = 2;  // indoor rack SSPA
    load("None", "None");
    EXPECT_EQ(st.config.toString(), QStringLiteral("QTW854.txt"));
    EXPECT_EQ(st.mstrDeviceProtocolType, QStringLiteral("None"));
    EXPECT_EQ(num(st.UC_Gain_Start), 0);
    EXPECT_EQ(num(st.UC_Gain_Stop), 20);
    EXPECT_EQ(num(st.UC_Step_Size), 0.1);
    EXPECT_EQ(num(st.F_varTx_Freq_Start), 5850);  // the fourth record
    EXPECT_EQ(st.mstrIFInTableFile, QStringLiteral("None IFInTable.txt"));

    // The same load without the booster model keeps the record's step of 1, so the 0.1 comes from
    // that setting and not from the type None.
    DriverRig plain;
    plain.load("None", "None");
    EXPECT_EQ(num(plain.st.UC_Step_Size), 1);
}

TEST_F(DriverFixture, XjuvPlanWhateverTheFileHolds) {
    // Neither line is a usable record, yet the bytes must stay: this family's plan is fixed, and
    // the content of its file is not judged.
    put(QStringLiteral("QTW354.txt"), "garbage,\"x\"\r\n1,2,3\r\n");
    load("JUV", "QTW324xxxx", "XJUV");
    EXPECT_EQ(num(st.F_varTx_Freq_Start), 7900);
    EXPECT_EQ(num(st.F_varRx_Freq_Stop[3]), 7750);
    EXPECT_EQ(contentOf(QStringLiteral("QTW354.txt")), QByteArray("garbage,\"x\"\r\n1,2,3\r\n"));
    // The state still holds the 7900 plan, so 5850 shows both that the longer sub-type is not
    // taken for XJUV and that the JUV plan replaces what was there.
    load("JUV", "QTW354x4xx", "XJUVx");  // only the exact sub-type
    EXPECT_EQ(num(st.F_varTx_Freq_Start), 5850);
}

TEST_F(DriverFixture, VekRecordsByKeyThenTheFixedValues) {
    // Here the key comes first, then UC start, stop and step, the same for DC, four range texts
    // and the description.
    put(QStringLiteral("VEK1585.txt"),
        "\"VEK154xxxxx\",0,20,1,0,30,0.5,\"950~1450MHz\",\"5850~6425MHz\",\"3625~4200MHz\",\"950~1525MHz\",\"Up\"\r\n"
        "\"VEK851xxxxx\",0,15,0.5,0,25,1,\"a\",\"b\",\"c\",\"d\",\"VEK851 rack\"\r\n");
    load("VEK1585", "VEK154xxxxx");
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_EQ(num(st.UC_Gain_Stop), 20);
    EXPECT_EQ(num(st.DC_Step_Size), 0.5);
    EXPECT_EQ(st.mstrConvUpInRange, QStringLiteral("950~1450MHz"));
    EXPECT_EQ(st.mstrConvDownOutRange, QStringLiteral("950~1525MHz"));
    EXPECT_EQ(st.F_strConfig_DeviceModel_Desc, QStringLiteral("Up"));
    // The records hold frequencies as display texts alone, so these numbers are the fixed values,
    // the same whichever record was taken.
    EXPECT_EQ(num(st.F_varTx_Freq_Start), 5850);
    EXPECT_EQ(num(st.F_varRx_Step_Size[1]), 0.125);
    EXPECT_EQ(num(st.RxFreq_ForChannlZero[1]), 3625);
    // With 0 bands the validity check leaves the bands out, and as that check fills the backups,
    // they stay unset although band 1 itself has values.
    EXPECT_EQ(num(st.NumOf_RxFreqband), 0);
    EXPECT_FALSE(st.F_varRx_Freq_Start_Default[1].isValid());  // no band examined, no backup

    load("VEK1585", "VEK859xxxxx");  // no key: the last record
    EXPECT_EQ(num(st.UC_Gain_Stop), 15);
    EXPECT_EQ(st.F_strConfig_DeviceModel_Desc, QStringLiteral("VEK851 rack"));
}

// Mend: VEK1585 has no default content, so a missing or invalid file used to be read and
// "rewritten" for ever. The load ends after its passes, keeps the fixed values and the
// attenuation ranges in force, and tells the operator once.
TEST_F(DriverFixture, MissingOrInvalidVekFileEndsWithOneWarning) {
    const QByteArray invalid = "\"VEK154xxxxx\",0,20,0,0,30,0\r\n";  // steps 0
    // A null pointer stands for no file. The cast gives both list elements one type, without which
    // the list's type could not be deduced.
    for (const QByteArray* content : {static_cast<const QByteArray*>(nullptr), &invalid}) {
        SCOPED_TRACE(content ? "invalid" : "missing");
        DriverRig rig;
        if (content) rig.put(QStringLiteral("VEK1585.txt"), *content);
        // Ranges in force before the load, unlike those of the invalid record. They must survive
        // it: a UC stop of 20 or a step of 0 afterwards would mean that the record had been left
        // in the state.
        rig.st.UC_Gain_Start = 0;
        rig.st.UC_Gain_Stop = 10;
        rig.st.UC_Step_Size = 0.5;
        rig.st.DC_Gain_Start = 0;
        rig.st.DC_Gain_Stop = 5;
        rig.st.DC_Step_Size = 1;
        rig.load("VEK1585", "VEK154xxxxx");
        ASSERT_EQ(rig.p.prompts.size(), 1u);
        EXPECT_TRUE(rig.p.prompts[0].text.contains(QStringLiteral("VEK1585.txt")));
        EXPECT_EQ(rig.p.prompts[0].title, QStringLiteral("Driver File Error"));
        EXPECT_EQ(rig.p.prompts[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(rig.st.mstrDeviceProtocolType, QStringLiteral("VEK1585"));
        EXPECT_EQ(num(rig.st.F_varTx_Freq_Start), 5850);
        EXPECT_EQ(num(rig.st.F_varTx_Freq_Stop), 6425);
        EXPECT_EQ(num(rig.st.UC_Gain_Stop), 10);
        EXPECT_EQ(num(rig.st.UC_Step_Size), 0.5);
        EXPECT_EQ(num(rig.st.DC_Step_Size), 1);
        // A missing file stays missing and an invalid one keeps its bytes: with no default content
        // nothing is written.
        EXPECT_EQ(rig.exists(QStringLiteral("VEK1585.txt")), content != nullptr);
        if (content) {
            EXPECT_EQ(rig.contentOf(QStringLiteral("VEK1585.txt")), *content);
        }
    }
}

// Mend: a folder that takes no file left the read-and-rewrite loop without an end. A folder
// entry in the place of the driver file can be neither read nor replaced.
TEST_F(DriverFixture, UnwritableDriverFileEndsWithOneWarning) {
    struct Case {
        const char* type;
        const char* model;
        const char* file;
        double txStart;
        const char* tail;  // the warning's second line
    };
    // The first four families fall back to their defaults although these can not be stored, and
    // show the start of the selected record. GOF has its frequencies fixed, hence the other second
    // line in its warning.
    const Case cases[] = {
        {"KUKWF", "VEK95xLL", "KUKWF_VEK95.txt", 950, "The default values are used."},
        {"CKWF", "QTW5715005", "QTW554S.txt", 5850, "The default values are used."},
        {"ECKWF", "QTW8544xxx", "QTW854.txt", 5850, "The default values are used."},
        {"FCKWF", "QTW576xxxx", "QTW576.txt", 5850, "The default values are used."},
        {"GOF", "GOF954xxxx", "GOF954.txt", 5850, "The fixed values and the attenuation ranges in force are kept."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        DriverRig rig;
        // Has to succeed: without the folder the load would write the driver file and give no
        // warning.
        ASSERT_TRUE(QDir(rig.p.programFolder()).mkdir(QLatin1String(c.file)));
        rig.load(c.type, c.model, "", "QTW5715009");
        ASSERT_EQ(rig.p.prompts.size(), 1u);
        EXPECT_EQ(rig.p.prompts[0].text, QStringLiteral("Driver file ") + QLatin1String(c.file) +
                                             QStringLiteral(" is missing or invalid and can not be restored.\n\r") +
                                             QLatin1String(c.tail));
        EXPECT_EQ(rig.st.mstrDeviceProtocolType, QLatin1String(c.type));
        EXPECT_EQ(num(rig.st.F_varTx_Freq_Start), c.txStart);
        EXPECT_NE(num(rig.st.UC_Step_Size), 0);
        EXPECT_TRUE(QFileInfo(rig.path(QLatin1String(c.file))).isDir());
    }
}

TEST_F(DriverFixture, ANameNoFamilyStandsForLeavesThePlan) {
    // Puts a valid plan in force. That is why the unknown name passes without a prompt here, while
    // the fresh rigs below get one each.
    load("KUKWF", "QTW8954xxx");
    const QVariant txStart = st.F_varTx_Freq_Start;
    st.config = QStringLiteral("OTHER.txt");
    // Called directly after config is set by hand; InitValues_RCU_ODUDrivers would put the
    // family's own file name in its place.
    Load_ODUConfigDriver(ctx);
    EXPECT_EQ(st.F_varTx_Freq_Start, txStart);
    EXPECT_FALSE(exists(QStringLiteral("OTHER.txt")));
    EXPECT_TRUE(p.prompts.empty());

    // Fresh state: nothing valid in force, so the operator hears of it; names that would
    // leave the program folder are never opened or written.
    for (const char* name : {"OTHER.txt", "", "../KUKWF_VEK95.txt", "sub/QTW854.txt"}) {
        DriverRig rig;
        rig.st.config = QLatin1String(name);
        Load_ODUConfigDriver(rig.ctx);
        EXPECT_EQ(rig.p.prompts.size(), 1u) << name;
        // Folders are listed too, so one made for sub/QTW854.txt would be seen.
        EXPECT_TRUE(QDir(rig.p.programFolder()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    }
}

TEST_F(DriverFixture, UnitAddressesAndDriverFileByFamily) {
    struct Case {
        const char* type;
        int32_t booster;
        bool transceiver;
        const char* config;
        const char* a;
        const char* b;
    };
    // The address pair depends on type and booster model: CKWF has letters, None with booster 2 or
    // 3 has 801 and 802, and the other cases, None with booster 1 among them, have 001 and 002.
    // RCU_Status shares the KUKWF file, and mbIsKukwfNotVek95 makes no difference to file or
    // addresses.
    const Case cases[] = {
        {"CKWF", 0, false, "QTW554S.txt", "A", "B"},        {"JUV", 0, false, "QTW354.txt", "001", "002"},
        {"FCKWF", 0, false, "QTW576.txt", "001", "002"},    {"VEK1585", 0, false, "VEK1585.txt", "001", "002"},
        {"ECKWF", 0, false, "QTW854.txt", "001", "002"},    {"None", 1, false, "QTW854.txt", "001", "002"},
        {"None", 2, false, "QTW854.txt", "801", "802"},     {"None", 3, false, "QTW854.txt", "801", "802"},
        {"BUC", 0, false, "HXTxxx.txt", "001", "002"},      {"GOF", 0, false, "GOF954.txt", "001", "002"},
        {"RUX", 0, false, "RUX.txt", "001", "002"},         {"KUKWF", 0, true, "KUKWF_VEK95.txt", "001", "002"},
        {"KUKWF", 0, false, "KUKWF_VEK95.txt", "001", "002"}, {"RCU_Status", 0, false, "KUKWF_VEK95.txt", "001", "002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MainState s;
        // A bare context with just the state: without redundancy the call needs nothing else of
        // it.
        Context x;
        x.st = &s;
        s.mstrDeviceProtocolType = QLatin1String(c.type);
        s.menBoosterModel = c.booster;
        s.mbIsKukwfNotVek95 = c.transceiver;
        // Starting values chosen to differ from the result: the two flags must be cleared, and 005
        // is none of the addresses in the table, so a default destination that was overwritten
        // would be noticed.
        s.Default_DestID = QStringLiteral("005");
        s.mbRCUScreenShown = true;
        s.F_blnRCUOper_Enabled = true;
        InitValues_RCU_ODUDrivers(x, false);
        EXPECT_EQ(s.config.toString(), QLatin1String(c.config));
        EXPECT_EQ(s.F_strODU_A_Addr, QLatin1String(c.a));
        EXPECT_EQ(s.F_strODU_B_Addr, QLatin1String(c.b));
        EXPECT_EQ(s.F_strRCUControlled_DeviceType, QLatin1String(c.type));
        EXPECT_FALSE(s.F_blnRCUOper_Enabled);
        EXPECT_FALSE(s.mbRCUScreenShown);
        EXPECT_EQ(s.Default_DestID.toString(), QStringLiteral("005"));  // without redundancy untouched
    }
}

TEST_F(DriverFixture, RedundancyMakesUnitATheDefault) {
    st.mstrDeviceProtocolType = QStringLiteral("None");
    st.menBoosterModel = 3;
    st.mbLNAAlm_A = st.mbLNAAlm_B = st.mbRCUReplySeen = true;
    st.mnRCUPollIndex = 4;
    InitValues_RCU_ODUDrivers(ctx, true);
    EXPECT_EQ(st.config.toString(), QStringLiteral("QTW854.txt"));
    EXPECT_EQ(st.F_strODU_A_Addr, QStringLiteral("801"));
    EXPECT_EQ(st.F_strODU_B_Addr, QStringLiteral("802"));
    // Both destinations take unit A's address, which for None with booster 3 is 801 and not 001.
    EXPECT_EQ(st.Dest_Address_ID.toString(), QStringLiteral("801"));
    EXPECT_EQ(st.Default_DestID.toString(), QStringLiteral("801"));
    // With redundancy these two end up true; without it the same call clears them.
    EXPECT_TRUE(st.F_blnRCUOper_Enabled);
    EXPECT_TRUE(st.mbRCUScreenShown);
    EXPECT_FALSE(st.mbLNAAlm_A || st.mbLNAAlm_B || st.mbRCUReplySeen);
    EXPECT_EQ(st.mnRCUPollIndex, 0);
}
