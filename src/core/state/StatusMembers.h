#pragma once
// Members of the main-window state record owned by the status decoder: the last colour of each
// indicator and the last values logged for Unit A and Unit B. A reply is shown and logged only
// where it differs from these; the unit screen builders reset the last-logged values so that
// the first reply after a rebuild logs every reading.

#include <QString>
#include <QVariant>

#include <cstdint>

namespace vmc {

struct StatusMembers {
    // Last colour shown by each indicator (65280 green, 255 red, 33023 orange); the names
    // ending in 2 are Unit B's.
    QVariant F_varSSPA_Status{65280};
    QVariant F_varUCAgile_Status{65280};
    QVariant F_varUCAgile_Status2{65280};
    QVariant F_varDCAgile_Status{65280};
    QVariant F_varDCAgile_Status2{65280};
    QVariant F_varFixed_Status{65280};
    QVariant F_varFixed_Status2{65280};
    QVariant F_varBUC_Status{65280};
    QVariant F_varBUC_Status2{65280};
    QVariant F_varDCSyn_Status{65280};
    QVariant F_varUCSyn_Status{65280};
    QVariant F_varLNB_Status{65280};
    QVariant F_varLNB_A_Status{65280};
    QVariant F_varLNB_B_Status{65280};
    QVariant F_varFreqRef_Status{QStringLiteral("External 99~111M Ref")};  // last reference text shown
    bool mbSSPAStateKnown = false;  // the SSPA on/off state has been reported once
    bool mbSSPAStateKnown_A = false;  // on the RCU screen, Unit A's amplifier has reported once
    // A switch-over a downlink alarm asked for, waiting for the exchange of its reply to end:
    // -1 none, 0 from Unit A's alarm, 1 from Unit B's. At most one waits.
    int16_t mnSwOvrPendingUnit = -1;

    // Last values logged per unit.
    float msngLastUCAttn_A = -1.0f;
    float msngLastUCAttn_B = -1.0f;
    float msngLastDCAttn_A = -1.0f;
    float msngLastDCAttn_B = -1.0f;
    float msngLastTxFreq_A = -1.0f;
    float msngLastTxFreq_B = -1.0f;
    bool mbLastSSPAOn_A = true;
    bool mbLastSSPAOn_B = true;
    bool mbLastSSPAAlarm_A = false;  // the alarm last logged per unit on the RCU screen
    bool mbLastSSPAAlarm_B = false;
    bool mbLastTxLevel = true;  // the single-unit screen's transmit level was last OK
    bool mbLastTxLevel_A = true;
    bool mbLastTxLevel_B = true;
    QString mstrLastFanState_A = QStringLiteral("Fan OK");
    QString mstrLastFanState_B = QStringLiteral("Fan OK");
    QString mstrLastLocalRemote_A = QStringLiteral("Remote");
    QString mstrLastLocalRemote_B = QStringLiteral("Remote");
    int32_t mnLastUCAlarm_A = -1;
    int32_t mnLastUCAlarm_B = -1;
    int32_t mnLastDCAlarm_A = -1;
    int32_t mnLastDCAlarm_B = -1;
};

}  // namespace vmc
