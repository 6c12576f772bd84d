#pragma once
// A main window's serial line on the simulated platform: state, panel, a scripted unit and
// recorders for what the transceiver shows, traces and dispatches.

#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "panels/CommPanel.h"
#include "support/ScriptedPeer.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QWidget>

#include <vector>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vmc::test {

// "G" & body & checksum & CR, as a unit would answer.
inline QByteArray Frame(const QByteArray& body) {
    unsigned sum = 0;
    for (char c : body) sum += static_cast<unsigned char>(c);
    return "G" + body + QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0') + "\r";
}

class LineTest : public ::testing::Test {
protected:
    LineTest() {
        ctx.platform = &p;
        ctx.st = &st;
        BuildCommPanel(panel, &host, p);
        ctx.comm = &panel;
        AttachSerialLine(ctx);
        ctx.ProcessRecvMsg = [this](const Reply& reply) {
            dispatched.push_back(reply.sent);
            handed.push_back(reply);
            return ReplyVerdict::Accepted;
        };
        ctx.TraceToDebugScreen = [this](const QString& line) { traces.push_back({p.nowUs(), line}); };
        QObject::connect(panel.txtStatus, &QPlainTextEdit::textChanged,
                         [this] { statusTexts.push_back({p.nowUs(), StatusText(panel)}); });
        st.Source_Address_ID = QStringLiteral("999");
        st.Dest_Address_ID = QStringLiteral("001");
        st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
        st.mbIsKukwfNotVek95 = true;  // the Ku-band transceiver, labelled by its family
        st.mnCurrentDeviceIndex = 1;
        st.mnFirstPollIndex[1] = 1;
        st.mnLastPollIndex[1] = 8;
    }

    bool exchange(const QByteArray& tx, int16_t minRxLen = 12, int16_t retries = 3, bool needReply = true) {
        return CmdTransceiver(ctx, tx, minRxLen, retries, needReply);
    }

    // The frames that left the line, each paced text joined back together: split at the
    // lead-in CR of each transmission.
    int transmissionsOf(const QByteArray& tx) { return p.port().writtenBytes().count("\r" + tx); }

    std::vector<QString> statusSequence() const {
        std::vector<QString> out;
        for (const auto& s : statusTexts) out.push_back(s.second);
        return out;
    }
    int64_t traceTime(const QString& opening) const {
        for (const auto& t : traces)
            if (t.second.startsWith(opening)) return t.first;
        return -1;
    }
    QStringList traceLines() const {
        QStringList out;
        for (const auto& t : traces) out << t.second;
        return out;
    }

    SimPlatform p;
    MainState st;
    Context ctx;
    QWidget host;
    CommPanel panel;
    ScriptedPeer peer{p.port()};
    std::vector<QByteArray> dispatched;  // what each reply handed to the dispatcher answered
    std::vector<Reply> handed;           // the replies themselves
    std::vector<std::pair<int64_t, QString>> traces;
    std::vector<std::pair<int64_t, QString>> statusTexts;
};

// The poll query of the examples: "AS" to unit 001 from host 999.
inline const QByteArray kQuery = Frame("999001AS");
inline const QByteArray kReply = Frame("001999AS4ABCD");

}  // namespace vmc::test
