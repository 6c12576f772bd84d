#pragma once
// The text and back colour of a label or other control as a colour integer (red in the low
// byte), kept in the control's palette; the back colour is also kept as set, so it reads back
// exactly.

#include <cstdint>

class QWidget;

namespace vmc {

void SetForeColor(QWidget* w, int32_t colour);
int32_t ForeColor(const QWidget* w);
void SetBackColor(QWidget* w, int32_t colour);
// The back colour last set; a control never set reads its palette's window colour.
int32_t BackColor(const QWidget* w);

}  // namespace vmc
