#pragma once

namespace vmc {

struct Context;

// TEMPORARY: stands in for the text-viewer lookup that arrives with the help command. Until
// then the desktop's viewer is taken as present; Platform::openTextFile reports when it is not.
bool FindTextViewer(Context& ctx);

}  // namespace vmc
