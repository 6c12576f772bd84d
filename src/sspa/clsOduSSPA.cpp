/*
 * Turns the payload of each outdoor SSPA reply into member values and then raises Update with the
 * command name. Status and RF power are laid out differently by generation, so their decoders
 * branch on FW_Ver, which the version reply sets. Replies decoded before that are read with the
 * default generation 2 and are not decoded again when the version arrives. The status reply also
 * sets NumOfModules, on which the module rule and the temperature choice depend. Threshold members
 * start from the device description, and a threshold reply overwrites them on generations 1 and 2.
 */
#include "sspa/clsOduSSPA.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/utility.h"
#include "panels/BoosterPanel.h"
#include "platform/Platform.h"
#include "sspa/sspadefaults.h"
#include "sspa/sspapayload.h"

#include <QGroupBox>

namespace vmc {

namespace {

// The constructor writes value i to targets[i], so a name added, removed or moved here needs the
// same change in that array.
const std::vector<QString> kThresholdLists = {
    QStringLiteral("MaxTemperature"), QStringLiteral("MinRFOutPower"), QStringLiteral("ShutdownTemp"),
    QStringLiteral("ShutdownRecoverTemp"), QStringLiteral("MaxRFCurrent"), QStringLiteral("MinRFCurrent"),
    QStringLiteral("MaxFanCurrent"), QStringLiteral("MinFanCurrent")};

// A whole number of tenths as the amperes it stands for; nothing when the word overflows.
void setTenths(const clsAuxCommand& c, int i, double& target) {
    // A word of 123 gives 12.3. The index i counts payload bytes, so neighbouring words lie two
    // apart.
    if (const auto w = Word(c, i)) target = *w / 10.0;
}

}  // namespace

// Dereferences ctx.platform at once, so the context must already hold a platform. The context is
// kept by reference and has to outlive this object, because decodeVersion looks up the booster
// frames in it later.
clsOduSSPA::clsOduSSPA(Context& ctx) : dev(*ctx.platform), ctx_(ctx) {
    const bool read = dev.Init(ctx.platform->programFile(QStringLiteral("DEVODUSSPA.CFG")));
    const std::vector<double> v = ThresholdDefaults(dev, read, {}, kThresholdLists, false);
    double* const targets[] = {&maxTempValue, &minRFOutPowerValue, &shutdownTempValue, &shutdownRecoveryTempValue,
                               &MaxRFCurrent, &MinRFCurrent,       &MaxFanCurrent,     &MinFanCurrent};
    // The bound is the size of the returned list, which must not exceed the eight targets; a
    // member without a value stays at 0.
    for (size_t i = 0; i < v.size(); ++i) *targets[i] = v[i];
}

// The decoders read from the command object, so the payload has to be stored there first. RunOnce
// is set before Update is raised, so a slot that asks IsDataReady already finds this reply
// counted.
void clsOduSSPA::ProcessRxData(const QString& cmdName, const QString& strData) {
    clsAuxCommand* c = dev.CmdList ? dev.CmdList->Item(cmdName) : nullptr;
    // An unknown name or a refused payload ends here, before any member changes and without
    // Update.
    if (!c || !c->SetRecvStrData(strData)) return;
    if (!decode(cmdName, *c)) return;
    c->RunOnce = true;
    emit Update(cmdName);
}

// False for a name this model does not decode.
bool clsOduSSPA::decode(const QString& cmdName, const clsAuxCommand& c) {
    if (cmdName == QLatin1String("GETSTATUS")) {
        decodeStatus(c);
    } else if (cmdName == QLatin1String("GETRFPOWER")) {
        decodeRFPower(c);
    } else if (cmdName == QLatin1String("GETVERSION")) {
        decodeVersion(c);
    } else if (cmdName == QLatin1String("GETADCVALUES")) {
        // Generation 0 takes its temperature from this reply, the others from the RF power reply.
        // When CInt gives nothing, value_or keeps the last temperature.
        if (FW_Ver == 0) {
            RFModule1.mnTemp = CInt(AdcToCelsius(c.data(0))).value_or(RFModule1.mnTemp);
            RFModule2.mnTemp = 0;
            TempValue = RFModule1.mnTemp;
        }
    } else if (cmdName == QLatin1String("GETTHRESH")) {
        // Generation 0 ignores the thresholds but still reaches the true at the end, so the
        // command counts as answered and Update goes out.
        if (FW_Ver != 0) decodeThresholds(c);
    } else if (cmdName == QLatin1String("GETPARTNO") || cmdName == QLatin1String("GETSERIALNO")) {
        if (FW_Ver != 0) (cmdName == QLatin1String("GETPARTNO") ? PartNo : SN) = ZeroEndedText(c);
    } else {
        return false;
    }
    return true;
}

// The pointer to member lets one rule serve the DC, temperature and RF current flags. It reads
// NumOfModules, so decodeStatus must set the count and both modules' flags before calling it.
bool clsOduSSPA::eitherModule(bool clsOduSSPAModule::*flag) const {
    return NumOfModules == 2 ? RFModule1.*flag || RFModule2.*flag : RFModule1.*flag;
}

void clsOduSSPA::decodeStatus(const clsAuxCommand& c) {
    const uint8_t d0 = c.data(0), d1 = c.data(1), d2 = c.data(2), d3 = c.data(3), d4 = c.data(4);
    // Generation 0 supplies only the major alarm and the on/off state, and the other members get
    // fixed values so that nothing stays active from an earlier decode with another layout. An
    // enable set to false is enough to keep IsAlarm() false, whatever mbAlarm still holds.
    if (FW_Ver == 0) {
        NumOfModules = 1;
        MajorAlarm = !Bit(d0, 0);
        RFModule1.mbDCAlarm = RFModule2.mbDCAlarm = false;
        DCCurEvent.mbEnable = false;
        RFModule1.mbTempAlarm = RFModule2.mbTempAlarm = false;
        TempEvent.mbEnable = false;
        RFOutEvent.mbAlarm = RFOutEvent.mbEnable = false;
        RFModule1.mbRFCurAlarm = RFModule2.mbRFCurAlarm = false;
        RFCurEvent.mbEnable = false;
        TempShutdownEvent.mbEnable = TempShutdownEvent.mbAlarm = false;
        FanCurEvent.mbEnable = FanCurEvent.mbAlarm = false;
        SSPASwitchEnable = true;
        SSPAOnOff = Bit(d1, 7);
        TxAttnControlEnable = false;
        MinorAlarm = false;
    } else if (FW_Ver == 1) {
        // The alarm bits stand twice, in d0 and d1; d4 holds the enables.
        auto twice = [&](int n) { return Bit(d0, n) || Bit(d1, n); };
        NumOfModules = 1;
        // Polarity is mixed in this layout: the major alarm and DC bits are set while all is well,
        // the doubled bits are set on an alarm.
        MajorAlarm = !Bit(d2, 1);
        RFModule1.mbDCAlarm = !Bit(d3, 5);
        RFModule2.mbDCAlarm = false;
        DCCurEvent.mbEnable = true;
        DCCurEvent.mbAlarm = eitherModule(&clsOduSSPAModule::mbDCAlarm);
        RFModule1.mbTempAlarm = twice(0);
        RFModule2.mbTempAlarm = false;
        TempEvent.mbEnable = Bit(d4, 0);
        TempEvent.mbAlarm = eitherModule(&clsOduSSPAModule::mbTempAlarm);
        // With bit 2 clear in d0 but set in d1, twice(2) is true; if bit 2 of d4 is set as well,
        // IsAlarm() holds and MinorAlarm below becomes true.
        RFOutEvent.mbAlarm = twice(2);
        RFOutEvent.mbEnable = Bit(d4, 2);
        RFModule1.mbRFCurAlarm = twice(5);
        RFModule2.mbRFCurAlarm = false;
        RFCurEvent.mbEnable = Bit(d4, 5);
        RFCurEvent.mbAlarm = eitherModule(&clsOduSSPAModule::mbRFCurAlarm);
        TempShutdownEvent.mbEnable = true;
        TempShutdownEvent.mbAlarm = Bit(d3, 0);
        FanCurEvent.mbEnable = Bit(d4, 7);
        FanCurEvent.mbAlarm = twice(7);
        SSPASwitchEnable = true;
        SSPAOnOff = Bit(d3, 7);
        TxAttnControlEnable = false;
        // Must come after both events are filled. IsAlarm() includes the enable, so a disabled
        // source does not raise the minor alarm.
        MinorAlarm = RFOutEvent.IsAlarm() || FanCurEvent.IsAlarm();
    } else {
        // Alarm bits are set while all is well; d2 holds the enables.
        NumOfModules = d3;
        MajorAlarm = !Bit(d0, 0);
        RFModule1.mbDCAlarm = !Bit(d0, 1);
        RFModule2.mbDCAlarm = !Bit(d0, 2);
        DCCurEvent.mbEnable = Bit(d2, 4);
        DCCurEvent.mbAlarm = eitherModule(&clsOduSSPAModule::mbDCAlarm);
        RFModule1.mbTempAlarm = !Bit(d0, 3);
        RFModule2.mbTempAlarm = !Bit(d0, 4);
        // mnSetIndex gives the enable bit for temperature (0), RF output (1), RF current (2) and
        // fan (3). The DC and shutdown events keep the default index 0, so their bits 4 and 5 are
        // written out; their mnSetIndex would read the temperature enable instead.
        TempEvent.mbEnable = Bit(d2, TempEvent.mnSetIndex);
        TempEvent.mbAlarm = eitherModule(&clsOduSSPAModule::mbTempAlarm);
        RFOutEvent.mbAlarm = !Bit(d0, 5);
        RFOutEvent.mbEnable = Bit(d2, RFOutEvent.mnSetIndex);
        RFModule1.mbRFCurAlarm = !Bit(d0, 6);
        RFModule2.mbRFCurAlarm = !Bit(d0, 7);
        RFCurEvent.mbEnable = Bit(d2, RFCurEvent.mnSetIndex);
        RFCurEvent.mbAlarm = eitherModule(&clsOduSSPAModule::mbRFCurAlarm);
        TempShutdownEvent.mbEnable = Bit(d2, 5);
        TempShutdownEvent.mbAlarm = !Bit(d1, 0);
        FanCurEvent.mbEnable = Bit(d2, FanCurEvent.mnSetIndex);
        FanCurEvent.mbAlarm = !Bit(d1, 4);
        SSPASwitchEnable = Bit(d2, 6);
        SSPAOnOff = Bit(d1, 7);
        TxAttnControlEnable = Bit(d2, 7);
        MinorAlarm = RFOutEvent.IsAlarm() || FanCurEvent.IsAlarm();
    }
    sspaAlarm = MajorAlarm;
}

void clsOduSSPA::decodeRFPower(const clsAuxCommand& c) {
    if (FW_Ver == 0) {
        // Flag 0 gives the plain number, so a byte of 47 becomes "47.0".
        RFOutPower = FormatSigned(0, c.data(1));
        RFModule1.mdblRFCur = RFModule2.mdblRFCur = FanCurrent = 0;
    } else if (FW_Ver == 1) {
        RFOutPower = FormatSigned(c.data(4), c.data(5));
        const uint8_t t = c.data(0);
        // The byte is a signed temperature here: 246 becomes -10, while 127 stays 127. Generation
        // 2 below takes its bytes unsigned.
        RFModule1.mnTemp = static_cast<int16_t>(t > 127 ? t - 256 : t);
        RFModule2.mnTemp = 0;
        TempValue = RFModule1.mnTemp;
        setTenths(c, 8, RFModule1.mdblRFCur);
        RFModule2.mdblRFCur = 0;
        setTenths(c, 12, FanCurrent);
    } else {
        RFOutPower = FormatSigned(c.data(0), c.data(1));
        const uint8_t t1 = c.data(2), t2 = c.data(3);
        RFModule1.mnTemp = t1;
        RFModule2.mnTemp = t2;
        // The hotter module stands for the whole SSPA: 40 and 55 give 55 with two modules, but 40
        // with one. The count comes from the last status reply, not from this one.
        TempValue = NumOfModules == 2 ? (t1 > t2 ? t1 : t2) : t1;
        setTenths(c, 4, RFModule1.mdblRFCur);
        setTenths(c, 6, RFModule2.mdblRFCur);
        setTenths(c, 8, FanCurrent);
    }
}

void clsOduSSPA::decodeVersion(const clsAuxCommand& c) {
    const uint8_t d0 = c.data(0), d1 = c.data(1);
    FirmwareVer = QString(QChar(d0)) + QChar(d1) + QChar(c.data(2));
    // Compares characters, not numbers: "215" gives generation 0, "305" gives 1, and "312" or
    // "400" gives 2.
    FW_Ver = d0 < '3' ? 0 : (d0 == '3' && d1 == '0' ? 1 : 2);
    BoosterPanel* panel = ctx_.booster;
    // The generation is already stored by now, so decoding works without the main window's frames;
    // only the showing and hiding is skipped.
    if (!panel || !panel->frmBst40w || !panel->frmBstr_Thrshld) return;
    const bool rcu = ctx_.st && ctx_.st->mbRCUScreenShown;
    // The first generation takes RF thresholds and has no status details; the later ones the
    // other way round. On the RCU diagram nothing more is shown.
    QGroupBox* shown = FW_Ver == 0 ? panel->frmBstr_Thrshld : panel->frmBst40w;
    QGroupBox* hidden = FW_Ver == 0 ? panel->frmBst40w : panel->frmBstr_Thrshld;
    // Hiding comes first, so the two frames are never both made visible by this switch.
    hidden->setVisible(false);
    if (!rcu) shown->setVisible(true);
}

// Four whole bytes come first, then four words in tenths from byte 4 on: a word of 55 at byte 4
// makes MaxRFCurrent 5.5.
void clsOduSSPA::decodeThresholds(const clsAuxCommand& c) {
    maxTempValue = c.data(0);
    shutdownTempValue = c.data(1);
    shutdownRecoveryTempValue = c.data(2);
    minRFOutPowerValue = c.data(3);
    setTenths(c, 4, MaxRFCurrent);
    setTenths(c, 6, MinRFCurrent);
    setTenths(c, 8, MaxFanCurrent);
    setTenths(c, 10, MinFanCurrent);
}

// The flag tells whether the reading is exact or only a bound: 47 with flag 255 gives "<47.0". The
// mark for "above" is 254 on generation 1 and 1 on the others, so each of these values means
// "unknown" on the other side.
QString clsOduSSPA::FormatSigned(uint8_t flag, double value) const {
    const QString number = QString::number(value, 'f', 1);
    const uint8_t above = FW_Ver == 1 ? 254 : 1;
    if (flag == 0) return number;
    if (flag == above) return QLatin1Char('>') + number;
    if (flag == 255) return QLatin1Char('<') + number;
    return QStringLiteral("unknown");
}

// Reads another description into dev but leaves the threshold members as they are. Exist reflects
// this call alone; the constructor's own Init does not set it.
void clsOduSSPA::Initialize(const QString& config) {
    config_ = config;
    Exist = dev.Init(config);
}

// Relies on RunOnce, which ProcessRxData sets after a successful decode. A description that lacks
// either command keeps this false.
bool clsOduSSPA::IsDataReady() const {
    if (!dev.CmdList) return false;
    for (const char* name : {"GETSTATUS", "GETRFPOWER"}) {
        const clsAuxCommand* c = dev.CmdList->Item(QLatin1String(name));
        if (!c || !c->RunOnce) return false;
    }
    return true;
}

void clsOduSSPA::ToSimulator() {
    if (dev.CmdList) dev.CmdList->ToSimulator();
}

}  // namespace vmc
