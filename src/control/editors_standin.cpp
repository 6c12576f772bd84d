// TEMPORARY stand-in: the unit-address edit arrives with the unit-ID code and replaces this
// file. Until then its toggle only closes the edit, which is all the edit time-out asks: the
// combo hidden, the address box in front again, Refresh enabled.
#include "control/editors.h"

#include "core/Context.h"
#include "panels/PollPanel.h"
#include "panels/UnitScreenPanel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vmc {

void cmdSetDeviceID_Click(Context& ctx) {
    if (ctx.unit) {
        if (QComboBox* c = ctx.unit->cmbSetDeviceID) c->hide();
        if (QLineEdit* t = ctx.unit->txtDeviceID) t->raise();
    }
    if (ctx.poll && ctx.poll->cmdRefreshAll) ctx.poll->cmdRefreshAll->setEnabled(true);
}

}  // namespace vmc
