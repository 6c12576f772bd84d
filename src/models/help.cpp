#include "models/help.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "core/viewer.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"

namespace vmc {

namespace {

// Model types of the KUKWF line that have the VEK95 help; exact, letter case included.
bool IsVek95ModelType(const QString& modelType) {
    const QString head = Left(modelType, 6);
    return head == QLatin1String("VEK95x") || head == QLatin1String("VEK154") || head == QLatin1String("VEK854") ||
           head == QLatin1String("VEK859") || head == QLatin1String("VEK851");
}

}  // namespace

QString HelpFileFor(const MainState& st) {
    const QString& family = st.mstrDeviceProtocolType;
    const QString& sub = st.F_subDeviceProtocolType;
    QVariant file;
    if (st.mbRCUScreenShown)
        file = st.C_strDefaultHelpFile_RCU;
    else if (family == DeviceType::KUKWF && IsVek95ModelType(VarText(st.F_strConfig_DeviceModel_Type)))
        file = st.C_strDefaultHelpFile_VEK95;
    else if (family == DeviceType::ECKWF && sub == DeviceSubType::XKWF)
        file = st.C_strDefaultHelpFile_XKWF;
    else if (family == DeviceType::ECKWF && sub == DeviceSubType::ECJUV)
        file = st.C_strDefaultHelpFile_ECJUV;
    else if (const auto member = Caps(family).helpFile)
        file = st.*member;
    return VarText(file);
}

void mnuUsage_Click(Context& ctx) {
    MainState& st = *ctx.st;
    // Poll ticks wait while the command's boxes are open; the command ends with the flag clear.
    st.F_blnTempDisregardTimer = true;
    if (FindTextViewer(ctx)) {
        const QString file = HelpFileFor(st);
        if (file.isEmpty() || !StartTextViewer(ctx, file)) ReportViewerNotRun(ctx);
    }
    st.F_blnTempDisregardTimer = false;
}

}  // namespace vmc
