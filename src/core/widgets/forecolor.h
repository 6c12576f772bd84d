#pragma once
// The text colour of a label or other control as a legacy colour integer, kept in the
// control's palette.

#include <cstdint>

class QWidget;

namespace vmc {

void SetForeColor(QWidget* w, int32_t legacy);
int32_t ForeColor(const QWidget* w);

}  // namespace vmc
