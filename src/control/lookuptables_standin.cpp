// TEMPORARY stand-ins: the lookup-table loaders arrive with the unit-control code and replace
// this file; until then the driver load calls these and nothing is read.
#include "control/lookuptables.h"

namespace vmc {

bool LoadIFInLookupTable(Context&, const QString&) { return true; }
bool LoadRFOutLookupTable(Context&, const QString&) { return true; }

}  // namespace vmc
