#pragma once
// The detector lookup tables of the IF input and the RF output.

#include <QString>

namespace vmc {

struct Context;

// Make sure the table exists (copied from its default) and read it; false on failure.
bool LoadIFInLookupTable(Context& ctx, const QString& tableFile);
bool LoadRFOutLookupTable(Context& ctx, const QString& tableFile);

}  // namespace vmc
