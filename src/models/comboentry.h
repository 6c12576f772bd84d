#pragma once
// The key and focus check shared by the four edit combos of the set-points.

#include <cstdint>

class QComboBox;
class QLineEdit;

namespace vmc {

struct Context;

constexpr int16_t kKeyEnter = 13;
constexpr int16_t kKeyFocusLost = 255;  // what the LostFocus handlers pass

// Enter or focus lost: true when the typed value differs from the present value and equals a
// list entry as a number, which the caller then sends; a value in no entry is refused with a
// box and the focus goes back to the combo. Any other key: only Backspace, digits and "." are
// kept, any other key code becomes 0; the result is false.
bool ValidateComboEntry(Context& ctx, QComboBox* combo, QLineEdit* present, int16_t& keyAscii);

}  // namespace vmc
