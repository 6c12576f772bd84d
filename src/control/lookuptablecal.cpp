#include "control/lookuptablecal.h"

namespace vmc {

// TEMPORARY: see the header. Nothing is changed until the calibration exists.
void cmdCalIFInLookUpTable_Click(Context&) {}
void cmdCalRFOutLookUpTable_Click(Context&) {}

}  // namespace vmc
