// TEMPORARY stand-ins: the list generators arrive with the set-point lists and replace this
// file; until then the driver load and the unit screens call these and no list is built.
#include "models/setpointlists.h"

namespace vmc {

void Update_RxFreqRangeDisplay(Context&, const QVariant&, bool) {}
void Generate_TxFreq(Context&) {}
void Generate_Attn(Context&) {}
void Generate_DeviceID(Context&) {}
void FillFreqRefOptions(Context&) {}

}  // namespace vmc
