#pragma once
// The detector lookup tables of the IF input and the RF output: their members, their files in
// the program folder and the loaders that fill them, restoring a missing file from its default
// copy. Only the KUKWF and ECKWF families have them.

#include "core/state/ControlMembers.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;

namespace vmc {

struct Context;

enum class DetectorTable { IFIn, RFOut };

// Rows a table holds at most.
inline constexpr int kIFInTableCapacity = 31;
inline constexpr int kRFOutTableCapacity = 22;

// One table's members and labels; the labels are null without a unit screen.
struct DetectorTableRefs {
    std::vector<LookupRow>& rows;
    int16_t& points;
    int16_t& upperLimit;
    const QString& file;
    const QString& defaultFile;
    QLabel* level;
    QLabel* unit;
    int capacity;
};
DetectorTableRefs TableRefs(Context& ctx, DetectorTable which);

// Shows or hides the table's level label and its unit.
void ShowTableLabels(const DetectorTableRefs& t, bool shown);

// Make sure the table exists (copied from its default) and read it; false on failure. True at
// once for a family without tables.
bool LoadIFInLookupTable(Context& ctx, const QString& tableFile);
bool LoadRFOutLookupTable(Context& ctx, const QString& tableFile);

}  // namespace vmc
