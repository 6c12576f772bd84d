#pragma once
// A filled indicator shape (lamp, LED, block) whose fill colour is a legacy colour integer.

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

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    int32_t fill_;
    int32_t border_;
    bool transparent_ = false;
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
