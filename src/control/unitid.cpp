/*
 * Gives units and their boosters new addresses by sending code 20 and judging most exchanges by
 * the address that answers. Both ways in stop the poll timer first, then put the new number in
 * F_intNewDeviceID_Numeric and the address to send to in Dest_Address_ID. mbSSPAProtocolMode tells
 * the two kinds of exchange apart: false for the unit, true for its booster. These are shared
 * state fields, so the address in use is saved before the first exchange and the flag is put back
 * or cleared afterwards.
 */
#include "control/unitid.h"

#include "control/editors.h"
#include "control/mainpanels.h"
#include "comm/builder.h"
#include "comm/channels.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/confirm.h"
#include "core/text.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "models/setpointlists.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace vmc {

namespace {

const QString kInitTitle = QStringLiteral("Init Device Address");

bool Shown(const QWidget* w) { return w && !w->isHidden(); }

// Without a platform the answer is Cancel, so confirmations read as refused and the retry loops
// end instead of spinning.
MsgResult Ask(Context& ctx, const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title) {
    return ctx.platform ? ctx.platform->msgBox(text, buttons, icon, title) : MsgResult::Cancel;
}

bool Retry(Context& ctx, const QString& text, const QString& title) {
    return Ask(ctx, text, MsgButtons::YesNo, MsgIcon::None, title) == MsgResult::Yes;
}

// Pads but never cuts: 7 becomes "007", the form in which reply addresses are compared.
QString Three(int n) { return QString::number(n).rightJustified(3, QLatin1Char('0')); }

// The new unit address as a number: a CKWF unit's letter by its place in the alphabet, any other
// unit's a whole number 0 to 999. Nothing for anything else.
std::optional<int16_t> NewIdNumber(const QString& type, const QString& text) {
    const QString t = text.trimmed();
    if (type == DeviceType::CKWF) {
        // Exactly one capital letter is taken, so "C" gives 3, while "c" and "AB" give nothing.
        if (t.size() != 1 || t[0] < QLatin1Char('A') || t[0] > QLatin1Char('Z')) return std::nullopt;
        return static_cast<int16_t>(t[0].unicode() - 'A' + 1);
    }
    const auto v = CDbl(t);
    if (!v) return std::nullopt;
    // The range is tested after rounding, so "999.4" is taken as 999, and the result fits the cast
    // to int16_t.
    const double n = RoundHalfEven(*v);
    if (n < 0 || n > 999) return std::nullopt;
    return static_cast<int16_t>(n);
}

// One set-ID exchange with the unit itself.
bool SendUnitId(Context& ctx) {
    MainState& st = *ctx.st;
    // The exchange must go out with the booster flag off; the caller's value is put back whether
    // or not it succeeds.
    const bool saved = st.mbSSPAProtocolMode;
    st.mbSSPAProtocolMode = false;
    const bool ok = GenerateAndTransmit_Codes(ctx, 20, 0);
    st.mbSSPAProtocolMode = saved;
    return ok;
}

QString BoosterAddressOf(const MainState& st, int unit) { return TranslateDriverID_2_EqvBstrID(st, Three(unit), true); }

// Polling resumes by the Auto Polling setting, not by whether the timer ran before. The scroll
// timer that opening the pick list started is switched off as well.
void RestorePolling(Context& ctx) {
    if (Timer* t = PollTimer(ctx)) t->setEnabled(ctx.st->F_blnStatusPoll_Auto);
    if (ctx.poll && ctx.poll->tmrUserScrollTime_B4_StatusPollTimer)
        ctx.poll->tmrUserScrollTime_B4_StatusPollTimer->setEnabled(false);
}

}  // namespace

// One handler both opens and closes the list: a visible list is hidden, a hidden one is filled if
// need be and shown. cmbSetDeviceID_Click relies on this to close the list after a pick.
void cmdSetDeviceID_Click(Context& ctx) {
    if (!ctx.st || !ctx.unit) return;
    MainState& st = *ctx.st;
    UnitScreenPanel& u = *ctx.unit;
    if (RefusedInLocal(ctx, true)) return;
    QComboBox* list = u.cmbSetDeviceID;
    if (Shown(list)) {
        list->hide();
        if (u.txtDeviceID) u.txtDeviceID->raise();
    } else if (list) {
        // The width of the first entry shows which kind of unit the list was filled for: one
        // character for CKWF, three otherwise. A mismatch, as after a change of device type,
        // forces a refill.
        const qsizetype wanted = st.mstrDeviceProtocolType == DeviceType::CKWF ? 1 : 3;
        if (list->count() == 0 || list->itemText(0).size() != wanted) st.mbDeviceIDListFilled = false;
        if (!st.mbDeviceIDListFilled) Generate_DeviceID(ctx);
        list->show();
        list->raise();  // over the address box
        list->setFocus();
        if (ctx.poll && ctx.poll->tmrUserScrollTime_B4_StatusPollTimer) {
            Timer& t = *ctx.poll->tmrUserScrollTime_B4_StatusPollTimer;
            // Switched off and on again so that a countdown already running starts afresh.
            t.setEnabled(false);
            t.setEnabled(true);
        }
    }
    if (ctx.poll && ctx.poll->cmdRefreshAll) ctx.poll->cmdRefreshAll->setEnabled(true);
}

void cmbSetDeviceID_Click(Context& ctx) {
    if (!RequireAccess(ctx, AccessLevel::User)) return;
    if (!ctx.st || !ctx.unit || !ctx.unit->cmbSetDeviceID) return;
    MainState& st = *ctx.st;
    if (!st.mbFormInitialised) return;
    // Type and entry are read before the list is closed below, so what follows works on the
    // operator's pick whatever happens to the list.
    const QString type = st.mstrDeviceProtocolType;
    const QString chosen = ctx.unit->cmbSetDeviceID->currentText();
    StopPollTimer(ctx);
    cmdSetDeviceID_Click(ctx);
    // An entry that is no address the unit can take is refused without a word.
    const auto number = NewIdNumber(type, chosen);
    if (!number) return RestorePolling(ctx);
    st.mnLastConfirmAnswer = Confirm_link(ctx, 20);
    if (!st.mnLastConfirmAnswer) return RestorePolling(ctx);

    // Kept because the broadcast choice below overwrites the address; a failed attempt must return
    // to it.
    const QVariant before = st.Dest_Address_ID;
    const QString title = QStringLiteral("Setting ") + type + QStringLiteral(" ID");
    // Broadcast is offered only when the present address has three characters; a one-letter
    // address is used as it stands.
    if (VarText(st.Dest_Address_ID).trimmed().size() == 3 &&
        Ask(ctx, QStringLiteral("Broadcast mode to set ID (recommented)?"), MsgButtons::YesNo, MsgIcon::None, title) ==
            MsgResult::Yes)
        st.Dest_Address_ID = QStringLiteral("000");
    st.F_intNewDeviceID_Numeric = *number;
    st.F_strNewDeviceID_Alpha = chosen.trimmed();
    const QString newUnit = Three(*number);

    // With a broadcast any unit's echo passes the frame check: only an answer from the new
    // address shows the unit took it. The CKWF unit's raw command gets no answer to look at.
    bool unitOk = true;
    // With type None nothing is sent to a unit and unitOk stays true, so a booster can still be
    // given its address.
    if (type != DeviceType::None) {
        do {
            // The reply address is looked at only after a successful exchange, as otherwise it
            // need not belong to this one. For a pick of "7" the answer must come from "007".
            unitOk = SendUnitId(ctx) && (type == DeviceType::CKWF || st.F_strReply_Address_ID == newUnit);
        } while (!unitOk && Retry(ctx, QStringLiteral("Setting of ") + type + QStringLiteral(" ID failed. Retry?"), title));
    }
    // A booster moved while its unit kept the old address would be lost to the program.
    bool boosterOk = true;
    if (st.F_blnBoosterWithMC && unitOk) {
        const QString newBooster = BoosterAddressOf(st, *number);
        st.mbSSPAProtocolMode = true;
        do {
            boosterOk = GenerateAndTransmit_Codes(ctx, 20, 0) && st.F_strReply_Address_ID == newBooster;
        } while (!boosterOk && Retry(ctx, QStringLiteral("Setting of Booster ID failed. Retry?"),
                                     QStringLiteral("Setting Booster ID")));
        st.mbSSPAProtocolMode = false;
    }
    // The address in use and its default change only after the exchanges have succeeded. Otherwise
    // the saved address returns, which also removes a broadcast "000".
    if (unitOk && boosterOk) {
        if (ctx.unit->txtDeviceID) ctx.unit->txtDeviceID->setText(chosen);
        st.Dest_Address_ID = chosen.trimmed();
        st.Default_DestID = st.Dest_Address_ID;
    } else {
        st.Dest_Address_ID = before;
    }
    RestorePolling(ctx);
}

void cmdInit_ODU_AB_Addrs_Click(Context& ctx) {
    if (!RequireAccess(ctx, AccessLevel::User)) return;
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    StopPollTimer(ctx);
    // The button stays disabled during the guided set-up, so a second click cannot start another
    // run among its message boxes.
    QPushButton* button = ctx.rcu ? ctx.rcu->cmdInit_ODU_AB_Addrs : nullptr;
    if (button) button->setEnabled(false);
    const QString question = QStringLiteral("Set address of Unit A to ") + st.F_strODU_A_Addr +
                             QStringLiteral(" and\r\nUnit B to ") + st.F_strODU_B_Addr + QStringLiteral(" ?");
    if (Ask(ctx, question, MsgButtons::OKCancel, MsgIcon::Exclamation, kInitTitle) != MsgResult::Cancel) {
        // Set before the call, because AutoInit_JUV_AB_Addrs takes the device type from this
        // field.
        st.mstrDeviceProtocolType = st.F_strRCUControlled_DeviceType;
        AutoInit_JUV_AB_Addrs(ctx);
    }
    if (button) button->setEnabled(true);
    if (st.F_blnStatusPoll_Auto) StartPollTimer(ctx, st.mnStatusPollInterval);
}

void AutoInit_JUV_AB_Addrs(Context& ctx) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    const QVariant before = st.Dest_Address_ID;
    const QString type = st.mstrDeviceProtocolType;
    const bool ckwf = type == DeviceType::CKWF;
    // The exits below go through this, so the broadcast address set in the loop does not stay in
    // use.
    auto done = [&] {
        Ask(ctx, QStringLiteral("Address Initialization Completed."), MsgButtons::OK, MsgIcon::Information, kInitTitle);
        st.Dest_Address_ID = before;
    };
    if (ckwf && Ask(ctx,
                    QStringLiteral("Set QTW571xxxx Unit A to Address A while Unit B to Address B via front panel.\r\n"
                                   "Press OK when done or Cancel to abort."),
                    MsgButtons::OKCancel, MsgIcon::Information, kInitTitle) == MsgResult::Cancel)
        return done();
    // k is both the pass and the new address: Unit A is given 1 and must answer as "001", Unit B 2
    // and "002".
    for (int k = 1; k <= 2; ++k) {
        const QString name = k == 1 ? QStringLiteral("A") : QStringLiteral("B");
        const QString prompt = QStringLiteral("Connect Unit ") + name + QStringLiteral(" to Status ") + name +
                               QStringLiteral(" of RCU.\r\nDisconnect the other ODU from RCU.\r\n"
                                              "Press OK when done or Cancel to abort.");
        bool unitOk = false;
        bool again = true;
        // Each pass shows the connection prompt again and allows three more tries; only a Yes to
        // the retry question starts another pass.
        while (again) {
            again = false;
            // Broadcast reaches a unit whose present address is unknown, which is why the prompt
            // has the other unit disconnected.
            st.Dest_Address_ID = QStringLiteral("000");
            if (ckwf) st.F_intNewDeviceID_Numeric = static_cast<int16_t>(k);
            const bool cancelled =
                Ask(ctx, prompt, MsgButtons::OKCancel, MsgIcon::Information, kInitTitle) == MsgResult::Cancel;
            if (cancelled && ckwf) return done();
            // The break leaves only the prompt loop, so the booster of a CKWF unit is still
            // handled below.
            if (cancelled || ckwf) break;  // a CKWF unit takes its address on its front panel
            for (int tries = 0; tries < 3 && !unitOk; ++tries) {
                st.F_intNewDeviceID_Numeric = static_cast<int16_t>(k);
                // Type None counts as done without sending; any other type needs both a successful
                // exchange and an answer from the new address.
                unitOk = type == DeviceType::None ||
                         (SendUnitId(ctx) && st.F_strReply_Address_ID == Three(k));
            }
            if (!unitOk)
                again = Retry(ctx, QStringLiteral("Setting of Unit ") + name + QStringLiteral("`s KWF ID failed. Retry?"),
                              kInitTitle);
        }
        if (st.F_blnBoosterWithMC) {
            const QString expected = BoosterAddressOf(st, k);
            st.mbSSPAProtocolMode = true;
            bool ok = false;
            do {
                st.F_intNewDeviceID_Numeric = static_cast<int16_t>(k);
                ok = GenerateAndTransmit_Codes(ctx, 20, 0);
                // When the broadcast fails or another address answers, the command is sent once
                // more directly to the unit's number, "001" for k = 1. That result replaces the
                // first, and the broadcast address is put back for a further round.
                if (!ok || st.F_strReply_Address_ID != expected) {
                    st.Dest_Address_ID = Three(k);
                    ok = GenerateAndTransmit_Codes(ctx, 20, 0);
                    st.Dest_Address_ID = QStringLiteral("000");
                }
                // This model needs codes 43 and 39 as well, the second only after the first
                // succeeds. A failure of either leads to the same retry question, and a Yes
                // repeats the whole sequence from code 20.
                if (ok && st.menBoosterModel == BoosterIndoorRackSSPA) {
                    ok = GenerateAndTransmit_Codes(ctx, 43, 0);
                    if (ok) ok = GenerateAndTransmit_Codes(ctx, 39, 0);
                }
            } while (!ok && Retry(ctx,
                                  QStringLiteral("Setting of Unit ") + name +
                                      QStringLiteral("`s Booster ID failed. Retry?"),
                                  kInitTitle));
            st.mbSSPAProtocolMode = false;
        }
    }
    done();
}

}  // namespace vmc
