#pragma once
// Members of the main-window state record owned by status polling: the poll plans, the booster
// part of the cycle, link establishment and the refreshes.

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>

namespace vmc {

// Step of a poll group in each family's cycle, by device index (0 to 10); 0 when the family
// has no such step.
using PollPlanArray = std::array<int16_t, 11>;

struct PollMembers {
    // The poll plans; the first and last steps are mnFirstPollIndex and mnLastPollIndex.
    PollPlanArray mnPollIdx_FirmVer{};
    PollPlanArray mnPollIdx_FParam{};
    PollPlanArray mnPollIdx_PCoeff{};
    PollPlanArray mnPollIdx_Freq{};
    PollPlanArray mnPollIdx_Model{};
    PollPlanArray mnPollIdx_ModelNum{};
    PollPlanArray mnPollIdx_SerialNum{};
    PollPlanArray mnPollIdx_Status{};
    PollPlanArray mnPollIdx_Attn{};
    PollPlanArray mnPollIdx_ADC{};

    // Booster part of the cycle: the command asked for ("BS", "BV", "RA", "BD", "RF", "BT";
    // emptied after every booster query) and the rotating index used without one.
    QString mstrBoosterCommand = QStringLiteral("BS");
    int16_t mnBoosterPollingIndex = 0;
    // Unit B's booster on the RCU screen keeps its own place in the rotation: with one index
    // for both, the polls alternate between the units and each booster gets only every other query.
    int16_t mnBoosterPollingIndex_B = 0;

    // Link establishment
    QVariant Original_StatusPollInterval;  // the poll timer's interval when it began, ms
    int16_t EstablishingLinkDone = 0;      // 1 after "Done", 0 before and after "Failed"
    int16_t mnLinkRetryCount = 0;          // failed exchanges since it began
    // An exchange of the current run failed and the run went on past it; such a run does not
    // end as "Done".
    bool mbLinkRunBroken = false;

    bool mbRefreshAllInProgress = false;  // Refresh is reading every group
};

}  // namespace vmc
