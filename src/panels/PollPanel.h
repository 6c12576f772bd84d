#pragma once
// The polling controls of the main window's display frame and the two timers of polling: the
// status poll timer that drives the main loop and the edit time-out that lets polling run again.

#include "platform/Platform.h"

#include <memory>

class QComboBox;
class QPushButton;
class QWidget;

namespace vmc {

struct PollPanel {
    QComboBox* cmbPolling = nullptr;  // maintenance poll list, one item per one-shot refresh
    QPushButton* cmdRefreshAll = nullptr;
    QPushButton* cmdEstablishLink = nullptr;
    std::unique_ptr<Timer> tmrStatusPollTimer;
    std::unique_ptr<Timer> tmrUserScrollTime_B4_StatusPollTimer;
};

// Creates the controls in the display frame `frmDisplay` and the two timers, disabled, with
// their design intervals.
void BuildPollPanel(PollPanel& panel, QWidget* frmDisplay, Platform& p);

}  // namespace vmc
