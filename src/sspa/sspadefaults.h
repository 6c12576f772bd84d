#pragma once
// The start values an SSPA model takes from its device description.

#include <QString>

#include <vector>

namespace vmc {

class clsAuxDevice;

// Item 3 of each list of `keys` as a number (single precision when `single`), after checking
// that every list of `needed` is there. On the first list missing or item 3 that is no number
// the operator is told once (not again when the read failed and said so already) and every
// value is 0, so that the model starts and the main window still loads.
std::vector<double> ThresholdDefaults(clsAuxDevice& dev, bool readOk, const std::vector<QString>& needed,
                                      const std::vector<QString>& keys, bool single);

}  // namespace vmc
