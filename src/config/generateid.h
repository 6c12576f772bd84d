#pragma once
// The main window's unit-ID list, rebuilt from the configuration dialog's address list.

class QComboBox;

namespace vmc {

struct Context;

// "000", then the entries of `cmb` from its second to its last, in order.
void GenerateID(Context& ctx, const QComboBox* cmb);

}  // namespace vmc
