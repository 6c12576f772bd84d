#pragma once

namespace vmc {

struct Context;

// The frame window's two lookup-table items are enabled exactly while their "Cal" buttons are
// shown; the Calibration submenu shows only while one of them is enabled.
void EnableCalibrationMenus(Context& ctx);

}  // namespace vmc
