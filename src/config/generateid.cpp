/*
 * Refills the unit screen's ID list from another combo box, with "000" standing in for that box's
 * first entry; without a source only "000" remains.
 */
#include "config/generateid.h"

#include "core/Context.h"
#include "panels/UnitScreenPanel.h"

#include <QComboBox>

namespace vmc {

void GenerateID(Context& ctx, const QComboBox* cmb) {
    QComboBox* list = ctx.unit ? ctx.unit->cmbSetDeviceID : nullptr;
    if (!list) return;
    list->clear();
    list->addItem(QStringLiteral("000"));
    if (!cmb) return;
    for (int i = 1; i < cmb->count(); ++i) list->addItem(cmb->itemText(i));
}

}  // namespace vmc
