#pragma once
// Members of the main-window state record owned by the device communication code.

namespace vmc {

struct CommMembers {};

}  // namespace vmc
