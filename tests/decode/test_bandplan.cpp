// The band read and the fixed parameters: what they write into the plan, the description and
// the labels, and how often they have each pick list rebuilt (counted in place of the builders).
#include "ReplyFixture.h"

#include "core/variant.h"
#include "decode/bandplan.h"
#include "models/frequencyplan.h"

using namespace vmc;
using namespace vmc::test;

namespace {

class PlanReply : public ReplyFixture {
protected:
    PlanReply() {
        // Like Generate_TxFreq, a transmit rebuild makes the lists valid again.
        lists.tx = [this](Context&) {
            ++txBuilds;
            st.mbFreqListsValid = true;
        };
        lists.rx = [this](Context&) { ++rxBuilds; };
    }
    std::vector<double> txPlan() const {
        return {VarNumber(st.F_varTx_Freq_Start).value_or(-1), VarNumber(st.F_varTx_Freq_Stop).value_or(-1),
                VarNumber(st.TxFreq_ForChannlZero).value_or(-1)};
    }
    void builds(int tx, int rx) {
        EXPECT_EQ(txBuilds, tx);
        EXPECT_EQ(rxBuilds, rx);
        txBuilds = rxBuilds = 0;
    }
    FreqListBuilders lists;
    int txBuilds = 0;
    int rxBuilds = 0;
};

class BandRead : public PlanReply {
protected:
    BandRead() {
        st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
        st.mbIsKukwfNotVek95 = true;
        st.F_varTx_Freq_Start = 14000;
        st.F_varTx_Freq_Stop = 14500;
        st.TxFreq_ForChannlZero = 13950;
        st.F_strConfig_DeviceModel_Desc = QStringLiteral("QTW895 KU-KWF");
        st.mbFreqListsValid = true;
    }
    void read(const char* payload) { Decode_ExtKuBandBytes(ctx, QLatin1String(payload), lists); }
};

TEST_F(BandRead, ExtendedAgainThenStandard) {
    read("0001");
    EXPECT_EQ(txPlan(), (std::vector<double>{13750, 14000, 13700}));
    EXPECT_EQ(unit.TITLE->text(), QStringLiteral("QTW895 KU-KWF (Ext)"));
    EXPECT_EQ(cfg.lblModelDesc->text(), QStringLiteral("design"));  // the extended band leaves it
    builds(1, 0);

    read("00FF");  // the same band again: nothing changes, nothing is rebuilt
    EXPECT_EQ(txPlan(), (std::vector<double>{13750, 14000, 13700}));
    EXPECT_EQ(st.F_strConfig_DeviceModel_Desc, QStringLiteral("QTW895 KU-KWF (Ext)"));
    builds(0, 0);

    read("0000");  // the standard band: the description names it alone
    EXPECT_EQ(txPlan(), (std::vector<double>{14000, 14500, 13950}));
    EXPECT_EQ(unit.TITLE->text(), QStringLiteral("QTW895 KU-KWF (Std)"));
    EXPECT_EQ(cfg.lblModelDesc->text(), QStringLiteral("Model Desc :QTW895 KU-KWF (Std)"));
    builds(1, 0);
}

TEST_F(BandRead, TheDescriptionNamesTheBandReported) {
    struct Case {
        const char* desc;
        const char* payload;
        const char* want;
    };
    const Case cases[] = {
        {"QTW895 KU-KWF (Std)", "0001", "QTW895 KU-KWF (Ext)"},
        {"QTW895 KU-KWF (ext)", "0001", "QTW895 KU-KWF (ext)"},
        {"QTW895 (STD) KU-KWF", "0003", "QTW895 KU-KWF (Ext)"},
        {"QTW895 KU-KWF (Ext) (Std)", "0000", "QTW895 KU-KWF (Std)"},
        {"QTW895 KU-KWF(EXT)", "0000", "QTW895 KU-KWF (Std)"},
        // A band byte that cannot be read counts as the standard band.
        {"QTW895 KU-KWF (Ext)", "00", "QTW895 KU-KWF (Std)"},
        {"QTW895 KU-KWF (Ext)", "", "QTW895 KU-KWF (Std)"},
        {"QTW895 KU-KWF (Ext)", "00Z1", "QTW895 KU-KWF (Std)"},
        {"QTW895 KU-KWF", "0001FFFF", "QTW895 KU-KWF (Ext)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc + std::string(" ") + c.payload);
        st.F_strConfig_DeviceModel_Desc = QLatin1String(c.desc);
        read(c.payload);
        EXPECT_EQ(st.F_strConfig_DeviceModel_Desc, QLatin1String(c.want));
        EXPECT_EQ(unit.TITLE->text(), QLatin1String(c.want));
    }
}

TEST_F(BandRead, AConverterOrAnotherFamilyKeepsItsPlan) {
    // The VEK95 converter: title and description refreshed, the plan stays.
    st.mbIsKukwfNotVek95 = false;
    st.F_strConfig_DeviceModel_Desc = QStringLiteral("VEK95 L-Bd Converter (Ku-Bd Dsply)");
    read("0001");
    EXPECT_EQ(txPlan(), (std::vector<double>{14000, 14500, 13950}));
    EXPECT_EQ(unit.TITLE->text(), st.F_strConfig_DeviceModel_Desc);
    EXPECT_EQ(cfg.lblModelDesc->text(), QStringLiteral("Model Desc :VEK95 L-Bd Converter (Ku-Bd Dsply)"));
    builds(0, 0);
    st.mbFreqListsValid = false;  // an invalid list is rebuilt whatever the family
    read("0001");
    builds(1, 0);

    st.mstrDeviceProtocolType = QStringLiteral("FCKWF");
    st.mbIsKukwfNotVek95 = true;
    unit.TITLE->setText(QStringLiteral("title"));
    read("0001");
    EXPECT_EQ(txPlan(), (std::vector<double>{14000, 14500, 13950}));
    EXPECT_EQ(unit.TITLE->text(), QStringLiteral("title"));
    builds(0, 0);
}

class FixedParameters : public PlanReply {
protected:
    FixedParameters() {
        st.mstrDeviceProtocolType = QStringLiteral("JUV");
        SetFixedPlan(st, FixedPlan::JUV);  // 5850-6425 and 3625-4200 at 2.5 MHz
        st.F_varRx_Step_Size = {QVariant(), 2.5, 1, 0.5, 0.125};
        unit.cmbTxFreqSet->addItems({"5850", "5852.5", "5855"});
        unit.cmbRxFreqSet->addItems({"3625", "3627.5"});
        st.mbFreqListsValid = true;
    }
    void reply(const QString& payload) { Decode_FixedParameters(ctx, payload, lists); }
    QStringList labels() const {
        return {cfg.labStartTxFreq->text(), cfg.labStopTxFreq->text(), cfg.labStartRxFreq->text(), cfg.labStopRxFreq->text()};
    }
    // The receive bands: start, stop, channel zero and their driver copies, and the steps.
    std::vector<double> band(size_t b) const {
        return {VarNumber(st.F_varRx_Freq_Start[b]).value_or(-1), VarNumber(st.F_varRx_Freq_Stop[b]).value_or(-1),
                VarNumber(st.RxFreq_ForChannlZero[b]).value_or(-1), VarNumber(st.F_varRx_Freq_Start_Default[b]).value_or(-1),
                VarNumber(st.F_varRx_Freq_Stop_Default[b]).value_or(-1),
                VarNumber(st.RxFreq_ForChannlZero_Default[b]).value_or(-1)};
    }
};

TEST_F(FixedParameters, RebuildsEachListAtMostOnceAndOnlyWhenItChanged) {
    struct Case {
        const char* payload;
        bool txOnly;
        int tx, rx;  // rebuilds
    };
    const Case cases[] = {
        {"5850642536254200ABCDEF12", false, 0, 0},  // as planned
        {"5850642536004200", false, 0, 1},          // receive only
        {"5850642536004200", true, 0, 1},           // receive only, transmit-only installation
        {"5900642536254200", false, 1, 1},          // transmit: both lists
        {"5900642536254200", true, 1, 0},           // transmit, transmit-only: no receive list
        {"5900642536004300", false, 1, 1},          // both change, still once each
        {"5900642536004300", true, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload + std::string(c.txOnly ? " tx-only" : ""));
        SetFixedPlan(st, FixedPlan::JUV);
        st.F_varRx_Step_Size = {QVariant(), 2.5, 1, 0.5, 0.125};
        st.mbFreqListsValid = true;
        st.F_blnAsymmetric_TxOnly = c.txOnly;
        reply(QLatin1String(c.payload));
        builds(c.tx, c.rx);
        const QString p = QLatin1String(c.payload);
        EXPECT_EQ(labels(), (QStringList{"Tx Freq - Start : " + p.mid(0, 4), "- Stop : " + p.mid(4, 4),
                                         "Rx Freq - Start : " + p.mid(8, 4), "- Stop : " + p.mid(12, 4)}));
        EXPECT_EQ(VarNumber(st.NumOf_RxFreqband), 4.0);
        for (size_t b = 1; b <= 4; ++b) {
            const double r1 = p.mid(8, 4).toDouble(), r2 = p.mid(12, 4).toDouble();
            EXPECT_EQ(band(b), (std::vector<double>{r1, r2, r1, r1, r2, r1})) << "band " << b;
        }
        // Steps and spacings are not the reply's.
        EXPECT_EQ(VarNumber(st.F_varRx_Step_Size[4]), 0.125);
    }
}

TEST_F(FixedParameters, AListWithoutThePlannedStepCountsAsAChange) {
    const std::vector<QStringList> txLists = {{}, {"5850"}, {"5850", "abc"}, {"x", "5852.5"}, {"5850", "5851"}};
    for (const QStringList& l : txLists) {
        SCOPED_TRACE(l.join(',').toStdString());
        unit.cmbTxFreqSet->clear();
        unit.cmbTxFreqSet->addItems(l);
        st.mbFreqListsValid = true;
        reply(QStringLiteral("5850642536254200"));
        builds(1, 1);  // the transmit check fails: both lists, once each
    }
    // A receive list without a step fails both checks; and so does a band outside 1 to 4.
    unit.cmbTxFreqSet->clear();
    unit.cmbTxFreqSet->addItems({"5850", "5852.5"});
    unit.cmbRxFreqSet->clear();
    st.mbFreqListsValid = true;
    reply(QStringLiteral("5850642536254200"));
    builds(1, 1);
    unit.cmbRxFreqSet->addItems({"3625", "3627.5"});
    for (const QVariant& band : {QVariant(-1), QVariant(0), QVariant(5), QVariant(32767)}) {
        SCOPED_TRACE(band.toInt());
        st.RxFreqBand = band;
        cfg.labStartRxFreq->setText(QStringLiteral("design"));
        st.mbFreqListsValid = true;
        reply(QStringLiteral("5850642536254200"));
        builds(1, 1);
        // Element 0 is there but no band: written as it stands; the others do not exist.
        EXPECT_EQ(cfg.labStartRxFreq->text(), band.toInt() == 0 ? QStringLiteral("Rx Freq - Start : ") : QStringLiteral("design"));
    }
}

TEST_F(FixedParameters, FieldsAreReadFromTheirDigitsBlanksIgnored) {
    struct Case {
        const char* payload;
        std::vector<double> plan;  // Tx start, Tx stop, Rx start, Rx stop
    };
    const Case cases[] = {
        {" 585 642 362 420", {585, 642, 362, 420}},
        {"5 8564 2536 2420 0", {585, 642, 536, 2420}},
        {"0012\t64\n3625420000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000",
         {12, 64, 3625, 4200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        reply(QLatin1String(c.payload));
        EXPECT_EQ((std::vector<double>{*VarNumber(st.F_varTx_Freq_Start), *VarNumber(st.F_varTx_Freq_Stop),
                                       *VarNumber(st.F_varRx_Freq_Start[2]), *VarNumber(st.F_varRx_Freq_Stop[3])}),
                  c.plan);
    }
}

// A garbled reply would set every range to 0-0, and channel coding and limit checks would
// use that plan: it is refused whole.
TEST_F(FixedParameters, AGarbledReplyChangesNothing) {
    const char* const garbled[] = {
        "", "58506425362542", "585064253625420", "ABCD642536254200", "-123642536254200", "5850    36254200",
        "0000642536254200", "5850642536250000", "5850+425362542", "58506425 -1254200", "\x01\x02\x03\x04" "642536254200",
        // A field that starts with digits but holds others is no number.
        "5X50642536254200", "12a46425362542009999", "5850642536254Z00", "58506425362 42F0",
    };
    for (const char* g : garbled) {
        SCOPED_TRACE(g);
        reply(QLatin1String(g));
        EXPECT_EQ(txPlan(), (std::vector<double>{5850, 6425, 5850}));
        EXPECT_EQ(band(1), (std::vector<double>{3625, 4200, 3625, 0, 0, 0}));  // no driver copies
        EXPECT_EQ(band(4)[0], 3625);
        EXPECT_EQ(labels(), (QStringList{"design", "design", "design", "design"}));
        EXPECT_TRUE(st.mbFreqListsValid);
        builds(0, 0);
    }
}

}  // namespace
