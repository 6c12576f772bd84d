#pragma once
// The widget application a fuzz target needs to build controls, on the offscreen platform so
// that no display is needed.

#include <QApplication>

#include <memory>

namespace vmc::fuzz {

inline std::unique_ptr<QApplication> OffscreenApp() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace vmc::fuzz
