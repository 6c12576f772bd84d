// Arbitrary status replies into the status decoder under arbitrary family, sub-type, screen and
// booster state: hex payloads, CKWF byte buffers with their index arguments, booster payloads.
// The presentation steps run as built. It must not read outside a text or buffer or throw; the
// steps must be handed flags of -1, 0 or 1 (the SSPA-on and DC flags never -1), bits of 0 or 1
// with element 8 at 0, and for a booster reply no flag set before the booster's step; the
// amplifier's stored colour stays one of its three, the CKWF labels one of their captions; a
// unit reply leaves both synthesizer colours green or red; Txline4 ends red or in the window-text
// colour and the up-converter's labels green or red.
//
// Input: byte 0 the family (bits 0-3), booster reply (bit 4), RCU screen (bit 5), LNB with M&C
// (bit 6), booster with M&C (bit 7); byte 1 the sub-type (bits 0-2; 5 to 7 are 0 to 2 with the
// downlinks red and the amplifier's first report made), booster kind (bits 3-4),
// the unit addressed (bits 5-7); byte 2 the receive band (bits 0-2), the RCU's receive paths
// of A and B OK (bits 3, 4), a plan given as texts (bit 5), the stored colours, the diagram's
// lines and labels in values no step writes and a transmit-only installation (bit 6), the
// argument as an index pair of bytes 4 and 5 (bit 7, else given as text); byte 3 the argument's
// length; then the argument text, then the byte buffer. A booster reply takes its SSPA objects'
// members from the first three bytes of the buffer instead (0 where it is shorter); its prompts
// are answered. The redundancy state stays in range, no option button or threshold box changes
// with its guard down, the guards end cleared, and a switch-over is asked only for a unit with
// its alarm set. A reply whose family step finds a field it cannot read reaches no step and
// leaves the boxes the family steps write as they were.
#include "app/frmPicture.h"
#include "control/downlinkcolour.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/utility.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "linestub.h"
#include "offscreenapp.h"
#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "status/statbytes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace vmc;

namespace {

struct Screen {
    Screen() {
        app = fuzz::OffscreenApp();
        InitBitMasks();
        host = std::make_unique<QWidget>();
        BuildUnitScreenPanel(unit, host.get(), platform);
        BuildCommPanel(comm, host.get(), platform);
        BuildRcuPanel(rcu, host.get());
        BuildBoosterPanel(booster, host.get());
        BuildPollPanel(poll, host.get(), platform);
        unit.cmbSSPAMute->addItems({QStringLiteral("Mute On"), QStringLiteral("Mute Off")});
        pictures = std::make_unique<frmPicture>();
        made.platform = &platform;
        indoor = std::make_unique<clsSSPA>(platform);
        outdoor = std::make_unique<clsOduSSPA>(made);
        for (QRadioButton* b : {rcu.Opt_AutoMan_Mode_A, rcu.Opt_AutoMan_Mode_M})
            QObject::connect(b, &QRadioButton::toggled, [this] { unguarded |= guards && !guards->mbRCUModeOptBusy; });
        for (QRadioButton* b : {rcu.Opt_TxATxB_A, rcu.Opt_TxATxB_B})
            QObject::connect(b, &QRadioButton::toggled, [this] { unguarded |= guards && !guards->mbRCUTxOptBusy; });
        QObject::connect(booster.chkRFThrshldEnable, &QCheckBox::toggled,
                         [this] { unguarded |= guards && !guards->mbSettingRFThrshldChk; });
    }
    std::unique_ptr<QApplication> app;
    fuzz::StubPlatform platform{36000};
    std::unique_ptr<QWidget> host;
    UnitScreenPanel unit;
    CommPanel comm;
    RcuPanel rcu;
    BoosterPanel booster;
    PollPanel poll;
    std::unique_ptr<frmPicture> pictures;
    Context made;  // the outdoor object keeps it
    std::unique_ptr<clsSSPA> indoor;
    std::unique_ptr<clsOduSSPA> outdoor;
    const MainState* guards = nullptr;  // the state of the reply being decoded
    bool unguarded = false;
};

uint8_t At(const QByteArray& b, qsizetype i) { return i < b.size() ? uint8_t(b[i]) : 0; }

// The SSPA objects as their last "GETSTATUS" left them.
void SetMembers(Screen& screen, const QByteArray& buffer) {
    const uint8_t x = At(buffer, 0), y = At(buffer, 1), z = At(buffer, 2);
    clsSSPA& s = *screen.indoor;
    s.SSPAOnOff = x & 1;
    s.MuteOnOff = x & 2;
    s.MajorAlarm = x & 4;
    s.MinorAlarm = x & 8;
    s.TempAlarm = x & 16;
    s.RFOutPowerAlarm = x & 32;
    s.RdEnabled = x & 64;
    s.RdSwitchMode = (z & 3) - 1;  // -1 to 2
    s.RdState = ((z >> 2) & 3) - 1;
    clsOduSSPA& o = *screen.outdoor;
    o.SSPAOnOff = y & 1;
    o.MajorAlarm = y & 2;
    o.MinorAlarm = y & 4;
    o.TempEvent.mbAlarm = y & 8;
    o.RFOutEvent.mbAlarm = y & 16;
    o.RFOutEvent.mbEnable = y & 32;
    o.RFCurEvent.mbEnable = y & 64;
    o.DCCurEvent.mbAlarm = y & 128;
    o.DCCurEvent.mbEnable = x & 128;
}

const char* const kFamilies[] = {"KUKWF", "ECKWF", "JUV", "BUC", "GOF", "RUX", "CKWF", "FCKWF",
                                 "None", "VEK1585", "kukwf", ""};
const char* const kSubTypes[] = {"", "ECKWF", "XKWF", "ECJUV", "XJUV"};
const char* const kAddresses[] = {"001", "002", "A", "B", "801", "", "00", "0010"};

void CheckRecord(const StatusRecord& r, bool boosterBeforeItsStep) {
    const int16_t flags[] = {r.blnDetectorAlarm, r.blnSSPAOn,       r.blnSSPAOK,       r.blnUCOK,
                             r.blnDCOK,          r.blnDCAgileSynOK, r.blnUCAgileSynOK, r.blnFixedSynOK,
                             r.blnBUCOK,         r.blnDCSynOK,      r.blnUCSynOK,      r.blnTxLevelAlarm,
                             r.blnTxLevelMasked, r.blnLNAAlarm,     r.blnLNBAlarm,     r.blnRxAlarm};
    for (int16_t f : flags) {
        if (f < -1 || f > 1) std::abort();
        if (boosterBeforeItsStep && f != 0) std::abort();
    }
    if (r.blnSSPAOn < 0 || r.blnDCOK < 0) std::abort();
    for (const StatusBits* b : {&r.aintBits1, &r.aintBits2, &r.aintBits3, &r.aintBits4, &r.aintBits5, &r.aintBits6,
                                &r.aintBits7, &r.aintBits10, &r.aintBits11, &r.aintBits12, &r.aintBits13}) {
        if (b->size() != 9 || (*b)[8] != 0) std::abort();
        for (int16_t bit : *b)
            if (bit != 0 && bit != 1) std::abort();
    }
}

// Values a colour member or control never gets from a step: nothing, 0, -1, the window-text
// colour stored as a number past 32 bits, a text, a colour of no meaning.
void OddColours(MainState& st, UnitScreenPanel& u) {
    st.F_varDCAgile_Status = 0;
    st.F_varDCAgile_Status2 = -1;
    st.F_varUCAgile_Status = QVariant(qlonglong(0x80000008u));
    st.F_varUCAgile_Status2 = QStringLiteral("x");
    st.F_varFixed_Status = QVariant();
    st.F_varFixed_Status2 = 12345;
    st.F_varBUC_Status = QStringLiteral("255");
    st.F_varUCSyn_Status = QVariant();
    st.F_varDCSyn_Status = -1;
    st.F_varFreqRef_Status = QVariant();
    st.mnLastUCAlarm_A = 0;
    st.mnLastDCAlarm_B = kWindowText;
    st.F_blnAsymmetric_TxOnly = true;
    u.Txline2->setBorderColor(-1);
    u.Txline4->setBorderColor(0);
    u.Rxline1->setBorderColor(kOrange);
    SetBackColor(u.labUC, kWindowText);
    SetBackColor(u.labDC, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    static Screen screen;
    screen.platform.newInput();
    const uint8_t a = data[0], b = data[1], c = data[2];
    const size_t argLength = std::min<size_t>(data[3], size - 4);
    QString arg = QString::fromLatin1(reinterpret_cast<const char*>(data + 4), qsizetype(argLength));
    const QByteArray buffer(reinterpret_cast<const char*>(data + 4 + argLength), qsizetype(size - 4 - argLength));
    if ((c & 0x80) && size >= 6) arg = QString::number(int8_t(data[4])) + QLatin1Char('-') + QString::number(data[5]);

    MainState st;
    st.mstrDeviceProtocolType = QLatin1String(kFamilies[(a & 15) % 12]);
    st.mbSSPAProtocolMode = a & 0x10;
    st.mbRCUScreenShown = a & 0x20;
    st.F_blnLNBWithMC = a & 0x40;
    st.F_blnBoosterWithMC = a & 0x80;
    st.F_subDeviceProtocolType = QLatin1String(kSubTypes[(b & 7) % 5]);
    if ((b & 7) >= 5) {
        st.F_varLNB_Status = st.F_varLNB_A_Status = st.F_varLNB_B_Status = 255;
        st.mbSSPAStateKnown = true;
    }
    st.menBoosterModel = (b >> 3) & 3;
    st.Dest_Address_ID = QLatin1String(kAddresses[b >> 5]);
    st.F_strODU_A_Addr = st.mstrDeviceProtocolType == QLatin1String("CKWF") ? QStringLiteral("A") : QStringLiteral("001");
    st.RxFreqBand = int(c & 7) - 1;
    st.mbRCU_RxA_OK = c & 8;
    st.mbRCU_RxB_OK = c & 16;
    if (c & 0x20) {
        st.F_varTx_Freq_Start = QStringLiteral("6725");
        st.F_varTx_Step_Size = QStringLiteral(" 5 ");
        st.UC_Gain_Stop = QStringLiteral("x31");
        st.DC_Gain_Stop = QStringLiteral("");
    } else {
        st.F_varTx_Freq_Start = 6725;
        st.F_varTx_Step_Size = 5;
        st.UC_Gain_Stop = 31;
        st.DC_Gain_Stop = 31;
    }
    st.TxFreq_ForChannlZero = 431;
    for (size_t i = 1; i <= 4; ++i) {
        st.F_varRx_Freq_Start[i] = 4500;
        st.F_varRx_Step_Size[i] = 2.5;
    }
    st.mabRxBytes = buffer;
    if (c & 0x40) OddColours(st, screen.unit);
    const bool booster = st.mbSSPAProtocolMode;
    if (booster) {
        SetMembers(screen, buffer);
        const uint8_t z = At(buffer, 2);
        st.mstrBoosterModelExt = z & 16 ? QStringLiteral("SM") : QStringLiteral("S");
        st.F_blnRCUOper_Enabled = z & 32;
        st.F_strODU_B_Addr = st.mstrDeviceProtocolType == QLatin1String("CKWF") ? QStringLiteral("B") : QStringLiteral("002");
    }
    st.mbActvRCUMon = true;
    screen.guards = &st;
    screen.unguarded = false;

    Context ctx;
    ctx.platform = &screen.platform;
    ctx.st = &st;
    ctx.unit = &screen.unit;
    ctx.comm = &screen.comm;
    ctx.setStatusText = [&](const QString& t) { SetStatusText(screen.comm, t); };
    ctx.showStatus = [&](bool visible) { ShowStatus(screen.comm, visible); };
    ctx.ShowPicture = [&](QLabel* img, IndicatorPicture pic) { KeepPicture(img, pic, screen.pictures->of(pic)); };
    ctx.GetDownlinkAlarmColour = [&] { return GetDownlinkAlarmColour(ctx); };
    ctx.rcu = &screen.rcu;
    ctx.booster = &screen.booster;
    ctx.poll = &screen.poll;
    ctx.mobjCurSSPA = screen.indoor.get();
    ctx.mobjCurOduSSPA = screen.outdoor.get();
    ctx.SetLNB_Alarm = [](bool) {};
    ctx.ActvRCUMon_RCUSwOvr = [&](bool unitA) {
        if (!(unitA ? st.mbLNAAlm_A : st.mbLNAAlm_B)) std::abort();
    };

    const StatusStepTable built = StatusSteps();
    bool first = true;
    for (const StatusStepEntry& e : StatusStepEntries()) {
        const StatusStep real = built.*e.entry;
        StatusSteps().*e.entry = [&, real](Context& x, StatusRecord& r) {
            CheckRecord(r, booster && first);
            first = false;
            if (r.strDeviceType != st.mstrDeviceProtocolType || r.StatBytes != arg) std::abort();
            if (real) real(x, r);
        };
    }
    // What the family steps write themselves: a reply refused whole leaves it as it was.
    const QStringList shownBefore{screen.unit.txtbxUCGain->text(), screen.unit.lblUCDCTemp->text(),
                                  screen.unit.txtbxTxFreq->text(), screen.unit.txtbxRxFreq->text()};
    Decode_StatBytes(ctx, arg);
    StatusSteps() = built;
    if (first && shownBefore != QStringList{screen.unit.txtbxUCGain->text(), screen.unit.lblUCDCTemp->text(),
                                            screen.unit.txtbxTxFreq->text(), screen.unit.txtbxRxFreq->text()})
        std::abort();
    screen.guards = nullptr;
    if (screen.unguarded || st.mbRCUModeOptBusy || st.mbRCUTxOptBusy || st.mbSettingRFThrshldChk) std::abort();
    if ((st.mnRCUSwitchMode != 0 && st.mnRCUSwitchMode != 1) || (st.mnRCUTxPath != 0 && st.mnRCUTxPath != 1)) std::abort();
    if (st.mnSwOvrPendingUnit != -1) std::abort();
    const int sspa = st.F_varSSPA_Status.toInt();
    if (sspa != 65280 && sspa != 255 && sspa != 33023) std::abort();
    if (first) return 0;  // refused whole: none of what follows was painted by this reply
    const QString fan = screen.unit.lblFanStatusLabel->text(), control = screen.unit.lblODU_LocalRemoteLabel->text();
    if (!booster)
        for (const QVariant* v : {&st.F_varUCSyn_Status, &st.F_varDCSyn_Status})
            if (*v != QVariant(kGreen) && *v != QVariant(kRed)) std::abort();
    const int32_t drawn = screen.unit.Txline4->BorderColor();
    if (drawn != kRed && drawn != kWindowText) std::abort();
    for (const QLabel* l : {screen.unit.lblUpConvLabeL, screen.unit.lblUCDCTemp, screen.unit.lblUCDCTempLabel})
        if (BackColor(l) != kRed && BackColor(l) != kGreen) std::abort();
    if ((fan != QLatin1String("Fan OK") && fan != QLatin1String("Fan Alm")) ||
        (control != QLatin1String("Remote") && control != QLatin1String("Local")))
        std::abort();
    return 0;
}
