#include "comm/transceiver.h"

#include "comm/linequeue.h"
#include "comm/pollcycle.h"
#include "comm/pollplans.h"
#include "comm/replykind.h"
#include "comm/replywait.h"
#include "comm/serialline.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/delay.h"
#include "core/reply.h"
#include "core/text.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "panels/CommPanel.h"
#include "platform/Platform.h"

#include <QLabel>

namespace vmc {

namespace {

constexpr double kMinimumExchange = 0.3;  // from the start of the last transmission

void Fill(Shape* s, int32_t colour) {
    if (s) s->setFillColor(colour);
}

// Clears the busy mark on every way out of an exchange that got past the gate.
struct BusyMark {
    explicit BusyMark(MainState& s) : st(s) { st.mbTransmitInProgress = true; }
    ~BusyMark() { st.mbTransmitInProgress = false; }
    MainState& st;
};

class Exchange {
public:
    Exchange(Context& ctx, const QByteArray& tx, int16_t minRxLen, int16_t retryNum, bool needReply)
        : ctx_(ctx), st_(*ctx.st), p_(*ctx.platform), port_(ctx.platform->serialPort()), tx_(tx),
          minRxLen_(minRxLen), retryNum_(retryNum), needReply_(needReply) {}

    bool run() {
        if (PortNeedsReopen(ctx_) && !OpenComPort(ctx_, st_.mnCommPort)) {
            if (st_.gDebugMode)
                Trace(ctx_, QStringLiteral("Cannot open COM port: ") + QString::number(st_.mnCommPort) +
                                QLatin1Char('@') + port_.settings());
            RestartPollCycle(st_);
            return false;
        }
        rtsLevel_ = st_.F_blnKWF_UseRTS;
        if (st_.F_blnInvertRTSBetwKwfRcu && type() == QLatin1String("RCU_Status")) rtsLevel_ = !rtsLevel_;
        label_ = ExchangeLabel(ctx_);
        prefix_ = ctx_.comm ? StatusText(*ctx_.comm) : QString();

        for (;;) {
            if (st_.mbTerminateTX) return false;
            beginAttempt();
            transmit();
            DrainOutput(ctx_);
            if (st_.F_blnKWF_UseRTS && st_.F_blnToggleRTSEnBetwnTxRx) {
                TakeTextInput(ctx_, TextTake::Replace);  // what came back while sending
                port_.setRTS(!rtsLevel_);
            }
            if (!needReply_) return succeed();
            awaitReply();
            switch (judge()) {
            case Verdict::Accept: return succeed();
            case Verdict::Retry: continue;
            case Verdict::Fail: return fail();
            }
        }
    }

private:
    enum class Verdict { Accept, Retry, Fail };

    const QString& type() const { return st_.mstrDeviceProtocolType; }
    bool operatorCommand() const { return st_.mbReplyAddressOnly; }
    bool smBooster() const { return st_.mbSSPAProtocolMode && st_.mstrBoosterModelExt == QLatin1String("SM"); }
    CommPanel* panel() const { return ctx_.comm; }

    void status(const QString& text, bool show) {
        if (!panel()) return;
        SetStatusText(*panel(), text);
        if (show) ShowStatus(*panel(), true);
    }

    void beginAttempt() {
        if (CommPanel* c = panel()) {
            Fill(c->shpDataSend, kGreen);
            if (c->shpDataReceive && c->shpDataReceive->FillColor() != kRed) Fill(c->shpDataReceive, kWhite);
        }
        if (operatorCommand())
            status(attempts_ == 0 ? QStringLiteral("Sending....")
                                  : QStringLiteral("Sending Retry...") + QString::number(attempts_),
                   true);
        else
            status(prefix_ + QString(attempts_, QLatin1Char(' ')) + QLatin1Char('>'), false);
        attemptStart_ = p_.secondsSinceMidnight();
        ++attempts_;
        port_.setInputMode(InputMode::Text);
        if (st_.F_blnKWF_UseRTS) port_.setRTS(rtsLevel_);
        reply_.clear();
        TakeTextInput(ctx_, TextTake::Drop);
        // No keystroke goes to the active window before a transmission: this platform has no such
        // facility, and nothing on the line depends on it.
    }

    void transmit() {
        const bool whole = st_.mbRCUScreenShown && tx_.contains('G') && !st_.mbForceCharPacing;
        QByteArray text = smBooster() ? QByteArray() : QByteArray("\r");
        if (!whole && (type().contains(QLatin1String("RCU")) || type().contains(QLatin1String("CKWF"))))
            text += "xxxxx";
        text += tx_;
        Trace(ctx_, QStringLiteral("\r\n[TX=") + FromWire(text) + QLatin1Char(']'));
        if (whole || !panel() || !panel()->tmrTxChar) {
            port_.output(text);
            return;
        }
        sendPaced(text);
    }

    void sendPaced(const QByteArray& text) {
        Timer& timer = *panel()->tmrTxChar;
        st_.mbTxPacingBusy = true;
        st_.mstrTxPaced = text;
        st_.mnTxPacedIndex = 1;
        timer.setInterval(5);
        timer.setEnabled(true);
        // Bounded, should the ticks stop coming: a stuck timer must not hold the program.
        const double bound = 1.0 + 4 * text.size() * kPacingSeconds;
        double start = p_.secondsSinceMidnight();
        while (st_.mbTxPacingBusy) {
            const double gone = SinceStart(p_, start);
            if (gone > bound || p_.programEnded()) {
                timer.setEnabled(false);
                st_.mbTxPacingBusy = false;
                break;
            }
            // A tick per character; what else arrives meanwhile is handled by the next turn of the
            // event loop, in the reply wait at the latest, and the line queue keeps any exchange it
            // asks for.
            p_.waitForTick(timer, bound - gone + 0.001);
        }
    }

    void awaitReply() {
        kind_ = ReplyKindFor(st_);
        st_.mvarTimerStart = p_.secondsSinceMidnight();
        if (kind_.binary) {
            reply_ = ReceiveBinaryReply(ctx_, static_cast<float>(kind_.timeout), minRxLen_, QStringLiteral("S"),
                                        st_.Dest_Address_ID);
            TraceReply(ctx_, "[RX(CKWF)=", reply_);
            return;
        }
        reply_ = WaitForTextReply(ctx_, kind_, minRxLen_);
        TraceReply(ctx_, "[RX=", reply_);
        ResynchroniseReply(st_, reply_, tx_, kind_);
    }

    Verdict judge() {
        const QByteArray& rx = reply_;
        const bool codeEchoed = type() == QLatin1String("RCU_Status") || type() == QLatin1String("CKWF") ||
                                Mid(rx, 8, 2) == Mid(tx_, 8, 2);
        const bool accepted = ContainsText(rx, kind_.terminator) && rx.size() >= 5 && codeEchoed;
        const bool attemptsLeft = attempts_ < retryNum_;
        if (accepted && kind_.start == 'G') {
            // The command code stands 7 and 8 places after the frame's "G".
            const qsizetype g = InStr(tx_, 'G');
            if (ContainsText(rx, Mid(tx_, g + 7, 2))) return Verdict::Accept;
            p_.beep();
            return attemptsLeft ? Verdict::Retry : Verdict::Fail;
        }
        if (accepted) return Verdict::Accept;
        Trace(ctx_, QStringLiteral("Invalid RX data"));
        if (!attemptsLeft) return Verdict::Fail;
        // Tell the unit the garbage has ended, and let that leave before sending again.
        port_.output(smBooster() ? QByteArray("YYY") : QByteArray("\r"));
        DrainOutput(ctx_);
        p_.beep();
        return Verdict::Retry;
    }

    bool fail() {
        CommPanel* c = panel();
        if (c) Fill(c->shpDataSend, kWhite);
        status(QStringLiteral("Establishing Remote M&C Link"), true);
        // With a booster under M&C the cycle passes over the failed step, up to the last step
        // and, also during link establishment, never beyond the plan: past it, it starts again.
        if (type() != QLatin1String("None") && st_.F_blnBoosterWithMC && st_.mnPollIndex < LastPollStep(st_))
            ++st_.mnPollIndex;
        else
            RestartPollCycle(st_);
        if (operatorCommand()) {
            p_.beep();
            delay(p_, 0.3);
        } else {
            delay(p_, 0.5);
        }
        status(QStringLiteral("No Response from ") + label_ + QLatin1Char('.'), true);
        showNoComm();
        if (c && st_.mbRCUScreenShown) {
            const QString dest = st_.Dest_Address_ID.toString();
            if (type() == QLatin1String("RCU_Status")) {
                if (c->LinPC_Connection) c->LinPC_Connection->setBorderColor(kRed);
            } else if (dest == st_.F_strODU_A_Addr || dest == QLatin1String("801")) {
                SetForeColor(c->LblActivate_ODU_A, kGrey);
            } else if (dest == st_.F_strODU_B_Addr || dest == QLatin1String("802")) {
                SetForeColor(c->LblActivate_ODU_B, kGrey);
            }
        }
        if (c) ShowStatus(*c, false);
        return false;
    }

    void showNoComm() {
        CommPanel* c = panel();
        if (!c) return;
        Fill(c->shpDataSend, kWhite);
        Fill(c->shpDataReceive, kRed);
        if (c->lblODUCommSts) c->lblODUCommSts->show();
    }

    bool succeed() {
        CommPanel* c = panel();
        if (needReply_) {
            const double gone = SinceStart(p_, attemptStart_);
            if (gone < kMinimumExchange) p_.sleep(kMinimumExchange - gone);
        }
        if (c) Fill(c->shpDataSend, kWhite);
        if (!needReply_ && operatorCommand()) status(QStringLiteral("Sending...Done."), true);
        bool dispatched = true;
        if (needReply_) {
            const bool rcu = type() == QLatin1String("RCU_Status");
            const ReplyVerdict verdict = dispatch();
            if (verdict == ReplyVerdict::Accepted) {
                if (type() == QLatin1String("BUC") || st_.mbDeviceUseRS485) delay(p_, 0.15);
                if (c) {
                    Fill(c->shpDataSend, kWhite);
                    Fill(c->shpDataReceive, kGreen);
                    if (c->lblODUCommSts) c->lblODUCommSts->hide();
                    // An RCU reply's PC line is the dispatcher's to colour: its framing may
                    // have failed.
                }
            } else {
                // Complete-looking but too short to decode, or refused by the reply check: the
                // unit counts as silent, and the exchange as failed. The check has moved the poll
                // cycle as its refusal calls for.
                showNoComm();
                if (c && rcu && c->LinPC_Connection) c->LinPC_Connection->setBorderColor(kRed);
                status(QStringLiteral("Establishing Remote M&C Link"), false);
                if (verdict == ReplyVerdict::TooShort) RestartPollCycle(st_);
                dispatched = false;
            }
        } else if (c) {
            Fill(c->shpDataSend, kWhite);
            Fill(c->shpDataReceive, kWhite);
        }
        if (c) {
            Fill(c->shpDialupTx_LED, kWhite);
            Fill(c->shpDialupRx_LED, kWhite);
            ShowStatus(*c, false);
        }
        return dispatched;
    }

    // The accepted reply goes to the dispatcher once it holds the minimum length: the CKWF
    // line's as the bytes read, any other as the text judged.
    ReplyVerdict dispatch() {
        if (!ContainsText(reply_, kind_.terminator) || reply_.size() < minRxLen_) return ReplyVerdict::TooShort;
        if (!ctx_.ProcessRecvMsg) return ReplyVerdict::Accepted;
        if (kind_.binary) return ctx_.ProcessRecvMsg(Reply{tx_, st_.mabRxBytes, ReplyForm::Bytes});
        return ctx_.ProcessRecvMsg(Reply{tx_, reply_, ReplyForm::Text});
    }

    Context& ctx_;
    MainState& st_;
    Platform& p_;
    SerialPort& port_;
    const QByteArray tx_;
    const int16_t minRxLen_;
    const int16_t retryNum_;
    const bool needReply_;
    bool rtsLevel_ = false;
    QString label_;
    QString prefix_;
    int attempts_ = 0;
    double attemptStart_ = 0;
    ReplyKind kind_;
    QByteArray reply_;  // this attempt's reply: as received, then resynchronised
};

}  // namespace

bool CmdTransceiver(Context& ctx, const QByteArray& TxCodes, int16_t MinRxLen, int16_t RetryNum, bool NeedReply) {
    if (!ctx.st || !ctx.platform) return false;
    // Every sender goes through the line queue, so an exchange never starts inside another;
    // one that still would (a caller that bypassed the queue) cannot wait for the first, which
    // cannot go on until it returns, and must not cut into it.
    if (ctx.st->mbTransmitInProgress) {
        Trace(ctx, QStringLiteral("Line in use: not sent"));
        return false;
    }
    LineHold line(ctx);
    BusyMark busy(*ctx.st);
    try {
        return Exchange(ctx, TxCodes, MinRxLen, RetryNum, NeedReply).run();
    } catch (...) {
        return false;  // a failing hook ends the exchange, not the program
    }
}

void tmrTxChar_Timer(Context& ctx) {
    MainState& st = *ctx.st;
    if (st.mnTxPacedIndex >= 1 && st.mnTxPacedIndex <= st.mstrTxPaced.size())
        ctx.platform->serialPort().output(QByteArray(1, st.mstrTxPaced.at(st.mnTxPacedIndex - 1)));
    ++st.mnTxPacedIndex;
    if (st.mnTxPacedIndex > st.mstrTxPaced.size()) {
        st.mbTxPacingBusy = false;
        if (ctx.comm && ctx.comm->tmrTxChar) ctx.comm->tmrTxChar->setEnabled(false);
    }
}

void AttachSerialLine(Context& ctx) {
    ctx.platform->serialPort().setHandler([&ctx](CommEvent e) { MSComm1_OnComm(ctx, e); });
    if (ctx.comm && ctx.comm->tmrTxChar) ctx.comm->tmrTxChar->setHandler([&ctx] { tmrTxChar_Timer(ctx); });
}

}  // namespace vmc
