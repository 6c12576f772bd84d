// Arbitrary state, lookup tables, shown texts and payloads into the telemetry and attenuation
// decoders. They must not read outside the payload, a table's rows or a text, nor throw; a
// level shown comes from a row the table holds (never ">" from the RF Out table), an ECKWF
// estimate is never above 0 dBm, and a last-voltage text is empty, "3.0" or a reading; a
// booster's telemetry writes none of the unit's readings, and an indoor SSPA's gain reaches the
// unit's attenuation box only in a system without a unit.
//
// Input: byte 0 the family (bits 0-3), booster mode (bit 4), booster with M&C (bit 5),
// maintenance login (bit 6), a blank gain box (bit 7); byte 1 EstablishingLinkDone (bits 0-1),
// the IF and RF level labels visible (bits 2, 3), booster model "None" (bit 4), the sub-type
// (bits 5-6), mbECKWFRFOutAttnComp (bit 7); bytes 2 and 3 the rows of the IF In and RF Out
// tables (bits 0-4) and how their counts stand to them (bits 5-7); byte 4 the text every box
// and label shows before (bits 0-2) and the firmware version (bits 3-5); then three bytes a
// row (voltage count, level as a signed byte, spare), then the payload.
#include "config/frmConfigure.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "decode/adcreply.h"
#include "decode/attnreply.h"
#include "linestub.h"
#include "offscreenapp.h"
#include "panels/UnitScreenPanel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace vmc;

namespace {

struct Screen {
    Screen() {
        app = fuzz::OffscreenApp();
        host = std::make_unique<QWidget>();
        QWidget* h = host.get();
        for (QLabel** l : {&unit.lblDrvIFIn, &unit.lblDrvRFOut, &unit.lblBstrRFOut, &unit.lblSSPATemp, &unit.lblUCDCTemp})
            *l = new QLabel(h);
        unit.txtbxUCGain = new QLineEdit(h);
        unit.cmbUCAttn = new QComboBox(h);
        unit.cmbUCAttn->setEditable(true);
        dialog = std::make_unique<frmConfigure>(ctx);
    }
    fuzz::StubPlatform p{36000};
    Context ctx;
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QWidget> host;
    UnitScreenPanel unit;
    std::unique_ptr<frmConfigure> dialog;
};

const char* const kFamilies[] = {"KUKWF", "FCKWF", "ECKWF", "JUV", "BUC", "GOF", "RUX", "VEK1585",
                                 "None", "CKWF", "RCU_Status", "kukwf", "", "ECKWF", "KUKWF", "JUV"};
const char* const kSubTypes[] = {"", "ECKWF", "XKWF", "ECJUV"};
const char* const kShown[] = {"0", "", "abc", "1e999", "2.5", "-3", "12.25", "1e39"};
const char* const kVersions[] = {"00.0", "00.1", "00.2", "01.2", "ab", "", "1e999", "-1"};
const int kCountShift[] = {0, 0, 1, -1, 30, -40, 100, -1000};

void Fail() { std::abort(); }

// A level label holds its old text, nothing, or a level of one of the first `n` rows.
void CheckLevel(const QString& text, const QString& before, const std::vector<LookupRow>& rows, int points, bool rfOut) {
    if (text == before || text.isEmpty()) return;
    static const QRegularExpression level(QStringLiteral("^([<>]?)(-?\\d+)$"));
    const auto m = level.match(text);
    if (!m.hasMatch() || (rfOut && m.captured(1) == QLatin1String(">"))) Fail();
    const int n = std::clamp<int>(points, 0, int(rows.size()));
    const int dBm = m.captured(2).toInt();
    for (int i = 0; i < n; ++i)
        if (rows[size_t(i)].dBm == dBm) return;
    Fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 5) return 0;
    static Screen screen;
    screen.p.newInput();  // the screen is kept across inputs; its waits are counted per input
    const uint8_t a = data[0], b = data[1];
    MainState st;
    st.mstrDeviceProtocolType = QLatin1String(kFamilies[a & 15]);
    st.mbSSPAProtocolMode = a & 0x10;
    st.F_blnBoosterWithMC = a & 0x20;
    st.F_blnMaintenanceLoginOK = a & 0x40;
    st.EstablishingLinkDone = int16_t(b & 3);
    st.mstrBoosterModel = b & 0x10 ? QStringLiteral("None") : QStringLiteral("QZVxxxxxxx");
    st.F_subDeviceProtocolType = QLatin1String(kSubTypes[(b >> 5) & 3]);
    st.mbECKWFRFOutAttnComp = b & 0x80;
    st.F_varFirmVer = QLatin1String(kVersions[(data[4] >> 3) & 7]);
    st.F_strTotalAttn = QLatin1String(kShown[(data[4] >> 6) & 3]);
    st.F_intBoostrModel_Gain = 30;
    st.F_intBoostrModel_GainOfst = int16_t(a);
    st.F_intBoostrModel_MaxdBm = 40;
    st.Dest_Address_ID = QStringLiteral("001");
    st.tstByPassCommPort = true;  // no file: the lines are built and dropped

    size_t at = 5;
    auto table = [&](uint8_t shape, std::vector<LookupRow>& rows, int16_t& points) {
        const size_t n = shape & 31;
        for (size_t i = 0; i < n && at + 3 <= size; ++i, at += 3)
            rows.push_back({data[at] / 51.0f, int16_t(int8_t(data[at + 1]))});
        points = int16_t(int(rows.size()) + kCountShift[shape >> 5]);
    };
    table(data[2], st.mvarIFInTbl, st.mnIFInTblPoints);
    table(data[3], st.mvarRFOutTbl, st.mnRFOutTblPoints);
    const QString payload = QString::fromLatin1(reinterpret_cast<const char*>(data + at), qsizetype(size - at));

    Context& ctx = screen.ctx;
    ctx.platform = &screen.p;
    ctx.st = &st;
    ctx.unit = &screen.unit;
    UnitScreenPanel& u = screen.unit;
    ConfigurePanel& cfg = *screen.dialog;
    const QString shown = QLatin1String(kShown[data[4] & 7]);
    for (QLabel* l : {u.lblDrvIFIn, u.lblDrvRFOut, u.lblBstrRFOut, u.lblSSPATemp, u.lblUCDCTemp, cfg.labTotalAttn})
        l->setText(shown);
    for (QLineEdit* t : {cfg.txtbxADC_RFIN_V, cfg.txtbxADC_IFOP_V, cfg.txtbxADC_12V_V, cfg.txtbxADC_RXALO_V,
                         cfg.txtbxADC_RXFLO_V, cfg.txtbxADC_IFIP_V, cfg.txtbxADC_SSPAOP_V, cfg.txtbxADC_TXFLO_V,
                         cfg.txtbxADC_TXALO_V, cfg.txtbxDCattn, cfg.txtbxUCattn, cfg.txtbxUCDCTemp1,
                         cfg.txtbxAdv_UCDCTemp, cfg.txtbxAdv_SSPATemp})
        t->setText(shown);
    u.txtbxUCGain->setText(a & 0x80 ? QStringLiteral("  ") : QStringLiteral("10"));
    u.lblDrvIFIn->setVisible(b & 4);
    u.lblDrvRFOut->setVisible(b & 8);

    // A booster's reply writes none of the unit's readings.
    auto unitShown = [&] {
        QStringList out{u.lblDrvIFIn->text(), u.lblDrvRFOut->text(), u.lblBstrRFOut->text(), st.mstrLastIFInVolt,
                        st.mstrLastRFOutVolt, QString::number(st.mnUnitTempDegC), QString::number(st.mnLastUnitTempDegC)};
        for (QLineEdit* t : {cfg.txtbxADC_RFIN_V, cfg.txtbxADC_IFOP_V, cfg.txtbxADC_12V_V, cfg.txtbxADC_RXALO_V,
                             cfg.txtbxADC_RXFLO_V, cfg.txtbxADC_IFIP_V, cfg.txtbxADC_SSPAOP_V, cfg.txtbxADC_TXFLO_V,
                             cfg.txtbxADC_TXALO_V})
            out << t->text();
        return out;
    };
    const QStringList unitBefore = unitShown();
    Decode_ADCBytes(ctx, payload);
    if (st.mbSSPAProtocolMode && unitShown() != unitBefore) Fail();
    CheckLevel(u.lblDrvIFIn->text(), shown, st.mvarIFInTbl, st.mnIFInTblPoints, false);
    const bool estimate = st.mstrDeviceProtocolType == QLatin1String("ECKWF") && st.mbECKWFRFOutAttnComp;
    if (estimate) {
        const QString t = u.lblDrvRFOut->text();
        if (t != shown && !t.isEmpty() && QString(t).remove(QRegularExpression(QStringLiteral("^[<>]"))).toInt() > 0) Fail();
    } else {
        CheckLevel(u.lblDrvRFOut->text(), shown, st.mvarRFOutTbl, st.mnRFOutTblPoints, true);
    }
    for (const QString* v : {&st.mstrLastIFInVolt, &st.mstrLastRFOutVolt}) {
        bool ok = false;
        const double volts = v->toDouble(&ok);
        if (!v->isEmpty() && *v != QLatin1String("3.0") && (!ok || volts < 0 || volts > 5)) Fail();
    }

    Decode_AttnBytes(ctx, payload);
    if (st.mbSSPAProtocolMode && st.mstrBstrRAData != payload.left(10)) Fail();
    const QString gainBefore = u.txtbxUCGain->text();
    Decode_BstAttnBytes(ctx, payload);
    // Beside a unit the box is the unit's attenuation.
    if (st.mstrDeviceProtocolType != QLatin1String("None") && u.txtbxUCGain->text() != gainBefore) Fail();
    if (u.txtbxUCGain->text() != u.cmbUCAttn->currentText() && u.txtbxUCGain->text() != QLatin1String("10") &&
        !u.txtbxUCGain->text().trimmed().isEmpty())
        Fail();
    Decode_IndoorSSPAADCValues(ctx, payload);
    ctx.st = nullptr;
    return 0;
}
