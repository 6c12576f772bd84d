/*
 * Decodes the indoor SSPA's replies into members, derives the summary alarms from the status bits
 * and builds the redundancy-mode message. ProcessRxData stores the payload in the command, decode
 * picks the decoder by name, and Update follows only when the decoder returns true. A decoder that
 * stops at a word leaves the members it has already written at their new values. A status reply
 * has to come before BuildRDMCmdMsg will build anything.
 */
#include "sspa/clsSSPA.h"

#include "core/appinfo.h"
#include "platform/Platform.h"
#include "sspa/sspadefaults.h"
#include "sspa/sspapayload.h"

namespace vmc {

namespace {

// Same order as the targets array in the constructor, which pairs names and members by position
// alone; change both together.
const std::vector<QString> kThresholdLists = {
    QStringLiteral("MaxTemperature"), QStringLiteral("MinRFOutPower"),       QStringLiteral("MaxRFRefPower"),
    QStringLiteral("ShutdownTemp"),   QStringLiteral("ShutdownRecoverTemp"), QStringLiteral("ShutdownRFRefPower"),
    QStringLiteral("MaxRFCurrent"),   QStringLiteral("MinRFCurrent"),        QStringLiteral("MaxFanCurrent"),
    QStringLiteral("MinFanCurrent")};

}  // namespace

// Init has to run first, since the attenuation list and the threshold defaults are both taken from
// the description it reads.
clsSSPA::clsSSPA(Platform& p) : dev(p), p_(p) {
    const bool read = dev.Init(p.programFile(QStringLiteral("DEVIDUSSPA.CFG")));
    // Without parameters or without a "TxAttn" list, AttnParam stays empty.
    if (const clsAuxParameters* params = dev.Parameters())
        if (const QStringList* attnList = params->Item(QStringLiteral("TxAttn"))) AttnParam = *attnList;
    const std::vector<double> v = ThresholdDefaults(dev, read, {QStringLiteral("TxAttn")}, kThresholdLists, true);
    float* const targets[] = {&maxTempValue,     &minRFOutPowerValue,        &maxRFReflectPowerValue,
                              &shutdownTempValue, &shutdownRecoveryTempValue, &shutdownRFReflectPowerValue,
                              &MaxRFCurrent,      &MinRFCurrent,              &MaxFanCurrent,
                              &MinFanCurrent};
    // The list returned must not be longer than the ten targets; the values are narrowed from
    // double to float here.
    for (size_t i = 0; i < v.size(); ++i) *targets[i] = static_cast<float>(v[i]);
}

void clsSSPA::ProcessRxData(const QString& cmdName, const QString& strData) {
    clsAuxCommand* c = dev.CmdList ? dev.CmdList->Item(cmdName) : nullptr;
    if (!c || !c->SetRecvStrData(strData)) return;
    // A false result skips both RunOnce and Update, so windows are not told of a half-decoded
    // reply. RunOnce from an earlier good reply is not taken back.
    if (!decode(cmdName, *c)) return;
    c->RunOnce = true;
    emit Update(cmdName);
}

// False for a name that is not decoded here and when the decoding stops at a fault.
bool clsSSPA::decode(const QString& cmdName, const clsAuxCommand& c) {
    if (cmdName == QLatin1String("GETSTATUS")) {
        decodeStatus(c);
        return true;
    }
    if (cmdName == QLatin1String("GETALARMCOUNT")) {
        // Started afresh for each reply, so seven zero counters clear an alarm that an earlier
        // reply had set.
        HasAlarm = false;
        for (int i = 0; i < 7; ++i) {
            alarmCounts_[static_cast<size_t>(i)] = c.data(i);
            HasAlarm = HasAlarm || c.data(i) != 0;
        }
        return true;
    }
    if (cmdName == QLatin1String("GETATTN")) {
        const auto automatic = Word(c, 0);
        if (!automatic) return false;
        // Stored before the second word is checked and without scaling, so AutoAttn is already new
        // if that word overflows.
        AutoAttn = *automatic;
        const auto a = Word(c, 2);
        if (!a) return false;
        // The attenuation comes in tenths: 125 gives 12.5.
        attn = static_cast<float>(*a) / 10;
        return true;
    }
    if (cmdName == QLatin1String("GETVERSION")) {
        FirmwareVer = QString(QChar(c.data(0))) + QChar(c.data(1)) + QChar(c.data(2));
        return true;
    }
    if (cmdName == QLatin1String("GETTHRESH")) return decodeThresholds(c);
    if (cmdName == QLatin1String("GETPARTNO") || cmdName == QLatin1String("GETSERIALNO")) {
        QString& text = cmdName == QLatin1String("GETPARTNO") ? PartNo : SN;
        // Cleared before the length test, so a failed reply leaves an empty text and not the
        // previous one.
        text.clear();
        if (c.recvLen <= 0) return false;  // the description gives the text no room
        text = ZeroEndedText(c);
        return true;
    }
    if (cmdName == QLatin1String("GETRFPOWER")) return decodeRFPower(c);
    return cmdName == QLatin1String("GETADCVALUES");  // nothing to decode, but it counts
}

void clsSSPA::decodeStatus(const clsAuxCommand& c) {
    const uint8_t d0 = c.data(0), d1 = c.data(1), d2 = c.data(2), d3 = c.data(3), d4 = c.data(4), d5 = c.data(5);
    // The two enables are read first because the RF output and fan alarms below are masked with
    // them.
    RFOutAlarmEnable = Bit(d5, 0);
    FanAlarmEnable = Bit(d5, 1);
    // Alarm bits are set while all is well, hence the negation: a d0 of zero raises the reflected
    // power, DC and both temperature alarms, and the RF output alarm if it is enabled.
    RFReflectPowerAlarm = !Bit(d0, 6);
    RFOutPowerAlarm = !Bit(d0, 5) && RFOutAlarmEnable;
    DCAlarm = !Bit(d0, 4);
    Temp1Alarm = !Bit(d0, 3);
    Temp2Alarm = !Bit(d0, 2);
    SSPAOnOff = Bit(d1, 7);
    MuteOnOff = !Bit(d1, 6);
    FanAlarm = !Bit(d1, 2) && FanAlarmEnable;
    RefShutDown = !Bit(d2, 7);
    TempShutDown = !Bit(d2, 6);
    RdEnabled = Bit(d3, 0);
    RdSwitchMode = Bit(d3, 1) ? 1 : 0;
    RdState = Bit(d3, 2) ? 1 : 0;
    TxRelayAlarm = !Bit(d3, 6);
    RdUnitAlarm = !Bit(d3, 7);
    RunMode = Bit(d4, 7) ? 1 : 0;
    // This reply brings no current alarms, so they are cleared and add nothing to the sums below.
    Current1Alarm = Current2Alarm = CurrentAlarm = false;

    // The sums build on each other and on the bits above: TempAlarm goes into MajorAlarm and
    // AnyAlarm, and sspaAlarm copies MajorAlarm.
    TempAlarm = Temp1Alarm || Temp2Alarm;
    MajorAlarm = TempAlarm || DCAlarm || RFReflectPowerAlarm || CurrentAlarm;
    MinorAlarm = RFOutPowerAlarm || FanAlarm;
    sspaAlarm = MajorAlarm;
    // RFOutPowerAlarm is not part of this sum, so low RF output alone sets MinorAlarm but not
    // AnyAlarm.
    AnyAlarm = TempAlarm || DCAlarm || RFReflectPowerAlarm || FanAlarm || CurrentAlarm;
    ShutDown = RefShutDown || TempShutDown;
    // Lets BuildRDMCmdMsg work from now on; nothing in this class clears it again.
    statusRead_ = true;
}

bool clsSSPA::decodeRFPower(const clsAuxCommand& c) {
    Temperature1 = c.data(0);
    Temperature2 = c.data(1);
    // The first sensor alone supplies the general temperature; the second is kept only in
    // Temperature2.
    TempValue = Temperature1;
    struct Tenths {
        int word;
        float* target;
    };
    // The words are taken in this order, so an overflow at byte 10 leaves RFCurrent1 new, while
    // RFCurrent2, the fan current and the power texts keep their old values.
    for (const Tenths& t : {Tenths{8, &RFCurrent1}, Tenths{10, &RFCurrent2}, Tenths{12, &FanCurrent}}) {
        const auto w = Word(c, t.word);
        if (!w) return false;
        *t.target = static_cast<float>(*w) / 10;
    }
    struct Power {
        int flag, word;
        QString* target;
    };
    // Each power is a flag byte followed by a word in tenths: flag 1 with 405 gives ">40.5".
    for (const Power& pw : {Power{2, 3, &RFOutPower}, Power{5, 6, &RFReflectPower}}) {
        const auto w = Word(c, pw.word);
        if (!w) return false;
        *pw.target = FormatSigned(c.data(pw.flag), static_cast<float>(*w) / 10);
    }
    // A single byte in tenths, so it cannot overflow and ends at 25.5.
    DCVolt = static_cast<float>(c.data(14)) / 10;
    const auto driver = Word(c, 16);
    if (!driver) return false;
    DriverPower = FormatSigned(c.data(15), static_cast<float>(*driver) / 10);
    return true;
}

bool clsSSPA::decodeThresholds(const clsAuxCommand& c) {
    maxTempValue = c.data(0);
    shutdownTempValue = c.data(1);
    shutdownRecoveryTempValue = c.data(2);
    struct Scaled {
        int word;
        float scale;
        float* target;
    };
    // The words follow the three temperature bytes without a gap, from byte 3 in steps of two.
    // Powers are in hundredths and currents in tenths: 4050 gives 40.5 and 55 gives 5.5.
    const Scaled rows[] = {{3, 100, &minRFOutPowerValue}, {5, 100, &maxRFReflectPowerValue},
                           {7, 100, &shutdownRFReflectPowerValue}, {9, 10, &MaxRFCurrent},
                           {11, 10, &MinRFCurrent}, {13, 10, &MaxFanCurrent}, {15, 10, &MinFanCurrent}};
    for (const Scaled& r : rows) {
        const auto w = Word(c, r.word);
        // The three temperatures and the rows before this one keep their new values.
        if (!w) return false;
        *r.target = static_cast<float>(*w) / r.scale;
    }
    return true;
}

// Flags 1 and 255 mark the number as a lower or an upper bound. With a flag outside 0, 1 and 255
// the number is dropped and only "unknown" is left.
QString clsSSPA::FormatSigned(uint8_t flag, float value) {
    const QString number = QString::number(static_cast<double>(value), 'f', 1);
    switch (flag) {
    case 0: return number;
    case 1: return QLatin1Char('>') + number;
    case 255: return QLatin1Char('<') + number;
    default: return QStringLiteral("unknown");
    }
}

QString clsSSPA::BuildRDMCmdMsg(const QString& mode) {
    // The empty result tells the caller that there is nothing to send; the operator has been told
    // by then, through tellOperator if it is set and otherwise by a box.
    if (!statusRead_) {
        const QString text = QStringLiteral("Please read status first, operation aborted!");
        if (tellOperator)
            tellOperator(text);
        else
            p_.msgBox(text, MsgButtons::OK, MsgIcon::None, AppTitle());
        return {};
    }
    static const std::pair<const char*, const char*> kCodes[] = {{"ENABLE", "0001"}, {"DISABLE", "0000"},
                                                                 {"AUTO", "0101"},   {"MANUAL", "0100"},
                                                                 {"ONLINE", "0201"}, {"STANDBY", "0200"}};
    // Upper case makes the lookup independent of the caller's spelling: "auto" matches "AUTO" and
    // gives "RM40101".
    const QString m = mode.toUpper();
    for (const auto& [word, code] : kCodes)
        if (m == QLatin1String(word)) return QStringLiteral("RM4") + QLatin1String(code);
    // A word that is not in the table yields the bare prefix, not an empty string.
    return QStringLiteral("RM4");
}

// The range test guards the array access. Before the first GETALARMCOUNT reply a valid index gives
// 0, not an empty result.
std::optional<int16_t> clsSSPA::GetAlarmCount(int index) const {
    if (index < 0 || index > 6) return std::nullopt;
    return alarmCounts_[static_cast<size_t>(index)];
}

// Only dev and Exist follow the new description; the thresholds and AttnParam keep what the
// constructor or a reply put there.
void clsSSPA::Initialize(const QString& config) {
    config_ = config;
    Exist = dev.Init(config);
}

// The order of the tests matters: RdState counts only when redundancy is enabled and switching is
// manual, so in automatic mode the text does not name the online or standby state.
QString clsSSPA::GetRedundancyDescr() const {
    if (!RdEnabled) return QStringLiteral("Disable");
    if (RdSwitchMode == 1) return QStringLiteral("Auto switch mode");
    if (RdState == 1) return QStringLiteral("Manual switch mode, online");
    return QStringLiteral("Manual switch mode, standby");
}

// RunOnce stays false for a reply whose decoding stopped at a word, so such a reply alone does not
// make the data ready.
bool clsSSPA::IsDataReady() const {
    if (!dev.CmdList) return false;
    for (const char* name : {"GETSTATUS", "GETRFPOWER", "GETATTN"}) {
        const clsAuxCommand* c = dev.CmdList->Item(QLatin1String(name));
        if (!c || !c->RunOnce) return false;
    }
    return true;
}

void clsSSPA::ToSimulator() {
    if (dev.CmdList) dev.CmdList->ToSimulator();
}

}  // namespace vmc
