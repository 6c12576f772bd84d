#pragma once
// Writing the labels the identity and plan replies fill. A null label (a window not built) is
// passed over.

#include <QString>

class QLabel;
class QWidget;

namespace vmc {

// A unit's own text on a label: shown as it came, never read as markup.
void ShowPlainCaption(QLabel* label, const QString& text);
void SetShown(QWidget* w, bool on);

}  // namespace vmc
