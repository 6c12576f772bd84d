// The VEK1585 status reply: attenuations and path colours on the diagram, and for a redundant
// pair the unit's label and LEDs, the RCF warning with the poll timer off while it is open, the
// Auto/Manual mode and the transmit path, set without waking the option buttons' handlers.
#include "PairFixture.h"

#include "status/rcfstatus.h"
#include "support/SimSerialPort.h"

#include <QLabel>

using namespace vmc;
using namespace vmc::test;

namespace {

// Fields 9 (RCF), 11 (paths) and the attenuations 15 and 17 in their places.
QString Payload(int f9, int f11, int f15 = 0x29, int f17 = 0x28) {
    return QStringLiteral("00000000") + Pairs({f9, f11, 0, f15, f17});
}

class Rcf : public PairFixture {
protected:
    Rcf() {
        st.mstrDeviceProtocolType = QStringLiteral("VEK1585");
        st.F_blnStatusPoll_Auto = false;
        timer().setEnabled(true);
        p.whileBoxOpen = [this] { timerDuringBox.push_back(timer().enabled()); };
        // What an earlier reply left: Manual, Unit B on the transmit path, labels black.
        ShowOld();
    }
    void ShowOld() {
        st.mnRCUSwitchMode = 1;
        st.mnRCUTxPath = 1;
        st.mbRCUModeOptBusy = st.mbRCUTxOptBusy = true;
        rcu.Opt_AutoMan_Mode_M->setChecked(true);
        rcu.Opt_TxATxB_B->setChecked(true);
        st.mbRCUModeOptBusy = st.mbRCUTxOptBusy = false;
        rcu.TxtSwitchMode->setText(QStringLiteral("Manual"));
        rcu.TxtTxActivePath->setText(QStringLiteral("TxB"));
        for (QLabel* l : {comm.LblActivate_ODU_A, comm.LblActivate_ODU_B}) SetForeColor(l, kBlack);
        for (QLabel* l : {rcu.lbl_PassFail_Led_TxA, rcu.lbl_PassFail_Led_RxA, rcu.lbl_PassFail_Led_TxB,
                          rcu.lbl_PassFail_Led_RxB})
            l->setText(QStringLiteral("-"));
        unit.txtbxUCGain->setText(QStringLiteral("old"));
    }
    std::vector<bool> timerDuringBox;
};

struct RcfCase {
    const char* name;
    bool pair;
    const char* dest;
    int f9, f11;
    const char* warning;    // "" none
    const char* mode;       // "Auto", "Manual"
    const char* txPath;     // "TxA", "TxB"
    const char* leds;       // Tx and Rx LED of the replying unit, "" untouched
    int32_t label;          // the replying unit's label, -1 untouched
};

void PrintTo(const RcfCase& c, std::ostream* os) { *os << c.name; }

const RcfCase kCases[] = {
    {"UnitAAutoCarryingTx", true, "001", 0x07, 0x03, "", "Auto", "TxA", "OK OK", kGreen},
    {"UnitBManualStandingBy", true, "002", 0x01, 0x03, "", "Manual", "TxA", "OK OK", kGreen},
    {"UnitBManualCarryingTx", true, "002", 0x05, 0x03, "", "Manual", "TxB", "OK OK", kGreen},
    {"UnitARcfOffStandingBy", true, "001", 0x02, 0x03, "Warning! Unit A RCF not Enabled!", "Auto", "TxB", "OK OK", kGreen},
    {"UnitARcfOffCarryingTx", true, "001", 0x06, 0x03, "Warning! Unit A RCF not Enabled!", "Auto", "TxA", "OK OK", kGreen},
    {"UnitBRcfOffDownconverterFault", true, "002", 0x04, 0x01, "Warning! Unit B RCF not Enabled!", "Manual", "TxB", "OK Alarm", kRed},
    {"UnitAUpconverterFault", true, "001", 0x03, 0x02, "", "Auto", "TxB", "Alarm OK", kRed},
    // A booster's address names its unit by the third character too.
    {"UnitAByThirdCharacter", true, "801", 0x07, 0x03, "", "Auto", "TxA", "OK OK", kGreen},
    {"NeitherUnit", true, "003", 0x00, 0x00, "", "Manual", "TxB", "", -1},
    {"ShortAddress", true, "01", 0x00, 0x03, "", "Manual", "TxB", "", -1},
    {"EmptyAddress", true, "", 0x00, 0x03, "", "Manual", "TxB", "", -1},
    {"NoPairRcfOff", false, "001", 0x00, 0x01, "", "Manual", "TxB", "", -1},
};

class RcfTable : public Rcf, public ::testing::WithParamInterface<RcfCase> {};

TEST_P(RcfTable, ShowsThePairAndWarnsWhileTheRcfIsOff) {
    const RcfCase& c = GetParam();
    st.F_blnRCUOper_Enabled = c.pair;
    st.Dest_Address_ID = QString::fromLatin1(c.dest);
    const bool a = QByteArray(c.dest) != "002";
    for (int reply = 0; reply < 2; ++reply) Decode_RcfStatBytes(ctx, Payload(c.f9, c.f11));

    // The diagram, pair or not.
    EXPECT_EQ(unit.txtbxUCGain->text(), QStringLiteral("10.3"));  // 41 quarter dB
    EXPECT_EQ(unit.cmbUCAttn->currentText(), QStringLiteral("10.3"));
    EXPECT_EQ(unit.txtbxDCGain->text(), QStringLiteral("10.0"));
    EXPECT_EQ(unit.cmbDCAttn->currentText(), QStringLiteral("10.0"));
    const bool ucOK = c.f11 & 1, dcOK = c.f11 & 2;
    EXPECT_EQ(BackColor(unit.labUC), ucOK ? kGreen : kRed);
    EXPECT_EQ(BackColor(unit.labDC), dcOK ? kGreen : kRed);
    for (Line* l : {unit.Txline2, unit.Txline4, unit.Txline10, unit.Txline11}) EXPECT_EQ(l->BorderColor(), ucOK ? kBlack : kRed);
    for (Line* l : {unit.Rxline1, unit.Rxline8, unit.Rxline9}) EXPECT_EQ(l->BorderColor(), dcOK ? kBlack : kRed);

    // The warning on every reply, with the poll timer off while it is open and then as Auto
    // Polling says (off here, though it ran before).
    const QStringList warnings = *c.warning ? QStringList{QLatin1String(c.warning), QLatin1String(c.warning)} : QStringList{};
    EXPECT_EQ(promptTexts(), warnings);
    for (const PromptRecord& r : p.prompts) EXPECT_EQ(r.buttons, MsgButtons::OK);
    EXPECT_EQ(timerDuringBox, std::vector<bool>(size_t(warnings.size()), false));
    EXPECT_EQ(timer().enabled(), warnings.isEmpty());

    EXPECT_EQ(rcu.TxtSwitchMode->text(), QLatin1String(c.mode));
    EXPECT_EQ(st.mnRCUSwitchMode, QByteArray(c.mode) == "Auto" ? 0 : 1);
    EXPECT_EQ(rcu.Opt_AutoMan_Mode_A->isChecked(), QByteArray(c.mode) == "Auto");
    EXPECT_EQ(rcu.Opt_AutoMan_Mode_M->isChecked(), QByteArray(c.mode) == "Manual");
    EXPECT_EQ(rcu.TxtTxActivePath->text(), QLatin1String(c.txPath));
    const bool txA = QByteArray(c.txPath) == "TxA";
    EXPECT_EQ(rcu.Opt_TxATxB_A->isChecked(), txA);
    if (*c.leds) {
        EXPECT_EQ(rcu.lblSwitch_Mode->text(), QLatin1String(c.mode));
        EXPECT_EQ(st.mnRCUTxPath, txA ? 0 : 1);
        EXPECT_EQ(rcu.LinTxAPath->BorderColor(), txA ? kGreen : kGrey);
        EXPECT_EQ(rcu.LinTxBPath_0->BorderColor(), txA ? kGrey : kGreen);
        EXPECT_EQ(rcu.LinTxBPath_1->BorderColor(), txA ? kGrey : kGreen);
    }

    QLabel* label = a ? comm.LblActivate_ODU_A : comm.LblActivate_ODU_B;
    QLabel* tx = a ? rcu.lbl_PassFail_Led_TxA : rcu.lbl_PassFail_Led_TxB;
    QLabel* rx = a ? rcu.lbl_PassFail_Led_RxA : rcu.lbl_PassFail_Led_RxB;
    EXPECT_EQ(fore(label), c.label < 0 ? kBlack : c.label);
    EXPECT_EQ(tx->text() + QLatin1Char(' ') + rx->text(), *c.leds ? QLatin1String(c.leds) : QStringLiteral("- -"));
    if (*c.leds) {
        EXPECT_EQ(fore(tx), tx->text() == QLatin1String("OK") ? kGreen : kRed);
        EXPECT_EQ(fore(rx), rx->text() == QLatin1String("OK") ? kGreen : kRed);
    }
    // The other unit's controls are never touched.
    EXPECT_EQ(fore(a ? comm.LblActivate_ODU_B : comm.LblActivate_ODU_A), kBlack);

    EXPECT_EQ(unguarded, 0) << "an option button changed with its guard down";
    EXPECT_TRUE(p.port().written().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, RcfTable, ::testing::ValuesIn(kCases), [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rcf, ALoginCopiesTheAddressShownIntoTheIdChoiceFirst) {
    unit.txtDeviceID->setText(QStringLiteral("002"));
    Decode_RcfStatBytes(ctx, QStringLiteral("0000"));  // cut before field 9: only the copy
    EXPECT_NE(unit.cmbSetDeviceID->currentText(), QStringLiteral("002"));
    st.F_blnUsrLoginOK = true;
    Decode_RcfStatBytes(ctx, QStringLiteral("0000"));
    EXPECT_EQ(unit.cmbSetDeviceID->currentText(), QStringLiteral("002"));
    EXPECT_EQ(unit.txtbxUCGain->text(), QStringLiteral("old"));
}

TEST_F(Rcf, AFieldThatCannotBeReadShowsNothing) {
    const QString good = Payload(0x00, 0x00);
    QStringList bad{QString(), QStringLiteral("0")};
    for (int cut : {8, 9, 10, 11, 14, 15, 16, 17}) bad << good.left(cut);  // before or inside each field
    for (int at : {9, 11, 15, 17}) bad << QString(good).replace(at - 1, 1, QLatin1Char('G'));
    bad << QString(good).replace(16, 1, QLatin1Char(' '));
    for (const QString& payload : bad) {
        Decode_RcfStatBytes(ctx, payload);
        EXPECT_EQ(unit.txtbxUCGain->text(), QStringLiteral("old")) << payload.toStdString();
        EXPECT_EQ(rcu.TxtSwitchMode->text(), QStringLiteral("Manual")) << payload.toStdString();
    }
    EXPECT_TRUE(p.prompts.empty());
    // A long reply is read by its fields.
    Decode_RcfStatBytes(ctx, (Payload(0x07, 0x03) + QString(200, QLatin1Char('F'))).left(200));
    EXPECT_EQ(unit.txtbxUCGain->text(), QStringLiteral("10.3"));
    EXPECT_EQ(rcu.TxtSwitchMode->text(), QStringLiteral("Auto"));
}

TEST_F(Rcf, TheTimerComesBackAsAutoPollingSaysAlsoWhenItWasOff) {
    st.F_blnStatusPoll_Auto = true;
    timer().setEnabled(false);
    Decode_RcfStatBytes(ctx, Payload(0x00, 0x03));
    EXPECT_EQ(timerDuringBox, std::vector<bool>{false});
    EXPECT_TRUE(timer().enabled());
}

}  // namespace
