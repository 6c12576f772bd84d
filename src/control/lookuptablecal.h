#pragma once
// The detector calibrations: a wizard of message boxes measures a lookup table point by point
// through one-shot analog-values polls, or restores it from its default copy, and saves it to
// the working table file when the operator agrees. The unit screen's "Cal" buttons and the
// "Cali&bration" menu items run the handlers.

namespace vmc {

struct Context;

void cmdCalIFInLookUpTable_Click(Context& ctx);
void cmdCalRFOutLookUpTable_Click(Context& ctx);

// `useDefault`: restore the default copy instead of measuring. Always true.
bool CalibrateIFInLookupTable(Context& ctx, bool useDefault);
bool CalibrateRFOutLookupTable(Context& ctx, bool useDefault);

}  // namespace vmc
