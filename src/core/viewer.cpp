#include "core/viewer.h"

namespace vmc {

// TEMPORARY: see the header.
bool FindTextViewer(Context&) { return true; }

}  // namespace vmc
