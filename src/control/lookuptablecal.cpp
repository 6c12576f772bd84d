#include "control/lookuptablecal.h"

#include "core/Context.h"
#include "platform/Platform.h"

namespace vmc {

namespace {

// TEMPORARY: the calibration's two questions; what follows a Yes arrives with the calibration.
void AskToCalibrate(Context& ctx, const QString& table) {
    if (!ctx.platform) return;
    Platform& p = *ctx.platform;
    const QString title = QStringLiteral("Calibrate ") + table + QStringLiteral(" Lookup Table");
    if (p.msgBox(QStringLiteral("This will Change ") + table + QStringLiteral(" Lookup Table. Continue?"),
                 MsgButtons::YesNo, MsgIcon::Question, title) != MsgResult::Yes)
        return;
    p.msgBox(QStringLiteral("Use default ") + table + QStringLiteral(" Lookup Table?"), MsgButtons::YesNo,
             MsgIcon::Question, title);
}

}  // namespace

void cmdCalIFInLookUpTable_Click(Context& ctx) { AskToCalibrate(ctx, QStringLiteral("IFIN")); }
void cmdCalRFOutLookUpTable_Click(Context& ctx) { AskToCalibrate(ctx, QStringLiteral("RFOut")); }

}  // namespace vmc
