#pragma once
// Members of the main-window state record owned by the application core.

#include <QString>
#include <QVariant>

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

    // The set-point controls act only once the main window's load has finished.
    bool mbFormInitialised = false;

    // Help text of each family, in the program folder; the help command opens one of them.
    QVariant C_strDefaultHelpFile_KUKWF{QStringLiteral("KUKWFHELP.txt")};
    QVariant C_strDefaultHelpFile_VEK95{QStringLiteral("VEK95Help.txt")};
    QVariant C_strDefaultHelpFile_CKWF{QStringLiteral("CKWFHELP.txt")};
    QVariant C_strDefaultHelpFile_JUV{QStringLiteral("JUVHELP.txt")};
    QVariant C_strDefaultHelpFile_FCKWF{QStringLiteral("FCKWFHELP.txt")};
    QVariant C_strDefaultHelpFile_ECKWF{QStringLiteral("ECKWFHELP.txt")};
    QVariant C_strDefaultHelpFile_XKWF{QStringLiteral("XKWFHELP.txt")};
    QVariant C_strDefaultHelpFile_ECJUV{QStringLiteral("ECJUVHELP.txt")};
    QVariant C_strDefaultHelpFile_BUC{QStringLiteral("BUCTHelp.txt")};
    QVariant C_strDefaultHelpFile_GOF{QStringLiteral("GOFHELP.txt")};
    QVariant C_strDefaultHelpFile_RUX{QStringLiteral("RUXHELP.txt")};
    QVariant C_strDefaultHelpFile_SSPA{QStringLiteral("SSPAHELP.txt")};
    QVariant C_strDefaultHelpFile_RCU{QStringLiteral("RCUHelp.txt")};
};

}  // namespace vmc
