#pragma once
// TEMPORARY stand-ins for the indoor and outdoor SSPA model objects: they check that their
// device description file is there, as the main window's load expects, keep what the reply
// dispatcher hands them, and hold the few members the status decoder reads. Replaced when the
// SSPA models are built.

#include <QString>

#include <cstdint>
#include <deque>

namespace vmc {

class Platform;

class clsSSPABase {
public:
    clsSSPABase(Platform& p, const QString& fileName);
    virtual ~clsSSPABase() = default;
    bool described() const { return described_; }
    int32_t specpower = 0;
    QString SetData;
    QString id;  // address of the SSPA that sent the last reply to the object

    // TEMPORARY: the replies ProcessRxData was handed, oldest first (the last kKeptRxData).
    struct RxData {
        QString cmdName;
        QString strData;
        bool operator==(const RxData&) const = default;
    };
    std::deque<RxData> rxData;
    static constexpr size_t kKeptRxData = 16;

protected:
    void keep(const QString& cmdName, const QString& strData);

private:
    bool described_ = false;
};

class clsSSPA : public clsSSPABase {
public:
    explicit clsSSPA(Platform& p) : clsSSPABase(p, QStringLiteral("DEVIDUSSPA.CFG")) {}

    // Keeps the reply; decodes "GETSTATUS" (six hex bytes) into the members below when the
    // object has its description. Other names are only kept.
    void ProcessRxData(const QString& cmdName, const QString& strData);

    // After "GETSTATUS"
    bool SSPAOnOff = false;
    bool MuteOnOff = false;
    bool TempAlarm = false;
    bool RFOutPowerAlarm = false;
    bool MajorAlarm = false;
    bool MinorAlarm = false;
    bool RdEnabled = false;
    int32_t RdSwitchMode = 0;  // 1 automatic switching
    int32_t RdState = 0;       // 1 on line
};

// One alarm source of the outdoor SSPA.
class clsOduSSPAEvent {
public:
    bool mbEnable = true;   // the SSPA reports the source enabled
    bool mbAlarm = false;   // the source reports an alarm
    bool IsAlarm() const { return mbEnable && mbAlarm; }
};

class clsOduSSPA : public clsSSPABase {
public:
    explicit clsOduSSPA(Platform& p) : clsSSPABase(p, QStringLiteral("DEVODUSSPA.CFG")) {}

    // Keeps the reply; decodes nothing yet.
    void ProcessRxData(const QString& cmdName, const QString& strData);

    // After "GETSTATUS"
    bool SSPAOnOff = false;
    bool MajorAlarm = false;
    bool MinorAlarm = false;
    clsOduSSPAEvent TempEvent, RFOutEvent, RFCurEvent, DCCurEvent;
    // After "GETRFPOWER" and "GETADCVALUES"
    QString RFOutPower;      // RF output power as shown
    int16_t TempValue = 0;   // degrees Celsius
};

}  // namespace vmc
