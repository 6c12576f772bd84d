#pragma once
// Building the main window's designed controls: each control gets its name, its place in twips
// and, in the unit diagram, its tag. The tag is kept as the dynamic property "Tag" so that the
// layout code can shift the controls that carry "M" and stretch the lines that carry "LM".

#include "core/twips.h"
#include "core/widgets/Shape.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <type_traits>

namespace vmc {

inline constexpr char kTagProperty[] = "Tag";

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

void SetTag(QWidget* w, const char* tag);
QString Tag(const QWidget* w);

// Puts w at the place given in twips within its parent.
void PlaceTwips(QWidget* w, const TwipRect& r);

// Moves an already created control into another container at a place in twips, keeping its
// design state (a hidden control stays hidden, a shown one shown).
void Reparent(QWidget* w, QWidget* parent, const TwipRect& r);

// A line from (x1, y1) to (x2, y2), given in twips of the parent.
void SetLineTwips(Line* line, int x1, int y1, int x2, int y2);
Line* MakeLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, const char* tag = nullptr);

template <class W>
void SetCaption(W* w, const QString& caption) {
    if constexpr (std::is_base_of_v<QGroupBox, W>)
        w->setTitle(caption);
    else
        w->setText(caption);
}

// A control of kind W named `name` under `parent` at place r; the caption goes to its text or
// title when given.
template <class W>
W* Make(QWidget* parent, const char* name, const TwipRect& r, const char* tag = nullptr) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    PlaceTwips(w, r);
    if (tag) SetTag(w, tag);
    return w;
}

template <class W>
W* Make(QWidget* parent, const char* name, const QString& caption, const TwipRect& r, const char* tag = nullptr) {
    W* w = Make<W>(parent, name, r, tag);
    SetCaption(w, caption);
    return w;
}

// Gives a control its hidden design state.
template <class W>
W* Hidden(W* w) {
    w->hide();
    return w;
}

}  // namespace vmc
