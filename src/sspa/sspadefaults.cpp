/*
 * Reads the defaults all or nothing: the text in `why` doubles as the failure flag, so the first
 * reason found stops the reading and decides the result.
 */
#include "sspa/sspadefaults.h"

#include "core/text.h"
#include "sspa/clsAuxDevice.h"

#include <cmath>

namespace vmc {

std::vector<double> ThresholdDefaults(clsAuxDevice& dev, bool readOk, const std::vector<QString>& needed,
                                      const std::vector<QString>& keys, bool single) {
    const clsAuxParameters* params = dev.Parameters();
    QString why;
    for (const QString& key : needed)
        if (why.isEmpty() && !(params && params->Item(key))) why = QStringLiteral("no parameter list ") + key;
    std::vector<double> values;
    for (const QString& key : keys) {
        if (!why.isEmpty()) break;
        const QStringList* list = params ? params->Item(key) : nullptr;
        if (!list) {
            why = QStringLiteral("no parameter list ") + key;
            break;
        }
        // A list shorter than three items has no item at index 2 and is treated like text that is
        // no number.
        const auto v = list->size() >= 3 ? CDbl(list->at(2)) : std::nullopt;
        // With `single`, 1e39 is refused too: it fits a double but not a float.
        if (!v || (single && !std::isfinite(static_cast<float>(*v)))) {
            why = QStringLiteral("the default of ") + key + QStringLiteral(" is not a number");
            break;
        }
        values.push_back(single ? static_cast<float>(*v) : *v);
    }
    if (why.isEmpty()) return values;
    if (readOk) dev.ReportReadError(why);
    // Values already read are dropped: three keys with a bad second one give 0, 0, 0, still one
    // per key.
    return std::vector<double>(keys.size(), 0.0);
}

}  // namespace vmc
