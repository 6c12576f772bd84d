#include "core/widgets/fittext.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

#include <algorithm>

namespace vmc {

namespace {

constexpr char kLongestTexts[] = "LongestTexts";
constexpr char kTextsFrom[] = "TextsFrom";

// What is drawn of a caption: "&&" is an ampersand, a single "&" marks the shortcut letter.
QString WithoutMnemonic(const QString& caption) {
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

void AddLines(QStringList& out, const QString& text) {
    static const QRegularExpression kLineBreak(QStringLiteral("\r\n|\r|\n"));
    for (const QString& line : text.split(kLineBreak))
        if (!line.isEmpty()) out << line;
}

// A label that shows one line of plain text of its own (no picture, no wrapping, no markup).
bool PlainLabel(const QLabel* l) {
    if (l->wordWrap() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText) return false;
    return l->textFormat() != Qt::AutoText || !Qt::mightBeRichText(l->text());
}

QStyleOptionComboBox ComboOption(const QComboBox* c) {
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.frame = c->hasFrame();
    opt.subControls = QStyle::SC_All;
    return opt;
}

QStyleOptionButton ButtonOption(const QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    if (const auto* p = qobject_cast<const QPushButton*>(b)) {
        if (p->isFlat()) opt.features |= QStyleOptionButton::Flat;
        if (p->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return opt;
}

// The rectangle the text of `w` is drawn in; empty for a control this does not measure.
QRect TextRect(const QWidget* w) {
    QStyle* s = w->style();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (!PlainLabel(l)) return {};
        QRect r = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
        int indent = l->indent();
        if (indent < 0) indent = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
        if (l->alignment() & Qt::AlignLeft) r.setLeft(r.left() + indent);
        if (l->alignment() & Qt::AlignRight) r.setRight(r.right() - indent);
        return r;
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->rect();
        opt.lineWidth = e->hasFrame() ? s->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        opt.midLineWidth = 0;
        opt.state |= QStyle::State_Sunken;
        if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
        // The edit keeps two pixels each side and one for the cursor, one line high.
        QRect r = s->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
        return r.adjusted(2, 0, -3, 0);
    }
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        // The style's frame and arrow around the widest entry, as the combo's own size hint.
        const QStyleOptionComboBox opt = ComboOption(c);
        const QSize around = s->sizeFromContents(QStyle::CT_ComboBox, &opt, QSize(0, 0), c);
        QRect r = s->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        r.setLeft(0);
        r.setWidth(c->width() - around.width());
        return r;
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        const QStyleOptionButton opt = ButtonOption(b);
        if (qobject_cast<const QCheckBox*>(b)) return s->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
        if (qobject_cast<const QRadioButton*>(b)) return s->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
        if (qobject_cast<const QPushButton*>(b)) return s->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        return {};
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (g->title().isEmpty()) return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.lineWidth = 1;
        opt.textAlignment = g->alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g->isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g->isFlat()) opt.features |= QStyleOptionFrame::Flat;
        // The title starts inside the frame's corner and may run to the same distance from the
        // other side.
        const QRect label = s->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        return QRect(label.left(), label.top(), g->width() - 2 * label.left(), label.height());
    }
    return {};
}

int Lines(const QWidget* w) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        QStringList lines;
        AddLines(lines, l->text());
        return std::max<qsizetype>(1, lines.size());
    }
    return 1;
}

}  // namespace

void SetLongestTexts(QWidget* w, const QStringList& texts) {
    if (w) w->setProperty(kLongestTexts, texts);
}

void SetTextsFrom(QWidget* box, QWidget* combo) {
    if (box) box->setProperty(kTextsFrom, QVariant::fromValue(QPointer<QObject>(combo)));
}

QStringList ShownTexts(const QWidget* w) {
    QStringList out;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (!PlainLabel(l)) return {};
        AddLines(out, l->text());
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        out << e->text();
    } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
        if (c->isEditable()) out << c->currentText();
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        AddLines(out, WithoutMnemonic(b->text()));
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        out << WithoutMnemonic(g->title());
    }
    out << w->property(kLongestTexts).toStringList();
    if (const auto from = w->property(kTextsFrom).value<QPointer<QObject>>())
        if (const auto* c = qobject_cast<const QComboBox*>(from.data()))
            for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    out.removeAll(QString());
    return out;
}

int TextRoom(const QWidget* w) {
    const QRect r = TextRect(w);
    return r.isNull() ? -1 : r.width();
}

int TextAdvance(const QWidget* w, const QString& text) {
    const QFontMetrics fm = w->fontMetrics();
    int widest = 0;
    QStringList lines;
    AddLines(lines, text);
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    if (qobject_cast<const QGroupBox*>(w)) widest += fm.horizontalAdvance(QLatin1Char(' '));
    return widest;
}

int TextShortfall(const QWidget* w) {
    const int room = TextRoom(w);
    if (room < 0) return 0;
    int widest = 0;
    for (const QString& t : ShownTexts(w)) widest = std::max(widest, TextAdvance(w, t));
    return std::max(0, widest - room);
}

int TextHeightShortfall(const QWidget* w) {
    const QRect r = TextRect(w);
    if (r.isNull() || ShownTexts(w).isEmpty() || qobject_cast<const QGroupBox*>(w)) return 0;
    return std::max(0, w->fontMetrics().height() * Lines(w) - r.height());
}

namespace {

// The captions that follow a control on its row (a unit after its value) keep their gap when
// it grows to the right.
void pushRightNeighbours(QWidget* w, int dx) {
    const QWidget* p = w->parentWidget();
    if (!p) return;
    const QRect g = w->geometry();
    for (QWidget* n : p->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (n == w || n->isWindow() || !qobject_cast<QLabel*>(n) || ShownTexts(n).isEmpty()) continue;
        const QRect r = n->geometry();
        const bool sameRow = r.top() < g.bottom() && r.bottom() > g.top();
        const bool follows = r.left() > g.right() && r.left() <= g.right() + 1 + dx;
        if (sameRow && follows) n->move(r.left() + dx, r.top());
    }
}

// True when `w` grew.
bool Grow(QWidget* w) {
    const int dx = TextShortfall(w);
    const int dy = TextHeightShortfall(w);
    if (dx == 0 && dy == 0) return false;
    QRect g = w->geometry();
    Qt::Alignment a = Qt::AlignLeft;
    if (const auto* l = qobject_cast<const QLabel*>(w)) a = l->alignment();
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) a = e->alignment();
    if (qobject_cast<const QPushButton*>(w)) a = Qt::AlignHCenter;
    if (a & Qt::AlignRight)
        g.setLeft(g.left() - dx);
    else if (a & Qt::AlignHCenter)
        g.adjust(-dx / 2, 0, dx - dx / 2, 0);
    else
        pushRightNeighbours(w, dx);
    if (!(a & (Qt::AlignRight | Qt::AlignHCenter))) g.setRight(g.right() + dx);
    g.adjust(0, -dy / 2, 0, dy - dy / 2);  // about the same middle line
    if (g.left() < 0) g.moveLeft(0);
    if (g.top() < 0) g.moveTop(0);
    w->setGeometry(g);
    return true;
}

// A container whose grown control now passes its right edge grows to hold it, keeping the
// margin its frame has on the left.
bool Hold(QWidget* w, const QList<QWidget*>& grown) {
    int right = 0;
    for (const QWidget* c : grown) right = std::max(right, c->geometry().right());
    const int margin = std::max(w->contentsRect().left(), 3);
    const int need = right + margin - w->contentsRect().right();
    if (need <= 0) return false;
    w->resize(w->width() + need, w->height());
    return true;
}

// Fits `w` and what is under it; true when `w` grew.
bool Fit(QWidget* w) {
    bool grew = !w->isWindow() && Grow(w);
    // A combo's own edit and the insides of lists and text areas are laid out by their owner.
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w)) return grew;
    // Only a grown control that shows makes its container grow.
    QList<QWidget*> grown;
    for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && Fit(child) && !child->isHidden()) grown << child;
    if (!grown.isEmpty() && !w->isWindow()) grew = Hold(w, grown) || grew;
    return grew;
}

}  // namespace

void FitTexts(QWidget* w) {
    if (w) Fit(w);
}

}  // namespace vmc
