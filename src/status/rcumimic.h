#pragma once
// What the status replies of a redundant pair share on the RCU picture: which unit a reply is
// from by the third character of its address, the redundancy warning, the unit's label and
// LEDs, the Auto/Manual mode, the unit that carries the transmit path and its picture.

#include <QString>

#include <cstdint>

class QLabel;

namespace vmc {

struct Context;

enum class PairUnit { A, B, Neither };

// Unit A when the third character of Dest_Address_ID is that of Unit A's address, else Unit B
// when it is that of Unit B's; a missing character matches nothing.
PairUnit UnitByThirdChar(const Context& ctx);

// The RCF of the unit is off: the poll timer stops while "Warning! Unit A RCF not Enabled!"
// (or B) is open, then follows the Auto Polling setting.
void ShowRCFWarning(Context& ctx, bool unitA);

// The unit's label on the picture (text colour) and its transmit or receive LED.
QLabel* UnitLabel(const Context& ctx, bool unitA);
QLabel* TxLed(const Context& ctx, bool unitA);
QLabel* RxLed(const Context& ctx, bool unitA);
void ShowLed(QLabel* led, const char* caption, int32_t colour);

// mnRCUSwitchMode, the mode buttons and both mode texts; the buttons under mbRCUModeOptBusy.
void ShowSwitchMode(Context& ctx, bool automatic);
// Turns on the TxA (Unit A) or TxB button under mbRCUTxOptBusy.
void SelectTxUnit(Context& ctx, bool unitA);
// mnRCUTxPath, the three transmit lines and "TxA" / "TxB", read from the TxA button as it stands.
void ShowTxPathPicture(Context& ctx);

}  // namespace vmc
