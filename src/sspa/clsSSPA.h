#pragma once
// The indoor (rack) SSPA: its device description, the state decoded from its replies, and the
// redundancy-mode message the frame builder sends to it. Every decoded reply marks its command
// answered and raises Update with the command name; windows connect to it directly, so they
// refresh inside the dispatcher's call.

#include "sspa/clsAuxDevice.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace vmc {

class Platform;

class clsSSPA : public QObject {
    Q_OBJECT
public:
    explicit clsSSPA(Platform& p);

    // Where the model's own messages go: the program routes them past the box when nobody is at
    // the screen (the automatic switch-over builds its messages). Unset: an OK box.
    std::function<void(const QString& text)> tellOperator;

    clsAuxDevice dev;  // from DEVIDUSSPA.CFG
    bool Exist = false;
    int32_t specpower = 0;
    QString id;       // address from the last reply
    QString SetData;  // payload of the pending set command, length character included
    QString PartNo;
    QString SN;
    QString FirmwareVer;
    float attn = 0;
    float AutoAttn = 0;
    QString RFOutPower;
    QString RFReflectPower;
    QString DriverPower;
    int16_t Temperature1 = 0;
    int16_t Temperature2 = 0;
    float RFCurrent1 = 0;
    float RFCurrent2 = 0;
    float FanCurrent = 0;
    float DCVolt = 0;
    bool RdEnabled = false;
    int32_t RdSwitchMode = 0;  // 1 automatic switching, 0 manual
    int32_t RdState = 0;       // 1 online, 0 standby
    float TempValue = 0;
    bool MuteOnOff = false;
    bool SSPAOnOff = false;
    bool MajorAlarm = false;
    bool MinorAlarm = false;
    bool sspaAlarm = false;
    bool TempAlarm = false;
    bool Temp1Alarm = false;
    bool Temp2Alarm = false;
    bool DCAlarm = false;
    bool RFOutAlarmEnable = false;
    bool RFOutPowerAlarm = false;
    bool RFReflectPowerAlarm = false;
    bool FanAlarmEnable = false;
    bool FanAlarm = false;
    bool CurrentAlarm = false;
    bool Current1Alarm = false;
    bool Current2Alarm = false;
    bool ShutDown = false;
    bool TempShutDown = false;
    bool RefShutDown = false;
    bool TxRelayAlarm = false;
    bool RdUnitAlarm = false;
    bool AnyAlarm = false;
    bool HasAlarm = false;
    int16_t RunMode = 0;
    float maxTempValue = 0;
    float minRFOutPowerValue = 0;
    float maxRFReflectPowerValue = 0;
    float shutdownTempValue = 0;
    float shutdownRecoveryTempValue = 0;
    float shutdownRFReflectPowerValue = 0;
    float MaxRFCurrent = 0;
    float MinRFCurrent = 0;
    float MaxFanCurrent = 0;
    float MinFanCurrent = 0;
    QStringList AttnParam;  // the "TxAttn" list

    // One reply's payload under its command name. An unknown name or a payload that does not
    // decode is dropped; a word that overflows stops the decoding where it is, without Update.
    void ProcessRxData(const QString& cmdName, const QString& strData);
    // "RM4" and the mode's code; "" (after telling the operator) before any status reply.
    QString BuildRDMCmdMsg(const QString& mode);
    std::optional<int16_t> GetAlarmCount(int index) const;  // counters 0..6
    void Initialize(const QString& config);
    QString GetRedundancyDescr() const;
    bool IsSSPADetAlarm() const { return FanAlarm || sspaAlarm || RFOutPowerAlarm; }
    // Status, RF power and attenuation have each been answered once; false also when the
    // description lacks one of them.
    bool IsDataReady() const;
    void ToSimulator();

signals:
    void Update(const QString& cmdName);

private:
    bool decode(const QString& cmdName, const clsAuxCommand& c);
    void decodeStatus(const clsAuxCommand& c);
    bool decodeRFPower(const clsAuxCommand& c);
    bool decodeThresholds(const clsAuxCommand& c);
    static QString FormatSigned(uint8_t flag, float value);

    Platform& p_;
    std::array<int16_t, 7> alarmCounts_{};
    bool statusRead_ = false;
    QString config_;
};

}  // namespace vmc
