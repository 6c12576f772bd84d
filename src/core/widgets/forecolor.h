#pragma once
// The text colour of a label or other control as a legacy colour integer: kept on the widget so
// that code reads back exactly what it set, and shown through the palette.

#include <cstdint>

class QWidget;

namespace vmc {

void SetForeColor(QWidget* w, int32_t legacy);
// The colour last set, or black for a control never coloured.
int32_t ForeColor(const QWidget* w);

}  // namespace vmc
