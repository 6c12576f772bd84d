#pragma once
// Paths that run with nobody at the screen (the poll timer's tick with the replies it decodes,
// the delayed switch-on's tick, the automatic switch-over) must never wait on a dialog: what they
// would tell is shown as a notice that holds nothing up, and logged.

#include <QString>

#include "platform/Platform.h"

namespace vmc {

struct Context;

// Marks the code it spans as unattended; nests.
class UnattendedScope {
public:
    explicit UnattendedScope(Context& ctx);
    ~UnattendedScope();
    UnattendedScope(const UnattendedScope&) = delete;
    UnattendedScope& operator=(const UnattendedScope&) = delete;

private:
    Context& ctx_;
};

// Inside an UnattendedScope. An operator's click that goes through the line queue is attended:
// whoever clicked is there to answer.
bool Unattended(const Context& ctx);

// An OK box for the operator. Unattended: a notice and a log line (stamp, " ", title, ": ", the
// text on one line), neither repeated while the same notice is still on screen.
void TellOperator(Context& ctx, const QString& text, MsgIcon icon, const QString& title);

}  // namespace vmc
