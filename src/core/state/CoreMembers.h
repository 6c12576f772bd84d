#pragma once
// Members of the main-window state record owned by the application core.

namespace vmc {

struct CoreMembers {
    bool gDebugMode = false;  // program-wide debug mode: set by the test login only

    // Demonstration switches, set by the demonstration login and cleared by the load: without a
    // serial port only the start-up and exit lines are logged.
    bool tstByPassCommPort = false;
    bool tstDemoLogin = false;

    // Confirmations and prompts
    bool F_blnNeedUserConfirm_B4_ChangeConfig = true;
    bool F_blnTempDisregardTimer = false;
    bool F_blnSSPA_DelayOn_CountDown_InProgress = false;
    bool mnLastConfirmAnswer = false;
};

}  // namespace vmc
