// Which decoder gets which reply: the routing table of the dispatcher, on replies made with the
// program's own frame routines and checked by its own reply check.
#include "DispatchFixture.h"

#include <QLabel>

#include <stdexcept>

using namespace vmc;
using namespace vmc::test;

namespace {

enum class Obj { None, IndoorA, IndoorB, OutdoorA, OutdoorB };
enum class Check { Good, BadSum, OtherCode };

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
    {"KUKWF", 2, "801", "RA", "0000FFF6", false, Check::Good, false, "", "Decode_BstAttnBytes", "801", Obj::IndoorA, "GETATTN"},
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
    // Outdoor SSPAs
    {"KUKWF", 3, "801", "BS", "0080", false, Check::Good, false, "", "Decode_StatBytes", "801", Obj::OutdoorA, "GETSTATUS"},
    {"KUKWF", 3, "801", "RH", "00", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, nullptr},
    {"KUKWF", 3, "801", "RA", "00", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, nullptr},
    {"KUKWF", 3, "801", "BV", "303132", false, Check::Good, false, "", "Decode_FirmBytes", "801", Obj::OutdoorA, "GETVERSION"},
    {"KUKWF", 3, "801", "RF", "00", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETRFPOWER"},
    {"KUKWF", 3, "801", "BD", "5A", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETADCVALUES"},
    {"KUKWF", 3, "801", "BT", "41", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETPARTNO"},
    {"KUKWF", 3, "801", "BL", "41", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETSERIALNO"},
    {"KUKWF", 3, "801", "RO", "41", false, Check::Good, false, "", nullptr, "801", Obj::OutdoorA, "GETALARMTHRESH"},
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
    st.mstrRxMsg = replyFrom(from, code, r.data);
    if (r.check == Check::BadSum) st.mstrRxMsg[st.mstrRxMsg.size() - 2] = st.mstrRxMsg.endsWith("0\r") ? '1' : '0';

    dispatch(sent);

    std::vector<DecoderCall> want;
    if (r.decoder) want.push_back({QLatin1String(r.decoder), QLatin1String(r.data)});
    EXPECT_EQ(decoders.calls, want);
    // A unit's address is there before its decoder runs; a booster's is set after.
    for (const DecoderCall& c : decoders.calls)
        EXPECT_EQ(c.replyAddress, r.booster >= 0 ? QLatin1String("old") : QLatin1String(r.address));
    EXPECT_EQ(st.F_strReply_Address_ID, r.address ? QLatin1String(r.address) : QLatin1String("old"));
    EXPECT_FALSE(st.mbReplyAddressOnly);
    EXPECT_EQ(st.C_blnPresent_ProcName.toString(), QStringLiteral("ProcessRecvMsg"));

    // The SSPA object of the replying unit, with its address, and what it was handed.
    clsSSPABase* chosen = nullptr;
    switch (r.object) {
    case Obj::None: break;
    case Obj::IndoorA: chosen = indoor[0].get(); break;
    case Obj::IndoorB: chosen = indoor[1].get(); break;
    case Obj::OutdoorA: chosen = outdoor[0].get(); break;
    case Obj::OutdoorB: chosen = outdoor[1].get(); break;
    }
    const bool isIndoor = r.object == Obj::IndoorA || r.object == Obj::IndoorB;
    EXPECT_EQ(static_cast<clsSSPABase*>(ctx.mobjCurSSPA), isIndoor ? chosen : nullptr);
    EXPECT_EQ(static_cast<clsSSPABase*>(ctx.mobjCurOduSSPA), chosen && !isIndoor ? chosen : nullptr);
    for (const clsSSPABase* o : {static_cast<clsSSPABase*>(indoor[0].get()), static_cast<clsSSPABase*>(indoor[1].get()),
                                 static_cast<clsSSPABase*>(outdoor[0].get()), static_cast<clsSSPABase*>(outdoor[1].get())}) {
        SCOPED_TRACE(o == chosen ? "the chosen object" : "another object");
        EXPECT_EQ(o->id, o == chosen ? QLatin1String(r.dest) : QString());
        std::deque<clsSSPABase::RxData> handed;
        if (o == chosen && r.rxCommand) handed.push_back({QLatin1String(r.rxCommand), QLatin1String(r.data)});
        EXPECT_EQ(o->rxData, handed);
    }
}

INSTANTIATE_TEST_SUITE_P(Replies, Routing, ::testing::ValuesIn(kRoutes));

TEST_F(DispatchFixture, TheSspaObjectReadsTheStatusBeforeTheStatusDecoder) {
    st.mbSSPAProtocolMode = true;
    st.menBoosterModel = 2;
    st.Dest_Address_ID = QStringLiteral("801");
    size_t handedBefore = 0;
    decoders.onCall = [&](Context& c, const DecoderCall&) { handedBefore = c.mobjCurSSPA ? c.mobjCurSSPA->rxData.size() : 0; };
    st.mstrRxMsg = replyFrom("801", "BS", "7CC4C0C78003");
    dispatch(frameTo("801", "BS"));
    EXPECT_EQ(handedBefore, 1u);
    EXPECT_TRUE(indoor[0]->RdEnabled);  // the stand-in decodes the status
}

TEST_F(DispatchFixture, TheOutdoorSspaShowsItsPowerAndTemperature) {
    st.mbSSPAProtocolMode = true;
    st.menBoosterModel = 3;
    st.Dest_Address_ID = QStringLiteral("801");
    outdoor[0]->RFOutPower = QStringLiteral("42.0");
    outdoor[0]->TempValue = -5;
    st.mstrRxMsg = replyFrom("801", "BD", "5A");
    dispatch(frameTo("801", "BD"));
    EXPECT_EQ(unit.lblSSPATemp->text(), QStringLiteral("-5"));
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("35"));  // "BD": the temperature only
    outdoor[0]->TempValue = 41;
    st.mstrRxMsg = replyFrom("801", "RF", "00");
    dispatch(frameTo("801", "RF"));
    EXPECT_EQ(unit.lblBstrRFOut->text(), QStringLiteral("42.0"));
    EXPECT_EQ(unit.lblSSPATemp->text(), QStringLiteral("41"));
}

TEST_F(DispatchFixture, AThrowingDecoderStopsNeitherTheDispatchNorTheNextReply) {
    Decoders().Decode_StatBytes = [](Context&, const QString&) { throw std::runtime_error("decoder"); };
    st.mstrDeviceProtocolType = QStringLiteral("CKWF");
    st.Dest_Address_ID = QStringLiteral("A");
    st.mbReplyAddressOnly = true;
    st.mabRxBytes = QByteArray("S1234567A");
    EXPECT_NO_THROW(dispatch("QQQQA"));
    EXPECT_FALSE(st.mbReplyAddressOnly);
    EXPECT_EQ(st.F_strReply_Address_ID, QStringLiteral("A"));

    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.Dest_Address_ID = QStringLiteral("001");
    st.mbReplyAddressOnly = false;
    st.mstrRxMsg = replyFrom("001", "AF", kData);
    dispatch(frameTo("001", "AF"));
    EXPECT_EQ(decoders.calls, (std::vector<DecoderCall>{{QStringLiteral("Decode_FreqBytes"), QLatin1String(kData)}}));
}

}  // namespace
