#pragma once
// Indicator colours are colour integers (low byte red, high byte blue); they are stored and
// compared as integers and become a QColor only here.

#include <QColor>
#include <QPalette>

#include <cstdint>

namespace vmc {

inline constexpr int32_t kGreen = 65280;      // &HFF00: on, OK
inline constexpr int32_t kRed = 255;          // &HFF: alarm
inline constexpr int32_t kOrange = 33023;     // &H80FF: off
inline constexpr int32_t kWindowText = int32_t(0x80000008u);  // the system's window-text colour
inline constexpr int32_t kWhite = 16777215;   // &HFFFFFF: dark lamp
inline constexpr int32_t kGrey = 12632256;    // &HC0C0C0
inline constexpr int32_t kBlack = 0;
inline constexpr int32_t kYellow = 65535;      // &HFFFF: minor alarm
inline constexpr int32_t kMagenta = 16711935;  // &HFF00FF

inline QColor ToQColor(int32_t colour) {
    if (colour == kWindowText) return QPalette().color(QPalette::WindowText);
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

}  // namespace vmc
