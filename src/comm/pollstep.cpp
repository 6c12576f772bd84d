/*
 * Runs one poll exchange per call and decides what follows it. SendPollQuery stops the timer,
 * RunExchange picks the address and query, sends it and moves mnPollIndex on after success, and
 * EndOfStep moves the RCU position and then arms the timer again or ends link establishment.
 * During an exchange the device type may read RCU_Status and a booster's address may replace the
 * unit's; both are put back at its end.
 */
#include "comm/pollstep.h"

#include "comm/channels.h"
#include "comm/frame.h"
#include "comm/pollcontrols.h"
#include "comm/pollplans.h"
#include "comm/scheduler.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/delay.h"
#include "core/text.h"
#include "core/unattended.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "panels/CommPanel.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vmc {

namespace {

// The opening request of a run: a whole frame to broadcast, code "NO", no reply awaited.
const QByteArray kOpeningRequest("G999000NOD8\r");

// CKWF and RCU_Status are not in the list, so outside a booster exchange their requests go to the
// line raw, without address fields.
bool FramedType(const QString& type) {
    for (const char* t : {"KUKWF", "ECKWF", "FCKWF", "JUV", "BUC", "GOF", "VEK1585", "RUX"})
        if (type == QLatin1String(t)) return true;
    return false;
}

void SetStatus(Context& ctx, const QString& text) {
    if (ctx.comm) SetStatusText(*ctx.comm, text);
}
void ShowStatusBox(Context& ctx, bool visible) {
    if (ctx.comm) ShowStatus(*ctx.comm, visible);
}

// The GOF unit on the external reference has no frequency to read: the receive-frequency
// button and box say so, unless the button is in its calibration use.
void ShowGofExternalRange(Context& ctx) {
    UnitScreenPanel* u = ctx.unit;
    if (!u || !u->cmdRxFreq) return;
    const QString caption = u->cmdRxFreq->text();
    if (caption == QLatin1String("Cal") || caption == QLatin1String("Rst")) return;
    u->cmdRxFreq->setText(QStringLiteral("Freq"));
    if (u->txtbxRxFreq) {
        u->txtbxRxFreq->setText(QStringLiteral("3600~4200"));
        u->txtbxRxFreq->setEnabled(false);
    }
}

QString FreqRefText(const Context& ctx) {
    return ctx.unit && ctx.unit->txtFreqRef ? ctx.unit->txtFreqRef->text() : QString();
}

// For "None" with a booster model the family branch is the booster's; two of its choices
// carry over into the booster query.
void BoosterBranchCommand(MainState& st, const QString& branch) {
    // On the RCU screen any pending command is replaced: positions 1 and 2 read the status, 4 and
    // 5 the part number. Positions 0 and 3 ask the RCU itself and do not get here.
    if (branch == QLatin1String("IndoorSSPA") && st.mbRCUScreenShown) {
        const bool firmwarePositions = st.mnRCUPollIndex == 1 || st.mnRCUPollIndex == 2;
        st.mstrBoosterCommand = firmwarePositions ? QStringLiteral("BS") : QStringLiteral("BT");
    } else if (branch == QLatin1String("Booster") && st.mstrBoosterCommand == QLatin1String("RA")) {
        st.mstrBoosterCommand = QStringLiteral("BS");  // restarts the rotation of whichever unit it is
    }
}

// Steps 2 to 15 of the poll step; true when a matching reply arrived.
bool RunExchange(Context& ctx) {
    MainState& st = *ctx.st;
    Platform& p = *ctx.platform;
    bool allowed = true;
    bool addressValid = true;
    st.mbTerminateTX = false;

    // A previous booster exchange may have left the booster's address behind.
    st.Dest_Address_ID = TranslateDriverID_2_EqvBstrID(st, VarText(st.Dest_Address_ID), false);

    const bool rcu = st.mbRCUScreenShown;
    const RcuPollPosition pos = RcuPosition(st.mnRCUPollIndex);
    bool booster = st.mbSSPAProtocolMode || IsBoosterBranch(PollBranch(st));
    // Must be taken before the type is overwritten with RCU_Status below, as the name is derived
    // from the type.
    const QString display = PollDisplayName(ctx, booster);
    const QString name = !rcu ? display : pos.rcuStatus ? QStringLiteral("RCU") : display + pos.nameSuffix;
    QString status = (st.mbEstablishingLinkMode ? QStringLiteral("Establishing Link ") : QStringLiteral("Wait...updating ")) +
                     name + QStringLiteral("...\r\n");
    SetStatus(ctx, status);
    ShowStatusBox(ctx, true);
    st.mbReplyAddressOnly = false;

    PollQuery q;
    bool rcuStatus = false;
    if (rcu) {
        if (!pos.caption.isEmpty() && ctx.unit && ctx.unit->lblCommDeviceDesc)
            ctx.unit->lblCommDeviceDesc->setText(pos.caption);
        if (pos.rcuStatus) {
            q = {"VVVVV", {}, 8};
            st.mstrDeviceProtocolType = DeviceType::RCU_Status;
            rcuStatus = true;
            // A booster exchange would wrap the request in a frame; this one has to go raw.
            booster = false;
        } else {
            st.mnPollIndex = PlanStep(st, pos.firmware ? st.mnPollIdx_FirmVer : st.mnPollIdx_Status);
            st.Dest_Address_ID = pos.unit == 0 ? st.F_strODU_A_Addr : st.F_strODU_B_Addr;
        }
    }

    QVariant keptDest = st.Dest_Address_ID;
    if (!rcuStatus) {
        QString& type = st.mstrDeviceProtocolType;
        // RCU_Status can remain from an exchange that an exception ended before the type was put
        // back.
        if (type.trimmed().isEmpty() || type == DeviceType::RCU_Status) type = st.F_strRCUControlled_DeviceType;
        const QString branch = PollBranch(st);
        if (branch != DeviceType::KUKWF && branch != DeviceType::JUV && branch != DeviceType::BUC &&
            st.mnPollIndex == PlanStep(st, st.mnPollIdx_Model))
            ++st.mnPollIndex;
        if (branch == DeviceType::GOF && FreqRefText(ctx).contains(QLatin1String("External")) &&
            st.mnPollIndex == PlanStep(st, st.mnPollIdx_Freq)) {
            ++st.mnPollIndex;
            ShowGofExternalRange(ctx);
        }

        QString letter;
        if (branch == DeviceType::CKWF) {
            // CKWF is addressed by a letter, which also goes into its request. The other branches
            // need an address of exactly three characters, such as "801".
            addressValid = TranslateDeviceID(VarText(st.Dest_Address_ID), st.mbSSPAProtocolMode, type, letter);
            st.Dest_Address_ID = letter;
        } else {
            addressValid = VarText(st.Dest_Address_ID).trimmed().size() == 3;
        }
        if (IsBoosterBranch(branch)) {
            BoosterBranchCommand(st, branch);
        } else if (const std::optional<PollQuery> unitQuery =
                       UnitQuery(st, branch, st.mnPollIndex, FreqRefText(ctx), letter)) {
            q = *unitQuery;
        } else {
            TellOperator(ctx, QStringLiteral("Please Login and select a new Unit Type."), MsgIcon::None,
                         QStringLiteral("New Unit Type Required"));
            SetAutoPollingBox(ctx, false);
            allowed = false;
            addressValid = true;  // one message is enough
        }

        // In mbSSPAProtocolMode a unit query may already stand in q; the booster query replaces
        // it. The present address is kept first, since the booster's equivalent takes its place
        // until the end of the exchange.
        if (booster && allowed) {
            keptDest = st.Dest_Address_ID;
            QString unit;
            if (addressValid) addressValid = BoosterUnitAddress(VarText(st.Dest_Address_ID), unit);
            if (addressValid) {
                st.Dest_Address_ID = TranslateDriverID_2_EqvBstrID(st, unit, true);
                status = QStringLiteral("Wait...updating ") + display + QStringLiteral("...\r\n");
                q = BoosterQuery(st, VarText(st.Dest_Address_ID));
            }
        }
    }
    if (!q.line.isEmpty()) SetStatus(ctx, status + q.line);
    else if (booster) SetStatus(ctx, status);

    if (!addressValid && allowed) {
        TellNewUnitIdRequired(ctx);
        SetAutoPollingBox(ctx, false);
        allowed = false;
    }

    bool ok = false;
    if (allowed && q.request.isEmpty() && !booster) {
        // A step without a command (GOF's frequencies with neither reference shown) sends
        // nothing at all, and the cycle goes on past it.
        ok = true;
    } else if (allowed) {
        if (!st.mbNODFrameSent) {
            CmdTransceiver(ctx, kOpeningRequest, 0, 2, false);
            st.mbNODFrameSent = true;
            delay(p, 0.5);
        }
        st.mbRxFrameGarbled = false;
        st.mbNeedReply = true;
        QByteArray text = q.request;
        // The order is source, destination, request and carriage return, which FinishFrame then
        // completes. For an RCU status request the type still reads RCU_Status here, so it is left
        // unframed; the type may be restored only after this point.
        if (FramedType(st.mstrDeviceProtocolType) || booster)
            text = FinishFrame(st, Wire(VarText(st.Source_Address_ID)) + Wire(VarText(st.Dest_Address_ID)) + q.request +
                                       '\r');
        if (rcu) {
            if (ctx.EnableMainPanels) ctx.EnableMainPanels(false);
            ok = CmdTransceiver(ctx, text, q.minReply, 2, st.mbNeedReply);
            if (ctx.EnableMainPanels) ctx.EnableMainPanels(true);
        } else {
            ok = CmdTransceiver(ctx, text, q.minReply, st.mnRetryCount, st.mbNeedReply);
        }
    }

    if (rcu) st.mstrDeviceProtocolType = st.F_strRCUControlled_DeviceType;

    // RCU positions 0 to 2 leave the step counter alone; from 3 on a success moves it, as it does
    // outside the RCU screen.
    if (ok && !(rcu && st.mnRCUPollIndex < 3)) {
        ++st.mnPollIndex;
        // Every CKWF step sends the same request, so one reply is enough and the counter jumps to
        // the last step, which ends the round.
        if (st.mstrDeviceProtocolType == DeviceType::CKWF && !st.F_blnBoosterWithMC &&
            st.mnPollIndex != FirstPollStep(st))
            st.mnPollIndex = LastPollStep(st);
        // The last step is an end mark: with first 1 and last 8, success at 7 gives 8 and goes
        // back to 1. During link establishment the counter stays at 8, because EndOfStep takes
        // that as the end of the run.
        if (!st.mbEstablishingLinkMode && st.mnPollIndex >= LastPollStep(st)) st.mnPollIndex = FirstPollStep(st);
    }
    ShowStatusBox(ctx, false);
    if (booster) st.Dest_Address_ID = keptDest;
    return ok;
}

// Moves the RCU position on by one; past `top` it wraps to 0 (and pacing stops). True when it
// wrapped.
bool AdvanceRcuPosition(MainState& st, int16_t top) {
    // With `top` 5, position 5 wraps to 0. With `top` 3 the cycle covers only the RCU, both
    // firmware reads and the RCU again.
    ++st.mnRCUPollIndex;
    if (st.mnRCUPollIndex <= top) return false;
    st.mnRCUPollIndex = 0;
    st.mbForceCharPacing = false;
    return true;
}

}  // namespace

// Closes a link run that has reached its end. An unbroken run finishes establishment; a broken one
// starts over while Auto Polling is on, and otherwise ends with the same call as too many
// failures.
void LinkRunComplete(Context& ctx) {
    MainState& st = *ctx.st;
    if (!st.mbLinkRunBroken) {
        EstablishingLink(ctx, false, false);
    } else if (st.F_blnStatusPoll_Auto) {
        st.mbLinkRunBroken = false;
        if (!st.mbRCUScreenShown) st.mnPollIndex = FirstPollStep(st);
        StartPollTimer(ctx, 200);
    } else {
        EstablishingLink(ctx, false, true);
    }
}

namespace {

void EndOfStep(Context& ctx, bool ok) {
    MainState& st = *ctx.st;
    const bool rcu = st.mbRCUScreenShown;
    if (!st.mbEstablishingLinkMode) {
        if (rcu) {
            // Pacing is set before the move so that a wrap to 0 can clear it, and it is cleared
            // again at 1: it stays on for positions 2 to 5.
            st.mbForceCharPacing = true;
            AdvanceRcuPosition(st, 5);
            if (st.mnRCUPollIndex == 1) st.mbForceCharPacing = false;
        }
        if (st.F_blnStatusPoll_Auto) StartPollTimer(ctx, st.mnStatusPollInterval);
        return;
    }

    if (ok) {
        if (rcu) {
            st.mbForceCharPacing = true;
            // One reply in an RCU run is enough for later failures to be passed over instead of
            // ending the run.
            st.mbRCUReplySeen = true;
            if (AdvanceRcuPosition(st, 3)) return LinkRunComplete(ctx);
        } else if (st.mnPollIndex >= LastPollStep(st)) {
            return LinkRunComplete(ctx);
        }
        StartPollTimer(ctx, 200);
        return;
    }

    ++st.mnLinkRetryCount;
    // A failed step that the cycle goes on past breaks the run; one that sent the cycle back
    // to its start begins a new run.
    if (!rcu) st.mbLinkRunBroken = st.mnPollIndex != FirstPollStep(st);
    // With Auto Polling on the attempts go on without regard to mnLinkRetryCount.
    if (st.F_blnStatusPoll_Auto) {
        const bool wrapped = AdvanceRcuPosition(st, 5);
        if (rcu) st.mbLinkRunBroken = !wrapped;
        StartPollTimer(ctx);
        return;
    }
    // Something has answered in this RCU run, so a silent position is skipped; the broken mark
    // keeps the run from counting as complete.
    if (rcu && st.mbRCUReplySeen) {
        st.mbLinkRunBroken = true;
        if (AdvanceRcuPosition(st, 3)) return LinkRunComplete(ctx);
        if (st.mnRCUPollIndex == 1) st.mbForceCharPacing = false;
        StartPollTimer(ctx, 200);
        return;
    }
    // Counting from 0, the first failure tries again and the second ends the run.
    if (st.mnLinkRetryCount >= 2) {
        EstablishingLink(ctx, false, true);
        return;
    }
    StartPollTimer(ctx);
}

}  // namespace

void SendPollQuery(Context& ctx) {
    if (!ctx.st || !ctx.platform) return;
    if (ctx.st->F_blnTempDisregardTimer) return;
    // Stopped first, so that the timer starts no second pass during the exchange; EndOfStep
    // decides about the next one.
    StopPollTimer(ctx);
    bool ok = false;
    try {
        ok = RunExchange(ctx);
    } catch (...) {
        ok = false;  // a failing hook ends the exchange as failed, not the program
    }
    // Runs after a failed exchange too, as this is what arms the timer for another try.
    try {
        EndOfStep(ctx, ok);
    } catch (...) {
    }
}

}  // namespace vmc
