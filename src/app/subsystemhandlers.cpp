#include "app/subsystemhandlers.h"

#include "control/editors.h"
#include "control/lookuptables.h"
#include "control/mainpanels.h"
#include "core/Context.h"

namespace vmc {

void WireSubsystemHandlers(Context& ctx) {
    ctx.EnableMainPanels = [&ctx](bool enable) { EnableMainPanels(ctx, enable); };
    ctx.CloseSetPointEditors = [&ctx] { CloseSetPointEditors(ctx); };
    ctx.LoadIFInLookupTable = [&ctx](const QString& file) { return LoadIFInLookupTable(ctx, file); };
    ctx.LoadRFOutLookupTable = [&ctx](const QString& file) { return LoadRFOutLookupTable(ctx, file); };
}

}  // namespace vmc
