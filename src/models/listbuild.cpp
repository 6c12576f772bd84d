/*
 * Turns plan values into the text entries of the frequency, attenuation, address and reference
 * lists without touching a widget or shared state. The two range builders read their numbers
 * through PlanNumber and refuse unusable input with a ListFault. Frequencies accumulate in single
 * precision, while attenuations are computed from an index in double precision. An empty list with
 * fault None is a valid result, so callers must test the fault, not the count.
 */
#include "models/listbuild.h"

#include "core/text.h"
#include "models/devicetypes.h"
#include "models/driverrecords.h"

#include <cmath>

namespace vmc {

namespace {

ListBuild refused(ListFault f) {
    ListBuild r;
    r.fault = f;
    return r;
}

// Two numbers compare by value, two non-numeric fields by trimmed text; a number never equals a
// non-number.
bool sameValue(const QVariant& a, const QVariant& b) {
    const auto x = PlanNumber(a);
    const auto y = PlanNumber(b);
    if (x && y) return *x == *y;
    if (x || y) return false;
    return FieldText(a).trimmed() == FieldText(b).trimmed();
}

}  // namespace

ListBuild FreqEntries(const QVariant& start, const QVariant& stop, const QVariant& step, bool keepTexts,
                      ItemTicker* ticker) {
    // Runs before the number checks, so two ends with the same non-numeric text report EqualEnds,
    // not NotNumber.
    if (sameValue(start, stop)) return refused(ListFault::EqualEnds);
    const auto a = PlanNumber(start);
    const auto b = PlanNumber(stop);
    const auto s = PlanNumber(step);
    if (!a || !b) return refused(ListFault::NotNumber);
    if (!s) return refused(ListFault::BadStep);
    // The running value is single precision on purpose: the entries are the values a unit
    // of this kind is tuned to, with their rounding.
    const float first = static_cast<float>(*a);
    const float last = static_cast<float>(*b);
    const float inc = static_cast<float>(*s);
    if (!std::isfinite(first) || !std::isfinite(last)) return refused(ListFault::NotNumber);
    if (!std::isfinite(inc) || !(inc > 0)) return refused(ListFault::BadStep);

    ListBuild r;
    if (last < first) return r;
    const double span = (static_cast<double>(last) - first) / inc;
    if (span >= kMaxListEntries) return refused(ListFault::TooLong);
    if (keepTexts) r.entries.reserve(static_cast<qsizetype>(span) + 1);
    for (float f = first; f <= last;) {
        // Rounding in the running sum can give more entries than the span suggested, so the limit
        // is tested again.
        if (r.count == kMaxListEntries) return refused(ListFault::TooLong);
        if (keepTexts) r.entries.append(SngText(f));
        ++r.count;
        if (ticker) ticker->tick();
        // At 16777216 a step of 1 rounds back to 16777216 in single precision.
        const float next = f + inc;
        // A step below the resolution of the value would never reach the stop.
        if (next == f) return refused(ListFault::BadStep);
        f = next;
    }
    return r;
}

ListBuild AttnEntries(const QVariant& start, const QVariant& stop, const QVariant& step, double bias,
                      ItemTicker* ticker) {
    const auto a = PlanNumber(start);
    const auto b = PlanNumber(stop);
    const auto s = PlanNumber(step);
    if (!a || !b) return refused(ListFault::NotNumber);
    if (!s || !(*s > 0)) return refused(ListFault::BadStep);
    // With start 0, stop 10 and step 4 the quotient is 2.5: bias 0 gives n = 2 and a last entry of
    // 8, bias 0.4 gives n = 3 and a last entry of 12.
    const double q = (*b - *a) / *s + bias;
    if (!std::isfinite(q)) return refused(ListFault::TooLong);
    const double n = RoundHalfEven(q);
    // n is the last index, so 99999 is the highest allowed and gives 100000 entries.
    if (n >= kMaxListEntries) return refused(ListFault::TooLong);

    ListBuild r;
    if (n < 0) return r;
    const int last = static_cast<int>(n);
    r.entries.reserve(last + 1);
    for (int k = 0; k <= last; ++k) {
        // Multiplying from the start keeps rounding errors from adding up along the list.
        r.entries.append(NumText(*a + *s * k));
        ++r.count;
        if (ticker) ticker->tick();
    }
    return r;
}

QStringList DeviceIdEntries(const QString& type) {
    if (type == DeviceType::CKWF) return {QStringLiteral("A"), QStringLiteral("B")};
    if (type == DeviceType::None) return {QStringLiteral("000"), QStringLiteral("801"), QStringLiteral("802")};
    QStringList ids;
    for (int i = 0; i <= 25; ++i) ids.append(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')));
    return ids;
}

QStringList FreqRefEntries(const QString& type) {
    if (type == DeviceType::GOF) return {QStringLiteral("Internal 10M Ref"), QStringLiteral("External 99~111M Ref")};
    if (type == DeviceType::RUX) return {QStringLiteral("Internal 10M Ref"), QStringLiteral("External 10M Ref")};
    return {};
}

int BandIndex(const QVariant& band) {
    const auto n = PlanNumber(band);
    // A fraction such as 2.5 gives 0 instead of being cut to band 2.
    if (!n || *n < 1 || *n > 4 || std::floor(*n) != *n) return 0;
    return static_cast<int>(*n);
}

}  // namespace vmc
