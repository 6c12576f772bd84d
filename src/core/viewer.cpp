#include "core/viewer.h"

#include "core/Context.h"
#include "platform/Platform.h"

namespace vmc {

bool FindTextViewer(Context& ctx) {
    Platform& p = *ctx.platform;
    if (p.hasTextViewer()) return true;
    p.msgBox(QStringLiteral("Please copy NotePad.exe \n\rto directory: ") + p.programFolder(), MsgButtons::OK,
             MsgIcon::None, QStringLiteral("can`t Find TextReader"));
    return false;
}

bool StartTextViewer(Context& ctx, const QString& fileName) {
    // An absolute name stays as it is; a bare one never resolves against the current folder.
    return ctx.platform->openTextFile(ctx.platform->programFile(fileName)) == ViewerResult::Opened;
}

void ReportViewerNotRun(Context& ctx) {
    ctx.platform->msgBox(QStringLiteral("NotePad.exe cannot be run"), MsgButtons::OK, MsgIcon::None,
                         QStringLiteral("Error"));
}

}  // namespace vmc
