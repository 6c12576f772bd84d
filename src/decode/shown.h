#pragma once
// The decoders' displays: texts written only where the control exists, and a shown text read
// back as a number the way the change tests read it.

#include <QString>

#include <cstdint>
#include <optional>

class QLabel;
class QLineEdit;
class QWidget;

namespace vmc {

void Show(QLabel* label, const QString& text);
void Show(QLineEdit* box, const QString& text);
QString ShownText(const QLabel* label);
QString ShownText(const QLineEdit* box);

// The control's own Visible setting (the window around it may be hidden); false for none.
bool SetVisibleOn(const QWidget* w);

// A text as a whole number (halves to even, 16 bits) or as a single-precision number; empty
// when it is no number or out of range, which the change tests count as a change.
std::optional<int16_t> WholeOfText(const QString& text);
std::optional<float> SingleOfText(const QString& text);

// Whether a new whole value differs from the one a text shows by more than `threshold`; a
// text that is no whole number always differs.
bool DiffersFromShown(int32_t value, const QString& shown, double threshold);

}  // namespace vmc
