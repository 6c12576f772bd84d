// The booster's minimum RF-in and RF-out thresholds: the wizard of the threshold frame's "Set",
// the alarm box, and the entry and sending of both values for an "SM" booster.
#include "sspa/boosterpanel.h"

#include "comm/builder.h"
#include "comm/pollplans.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/confirm.h"
#include "core/delay.h"
#include "core/settingsfile.h"
#include "core/text.h"
#include "panels/BoosterPanel.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

#include <optional>

namespace vmc {

namespace {

constexpr int16_t kDisrupt = 27;      // "This May Disrupt Transmission."
constexpr int16_t kDefaults = 28;     // the booster's own default thresholds
constexpr int16_t kThresholds = 30;   // the threshold data
// The alarm codes serve boosters other than "SM". An "SM" booster is switched through its
// threshold data instead, with 0 and 0 for off.
constexpr int16_t kAlarmOn = 33;
constexpr int16_t kAlarmOff = 36;
// Inclusive limits in dBm for an entered threshold. Both fit the single byte that ThresholdHex
// writes: -20 gives EC and 70 gives 46.
constexpr int16_t kLowest = -20, kHighest = 70;

// Chooses between the two ways of setting thresholds: an "SM" booster gets a pair of numbers, the
// others get their default code or a measured RF-out reading.
bool SmBooster(const MainState& st) { return st.mstrBoosterModelExt == QLatin1String("SM"); }

void EnablePanels(Context& ctx, bool enable) {
    if (ctx.EnableMainPanels) ctx.EnableMainPanels(enable);
}

// A box of the program's own: no poll pass while it is open.
MsgResult Ask(Context& ctx, const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    // Needs ctx.st and ctx.platform, which the public functions check before they get here. The
    // flag is False on return, whatever it was on entry.
    ctx.st->F_blnTempDisregardTimer = true;
    const MsgResult r = ctx.platform->msgBox(text, buttons, icon, title);
    ctx.st->F_blnTempDisregardTimer = false;
    return r;
}

// Sends a booster command until it goes through or the operator gives up.
bool SendUntilDone(Context& ctx, int16_t code, const QString& retryTitle) {
    MainState& st = *ctx.st;
    const bool keptMode = st.mbSSPAProtocolMode;
    bool sent = false;
    for (;;) {
        st.mbSSPAProtocolMode = true;
        sent = GenerateAndTransmit_Codes(ctx, code, 0);
        // The box opens only after a failed exchange, since `sent` is tested first. OK sends the
        // same code again; any other answer ends the loop with `sent` False.
        if (sent || Ask(ctx, QStringLiteral("Failed to communicate. Retry?"), MsgButtons::OKCancel, MsgIcon::None,
                        retryTitle) != MsgResult::OK)
            break;
    }
    st.mbSSPAProtocolMode = keptMode;
    return sent;
}

// A threshold in dBm as one byte of two upper-case hex digits; below zero its two's complement.
QString ThresholdHex(int16_t v) {
    // -20 becomes 236 and so "EC", 30 becomes "1E", and 0 is padded to "00". The entry limits keep
    // entered values inside a signed byte.
    return QString::number(v < 0 ? v + 256 : v, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

// The answer as a whole number of dBm; nothing for any other text.
std::optional<int16_t> WholeDbm(const QString& answer) {
    // At most four digits are let through, so the largest number is 9999 and the cast to int16_t
    // can't overflow. "+5" and "-20" match; "12.5" and "12dBm" don't.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,4}$"));
    const QString t = answer.trimmed();
    if (!whole.match(t).hasMatch()) return std::nullopt;
    return static_cast<int16_t>(t.toInt());
}

// The operator's two thresholds, asked until accepted; nothing when cancelled.
std::optional<std::pair<int16_t, int16_t>> AskThresholds(Context& ctx) {
    MainState& st = *ctx.st;
    Platform& p = *ctx.platform;
    const QString levelError = QStringLiteral("Level Error");
    for (;;) {
        const QString first = p.inputBox(
            QStringLiteral("Enter minimum RFIN power level(dBm),\r\n(-20 ~ 70dBm) or `0` will disable it."),
            QStringLiteral("Set RF IN Minimum Threshold"), QString::number(st.mnBstrMinRFInThreshold));
        const QString second = p.inputBox(
            QStringLiteral("Enter minimum RFOUT power level(dBm),\r\n(-20 ~ 70dBm) or `0` will disable it."),
            QStringLiteral("Set RF OUT Minimum Threshold"), QString::number(st.mnBstrMinRFOutThreshold));
        // Both boxes are shown before either answer is looked at. One blank answer cancels the
        // whole entry.
        if (first.trimmed().isEmpty() || second.trimmed().isEmpty()) return std::nullopt;
        const auto a = WholeDbm(first), b = WholeDbm(second);
        QString error;
        // The order is tested before the range, so 80 and 75 gets the order message, while 10 and
        // 90 passes here and fails on the range. Equal levels pass, which lets 0 and 0 be entered.
        if (a && b && *b < *a)
            error = QStringLiteral("Min RF OUT level must be > min RF IN. Retry?");
        else if (!a || !b || *a < kLowest || *a > kHighest || *b < kLowest || *b > kHighest)
            error = QStringLiteral("RF Level must be between +70 and -20dBm and RFOut > RFIn. Retry?");
        if (!error.isEmpty()) {
            // Yes starts again with both boxes, which offer the stored thresholds and not the
            // refused text.
            if (p.msgBox(error, MsgButtons::YesNo, MsgIcon::Exclamation, levelError) != MsgResult::Yes) return std::nullopt;
            continue;
        }
        const QString confirm = QStringLiteral("Set min RFIN to ") + QString::number(*a) +
                                QStringLiteral("dBm and\r    min RFOUT to ") + QString::number(*b) + QStringLiteral("dBm?");
        if (p.msgBox(confirm, MsgButtons::OKCancel, MsgIcon::Question, QStringLiteral("Confirm Threshold Changing")) !=
            MsgResult::OK)
            return std::nullopt;
        return std::pair{*a, *b};
    }
}

// The booster's RF-out reading from its attenuation reply: one poll step of the attenuation
// group, asked again while the operator wants; nothing when given up.
std::optional<QString> ReadRFOut(Context& ctx) {
    MainState& st = *ctx.st;
    for (;;) {
        st.mnPollIndex = PlanStep(st, st.mnPollIdx_Attn);
        st.mstrBoosterCommand = QStringLiteral("RA");
        st.mbSSPAProtocolMode = true;
        st.F_blnTempDisregardTimer = false;  // the step does nothing while it is set
        // The tick handler is called directly because the wizard has stopped the timer.
        // StopPollTimer follows at once so that no poll timer runs during the retry box or the
        // sending that comes next.
        tmrStatusPollTimer_Timer(ctx);
        StopPollTimer(ctx);
        if (st.mstrBstrRAData.size() > 5) return Mid(st.mstrBstrRAData, 5, 2);
        if (Ask(ctx, QStringLiteral("Failed to communicate. Retry?"), MsgButtons::OKCancel, MsgIcon::None,
                QStringLiteral("RF Threshold Setting")) != MsgResult::OK)
            return std::nullopt;
    }
}

// Customised thresholds of a booster other than "SM": the operator sets the booster's output to
// the wanted minimum and its present reading becomes the threshold.
bool MeasuredThreshold(Context& ctx) {
    MainState& st = *ctx.st;
    // Cleared first so that ReadRFOut, which accepts any reply longer than five characters, can't
    // take an earlier reply for the present reading.
    st.mstrBstrRAData.clear();
    const QString min = QStringLiteral("Min");
    if (Ask(ctx,
            QStringLiteral("Set Booster RFOut to the desired ") + min + QStringLiteral(". Threshold.") +
                QStringLiteral("\r\nPress OK when done or press Cancel to Abort."),
            MsgButtons::OKCancel, MsgIcon::None, min + QStringLiteral(" RF Threshold Setting")) != MsgResult::OK)
        return false;
    const std::optional<QString> reading = ReadRFOut(ctx);
    if (!reading) return false;
    delay(*ctx.platform, 0.5);
    // The reading is joined on as text, without conversion: "1E" gives "FF1E". For an "SM" booster
    // the same field holds just the two digits from ThresholdHex.
    st.mstrBstrRFOutThreshold = QStringLiteral("FF") + *reading;
    return SendUntilDone(ctx, kThresholds, QStringLiteral("New RF Threshold Setting"));
}

void ShowAlarmState(Context& ctx, bool on) {
    BoosterPanel& b = *ctx.booster;
    // Thresholds can be set from the frame only while the alarm is on, so the button and the
    // status label change together.
    b.cmdBstr_RFThrshld_Set->setEnabled(on);
    b.lblRFThrshldAlmStatus->setVisible(on);
}

// The alarm box shown as `on` without its Click running.
void SetAlarmBox(Context& ctx, bool on) {
    MainState& st = *ctx.st;
    // The flag makes chkRFThrshldEnable_Click return at once. Its earlier value is put back, not
    // False, because that handler also calls this with the flag set and must keep it until its own
    // end.
    const bool kept = st.mbSettingRFThrshldChk;
    st.mbSettingRFThrshldChk = true;
    ctx.booster->chkRFThrshldEnable->setChecked(on);
    st.mbSettingRFThrshldChk = kept;
}

}  // namespace

bool EnterMinRFThresholds(Context& ctx, bool on, bool useDefault, bool ask) {
    if (!ctx.st || !ctx.platform) return false;
    MainState& st = *ctx.st;
    st.F_blnTempDisregardTimer = true;
    int16_t in = st.mnBstrMinRFInThreshold, out = st.mnBstrMinRFOutThreshold;
    bool cancelled = false;
    // The cases are tried in this order, so `useDefault` wins over `ask` when the wizard passes
    // both. With neither set, the stored pair is sent again.
    if (!on) {
        in = out = 0;
    } else if (useDefault) {
        in = -20;
        out = 30;
    } else if (ask) {
        if (const auto entered = AskThresholds(ctx)) {
            in = entered->first;
            out = entered->second;
        } else {
            cancelled = true;
        }
    }
    // A cancelled entry shows its notice for the length of the delay and returns before the
    // threshold fields are changed or a command is sent.
    if (cancelled) {
        if (ctx.setStatusText) ctx.setStatusText(QStringLiteral("Cancel Threshold Setting"));
        if (ctx.showStatus) ctx.showStatus(true);
        delay(*ctx.platform, 1);
        if (ctx.showStatus) ctx.showStatus(false);
        st.F_blnTempDisregardTimer = false;
        return false;
    }
    // Filled before sending, because SendUntilDone is given only the command code and no values.
    // The default pair becomes "EC" and "1E".
    st.mstrBstrRFInThreshold = ThresholdHex(in);
    st.mstrBstrRFOutThreshold = ThresholdHex(out);
    const bool sent = SendUntilDone(ctx, kThresholds, QStringLiteral("New RF Threshold Setting"));
    // Switching the alarm off sends 0 and 0 but keeps the operator's thresholds for the next on.
    if (sent && on && (in != st.mnBstrMinRFInThreshold || out != st.mnBstrMinRFOutThreshold)) {
        // Reached only after a successful send, so a failure leaves the stored pair and the
        // settings file as they were. The defaults are stored too and are then offered in the next
        // entry boxes.
        st.mnBstrMinRFInThreshold = in;
        st.mnBstrMinRFOutThreshold = out;
        Save_ConfigFile(ctx, false);
    }
    st.F_blnTempDisregardTimer = false;
    return sent;
}

// Asks for the link confirmation, then for default or customized thresholds, and hands over to the
// path for the booster's type. A refusal, Cancel or a failed send gives False.
bool BoosterRFThresholdWizard(Context& ctx) {
    if (!ctx.st || !ctx.platform) return false;
    MainState& st = *ctx.st;
    EnablePanels(ctx, false);
    Timer* timer = PollTimer(ctx);
    // The timer goes back to the state found here, so polling that was off before the wizard stays
    // off after it.
    const bool timerWasOn = timer && timer->enabled();
    StopPollTimer(ctx);
    st.mbSSPAProtocolMode = true;
    bool result = false;
    try {
        if (Confirm_link(ctx, kDisrupt)) {
            const MsgResult choice = Ask(ctx,
                                         QStringLiteral("Set RF Threshold to Default?\r\nPress No for Customized,\r\n"
                                                        "Cancel to Abort."),
                                         MsgButtons::YesNoCancel, MsgIcon::Question,
                                         QStringLiteral("RFIn & RFOut Threshold Setting"));
            if (choice == MsgResult::Yes)
                result = SmBooster(st) ? EnterMinRFThresholds(ctx, true, true, true)
                                       : SendUntilDone(ctx, kDefaults, QStringLiteral("RF Threshold Resetting"));
            else if (choice == MsgResult::No)
                result = SmBooster(st) ? EnterMinRFThresholds(ctx, true, false, true) : MeasuredThreshold(ctx);
        }
    } catch (...) {
        // An exception counts as a failed setting. Catching it here lets the lines below still
        // release the panels and the timer.
        result = false;
    }
    st.mbSSPAProtocolMode = false;
    EnablePanels(ctx, true);
    if (timer) timer->setEnabled(timerWasOn);
    // Shown for each outcome, a refused link confirmation included, so callers needn't report the
    // result.
    Ask(ctx, result ? QStringLiteral("RF Threshold Setting Done.") : QStringLiteral("RF Threshold Setting Terminated."),
        MsgButtons::OK, MsgIcon::None, QStringLiteral("RF Threshold Setting"));
    return result;
}

void cmdBstr_RFThrshld_Set_Click(Context& ctx) {
    if (!RequireAccess(ctx, AccessLevel::User)) return;
    BoosterRFThresholdWizard(ctx);
}

void chkRFThrshldEnable_Click(Context& ctx) {
    if (!ctx.st || !ctx.platform || !ctx.booster) return;
    MainState& st = *ctx.st;
    // SetAlarmBox and the handler itself set this flag while the box is changed by the program;
    // without the test, putting the box back would send another command.
    if (st.mbSettingRFThrshldChk) return;
    const bool on = ctx.booster->chkRFThrshldEnable->isChecked();
    if (!RequireAccess(ctx, AccessLevel::User)) {
        // The box has already taken its new state when this runs, so the former state is !on.
        SetAlarmBox(ctx, !on);
        return;
    }
    st.mbSettingRFThrshldChk = true;
    EnablePanels(ctx, false);
    Timer* timer = PollTimer(ctx);
    const bool timerWasOn = timer && timer->enabled();
    StopPollTimer(ctx);
    st.F_blnTempDisregardTimer = true;
    st.mbSSPAProtocolMode = true;
    bool sent = false;
    try {
        // An "SM" booster gets its stored pair for on, or 0 and 0 for off, without entry boxes.
        // The others get code 33 or 36.
        if (Confirm_link(ctx, kDisrupt))
            sent = SmBooster(st) ? EnterMinRFThresholds(ctx, on, false, false)
                                 : SendUntilDone(ctx, on ? kAlarmOn : kAlarmOff, QStringLiteral("RF Threshold Resetting"));
    } catch (...) {
        sent = false;
    }
    if (!sent) SetAlarmBox(ctx, !on);
    // Follows the state in force, not the one asked for: if switching on fails, `on` is True and
    // `sent` False, so the button is disabled and the label hidden.
    ShowAlarmState(ctx, sent ? on : !on);
    if (timer) timer->setEnabled(timerWasOn);
    st.F_blnTempDisregardTimer = false;
    st.mbSSPAProtocolMode = false;
    // Released only after SetAlarmBox has run, so the box's return to its former state isn't taken
    // for the operator's click.
    st.mbSettingRFThrshldChk = false;
    EnablePanels(ctx, true);
}

}  // namespace vmc
