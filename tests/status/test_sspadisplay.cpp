// The booster steps: the indoor SSPA and the outdoor SSPA from their model objects, the plain
// booster from its two status bytes, and the RF threshold display both boosters share; the
// mute choice and the threshold box are mirrored without making their handlers send.
#include "PairFixture.h"

#include "sspa/boosterpanel.h"
#include "support/SimSerialPort.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace vmc;
using namespace vmc::test;

namespace {

constexpr int32_t kY = 65535, kM = 16711935;
// Stands for "still the null QVariant" in the colour column. Being negative, it can't be mistaken
// for one of the colours a row expects.
constexpr int kUntouched = -1;

// Puts the context into a booster's own reply with booster monitoring on, and gives the labels,
// LEDs and stored colour start values that no expected result shares. A step that paints nothing
// therefore looks different from one that paints the right thing.
class Booster : public PairFixture {
protected:
    Booster() {
        st.mbSSPAProtocolMode = true;
        st.F_blnBoosterWithMC = true;
        for (QLabel* l : {comm.LblActivate_ODU_A, comm.LblActivate_ODU_B}) SetForeColor(l, kBlack);
        for (QLabel* l : {rcu.lbl_PassFail_Led_TxA, rcu.lbl_PassFail_Led_TxB}) l->setText(QStringLiteral("-"));
        unit.txtSSPA->setText(QStringLiteral("-"));
        st.F_varSSPA_Status = QVariant();
        // The handlers as the program hangs them, here woken by any change at all: a change
        // made under its guard must leave them without a question or a frame.
        st.mbConfigMode = true;
        // currentIndexChanged also fires when code changes the choice, unlike activated. Mirroring
        // the mute state therefore reaches the handler just as an operator's choice would, and
        // only the guard keeps it quiet.
        QObject::connect(unit.cmbSSPAMute, &QComboBox::currentIndexChanged, [this] { cmbSSPAMute_Click(ctx); });
        // toggled fires only when the check state really changes, so a test that wants this
        // handler woken has to start the box in the opposite state.
        QObject::connect(booster.chkRFThrshldEnable, &QCheckBox::toggled, [this] { chkRFThrshldEnable_Click(ctx); });
    }

    // The unit's label and Tx LED as "colour caption", or "-" for an untouched label.
    std::string unitShown(bool a) const {
        QLabel* label = a ? comm.LblActivate_ODU_A : comm.LblActivate_ODU_B;
        QLabel* led = a ? rcu.lbl_PassFail_Led_TxA : rcu.lbl_PassFail_Led_TxB;
        // The LED's "-" marks an untouched unit. If the label was painted while the LED was not,
        // the text returned matches no table entry, so a half-done update fails instead of passing
        // as untouched.
        if (led->text() == QLatin1String("-")) return fore(label) == kBlack ? "-" : "label without LED";
        // The label's colour comes first and the LED's last, because the two can differ: "255
        // Alarm 65535" is a label of 255 beside an LED of 65535.
        return std::to_string(fore(label)) + " " + led->text().toStdString() + " " + std::to_string(fore(led));
    }
    // Looks for three traces of a handler that ran on: a confirmation question, a count in
    // unguarded, and bytes written to the port. Prompts with other titles are let through, since
    // the indoor step raises its RCF warning as a prompt too.
    bool nothingSent() {
        for (const PromptRecord& r : p.prompts)
            if (r.title == QLatin1String("Confirmation")) return false;
        return unguarded == 0 && p.port().written().empty();
    }
};

// --- indoor SSPA ---

struct IndoorCase {
    const char* name;
    const char* dest;
    bool on, muted, major, minor, rdEnabled;
    // Mode 1 reads "Auto", while 0 and 2 both read "Manual". The state is relative to the replying
    // unit: 1 from 801 means TxA and 0 means TxB, but 1 from 802 means TxB and 0 means TxA.
    int32_t switchMode, rdState;
    const char* shownA;   // Unit A's label and LED, "-" untouched
    const char* shownB;
    const char* warning;  // "" none
    const char* mode;     // "" untouched
    const char* txPath;
    const char* txt;      // txtSSPA
    // An empty optional means that no picture was set, as on the RCU screen, where the unit form's
    // text, picture and stored colour stay as they were.
    std::optional<IndicatorPicture> picture;
    int32_t colour;       // F_varSSPA_Status
    // The pair flag goes to F_blnRCUOper_Enabled. Without a pair the labels, LEDs, mode and path
    // stay untouched, and a disabled RCF raises no warning.
    bool pair = true, rcuScreen = false;
};

void PrintTo(const IndoorCase& c, std::ostream* os) { *os << c.name; }

// Off, muted or a major alarm gives the unit 255, a minor alarm alone 65535, and otherwise it is
// 65280. The stored colour is coarser: a minor alarm alone still leaves it kGreen. Muting changes
// the colour and the picture but not the text, so a muted amplifier that is on still reads "ON".
const IndoorCase kIndoor[] = {
    {"OffWithoutAlarm", "801", false, false, false, false, true, 1, 1, "255 Alarm 255", "-", "", "Auto", "TxA", "OFF",
     IndicatorPicture::PIOffSSPA, kRed},
    {"MutedWhileOn", "801", true, true, false, false, true, 1, 1, "255 Alarm 255", "-", "", "Auto", "TxA", "ON",
     IndicatorPicture::PIOffSSPA, kRed},
    {"MajorAlarm", "801", true, false, true, true, true, 0, 0, "255 Alarm 255", "-", "", "Manual", "TxB", "ON",
     IndicatorPicture::PIOffSSPA, kRed},
    {"MinorAlarmOnly", "801", true, false, false, true, true, 1, 1, "65535 Alarm 65535", "-", "", "Auto", "TxA", "ON",
     IndicatorPicture::PIwarnSSPA, kGreen},
    {"UnitBOnLine", "802", true, false, false, false, true, 1, 1, "-", "65280 OK 65280", "", "Auto", "TxB", "ON",
     IndicatorPicture::PIonSSPA, kGreen},
    {"UnitBStandingByManual", "802", true, false, false, false, true, 2, 0, "-", "65280 OK 65280", "", "Manual", "TxA",
     "ON", IndicatorPicture::PIonSSPA, kGreen},
    {"UnitBRcfOff", "802", true, false, false, false, false, 1, 0, "-", "65280 OK 65280",
     "Warning! Unit B RCF not Enabled!", "Auto", "TxA", "ON", IndicatorPicture::PIonSSPA, kGreen},
    // From neither unit: no label or LED, Unit B's for the rest.
    {"NeitherUnit", "803", true, false, false, false, false, 1, 1, "-", "-", "Warning! Unit B RCF not Enabled!", "Auto",
     "TxB", "ON", IndicatorPicture::PIonSSPA, kGreen},
    {"OnTheRcuScreen", "801", false, false, false, false, true, 1, 1, "255 Alarm 255", "-", "", "Auto", "TxA", "-",
     std::nullopt, kUntouched, true, true},
    {"NoPair", "801", true, false, false, false, false, 0, 0, "-", "-", "", "", "", "ON", IndicatorPicture::PIonSSPA,
     kGreen, false},
};

class IndoorTable : public Booster, public ::testing::WithParamInterface<IndoorCase> {};

TEST_P(IndoorTable, ShowsTheObjectsState) {
    const IndoorCase& c = GetParam();
    st.menBoosterModel = BoosterIndoorRackSSPA;
    st.F_blnRCUOper_Enabled = c.pair;
    st.mbRCUScreenShown = c.rcuScreen;
    st.Dest_Address_ID = QString::fromLatin1(c.dest);
    clsSSPA& s = *sspa;
    s.SSPAOnOff = c.on;
    s.MuteOnOff = c.muted;
    s.MajorAlarm = c.major;
    s.MinorAlarm = c.minor;
    s.RdEnabled = c.rdEnabled;
    s.RdSwitchMode = c.switchMode;
    s.RdState = c.rdState;
    // The two RCU texts get a marker so that the row without a pair can prove they were not
    // written.
    rcu.TxtSwitchMode->setText(QStringLiteral("-"));
    rcu.TxtTxActivePath->setText(QStringLiteral("-"));
    StatusRecord r;  // a booster reply's flags start at 0
    // The same record goes through twice, so the second pass starts from flags and widgets that
    // are already set and must end in the same state.
    for (int reply = 0; reply < 2; ++reply) ShowIndoorSSPAStatus(ctx, r);

    EXPECT_EQ(r.blnSSPAOn, c.on ? 1 : 0);
    // Health follows the major alarm alone. An amplifier that is off without an alarm gives
    // blnSSPAOn 0 and blnSSPAOK 1, although its LED says "Alarm".
    EXPECT_EQ(r.blnSSPAOK, c.major ? 0 : 1);
    EXPECT_EQ(unit.cmbSSPAMute->currentText(), c.muted ? QStringLiteral("Mute On") : QStringLiteral("Mute Off"));
    EXPECT_EQ(unitShown(true), c.shownA);
    EXPECT_EQ(unitShown(false), c.shownB);
    // The warning is expected twice because there were two replies: it is repeated with each
    // reply, not held back after the first.
    const QStringList warnings = *c.warning ? QStringList{QLatin1String(c.warning), QLatin1String(c.warning)} : QStringList{};
    EXPECT_EQ(promptTexts(), warnings);
    EXPECT_EQ(rcu.TxtSwitchMode->text(), *c.mode ? QLatin1String(c.mode) : QStringLiteral("-"));
    EXPECT_EQ(rcu.TxtTxActivePath->text(), *c.txPath ? QLatin1String(c.txPath) : QStringLiteral("-"));
    if (*c.mode) {
        // The stored numbers are 0 for Auto and TxA, and 1 for Manual and TxB. A raw switch mode
        // of 2 is therefore stored as 1.
        EXPECT_EQ(st.mnRCUSwitchMode, QByteArray(c.mode) == "Auto" ? 0 : 1);
        EXPECT_EQ(st.mnRCUTxPath, QByteArray(c.txPath) == "TxA" ? 0 : 1);
        EXPECT_EQ(rcu.Opt_TxATxB_B->isChecked(), QByteArray(c.txPath) == "TxB");
        EXPECT_EQ(rcu.LinTxBPath_0->BorderColor(), QByteArray(c.txPath) == "TxB" ? kGreen : kGrey);
    }
    EXPECT_EQ(unit.txtSSPA->text(), QLatin1String(c.txt));
    EXPECT_EQ(PictureShown(unit.imgSSPA), c.picture);
    EXPECT_EQ(st.F_varSSPA_Status, c.colour == kUntouched ? QVariant() : QVariant(c.colour));
    EXPECT_TRUE(nothingSent());
}

INSTANTIATE_TEST_SUITE_P(Table, IndoorTable, ::testing::ValuesIn(kIndoor), [](const auto& info) { return std::string(info.param.name); });

// Raises both alarms and then clears them on the same object, which shows that the step also
// resets a colour and does not only set it. The RF output reading uses kM where the temperature
// uses kRed.
TEST_F(Booster, IndoorReadingColoursFollowTheirAlarms) {
    st.menBoosterModel = BoosterIndoorRackSSPA;
    StatusRecord r;
    sspa->TempAlarm = sspa->RFOutPowerAlarm = true;
    ShowIndoorSSPAStatus(ctx, r);
    EXPECT_EQ(fore(unit.lblSSPATemp), kRed);
    EXPECT_EQ(fore(unit.lblBstrRFOut), kM);
    sspa->TempAlarm = sspa->RFOutPowerAlarm = false;
    ShowIndoorSSPAStatus(ctx, r);
    EXPECT_EQ(fore(unit.lblSSPATemp), kBlack);
    EXPECT_EQ(fore(unit.lblBstrRFOut), kBlack);
    // Without an object for the unit nothing is shown.
    ctx.mobjCurSSPA = nullptr;
    unit.txtSSPA->setText(QStringLiteral("-"));
    ShowIndoorSSPAStatus(ctx, r);
    EXPECT_EQ(unit.txtSSPA->text(), QStringLiteral("-"));
}

// --- outdoor SSPA ---

struct Source {
    bool enable = true, alarm = false;
};
struct OduCase {
    const char* name;
    const char* dest;
    bool on, major, minor;
    Source temp, rfOut, dcCur;
    bool rfCurEnable;
    int32_t majorLamp, minorLamp;
    const char* shownA;
    const char* shownB;
    const char* rfAlarm;  // the threshold label's caption
    // Follows rfCurEnable, while the caption above follows the RF output event. The caption is set
    // even when monitoring is off and the label is hidden.
    bool monitoring;
};

void PrintTo(const OduCase& c, std::ostream* os) { *os << c.name; }

const Source kOk{}, kAlarm{true, true}, kDisabledAlarm{false, true};

// The major lamp is kRed for a major alarm, kY when the amplifier is off without one, and kGreen
// otherwise; NeitherUnit is off with a major alarm and gets kRed. The DC current event only
// changes the LED: with a major alarm and an enabled DC current alarm the label is 255 and the LED
// 65535, without it both are 255.
const OduCase kOdu[] = {
    {"HealthyOn", "801", true, false, false, kOk, kOk, kOk, true, kGreen, kGreen, "65280 OK 65280", "-", "OK", true},
    {"OffWithoutAlarm", "801", false, false, false, kOk, kOk, kOk, true, kY, kGreen, "65535 Alarm 65535", "-", "OK", true},
    {"MajorWithDcCurrentOnUnitB", "802", true, true, false, kOk, kOk, kAlarm, true, kRed, kGreen, "-", "255 Alarm 65535",
     "OK", true},
    {"MajorWithoutDcCurrent", "802", true, true, false, kOk, kOk, kOk, true, kRed, kGreen, "-", "255 Alarm 255", "OK", true},
    {"DcCurrentDisabled", "802", true, true, false, kOk, kOk, kDisabledAlarm, true, kRed, kGreen, "-", "255 Alarm 255", "OK",
     true},
    {"RfOutputAlarm", "801", true, false, true, kOk, kAlarm, kOk, true, kGreen, kY, "65535 Alarm 65535", "-", "Alm", true},
    {"RfOutputAlarmDisabled", "801", true, false, false, kOk, kDisabledAlarm, kOk, true, kGreen, kGreen, "65280 OK 65280",
     "-", "OK", true},
    {"MonitoringOff", "801", true, false, false, kOk, kOk, kOk, false, kGreen, kGreen, "65280 OK 65280", "-", "OK", false},
    {"NeitherUnit", "803", false, true, true, kAlarm, kAlarm, kAlarm, true, kRed, kY, "-", "-", "Alm", true},
};

class OduTable : public Booster, public ::testing::WithParamInterface<OduCase> {};

TEST_P(OduTable, ShowsTheObjectsState) {
    const OduCase& c = GetParam();
    st.menBoosterModel = BoosterOutdoorSSPA;
    st.Dest_Address_ID = QString::fromLatin1(c.dest);
    clsOduSSPA& s = *odu;
    s.SSPAOnOff = c.on;
    s.MajorAlarm = c.major;
    s.MinorAlarm = c.minor;
    // Naming std::pair in the first entry fixes the element type for the other two, which works
    // because the three events share one type. The pointer lets the loop write into the object
    // itself.
    for (auto [e, src] : {std::pair{&s.TempEvent, c.temp}, {&s.RFOutEvent, c.rfOut}, {&s.DCCurEvent, c.dcCur}}) {
        e->mbEnable = src.enable;
        e->mbAlarm = src.alarm;
    }
    s.RFCurEvent.mbEnable = c.rfCurEnable;
    // The path picture follows the TxA button as an earlier reply left it.
    st.mbRCUTxOptBusy = true;
    rcu.Opt_TxATxB_B->setChecked(true);
    st.mbRCUTxOptBusy = false;
    StatusRecord r;
    ShowOduSSPAStatus(ctx, r);

    EXPECT_EQ(r.blnSSPAOn, c.on ? 1 : 0);
    EXPECT_EQ(r.blnSSPAOK, c.major ? 0 : 1);
    const int32_t text = [] {  // the window text as a label reads it back
        QLabel l;
        SetForeColor(&l, kWindowText);
        return ForeColor(&l);
    }();
    EXPECT_EQ(fore(unit.lblSSPATemp), c.temp.alarm && c.temp.enable ? kRed : text);
    EXPECT_EQ(fore(unit.lblBstrRFOut), c.rfOut.alarm && c.rfOut.enable ? kM : text);
    EXPECT_EQ(booster.shapeBstMajorAlm->FillColor(), c.majorLamp);
    EXPECT_EQ(booster.shapeBstMinorAlm->FillColor(), c.minorLamp);
    EXPECT_EQ(booster.lblRFThrshldAlmStatus->text(), QLatin1String(c.rfAlarm));
    // isVisibleTo asks whether the label would show if the host were shown, so the check does not
    // depend on a window being open on the screen.
    EXPECT_EQ(booster.lblRFThrshldAlmStatus->isVisibleTo(&host), c.monitoring);
    EXPECT_EQ(booster.lblBstrThrshld->text(), c.monitoring ? QStringLiteral("Enable") : QStringLiteral("Disable"));
    EXPECT_EQ(unitShown(true), c.shownA);
    EXPECT_EQ(unitShown(false), c.shownB);
    // The path is TxB in every row, whichever unit replied, because it comes from the button set
    // before the call and not from the outdoor object.
    EXPECT_EQ(st.mnRCUTxPath, 1);
    EXPECT_EQ(rcu.TxtTxActivePath->text(), QStringLiteral("TxB"));
    EXPECT_EQ(rcu.LinTxAPath->BorderColor(), kGrey);
    // Stricter than nothingSent, which would let a warning through: the outdoor step shows no
    // prompt of its own.
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_TRUE(nothingSent());
}

INSTANTIATE_TEST_SUITE_P(Table, OduTable, ::testing::ValuesIn(kOdu), [](const auto& info) { return std::string(info.param.name); });

// Even with Unit A's address, the unit's label, LED and path text stay untouched without a pair.
// The major lamp is still painted, as it belongs to the booster panel and not to the RCU picture.
TEST_F(Booster, OutdoorWithoutAPairLeavesTheRcuPicture) {
    st.menBoosterModel = BoosterOutdoorSSPA;
    st.F_blnRCUOper_Enabled = false;
    st.Dest_Address_ID = QStringLiteral("801");
    odu->SSPAOnOff = true;
    rcu.TxtTxActivePath->setText(QStringLiteral("-"));
    StatusRecord r;
    ShowOduSSPAStatus(ctx, r);
    EXPECT_EQ(unitShown(true), "-");
    EXPECT_EQ(rcu.TxtTxActivePath->text(), QStringLiteral("-"));
    EXPECT_EQ(booster.shapeBstMajorAlm->FillColor(), kGreen);
}

// --- plain booster ---

struct PlainCase {
    const char* payload;
    bool sm;
    int on, ok;
    const char* rfAlarm;
    bool monitoring;
};

void PrintTo(const PlainCase& c, std::ostream* os) { *os << '"' << c.payload << (c.sm ? "\" SM" : "\""); }

// In the second byte bit 7 means on and bit 2 means threshold monitoring; in the first, bit 5 is
// the threshold alarm and bit 0 a fault that counts only for "SM". "2084" has bit 5 of 20 and bits
// 7 and 2 of 84, so it is on, monitored and "Alm". "0180" is on with bit 0 set: ok is 0 for "SM"
// and 1 otherwise.
const PlainCase kPlain[] = {
    {"0080", false, 1, 1, "OK", false},
    {"2084", false, 1, 1, "Alm", true},
    {"2080", false, 1, 1, "OK", false},  // bit 5 without monitoring is no alarm
    {"2004", false, 0, 0, "Alm", true},
    {"0100", true, 0, 0, "OK", false},
    {"0100", false, 0, 0, "OK", false},  // off counts as unhealthy
    {"0180", true, 1, 0, "OK", false},
    {"0180", false, 1, 1, "OK", false},
    {"0084", true, 1, 1, "OK", true},
    // Characters past the two pairs are not read (a pair that cannot be read stops the frame).
    {"2184FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", true, 1, 0, "Alm", true},
};

class PlainTable : public Booster, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainTable, ReadsItsTwoStatusBytes) {
    const PlainCase& c = GetParam();
    st.menBoosterModel = BoosterPlain;
    // "SMX" begins with "SM" but must not count as it, so a comparison by prefix would fail the
    // rows that expect bit 0 to be ignored.
    st.mstrBoosterModelExt = c.sm ? QStringLiteral("SM") : QStringLiteral("SMX");
    // The box starts the other way, so it changes; a second reply then agrees with it.
    for (bool startChecked : {!c.monitoring, c.monitoring}) {
        st.mbSettingRFThrshldChk = true;
        // The handler is already connected, so preparing the box needs the same guard flag;
        // otherwise the set-up itself could be counted as a send.
        booster.chkRFThrshldEnable->setChecked(startChecked);
        st.mbSettingRFThrshldChk = false;
        booster.cmdBstr_RFThrshld_Set->setEnabled(startChecked);
        // The marker shows that a reply without an alarm leaves the status line alone and does not
        // clear it.
        SetStatusText(comm, QStringLiteral("before"));
        StatusRecord r;
        r.StatBytes = QString::fromLatin1(c.payload);
        ShowBoosterStatus(ctx, r);
        EXPECT_EQ(r.blnSSPAOn, c.on);
        EXPECT_EQ(r.blnSSPAOK, c.ok);
        EXPECT_EQ(booster.lblRFThrshldAlmStatus->text(), QLatin1String(c.rfAlarm));
        EXPECT_EQ(fore(booster.lblRFThrshldAlmStatus), QByteArray(c.rfAlarm) == "Alm" ? kRed : kGreen);
        EXPECT_EQ(booster.lblRFThrshldAlmStatus->isVisibleTo(&host), c.monitoring);
        EXPECT_EQ(booster.lblBstrThrshld->text(), c.monitoring ? QStringLiteral("Enable") : QStringLiteral("Disable"));
        EXPECT_EQ(booster.chkRFThrshldEnable->isChecked(), c.monitoring);
        EXPECT_EQ(booster.cmdBstr_RFThrshld_Set->isEnabled(), c.monitoring);
        EXPECT_EQ(StatusText(comm), QByteArray(c.rfAlarm) == "Alm" ? QStringLiteral("Warning! Booster RF Threshold Alarm!")
                                                                   : QStringLiteral("before"));
    }
    EXPECT_TRUE(nothingSent());
}

INSTANTIATE_TEST_SUITE_P(Table, PlainTable, ::testing::ValuesIn(kPlain));

// The button follows a change of the box, not the monitoring bit. Here the box already agrees with
// "0084", so a button disabled elsewhere must stay disabled even though monitoring is on.
TEST_F(Booster, TheSetButtonChangesOnlyWithTheBox) {
    st.menBoosterModel = BoosterPlain;
    st.mbSettingRFThrshldChk = true;
    booster.chkRFThrshldEnable->setChecked(true);
    st.mbSettingRFThrshldChk = false;
    booster.cmdBstr_RFThrshld_Set->setEnabled(false);  // as the operator's login left it
    StatusRecord r;
    r.StatBytes = QStringLiteral("0084");
    ShowBoosterStatus(ctx, r);
    EXPECT_FALSE(booster.cmdBstr_RFThrshld_Set->isEnabled());
    // The warning stays when the alarm goes.
    r.StatBytes = QStringLiteral("2084");
    ShowBoosterStatus(ctx, r);
    r.StatBytes = QStringLiteral("0084");
    ShowBoosterStatus(ctx, r);
    EXPECT_EQ(StatusText(comm), QStringLiteral("Warning! Booster RF Threshold Alarm!"));
    EXPECT_EQ(booster.lblRFThrshldAlmStatus->text(), QStringLiteral("OK"));
}

}  // namespace
