/*
 * Chooses the help file that suits the connected unit and opens it in a text viewer. HelpFileFor
 * makes the choice from MainState alone and changes nothing; mnuUsage_Click looks for the viewer
 * first, then asks for the file and reports when it cannot be shown.
 */
#include "core/help.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "core/viewer.h"

namespace vmc {

namespace {

// Model types of the KUKWF line that have the VEK95 help; exact, letter case included.
bool IsVek95ModelType(const QString& modelType) {
    // Only the first six characters count, so any ending is accepted. The "x" of "VEK95x" is an
    // ordinary character here, not a wildcard: "VEK954" does not match.
    const QString head = Left(modelType, 6);
    return head == QLatin1String("VEK95x") || head == QLatin1String("VEK154") || head == QLatin1String("VEK854") ||
           head == QLatin1String("VEK859") || head == QLatin1String("VEK851");
}

}  // namespace

// The RCU screen takes precedence over the unit family. The sub type matters only within ECKWF,
// where an unlisted one gets the family's general file. "None" is a family value with a file of
// its own, not the absence of one.
QString HelpFileFor(const MainState& st) {
    const QString& family = st.mstrDeviceProtocolType;
    const QString& sub = st.F_subDeviceProtocolType;
    QVariant file;
    if (st.mbRCUScreenShown)
        file = st.C_strDefaultHelpFile_RCU;
    else if (family == QLatin1String("KUKWF"))
        file = IsVek95ModelType(VarText(st.F_strConfig_DeviceModel_Type)) ? st.C_strDefaultHelpFile_VEK95
                                                                             : st.C_strDefaultHelpFile_KUKWF;
    else if (family == QLatin1String("CKWF"))
        file = st.C_strDefaultHelpFile_CKWF;
    else if (family == QLatin1String("JUV"))
        file = st.C_strDefaultHelpFile_JUV;
    else if (family == QLatin1String("FCKWF"))
        file = st.C_strDefaultHelpFile_FCKWF;
    else if (family == QLatin1String("ECKWF"))
        file = sub == QLatin1String("XKWF")    ? st.C_strDefaultHelpFile_XKWF
               : sub == QLatin1String("ECJUV") ? st.C_strDefaultHelpFile_ECJUV
                                               : st.C_strDefaultHelpFile_ECKWF;
    else if (family == QLatin1String("BUC"))
        file = st.C_strDefaultHelpFile_BUC;
    else if (family == QLatin1String("GOF"))
        file = st.C_strDefaultHelpFile_GOF;
    else if (family == QLatin1String("RUX"))
        file = st.C_strDefaultHelpFile_RUX;
    else if (family == QLatin1String("None"))
        file = st.C_strDefaultHelpFile_SSPA;
    // A family that matches no branch leaves the variant unset; mnuUsage_Click tests the resulting
    // text for emptiness before it starts the viewer.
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
    // Both outcomes of the viewer search must reach this line, so an early return above would
    // leave the poll ticks off.
    st.F_blnTempDisregardTimer = false;
}

}  // namespace vmc
