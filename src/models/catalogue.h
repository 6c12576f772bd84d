#pragma once
// The model catalogue that the configuration dialog offers.

#include <QStringList>

namespace vmc {

struct Context;

QStringList DriverModelCatalogue();   // 51 entries
QStringList BoosterModelCatalogue();  // 6 entries
QStringList LNBModelCatalogue();      // 6 entries
QStringList CommPortCatalogue();      // "1" to "16"
QStringList BaudRateCatalogue();      // "300" to "9600"

// Clears the dialog's five lists and fills them: the three model lists sorted, the COM-port
// and baud-rate lists in catalogue order.
void FillSelectionLists(Context& ctx);

}  // namespace vmc
