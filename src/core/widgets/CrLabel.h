#pragma once
// A label whose caption breaks its line at a carriage return, as the system's captions do
// ("Delay Count Down:" CR "1 Min 50 Sec"); its text keeps the CR.

#include <QLabel>

namespace vmc {

class CrLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* e) override;
};

}  // namespace vmc
