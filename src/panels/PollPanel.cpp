/*
 * Creates the polling list, the refresh and link buttons and two timers, and hands them over
 * through PollPanel. Nothing is started or connected here; the display frame is the widgets'
 * parent, while the panel's unique_ptrs own the timers.
 */
#include "panels/PollPanel.h"

#include "core/widgets/Designer.h"

#include <QComboBox>
#include <QPushButton>

namespace vmc {

void BuildPollPanel(PollPanel& c, QWidget* frmDisplay, Platform& p) {
    c.cmbPolling = Make<QComboBox>(frmDisplay, "cmbPolling", {60, 1035, 1935, 315});
    c.cmbPolling->setEditable(true);
    // Filling an empty combo box makes Qt select item 0, so the selection has to be cleared after
    // this call, not before.
    c.cmbPolling->addItems({QStringLiteral("Firmware Ver"), QStringLiteral("ADC Values"),
                            QStringLiteral("Attenuator Value"), QStringLiteral("Frequencies"), QStringLiteral("Model"),
                            QStringLiteral("Status"), QStringLiteral("F.Param"), QStringLiteral("P.Coeff")});
    c.cmbPolling->setCurrentIndex(-1);  // picking any item, the first too, runs its refresh
    c.cmdRefreshAll = Make<QPushButton>(frmDisplay, "cmdRefreshAll", QStringLiteral("Refresh"), {4530, 480, 1425, 360});
    c.cmdRefreshAll->setToolTip(QStringLiteral("Refresh all data from Unit to screen"));
    c.cmdEstablishLink = Make<QPushButton>(frmDisplay, "cmdEstablishLink", QStringLiteral("Establish"), {4530, 930, 1425, 360});
    c.cmdEstablishLink->setToolTip(QStringLiteral("Start establishing link with Unit"));

    c.tmrStatusPollTimer = p.createTimer();
    c.tmrStatusPollTimer->setInterval(200);
    c.tmrUserScrollTime_B4_StatusPollTimer = p.createTimer();
    // At 40000 this runs 200 times as long as the poll interval.
    c.tmrUserScrollTime_B4_StatusPollTimer->setInterval(40000);
}

}  // namespace vmc
