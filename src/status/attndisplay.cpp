// The attenuations a unit reports, in the two attenuation boxes (on the RCU screen against each
// unit's last logged values), and the detector warning or the "+12Volts" line.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"

#include <QLineEdit>

#include <cmath>
#include <limits>

namespace vmc {

namespace {

QString AttnLine(const char* what, const StatValue& v) {
    return QStringLiteral(" :  ") + QLatin1String(what) + QStringLiteral(" Attenuation Level = ") + v.text() +
           QStringLiteral(" dB");
}

// A text against the box text as it stands (Empty is an empty text), a number against the box
// read as a number; a box that reads as no number differs.
bool DiffersFromBox(const StatValue& v, const QLineEdit& box) {
    if (!v.isNumber()) return v.text() != box.text();
    const auto value = v.number();
    const auto shown = CDbl(box.text());
    return !value || !shown || *value != *shown;
}

// The value as the Single the memory holds; Empty is 0, a text that is no number or a number
// out of range gives nothing.
std::optional<float> AsSingle(const StatValue& v) {
    const auto n = v.number();
    if (!n || std::fabs(*n) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(*n);
}

}  // namespace

void ShowStatusAttenuation(Context& ctx, StatusRecord& r) {
    MainState& st = *ctx.st;
    if (st.mbRCUScreenShown) {
        // The units share the boxes, so each is compared with what was logged for it.
        const bool a = ReplyIsUnitA(ctx);
        float& lastUC = a ? st.msngLastUCAttn_A : st.msngLastUCAttn_B;
        float& lastDC = a ? st.msngLastDCAttn_A : st.msngLastDCAttn_B;
        const auto uc = AsSingle(r.varUCAttn), dc = AsSingle(r.varDCAttn);
        if (!uc || *uc != lastUC) LogUnitStatus(ctx, r, AttnLine("Upconverter", r.varUCAttn));
        if (!dc || *dc != lastDC) LogUnitStatus(ctx, r, AttnLine("Downconverter", r.varDCAttn));
        if (uc) lastUC = *uc;
        if (dc) lastDC = *dc;
        return;
    }
    QLineEdit* ucBox = ctx.unit ? ctx.unit->txtbxUCGain : nullptr;
    QLineEdit* dcBox = ctx.unit ? ctx.unit->txtbxDCGain : nullptr;
    if (ucBox && DiffersFromBox(r.varUCAttn, *ucBox)) LogUnitStatus(ctx, r, AttnLine("Upconverter", r.varUCAttn));
    if (dcBox && DiffersFromBox(r.varDCAttn, *dcBox)) LogUnitStatus(ctx, r, AttnLine("Downconverter", r.varDCAttn));
    if (ucBox) ucBox->setText(r.varUCAttn.text());
    if (dcBox) dcBox->setText(r.varDCAttn.text());
}

void ShowDetectorWarning(Context& ctx, StatusRecord& r) {
    if (r.blnDetectorAlarm != 0) {
        // The ECKWF line's detector runs on 10 V, every other family's on 12 V.
        const QString text = r.strDeviceType == DeviceType::ECKWF ? QStringLiteral("Warning! 10V Detector Alarm!")
                                                                   : QStringLiteral("Warning! 12V Detector Alarm!");
        if (ctx.setStatusText) ctx.setStatusText(text);
        if (ctx.showStatus) ctx.showStatus(true);
        return;
    }
    // No change test: the line comes with every reply while the downlink stays red.
    const QVariant colour = ctx.GetDownlinkAlarmColour ? ctx.GetDownlinkAlarmColour() : QVariant();
    const auto n = VarNumber(colour);
    const auto asLong = n ? CLng(*n) : std::nullopt;
    if (asLong && *asLong == kRed) LogUnitStatus(ctx, r, QStringLiteral(" :  +12Volts Alarm"));
}

}  // namespace vmc
