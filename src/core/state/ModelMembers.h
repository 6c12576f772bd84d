#pragma once
// Members of the main-window state record owned by the model code.

namespace vmc {

struct ModelMembers {};

}  // namespace vmc
