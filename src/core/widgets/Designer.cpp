#include "core/widgets/Designer.h"

namespace vmc {

void SetTag(QWidget* w, const char* tag) { w->setProperty(kTagProperty, QString::fromLatin1(tag)); }

QString Tag(const QWidget* w) { return w->property(kTagProperty).toString(); }

void PlaceTwips(QWidget* w, const TwipRect& r) { w->setGeometry(TwipsRect(r.left, r.top, r.width, r.height)); }

void Reparent(QWidget* w, QWidget* parent, const TwipRect& r) {
    const bool hidden = w->parentWidget() && !w->isVisibleTo(w->parentWidget());
    w->setParent(parent);
    PlaceTwips(w, r);
    w->setVisible(!hidden);
}

void SetLineTwips(Line* line, int x1, int y1, int x2, int y2) {
    line->setPoints(TwipsToPixels(x1), TwipsToPixels(y1), TwipsToPixels(x2), TwipsToPixels(y2));
}

Line* MakeLine(QWidget* parent, const char* name, int x1, int y1, int x2, int y2, const char* tag) {
    auto* l = new Line(parent);
    l->setObjectName(QString::fromLatin1(name));
    SetLineTwips(l, x1, y1, x2, y2);
    if (tag) SetTag(l, tag);
    return l;
}

}  // namespace vmc
