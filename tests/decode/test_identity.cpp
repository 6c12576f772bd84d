// The identity replies: payloads to the model, power and serial texts, the captions and their
// visibility, the KUKWF model-valid sequence and a BUC's "MS" with a recording reconfiguration.
#include "ReplyFixture.h"

#include "core/variant.h"
#include "decode/decoders.h"
#include "decode/identity.h"

using namespace vmc;
using namespace vmc::test;

namespace {

QString Latin1(const QByteArray& b) { return QString::fromLatin1(b); }

TEST_F(ReplyFixture, ModelAndSerialTextsFromHexPairs) {
    struct Case {
        QString payload;
        QString text;  // what the 14 characters decode to
    };
    const Case cases[] = {
        {HexOf("QTW8954A"), "QTW8954A"},
        {HexOf("  QTW 354  "), "QTW 354"},                    // blanks around go, inside stay
        {HexOf("ABCDEFGHIJKLMNOPQRST"), "ABCDEFGHIJKLMN"},     // 14 characters at most
        {HexOf(QByteArray(100, 'Z')), QString(14, 'Z')},        // 100 pairs
        {"", ""},
        {"4142434", "ABC"},                                   // odd length: the half pair is left out
        {"41ZZ42G143", "ABC"},                                // bad pairs are left out
        {"41" "00" "0A" "0D" "7F" "80" "FF" "42", Latin1(QByteArray("A\0\n\r\x7F\x80\xFF" "B", 8))},
        {"0A2041200D", Latin1("\n A \r")},                   // only blanks are trimmed
        {HexOf("<b>QTW</b>"), "<b>QTW</b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.toStdString());
        cfg.lblModelType->hide();
        cfg.labserial->hide();
        Decode_Model(ctx, c.payload);
        Decode_Serial(ctx, c.payload);
        EXPECT_EQ(cfg.lblModelType->text(), "Model type:" + c.text);
        EXPECT_EQ(VarText(st.F_strConfig_DeviceModel_Type), c.text);
        EXPECT_EQ(cfg.labserial->text(), "Serial:" + c.text);
        EXPECT_EQ(st.F_strSerialNum, "Serial:" + c.text);
        EXPECT_TRUE(shown(cfg.lblModelType));
        EXPECT_TRUE(shown(cfg.labserial));
        // A unit's text is never read as markup.
        EXPECT_EQ(cfg.lblModelType->textFormat(), Qt::PlainText);
        EXPECT_EQ(cfg.labserial->textFormat(), Qt::PlainText);
    }
}

TEST_F(ReplyFixture, KukwfModelReadAndTheSerialItAllows) {
    struct Case {
        const char* model;
        bool valid;
        const char* type;   // caption after "Model type:" and the model type; null: both hidden
        const char* power;  // caption of labPower
    };
    const Case cases[] = {
        {"QTW89541234R", true, "QTW89541234R", "Power:1mW"},   // character 10 "3"
        {"QTW89540082LX", true, "QTW89540082LX", "Power:8W"},
        {"QTW89540044A", true, "QTW89540044A", "Power:4W"},
        {"QTW89540012XY", true, "QTW8954001", "Power:1W"},     // character 12 not A, R or L
        {"QTW8954002", true, "QTW8954002", "Power:2W"},        // no character 12
        {"QTW895", true, "QTW895", "Power:1mW"},               // no character 10
        {"xQTW8954x4xR", true, "xQTW8954x4xR", "Power:4W"},    // found anywhere
        {"QTW8954xxAxR", true, "QTW8954xxAxR", "Power:1mW"},   // a letter rates 1mW
        {"QTW5718004", false, nullptr, nullptr},
        {"qtw89540044A", false, nullptr, nullptr},
        {"", false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        st.F_strConfig_DeviceModel_Type = QStringLiteral("before");
        st.F_intODUPowerRating = QStringLiteral("before");
        st.F_strSerialNum = QStringLiteral("before");
        cfg.lblModelType->show();
        cfg.labPower->show();
        cfg.labserial->show();
        st.gKukwfModelValid = !c.valid;
        Decode_KUKWFModelNumber(ctx, HexOf(c.model));
        EXPECT_EQ(st.gKukwfModelValid, c.valid);
        EXPECT_EQ(shown(cfg.lblModelType), c.type != nullptr);
        EXPECT_EQ(shown(cfg.labPower), c.type != nullptr);
        if (c.type) {
            EXPECT_EQ(cfg.lblModelType->text(), QStringLiteral("Model type:") + QLatin1String(c.type));
            EXPECT_EQ(VarText(st.F_strConfig_DeviceModel_Type), QLatin1String(c.type));
            EXPECT_EQ(cfg.labPower->text(), QLatin1String(c.power));
            EXPECT_EQ(st.F_intODUPowerRating, QLatin1String(c.power));
        } else {
            EXPECT_EQ(VarText(st.F_strConfig_DeviceModel_Type), QStringLiteral("before"));
            EXPECT_EQ(st.F_intODUPowerRating, QStringLiteral("before"));
        }
        // The serial read that follows shows only what a valid model allows.
        cfg.labserial->hide();
        Decode_KUKWFSerialNumber(ctx, HexOf(" SN0010042 "));
        EXPECT_EQ(shown(cfg.labserial), c.valid);
        EXPECT_EQ(st.F_strSerialNum, c.valid ? QStringLiteral("Serial:SN0010042") : QStringLiteral("before"));
        if (c.valid) {
            EXPECT_EQ(cfg.labserial->text(), QStringLiteral("Serial:SN0010042"));
        }
    }
}

TEST_F(ReplyFixture, ModelAndSerialReplyOfAJuvUnit) {
    st.mstrDeviceProtocolType = QStringLiteral("JUV");
    cfg.labserial->hide();
    Decode_ModelSerial(ctx, HexOf("7449-C") + HexOf(" 0042 "));
    EXPECT_EQ(VarText(st.F_strConfig_DeviceModel_Type), QStringLiteral("QTW3547449-C"));
    EXPECT_EQ(st.F_strSerialNum, QStringLiteral("Serial :  0042 "));  // not trimmed
    EXPECT_EQ(cfg.labserial->text(), st.F_strSerialNum);
    EXPECT_FALSE(shown(cfg.labserial));  // its visibility is not the reply's
    EXPECT_EQ(cfg.labserial->textFormat(), Qt::PlainText);

    // Decoded two bytes at a time: a pair with a bad byte leaves out both characters.
    Decode_ModelSerial(ctx, QStringLiteral("3738ZZ39414243") + HexOf("12") + QStringLiteral("3"));
    EXPECT_EQ(VarText(st.F_strConfig_DeviceModel_Type), QStringLiteral("QTW35478AB"));
    EXPECT_EQ(st.F_strSerialNum, QStringLiteral("Serial : C1"));

    // Another family: the serial only.
    st.mstrDeviceProtocolType = QStringLiteral("RUX");
    Decode_ModelSerial(ctx, HexOf("ABCDEF123456"));
    EXPECT_EQ(VarText(st.F_strConfig_DeviceModel_Type), QStringLiteral("QTW35478AB"));
    EXPECT_EQ(st.F_strSerialNum, QStringLiteral("Serial : 123456"));
}

TEST_F(ReplyFixture, ModelAndSerialReplyOfABucReconfiguresEveryTime) {
    st.mstrDeviceProtocolType = QStringLiteral("BUC");
    st.mstrDriverModel = QStringLiteral("HXT7954xxx");
    std::vector<std::pair<QString, QString>> calls;
    const ModelReconfig record = [&](Context&, const QString& model, const QString& old) { calls.emplace_back(model, old); };
    struct Step {
        QString payload;
        QString model;  // the model passed on and kept
        QString old;    // the old model passed on
    };
    const Step steps[] = {
        {HexOf("123400SERIAL"), "HXT7951234", "Prev Model Num Not Avail."},  // byte 5 "0" appends nothing
        {HexOf("123400SERIAL"), "HXT7951234", "HXT7951234"},                 // unchanged, called again
        {HexOf("1234ACSERIAL"), "HXT7951234A-C", "HXT7951234"},
        {HexOf("1234a9SERIAL"), "HXT7951234a-9", "HXT7951234A-C"},
        {HexOf("1234") + "ZZ43" + HexOf("SERIAL"), "HXT7951234-C", "HXT7951234a-9"},  // byte 5 no hex
        {HexOf("1234") + "41Z3" + HexOf("SERIAL"), "HXT7951234A", "HXT7951234-C"},     // byte 6 no hex
        {HexOf("1234-/"), "HXT7951234", "HXT7951234A"},  // "-" and "/" are no model characters
        {"", "HXT795", "HXT7951234"},
    };
    st.F_strConfig_DeviceModel_Type = QStringLiteral("   ");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.payload.toStdString());
        calls.clear();
        Decode_ModelSerial(ctx, s.payload, record);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, s.model);
        EXPECT_EQ(calls[0].second, s.old);
        EXPECT_EQ(VarText(st.F_strConfig_DeviceModel_Type), s.model);
    }
    EXPECT_EQ(st.F_strSerialNum, QStringLiteral("Serial : "));

    // The table's entry reconfigures for real: the power caption of the model.
    BuiltDecoders().Decode_ModelSerial(ctx, HexOf("123800SERIAL"));
    EXPECT_EQ(st.F_intODUPowerRating, QStringLiteral("Power : 8W"));
    EXPECT_EQ(cfg.labPower->text(), QStringLiteral("Power : 8W"));
}

}  // namespace
