#pragma once
// A filled indicator shape (lamp, LED, block) whose fill colour is a colour integer (red in the low byte).

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace vmc {

class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, Square, Oval, Circle, RoundedRectangle };
    explicit Shape(QWidget* parent = nullptr, Kind kind = Rectangle);
    int32_t FillColor() const { return fill_; }
    void setFillColor(int32_t c);
    int32_t BorderColor() const { return border_; }
    void setBorderColor(int32_t c);
    // A transparent shape draws only its outline (a frame around other controls) and lets
    // clicks through.
    bool BackTransparent() const { return transparent_; }
    void setBackTransparent(bool on);
    Kind kind() const { return kind_; }
    // A lamp that changes with every exchange keeps a copy of what lies under it from its
    // first change on and paints that itself: a change then repaints the lamp alone, not the
    // frame and the window under it. The copy is taken again when the lamp or its parent moves,
    // changes size, state, palette or style.
    void setKeepsBackground(bool on);

protected:
    void paintEvent(QPaintEvent*) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void changed();
    void keepBackground();
    void dropBackground();

    Kind kind_;
    int32_t fill_;
    int32_t border_;
    bool transparent_ = false;
    bool keepsBackground_ = false;
    bool capturing_ = false;
    QPixmap under_;
    QPointer<QWidget> watchedParent_;
};

// A straight line from (x1, y1) to (x2, y2) in its parent's coordinates.
class Line : public QWidget {
    Q_OBJECT
public:
    explicit Line(QWidget* parent = nullptr);
    void setPoints(int x1, int y1, int x2, int y2);
    int32_t BorderColor() const { return color_; }
    void setBorderColor(int32_t c);
    int x1() const { return x1_; }
    int y1() const { return y1_; }
    int x2() const { return x2_; }
    int y2() const { return y2_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int32_t color_;
};

}  // namespace vmc
