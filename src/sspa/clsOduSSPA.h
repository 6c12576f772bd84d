#pragma once
// The outdoor SSPA with M&C: one or two RF modules, six alarm sources, and three firmware
// generations that lay out their status and RF power replies differently. The generation comes
// from the version reply, which also decides which booster frames the main window shows.

#include "sspa/clsAuxDevice.h"

#include <QObject>
#include <QString>

#include <cstdint>

namespace vmc {

struct Context;

class clsOduSSPAModule {
public:
    bool mbDCAlarm = false;
    bool mbTempAlarm = false;
    bool mbRFCurAlarm = false;
    int16_t mnTemp = 0;      // degrees C
    double mdblRFCur = 0;    // A
};

class clsOduSSPAEvent {
public:
    explicit clsOduSSPAEvent(uint8_t setIndex = 0) : mnSetIndex(setIndex) {}
    bool mbEnable = true;
    bool mbAlarm = false;
    uint8_t mnSetIndex = 0;  // its enable bit in a generation-2 status reply
    bool IsAlarm() const { return mbEnable && mbAlarm; }
};

class clsOduSSPA : public QObject {
    Q_OBJECT
public:
    // The context gives the platform and, when the main window has them, the booster frames
    // that a version reply shows or hides.
    explicit clsOduSSPA(Context& ctx);

    clsAuxDevice dev;  // from DEVODUSSPA.CFG
    bool Exist = false;
    int32_t specpower = 0;
    QString id;
    QString SetData;
    int16_t NumOfModules = 1;
    QString PartNo;
    QString SN;
    QString FirmwareVer;
    clsOduSSPAModule RFModule1;
    clsOduSSPAModule RFModule2;
    clsOduSSPAEvent RFOutEvent{1};
    clsOduSSPAEvent RFCurEvent{2};
    clsOduSSPAEvent FanCurEvent{3};
    clsOduSSPAEvent TempEvent{0};
    clsOduSSPAEvent DCCurEvent;
    clsOduSSPAEvent TempShutdownEvent;
    bool SSPASwitchEnable = false;
    bool SSPAOnOff = false;
    bool TxAttnControlEnable = false;
    bool MajorAlarm = false;
    bool MinorAlarm = false;
    bool sspaAlarm = false;
    double maxTempValue = 0;
    double minRFOutPowerValue = 0;
    double shutdownTempValue = 0;
    double shutdownRecoveryTempValue = 0;
    double MaxRFCurrent = 0;
    double MinRFCurrent = 0;
    double MaxFanCurrent = 0;
    double MinFanCurrent = 0;
    QString RFOutPower;
    int16_t TempValue = 0;
    double FanCurrent = 0;
    int16_t FW_Ver = 2;  // firmware generation 0, 1 or 2

    // One reply's payload under its command name; every step stands alone, so a word that
    // overflows leaves only its own member unchanged.
    void ProcessRxData(const QString& cmdName, const QString& strData);
    void Initialize(const QString& config);
    bool IsDataReady() const;  // status and RF power answered once
    void ToSimulator();

signals:
    void Update(const QString& cmdName);

private:
    bool decode(const QString& cmdName, const clsAuxCommand& c);
    void decodeStatus(const clsAuxCommand& c);
    void decodeRFPower(const clsAuxCommand& c);
    void decodeVersion(const clsAuxCommand& c);
    void decodeThresholds(const clsAuxCommand& c);
    // The module rule: either module's flag with two modules, else the first module's.
    bool eitherModule(bool clsOduSSPAModule::*flag) const;
    QString FormatSigned(uint8_t flag, double value) const;

    Context& ctx_;
    QString config_;
};

}  // namespace vmc
