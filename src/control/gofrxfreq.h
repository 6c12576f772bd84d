#pragma once
// The down-converter's receive field: the operator types the receive frequency into its box and
// the button steps through a cycle shown by its caption. On the internal reference the typed
// frequency is checked, confirmed and sent; on the external reference the box is a calculator
// that shows the reference frequency (99 to 111 MHz) tuning the unit there, and sends nothing.

#include <QString>

#include <cstdint>

namespace vmc {

struct Context;

// The button's press (and Enter in the box) for a "GOF" unit. Only the second press on the
// internal reference sends; it asks the access check first.
void GofRxFreq_Click(Context& ctx);
// True when the next press would send: such a press goes through the line.
bool GofRxFreqPressSends(const Context& ctx);
// Ends an open edit without the button.
void GofCancelRxFreqEdit(Context& ctx);

// The box's key filter: digits, ".", Backspace and Enter pass; any other key beeps and becomes
// 0, as does a character past the eighth. Enter runs GofRxFreq_Click.
void txtbxRxFreq_KeyPress(Context& ctx, int16_t& KeyAscii);
// The box's text as an edit (a paste) left it: held to the same characters and length.
void txtbxRxFreq_Change(Context& ctx);

// The reference frequency in MHz for a receive frequency of whole channels, as the box shows it.
QString GofReferenceText(float rounded);

}  // namespace vmc
