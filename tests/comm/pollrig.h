#pragma once
// The main window's panels and state on the simulated platform with the poll scheduler wired to
// its timer, a scripted unit that answers every frame, and recorders for the line, the status
// box, the prompts and the dispatcher.

#include "app/subsystemhandlers.h"
#include "comm/pollplans.h"
#include "comm/scheduler.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "models/devicetypes.h"
#include "panels/MainPanels.h"
#include "support/ScriptedPeer.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"

#include "support/PollingLine.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vmc::test {

class PollRig : public ::testing::Test {
protected:
    PollRig() {
        ctx.platform = &p;
        ctx.st = &st;
        BuildMainPanels(panels, &form, p, ctx);
        AttachSerialLine(ctx);
        WireSubsystemHandlers(ctx);  // as frmMain does
        panels.poll.tmrStatusPollTimer->setHandler([this] { tmrStatusPollTimer_Timer(ctx); });
        ctx.ProcessRecvMsg = [this](const Reply& reply) {
            dispatched.push_back(reply.sent);
            return ReplyVerdict::Accepted;
        };
        QObject::connect(panels.comm.txtStatus, &QPlainTextEdit::textChanged,
                         [this] { statusTexts << panels.comm.txtStatus->toPlainText(); });
        peer.responder = [this](const QByteArray& frame) {
            const QByteArray unit = frame.mid(4, 3);
            return silent || silentUnits.contains(unit) ? QByteArray() : UnitReply(frame, "001");
        };
        InitPollPlans(st);
        st.Source_Address_ID = QStringLiteral("999");
        st.Dest_Address_ID = QStringLiteral("001");
        st.mbNODFrameSent = true;  // the opening request has its own test
        family(DeviceType::KUKWF);
        autoPolling(false);
    }

    void family(const QString& type) {
        st.mstrDeviceProtocolType = type;
        st.F_strRCUControlled_DeviceType = type;
        st.mnCurrentDeviceIndex = DeviceIndexForType(type);
    }
    void autoPolling(bool on) {
        panels.comm.chkAutoPollingEnable->setChecked(on);
        st.F_blnStatusPoll_Auto = on;
    }
    // A redundant pair behind an RCU that answers "VVVVV" (unless told otherwise).
    void rcuPair(bool rcuAnswers = true) {
        st.F_blnRCUOper_Enabled = true;
        st.mbRCUScreenShown = true;
        st.F_strODU_A_Addr = QStringLiteral("001");
        st.F_strODU_B_Addr = QStringLiteral("002");
        if (rcuAnswers) peer.add({"xxxxxVVVVV", "H0A0HHHH", 0.05});
    }
    void booster(const QString& model, int32_t kind) {
        st.mstrBoosterModel = model;
        st.menBoosterModel = kind;
        st.F_blnBoosterWithMC = true;
        const qsizetype dash = model.indexOf(QLatin1Char('-'));
        st.mstrBoosterModelExt = dash < 0 ? QString() : model.mid(dash + 1);
    }

    void pass() { tmrStatusPollTimer_Timer(ctx); }

    std::vector<Transmission> line() {
        QByteArray bytes;
        std::vector<int64_t> times;
        for (const auto& c : p.port().written())
            for (char b : c.bytes) {
                bytes += b;
                times.push_back(c.atUs);
            }
        return CutTransmissions(bytes, times);
    }
    // What was sent, without lead-ins and the CRs between retries.
    std::vector<QByteArray> sent() {
        std::vector<QByteArray> out;
        for (const Transmission& t : line())
            if (!t.filler()) out.push_back(t.text.startsWith('\r') ? t.text.mid(1) : t.text);
        return out;
    }
    // The command part of each frame sent ("VE", "RD4B660", ...); raw queries without their
    // "xxxxx" lead-in.
    std::vector<QByteArray> codes() {
        std::vector<QByteArray> out;
        for (QByteArray s : sent()) {
            if (s.startsWith("xxxxx")) s = s.mid(5);
            out.push_back(s.startsWith('G') ? s.mid(7, s.size() - 10) : s);
        }
        return out;
    }
    void clearLine() { p.port().clearWritten(); }

    SimPlatform p;
    MainState st;
    Context ctx;
    QWidget form;
    MainPanels panels;
    ScriptedPeer peer{p.port()};
    bool silent = false;
    QList<QByteArray> silentUnits;  // addresses that do not answer
    std::vector<QByteArray> dispatched;
    QStringList statusTexts;
};

using Codes = std::vector<QByteArray>;

}  // namespace vmc::test
