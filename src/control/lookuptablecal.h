#pragma once
// TEMPORARY stand-in for the detector lookup-table calibrations, which arrive with the unit
// control code; the menu items and the unit screen's "Cal" buttons already call these. They ask
// the calibration's questions and change nothing.

namespace vmc {

struct Context;

void cmdCalIFInLookUpTable_Click(Context& ctx);
void cmdCalRFOutLookUpTable_Click(Context& ctx);

}  // namespace vmc
