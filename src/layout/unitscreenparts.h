#pragma once
// The pieces that the general unit screen builder and the converter screen builder share.

#include <QWidget>

#include <cstdint>
#include <initializer_list>

namespace vmc {

struct Context;
struct MainState;
struct UnitScreenPanel;

// Title colours and the mode label's colours (colour integers, red in the low byte).
inline constexpr int32_t kTitleBlue = 0x800000;      // &H800000
inline constexpr int32_t kTitlePurple = 0x800080;    // &H800080, the CKWF line
inline constexpr int32_t kRedundancyText = 0xC0C000;  // &HC0C000
inline constexpr int32_t kStandAloneText = 0xFF8080;  // &HFF8080

inline void SetVisible(std::initializer_list<QWidget*> controls, bool visible) {
    for (QWidget* c : controls) c->setVisible(visible);
}

// The unit's address must be three characters long, blanks aside.
bool AddressHasThreeCharacters(const MainState& st);

// The last-logged values of both units back to the values that make the next reply log all.
void ResetLastLoggedValues(MainState& st);
// The seven value boxes of the diagram emptied.
void EmptyValueBoxes(UnitScreenPanel& u);

// RCU picture: the receive paths' start points and labels for an LNB with or without M&C.
void PlaceRcuReceivePaths(Context& ctx);
// The RCU picture and its device label shown exactly on the RCU screen, and the mode label.
void ShowRcuFrameAndMode(Context& ctx, bool rcuScreen);
// The unit screen of a redundant pair closes back to the RCU picture; the exit menu waits.
void ShowCloseButton(Context& ctx, bool rcuScreen);

}  // namespace vmc
