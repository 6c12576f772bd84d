#pragma once
// Controls placed in twips were drawn for another platform's fonts: here each one grows, after
// the layout placed it, until every text it can show fits, by this platform's own font metrics
// and the style's own text rectangles. A control never shrinks; it grows away from the side its
// text is aligned to (both ways when centred), and stays inside its parent.

#include <QStringList>

class QWidget;

namespace vmc {

// The texts a control may show besides its caption and its list entries (values that arrive
// later, the other states of a box); kept with the control.
void SetLongestTexts(QWidget* w, const QStringList& texts);

// A value box that shows what its edit combo offers: the combo's entries count as its texts.
void SetTextsFrom(QWidget* box, QWidget* combo);

// Every text `w` can show now: its caption or text (each line), its list entries and the texts
// set above.
QStringList ShownTexts(const QWidget* w);

// The width the style leaves for the text inside `w` (its text rectangle), and the width a text
// takes in `w`'s font; -1 for a control that shows no single-line text of its own.
int TextRoom(const QWidget* w);
int TextAdvance(const QWidget* w, const QString& text);

// The pixels `w` lacks for its widest text, and in height for its lines (0 when all fits).
int TextShortfall(const QWidget* w);
int TextHeightShortfall(const QWidget* w);

// Widens `w` by its shortfall, and then every control under it the same way.
void FitTexts(QWidget* w);

}  // namespace vmc
