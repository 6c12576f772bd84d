#pragma once
// The main window's geometry: the diagram's load-time shift, the exchange of two labels'
// places, the window sized to its column of frames and the frames centred in it, and the
// switch from the RCU picture to one unit's screen. Sizes and places are in twips.

class QWidget;

namespace vmc {

struct Context;

// Moves every control of the frame's window tagged "M" by dx (a line: both ends) and stretches
// the lines tagged "LM" at their right end; "L" and untagged controls stay.
void ShiftTaggedControls(QWidget* frame, double dx);

// Each label takes the other's place and size.
void SwapLabelPositions(QWidget* label1, QWidget* label2);

// The load's record of the shifted geometry that the screen layout puts back later: the left
// of cmdCalRFOutLookUpTable and the end points of Txline1 and Txline2.
void RecordLoadGeometry(Context& ctx);

// The load's frame sizing: the RCU picture as high as the unit diagram and the booster gain
// frame together, and both pictures as wide as the wider of them.
void SizeRcuFrameToDiagram(Context& ctx);

// The window at least 8100 by 7950, centred in the frame window's area when it sits in one.
void Fit_FormToFrames(Context& ctx);

// Keeps the column of frames centred in the window; the RCU picture takes the unit diagram's
// place. Qt delivers one resize event for the final size, so no resize needs to be skipped.
void Form_Resize(Context& ctx);

// From the RCU picture to the screen of unit 0 (A) or any other (B): that unit becomes the
// addressed one, its screen is built and the link to it is established afresh.
void Activate_ODU_Screen(Context& ctx, int unit);

}  // namespace vmc
