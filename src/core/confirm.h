#pragma once

#include <QString>

#include <cstdint>

namespace vmc {

struct Context;
struct MainState;

// The confirmation text of a message code; empty for codes without one.
QString ConfirmMessage(const MainState& st, int16_t code);

// Asks to confirm; true for OK, or at once when confirmations are off.
bool Confirm_link(Context& ctx, int16_t F_intConfirmMsgChoice);

}  // namespace vmc
