#include "core/unattended.h"

#include "core/Context.h"
#include "core/eventlog.h"

#include <QRegularExpression>

namespace vmc {

UnattendedScope::UnattendedScope(Context& ctx) : ctx_(ctx) { ++ctx_.unattendedDepth; }
UnattendedScope::~UnattendedScope() { --ctx_.unattendedDepth; }

bool Unattended(const Context& ctx) { return ctx.unattendedDepth > 0; }

void TellOperator(Context& ctx, const QString& text, MsgIcon icon, const QString& title) {
    if (!ctx.platform) return;
    if (!Unattended(ctx)) {
        ctx.platform->msgBox(text, MsgButtons::OK, icon, title);
        return;
    }
    if (!ctx.platform->notice(text, icon, title)) return;  // still on screen: logged already
    // A notice's lines make one log line.
    static const QRegularExpression kLineBreaks(QStringLiteral("[\r\n]+"));
    if (ctx.st)
        Log1(ctx, LogStamp(*ctx.platform) + QLatin1Char(' ') + title + QStringLiteral(": ") +
                      QString(text).replace(kLineBreaks, QStringLiteral(" ")));
}

}  // namespace vmc
