#pragma once
// The detector lookup-table file: one value a line (CR LF written; CR, LF or CR LF read), the
// upper limit, the number of points N, then N pairs of detector reading and level.

#include "core/state/ControlMembers.h"

#include <QByteArray>

#include <cstdint>
#include <optional>
#include <vector>

class QIODevice;

namespace vmc {

struct LookupTableRead {
    std::optional<int16_t> upperLimit;  // empty when its line is no number
    std::vector<LookupRow> rows;        // the points really read, in file order
    bool ok = false;                    // every value a number and N within 0..capacity
};

// Reads at most `capacity` points and never more lines than they need; a failure ends the rows
// read so far, so the rows kept are always whole and contiguous.
LookupTableRead ReadLookupTable(QIODevice& in, int capacity);

// The file of a table: limit, count, then each row's reading and level.
QByteArray LookupTableText(int16_t upperLimit, const std::vector<LookupRow>& rows);

}  // namespace vmc
