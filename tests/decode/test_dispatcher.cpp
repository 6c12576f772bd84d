// Which decoder gets which reply: the routing table of the dispatcher, on replies made with the
// program's own frame routines and checked by its own reply check.
#include "DispatchFixture.h"

#include <QLabel>

#include <stdexcept>

using namespace vmc;
using namespace vmc::test;

namespace {

enum class Obj { None, IndoorA, IndoorB, OutdoorA, OutdoorB };  // in the order of `updates`
enum class Check { Good, BadSum, OtherCode };
// What the chosen model does with the reply it is handed.
enum class Took { Decoded, Refused };

struct Route {
    const char* family;
    int booster;  // -1: a unit exchange; else the booster kind of a booster exchange
    const char* dest;
    const char* command;  // what was sent after the addresses
    const char* data;     // what the reply carries; null: not even a length character
    bool operatorCmd = false;
    Check check = Check::Good;
    bool redundant = false;
    const char* driverModel = "QTW8954xxx";
    // Expected
    const char* decoder = nullptr;  // null: none
    const char* address = nullptr;  // F_strReply_Address_ID afterwards (null: left as "old")
    Obj object = Obj::None;         // the object selected, its id the replying address
    const char* rxCommand = nullptr;  // what that object was handed the payload as
    // Decoded: Update with rxCommand, whose command then holds the payload. Refused: no Update
    // (a command of that name may keep the pairs before the fault). Either way no other
    // command's bytes move.
    Took took = Took::Decoded;
};

void PrintTo(const Route& r, std::ostream* os) {
    *os << r.family << (r.booster >= 0 ? " booster " + std::to_string(r.booster) : std::string()) << " " << r.dest
        << " " << r.command << (r.operatorCmd ? " operator" : "") << (r.check != Check::Good ? " bad" : "");
}

constexpr int kUnit = -1;
const char* const kData = "00A000000140";

const Route kRoutes[] = {
    // Unit families: every code of the table, and what is not decoded.
    {"KUKWF", kUnit, "001", "AF", kData, false, Check::Good, false, "QTW8954xxx", "Decode_FreqBytes", "001"},
    {"KUKWF", kUnit, "001", "AS", kData, false, Check::Good, false, "QTW8954xxx", "Decode_StatBytes", "001"},
    {"KUKWF", kUnit, "001", "DA", kData, false, Check::Good, false, "QTW8954xxx", "Decode_AttnBytes", "001"},
    {"KUKWF", kUnit, "001", "AD", kData, false, Check::Good, false, "QTW8954xxx", "Decode_ADCBytes", "001"},
    {"KUKWF", kUnit, "001", "VE", kData, false, Check::Good, false, "QTW8954xxx", "Decode_FirmBytes", "001"},
    {"JUV", kUnit, "001", "MS", kData, false, Check::Good, false, "QTW8954xxx", "Decode_ModelSerial", "001"},
    {"JUV", kUnit, "001", "AP", kData, false, Check::Good, false, "QTW8954xxx", "Decode_FixedParameters", "001"},
    {"RUX", kUnit, "001", "MN", kData, false, Check::Good, false, "QTW8954xxx", "Decode_Model", "001"},
    {"RUX", kUnit, "001", "SN", kData, false, Check::Good, false, "QTW8954xxx", "Decode_Serial", "001"},
    {"FCKWF", kUnit, "001", "AS", kData, false, Check::Good, false, "QTW8954xxx", "Decode_StatBytes", "001"},
    {"ECKWF", kUnit, "003", "DA", kData, false, Check::Good, false, "QTW8954xxx", "Decode_AttnBytes", "003"},
    {"BUC", kUnit, "001", "MS", kData, false, Check::Good, false, "QTW8954xxx", "Decode_ModelSerial", "001"},
    {"GOF", kUnit, "001", "AF", kData, false, Check::Good, false, "QTW8954xxx", "Decode_FreqBytes", "001"},
    {"JUV", kUnit, "001", "EQ", kData, false, Check::Good, false, "QTW8954xxx", nullptr, "001"},  // read here
    {"KUKWF", kUnit, "001", "SO", kData, false, Check::Good, false, "QTW8954xxx", nullptr, "001"},
    // Broadcast: the address is the one that answered.
    {"KUKWF", kUnit, "000", "AS", kData, false, Check::Good, false, "QTW8954xxx", "Decode_StatBytes", "007"},
    // The KUKWF line's memory reads, by what was sent.
    {"KUKWF", kUnit, "001", "RD4B660", kData, false, Check::Good, false, "QTW8954xxx", "Decode_ExtKuBandBytes", "001"},
    {"KUKWF", kUnit, "001", "RD4B660", kData, false, Check::Good, false, "QTW8957abc", "Decode_ExtKuBandBytes", "001"},
    {"KUKWF", kUnit, "001", "RD4B660", kData, false, Check::Good, false, "QTW5718004", nullptr, "001"},
    {"KUKWF", kUnit, "001", "RD4B660", kData, false, Check::Good, false, "qtw8954xxx", nullptr, "001"},
    {"KUKWF", kUnit, "001", "RD4B670", kData, false, Check::Good, false, "QTW5718004", "Decode_KUKWFModelNumber", "001"},
    {"KUKWF", kUnit, "001", "RD4B680", kData, false, Check::Good, false, "QTW5718004", "Decode_KUKWFSerialNumber", "001"},
    {"JUV", kUnit, "001", "RD4B670", kData, false, Check::Good, false, "QTW8954xxx", nullptr, "001"},
    {"FCKWF", kUnit, "001", "RD4B660", kData, false, Check::Good, false, "QTW8954xxx", nullptr, "001"},
    {"KUKWF", kUnit, "001", "RD4B690", kData, false, Check::Good, false, "QTW8954xxx", nullptr, "001"},
    // After an operator command only the address; a 12-character reply decodes an empty
    // payload, an 11-character one nothing; a failed check leaves no address.
    {"KUKWF", kUnit, "001", "AF", kData, true, Check::Good, false, "QTW8954xxx", nullptr, "001"},
    {"KUKWF", kUnit, "001", "AS", "", false, Check::Good, false, "QTW8954xxx", "Decode_StatBytes", "001"},
    {"KUKWF", kUnit, "001", "AS", nullptr, false, Check::Good, false, "QTW8954xxx", nullptr, "001"},
    {"KUKWF", kUnit, "001", "AS", kData, false, Check::BadSum, false, "QTW8954xxx", nullptr, ""},
    {"KUKWF", kUnit, "001", "AS", kData, false, Check::OtherCode, false, "QTW8954xxx", nullptr, ""},
    // The converter family has a table of its own.
    {"VEK1585", kUnit, "001", "AS", kData, false, Check::Good, false, "QTW8954xxx", "Decode_RcfStatBytes", "001"},
    {"VEK1585", kUnit, "001", "VE", kData, false, Check::Good, false, "QTW8954xxx", "Decode_FirmBytes", "001"},
    {"VEK1585", kUnit, "001", "MN", kData, false, Check::Good, false, "QTW8954xxx", "Decode_Model", "001"},
    {"VEK1585", kUnit, "001", "SN", kData, false, Check::Good, false, "QTW8954xxx", "Decode_Serial", "001"},
    {"VEK1585", kUnit, "001", "DA", kData, false, Check::Good, false, "QTW8954xxx", nullptr, "001"},
    {"VEK1585", kUnit, "001", "AS", kData, true, Check::Good, false, "QTW8954xxx", nullptr, "001"},
    {"VEK1585", kUnit, "001", "AS", kData, false, Check::BadSum, false, "QTW8954xxx", nullptr, ""},
    // No family: nothing is read, nothing changes.
    {"None", kUnit, "001", "AS", kData, false, Check::Good, false, "QTW8954xxx", nullptr, nullptr},
    // Plain boosters, whatever the family, operator replies too.
    {"KUKWF", 1, "801", "BS", "0080", false, Check::Good, false, "QTW8954xxx", "Decode_StatBytes", "801"},
    {"KUKWF", 1, "801", "BS", "0080", true, Check::Good, false, "QTW8954xxx", "Decode_StatBytes", "801"},
    {"RCU_Status", 1, "801", "BS", "0080", false, Check::Good, false, "QTW8954xxx", "Decode_StatBytes", "801"},
    {"CKWF", 1, "801", "RF", "0080", false, Check::Good, false, "QTW8954xxx", "Decode_BstrRFPower", "801"},
    {"KUKWF", 1, "801", "RA", "0080", false, Check::Good, false, "QTW8954xxx", "Decode_AttnBytes", "801"},
    {"KUKWF", 1, "801", "BV", "0080", false, Check::Good, false, "QTW8954xxx", "Decode_FirmBytes", "801"},
    {"KUKWF", 0, "801", "BD", "0080", false, Check::Good, false, "QTW8954xxx", "Decode_ADCBytes", "801"},
    {"KUKWF", 1, "801", "BT", "0080", false, Check::Good, false, "QTW8954xxx", nullptr, "801"},
    {"KUKWF", 1, "801", "BR", "0080", false, Check::Good, false, "QTW8954xxx", nullptr, "801"},
    {"KUKWF", 1, "801", "ZZ", "0080", false, Check::Good, false, "QTW8954xxx", nullptr, "801"},
    // A booster reply with no payload is not decoded, but it names the booster.
    {"KUKWF", 1, "801", "BS", "", false, Check::Good, false, "QTW8954xxx", nullptr, "801"},
    {"KUKWF", 1, "801", "BS", nullptr, false, Check::Good, false, "QTW8954xxx", nullptr, "801"},
    {"KUKWF", 1, "801", "BS", "0080", false, Check::BadSum, false, "QTW8954xxx", nullptr, ""},
    // Indoor SSPAs: the object of the unit reads the reply first.
    {"KUKWF", 2, "801", "BS", "7CC4C0C78003", false, Check::Good, false, "", "Decode_StatBytes", "801", Obj::IndoorA, "GETSTATUS"},
    {"KUKWF", 2, "801", "RH", "00", false, Check::Good, false, "", nullptr, "801", Obj::IndoorA, "GETALARMCOUNT"},
    // The model stops at the word FFF6 (it overflows), the decoder after it still gets it.
    {"KUKWF", 2, "801", "RA", "0000FFF6", false, Check::Good, false, "", "Decode_BstAttnBytes", "801", Obj::IndoorA, "GETATTN", Took::Refused},
    {"KUKWF", 2, "801", "RA", "0000007B", false, Check::Good, false, "", "Decode_BstAttnBytes", "801", Obj::IndoorA, "GETATTN"},
    {"KUKWF", 2, "801", "BV", "303132", false, Check::Good, false, "", "Decode_FirmBytes", "801", Obj::IndoorA, "GETVERSION"},
    {"KUKWF", 2, "801", "RF", "00", false, Check::Good, false, "", "DecodeBoosterPowerReply", "801", Obj::IndoorA, "GETRFPOWER"},
    {"KUKWF", 2, "801", "BD", "5A", false, Check::Good, false, "", "Decode_IndoorSSPAADCValues", "801", Obj::IndoorA, "GETADCVALUES"},
    {"KUKWF", 2, "801", "BT", "41", false, Check::Good, false, "", "Decode_IndoorSSPAPN", "801", Obj::IndoorA, "GETPARTNO"},
    {"KUKWF", 2, "801", "BL", "41", false, Check::Good, false, "", nullptr, "801", Obj::IndoorA, "GETSERIALNO"},
    {"KUKWF", 2, "801", "RO", "41", false, Check::Good, false, "", nullptr, "801", Obj::IndoorA, "GETTHRESH"},
    {"KUKWF", 2, "801", "BR", "41", false, Check::Good, false, "", nullptr, "801", Obj::IndoorA, nullptr},
    {"KUKWF", 2, "802", "BS", "7CC4C0C78003", false, Check::Good, true, "", "Decode_StatBytes", "802", Obj::IndoorB, "GETSTATUS"},
    {"KUKWF", 2, "801", "BS", "7CC4C0C78003", false, Check::Good, true, "", "Decode_StatBytes", "801", Obj::IndoorA, "GETSTATUS"},
    {"KUKWF", 2, "802", "BS", "7CC4C0C78003", false, Check::Good, false, "", "Decode_StatBytes", "802", Obj::IndoorA, "GETSTATUS"},
    {"KUKWF", 2, "801", "BS", "", false, Check::Good, false, "", nullptr, "801"},
    // Lower case is no payload a model takes; the decoder gets it all the same.
    {"KUKWF", 2, "801", "BS", "7cc4c0c78003", false, Check::Good, false, "", "Decode_StatBytes", "801", Obj::IndoorA, "GETSTATUS", Took::Refused},
    // Outdoor SSPAs
    {"KUKWF", 3, "801", "BS", "0080", false, Check::Good, false, "", "Decode_StatBytes", "801", Obj::OutdoorA, "GETSTATUS"},
    {"KUKWF", 3, "801", "RH", "00", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, nullptr},
    {"KUKWF", 3, "801", "RA", "00", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, nullptr},
    {"KUKWF", 3, "801", "BV", "303132", false, Check::Good, false, "", "Decode_FirmBytes", "801", Obj::OutdoorA, "GETVERSION"},
    {"KUKWF", 3, "801", "RF", "00", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETRFPOWER"},
    {"KUKWF", 3, "801", "BD", "5A", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETADCVALUES"},
    {"KUKWF", 3, "801", "BT", "41", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETPARTNO"},
    {"KUKWF", 3, "801", "BL", "41", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETSERIALNO"},
    // A name the outdoor description lacks: nothing is stored or decoded, GETTHRESH included.
    {"KUKWF", 3, "801", "RO", "41", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETALARMTHRESH", Took::Refused},
    {"KUKWF", 3, "802", "RF", "00", true, Check::Good, true, "", nullptr, "802", Obj::OutdoorB, "GETRFPOWER"},
};

class Routing : public DispatchFixture, public ::testing::WithParamInterface<Route> {};

TEST_P(Routing, EachReplyReachesItsDecoderWithItsPayload) {
    const Route& r = GetParam();
    st.mstrDeviceProtocolType = QLatin1String(r.family);
    st.mbSSPAProtocolMode = r.booster >= 0;
    st.menBoosterModel = r.booster >= 0 ? r.booster : 0;
    st.F_blnRCUOper_Enabled = r.redundant;
    st.mstrDriverModel = QLatin1String(r.driverModel);
    st.Dest_Address_ID = QLatin1String(r.dest);
    st.F_strReply_Address_ID = QStringLiteral("old");
    st.mbReplyAddressOnly = r.operatorCmd;
    const QByteArray dest(r.dest);
    const QByteArray sent = frameTo(dest, r.command);
    const QByteArray from = dest == "000" ? "007" : dest;
    QByteArray code = QByteArray(r.command).left(2);
    if (r.check == Check::OtherCode) code = code == "AF" ? "AS" : "AF";
    QByteArray rx = replyFrom(from, code, r.data);
    if (r.check == Check::BadSum) rx[rx.size() - 2] = rx.endsWith("0\r") ? '1' : '0';
    const std::array<std::map<QString, QString>, 4> before{received(indoor[0]->dev), received(indoor[1]->dev),
                                                           received(outdoor[0]->dev), received(outdoor[1]->dev)};

    // Only the reply check refuses: a reply it passes counts, decoded or not.
    EXPECT_EQ(dispatch(sent, rx), r.check == Check::Good ? ReplyVerdict::Accepted : ReplyVerdict::Refused);

    std::vector<DecoderCall> want;
    if (r.decoder) want.push_back({QLatin1String(r.decoder), QLatin1String(r.data)});
    EXPECT_EQ(decoders.calls, want);
    // A unit's address is there before its decoder runs; a booster's is set after.
    for (const DecoderCall& c : decoders.calls)
        EXPECT_EQ(c.replyAddress, r.booster >= 0 ? QLatin1String("old") : QLatin1String(r.address));
    EXPECT_EQ(st.F_strReply_Address_ID, r.address ? QLatin1String(r.address) : QLatin1String("old"));
    EXPECT_FALSE(st.mbReplyAddressOnly);
    EXPECT_EQ(st.C_blnPresent_ProcName.toString(), QStringLiteral("ProcessRecvMsg"));

    // The SSPA model of the replying unit, with its address, and what it made of the payload.
    struct Model {
        const void* object;
        const QString& id;
        const clsAuxDevice& dev;
    };
    const Model models[] = {{indoor[0].get(), indoor[0]->id, indoor[0]->dev},
                            {indoor[1].get(), indoor[1]->id, indoor[1]->dev},
                            {outdoor[0].get(), outdoor[0]->id, outdoor[0]->dev},
                            {outdoor[1].get(), outdoor[1]->id, outdoor[1]->dev}};
    const void* chosen = r.object == Obj::None ? nullptr : models[static_cast<int>(r.object) - 1].object;
    const bool isIndoor = r.object == Obj::IndoorA || r.object == Obj::IndoorB;
    EXPECT_EQ(static_cast<const void*>(ctx.mobjCurSSPA), isIndoor ? chosen : nullptr);
    EXPECT_EQ(static_cast<const void*>(ctx.mobjCurOduSSPA), chosen && !isIndoor ? chosen : nullptr);
    for (size_t i = 0; i < 4; ++i) {
        const Model& m = models[i];
        const bool handed = m.object == chosen && r.rxCommand;
        SCOPED_TRACE(m.object == chosen ? "the chosen model" : "another model");
        EXPECT_EQ(m.id, m.object == chosen ? QLatin1String(r.dest) : QString());
        EXPECT_EQ(updates[i], handed && r.took == Took::Decoded ? QStringList{QLatin1String(r.rxCommand)} : QStringList{});
        const auto after = received(m.dev);
        if (handed && r.took == Took::Decoded) {
            EXPECT_TRUE(after.count(QLatin1String(r.rxCommand)));
        }
        for (const auto& [name, bytes] : before[i]) {
            const bool taken = handed && name == QLatin1String(r.rxCommand);
            if (taken && r.took == Took::Decoded) {
                EXPECT_TRUE(after.at(name).startsWith(QLatin1String(r.data))) << name.toStdString();
            } else if (!taken) {
                EXPECT_EQ(after.at(name), bytes) << name.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, Routing, ::testing::ValuesIn(kRoutes));

TEST_F(DispatchFixture, TheSspaModelReadsTheStatusBeforeTheStatusDecoder) {
    st.mbSSPAProtocolMode = true;
    st.menBoosterModel = 2;
    st.Dest_Address_ID = QStringLiteral("801");
    // What the status decoder would find on the model when it runs.
    QStringList updatedBefore;
    bool rcfBefore = false;
    decoders.onCall = [&](Context& c, const DecoderCall&) {
        updatedBefore = updates[0];
        rcfBefore = c.mobjCurSSPA && c.mobjCurSSPA->RdEnabled && c.mobjCurSSPA->RdSwitchMode == 1;
    };
    dispatch(frameTo("801", "BS"), replyFrom("801", "BS", "7CC4C0C78003"));
    ASSERT_EQ(decoders.calls.size(), 1u);
    EXPECT_EQ(updatedBefore, QStringList{QStringLiteral("GETSTATUS")});
    EXPECT_TRUE(rcfBefore);
    EXPECT_TRUE(indoor[0]->SSPAOnOff);
    EXPECT_EQ(indoor[0]->RdState, 1);
}

TEST_F(DispatchFixture, TheOutdoorSspaShowsThePowerAndTemperatureItsModelDecoded) {
    st.mbSSPAProtocolMode = true;
    st.menBoosterModel = 3;
    st.Dest_Address_ID = QStringLiteral("801");
    auto reply = [&](const QByteArray& code, const char* data) {
        dispatch(frameTo("801", code), replyFrom("801", code, data));
    };
    // First generation: "BD" carries the temperature (ADC count 100 is 26.03 degrees), and
    // writes the temperature only.
    reply("BV", "323030");
    ASSERT_EQ(outdoor[0]->FW_Ver, 0);
    reply("BD", "64");
    EXPECT_EQ(outdoor[0]->TempValue, 26);
    EXPECT_EQ(unit.lblSSPATemp->text(), QStringLiteral("26"));
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("35"));
    // A later generation: "RF" carries power and temperatures and writes both labels.
    reply("BV", "333130");
    ASSERT_EQ(outdoor[0]->FW_Ver, 2);
    reply("RF", "012A2900");
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral(">42.0"));
    EXPECT_EQ(unit.lblSSPATemp->text(), QStringLiteral("41"));
    // A reply the model drops leaves its last values on the labels.
    reply("RF", "012A290");
    reply("RF", "0X2A2900");
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral(">42.0"));
    EXPECT_EQ(unit.lblSSPATemp->text(), QStringLiteral("41"));
    EXPECT_EQ(updates[2], (QStringList{"GETVERSION", "GETADCVALUES", "GETVERSION", "GETRFPOWER"}));
}

TEST_F(DispatchFixture, AThrowingDecoderStopsNeitherTheDispatchNorTheNextReply) {
    QStringList thrownWith;
    Decoders().Decode_StatBytes = [&](Context&, const QString& payload) {
        thrownWith << payload;
        throw std::runtime_error("decoder");
    };
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    st.Dest_Address_ID = QStringLiteral("A");
    st.mbReplyAddressOnly = true;
    st.mabRxBytes = QByteArray("S1234567A");
    dispatch("QQQQA", st.mabRxBytes, ReplyForm::Bytes);
    // The decoder ran and threw; the dispatch still ended as it always does.
    EXPECT_EQ(thrownWith, QStringList{QStringLiteral("1-8")});
    EXPECT_EQ(st.C_blnPresent_ProcName.toString(), QStringLiteral("ProcessRecvMsg"));
    EXPECT_FALSE(st.mbReplyAddressOnly);
    EXPECT_EQ(st.F_strReply_Address_ID, QStringLiteral("A"));

    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.Dest_Address_ID = QStringLiteral("001");
    st.mbReplyAddressOnly = false;
    EXPECT_EQ(dispatch(frameTo("001", "AF"), replyFrom("001", "AF", kData)), ReplyVerdict::Accepted);
    EXPECT_EQ(decoders.calls, (std::vector<DecoderCall>{{QStringLiteral("Decode_FreqBytes"), QLatin1String(kData)}}));
}

}  // namespace
