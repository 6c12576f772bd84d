// The VEK1585 status: field 9 the redundancy function (bit 0 enabled, bit 1 automatic, bit 2
// this unit carries the transmit path), field 11 the path states (bit 0 up-, bit 1
// down-converter OK), fields 15 and 17 the attenuations in quarter dB.
#include "status/rcfstatus.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "panels/UnitScreenPanel.h"
#include "status/rcumimic.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>
#include <optional>

namespace vmc {

namespace {

struct RcfFields {
    bool rcfEnabled, automatic, carriesTx;
    bool ucOK, dcOK;
    uint8_t ucAttn, dcAttn;
};

std::optional<RcfFields> ReadFields(const QString& p) {
    const auto f9 = HexByteAt(p, 9);
    if (!f9) return std::nullopt;
    const auto f11 = HexByteAt(p, 11);
    if (!f11) return std::nullopt;
    const auto f15 = HexByteAt(p, 15);
    if (!f15) return std::nullopt;
    const auto f17 = HexByteAt(p, 17);
    if (!f17) return std::nullopt;
    return RcfFields{(*f9 & 1) != 0, (*f9 & 2) != 0, (*f9 & 4) != 0, (*f11 & 1) != 0, (*f11 & 2) != 0, *f15, *f17};
}

void ShowAttn(QLineEdit* box, QComboBox* list, uint8_t quarterDb) {
    const QString text = FormatTenths(quarterDb / 4.0);
    if (box) box->setText(text);
    if (list) list->setEditText(text);
}

void ShowPath(QLabel* label, std::initializer_list<Line*> lines, bool ok) {
    SetBackColor(label, ok ? kGreen : kRed);
    for (Line* l : lines)
        if (l) l->setBorderColor(ok ? kBlack : kRed);
}

void ShowPair(Context& ctx, const RcfFields& f) {
    const PairUnit unit = UnitByThirdChar(ctx);
    // A reply from neither unit has no label, LED or warning of its own, and says nothing
    // about which unit carries the path.
    if (unit == PairUnit::Neither) return;
    const bool a = unit == PairUnit::A;
    if (!f.rcfEnabled) ShowRCFWarning(ctx, a);
    SetForeColor(UnitLabel(ctx, a), f.ucOK && f.dcOK ? kGreen : kRed);
    ShowLed(TxLed(ctx, a), f.ucOK ? "OK" : "Alarm", f.ucOK ? kGreen : kRed);
    ShowLed(RxLed(ctx, a), f.dcOK ? "OK" : "Alarm", f.dcOK ? kGreen : kRed);
    ShowSwitchMode(ctx, f.automatic);
    // Bit 2 says whether the replying unit carries the transmit path; else the other one does.
    SelectTxUnit(ctx, a == f.carriesTx);
    ShowTxPathPicture(ctx);
}

}  // namespace

void Decode_RcfStatBytes(Context& ctx, const QString& payload) {
    if (!ctx.st) return;
    try {
        MainState& st = *ctx.st;
        st.C_blnPresent_ProcName = QStringLiteral("Decode_RcfStatBytes");
        UnitScreenPanel* u = ctx.unit;
        if (st.F_blnUsrLoginOK && u && u->txtDeviceID && u->cmbSetDeviceID)
            u->cmbSetDeviceID->setEditText(u->txtDeviceID->text());
        const std::optional<RcfFields> f = ReadFields(payload);
        if (!f) return;
        if (u) {
            ShowAttn(u->txtbxUCGain, u->cmbUCAttn, f->ucAttn);
            ShowAttn(u->txtbxDCGain, u->cmbDCAttn, f->dcAttn);
            ShowPath(u->labUC, {u->Txline2, u->Txline4, u->Txline11, u->Txline10}, f->ucOK);
            ShowPath(u->labDC, {u->Rxline1, u->Rxline8, u->Rxline9}, f->dcOK);
        }
        if (!st.F_blnRCUOper_Enabled) return;
        ShowPair(ctx, *f);
    } catch (...) {
    }
}

}  // namespace vmc
