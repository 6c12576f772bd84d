#pragma once
// Demonstration mode: clicks on the "SSPA" and "LNB" labels of the unit diagram cycle those
// indicators' colours, so the screen can be shown without a unit. Nothing is logged or sent.

#include "core/indicatorpicture.h"

#include <optional>

namespace vmc {

struct Context;

// Each moves its stored colour one step on (SSPA: 65280, 255, 33023, 65280 ...; LNB: 65280,
// 255, 65280 ...) and returns the picture to show; outside demonstration mode they change
// nothing and return nothing.
std::optional<IndicatorPicture> lblSSPALabel_Click(Context& ctx);
std::optional<IndicatorPicture> lblLNA_Click(Context& ctx);

}  // namespace vmc
