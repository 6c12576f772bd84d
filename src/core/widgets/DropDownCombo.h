#pragma once
// A combo box that runs a handler just before its list opens, so that the list can be built
// from the state of that moment (the receive-band list).

#include <QComboBox>

#include <functional>

namespace vmc {

class DropDownCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    void setDropDownHandler(std::function<void()> h) { dropDown_ = std::move(h); }
    void showPopup() override {
        if (dropDown_) dropDown_();
        QComboBox::showPopup();
    }

private:
    std::function<void()> dropDown_;
};

}  // namespace vmc
