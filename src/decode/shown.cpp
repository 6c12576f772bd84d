/*
 * Writes and reads display texts through control pointers that may be null, and parses shown texts
 * back into numbers for the change tests.
 */
#include "decode/shown.h"

#include "core/text.h"

#include <QLabel>
#include <QLineEdit>

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace vmc {

void Show(QLabel* label, const QString& text) {
    if (label) label->setText(text);
}

void Show(QLineEdit* box, const QString& text) {
    if (box) box->setText(text);
}

QString ShownText(const QLabel* label) { return label ? label->text() : QString(); }
QString ShownText(const QLineEdit* box) { return box ? box->text() : QString(); }

bool SetVisibleOn(const QWidget* w) { return w && !w->isHidden(); }

std::optional<int16_t> WholeOfText(const QString& text) {
    const auto v = CDbl(text);
    return v ? CInt(*v) : std::nullopt;
}

std::optional<float> SingleOfText(const QString& text) {
    const auto v = CDbl(text);
    if (!v || std::fabs(*v) > FLT_MAX) return std::nullopt;
    return static_cast<float>(*v);
}

// A difference equal to the threshold is no change: against a shown 10 with threshold 2, 12
// returns false and 13 returns true.
bool DiffersFromShown(int32_t value, const QString& shown, double threshold) {
    const auto old = WholeOfText(shown);
    return !old || std::abs(value - int32_t(*old)) > threshold;
}

}  // namespace vmc
