#pragma once
// What the main window's load derives from the stored models: the device family (with the
// start-up's own differences from the configuration rules) and the LNB and booster kinds.

namespace vmc {

struct Context;

void DeriveFamilyFromStoredModel(Context& ctx);
void DeriveBoosterAndLnbFromStoredModels(Context& ctx);

}  // namespace vmc
