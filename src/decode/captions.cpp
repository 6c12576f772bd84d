/*
 * Writes reply text to labels as plain text, calling FitTexts only when the caption changed.
 */
#include "decode/captions.h"

#include "core/widgets/fittext.h"

#include <QLabel>

namespace vmc {

void ShowPlainCaption(QLabel* label, const QString& text) {
    if (!label) return;
    if (label->textFormat() == Qt::PlainText && label->text() == text) return;  // each poll repeats it
    // Set before the text, so markup is never interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    FitTexts(label->parentWidget());
}

void SetShown(QWidget* w, bool on) {
    if (w) w->setVisible(on);
}

}  // namespace vmc
