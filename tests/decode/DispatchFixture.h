#pragma once
// The dispatcher on its own: state, both units' SSPA models (with the shipped description files)
// and what they decode, the labels and the PC line it writes, a recording RCU display and
// recorders for every decoder. Replies are made with the program's own frame routines.

#include "comm/frame.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/widgets/Shape.h"
#include "decode/dispatcher.h"
#include "panels/CommPanel.h"
#include "panels/UnitScreenPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "support/PollingLine.h"
#include "support/RecordingDecoders.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>

namespace vmc::test {

class DispatchFixture : public ::testing::Test {
protected:
    DispatchFixture() {
        const QDir bin(qEnvironmentVariable("VMC_BIN_DIR"));
        for (const char* name : {"DEVIDUSSPA.CFG", "DEVODUSSPA.CFG"})
            EXPECT_TRUE(QFile::copy(bin.filePath(QLatin1String(name)), p.programFile(QLatin1String(name)))) << name;
        ctx.platform = &p;
        ctx.st = &st;
        for (size_t i = 0; i < 2; ++i) {
            indoor[i] = std::make_unique<clsSSPA>(p);
            outdoor[i] = std::make_unique<clsOduSSPA>(ctx);
            ctx.mobjSSPAUnit[i] = indoor[i].get();
            ctx.mobjOduSSPAUnit[i] = outdoor[i].get();
            QObject::connect(indoor[i].get(), &clsSSPA::Update, [this, i](const QString& n) { updates[i] << n; });
            QObject::connect(outdoor[i].get(), &clsOduSSPA::Update, [this, i](const QString& n) { updates[2 + i] << n; });
        }
        EXPECT_TRUE(p.prompts.empty());  // the descriptions read cleanly
        unit.lblBstrRFOut = new QLabel(QStringLiteral("35"), &host);
        unit.lblSSPATemp = new QLabel(&host);
        comm.LinPC_Connection = new Line(&host);
        ctx.unit = &unit;
        ctx.comm = &comm;
        ctx.ShowRCUStatus = [this](const QByteArray& text) { rcuShown.push_back(text); };
        st.Source_Address_ID = QStringLiteral("999");
        st.mnFirstPollIndex.fill(1);
        st.mnLastPollIndex.fill(8);
    }

    // The frame sent to `dest` for `command` ("AS", "RD4B670", ...).
    QByteArray frameTo(const QByteArray& dest, const QByteArray& command) {
        return FinishFrame(st, "999" + dest + command + '\r');
    }
    // A reply from `from` as it comes off the line: code, then the length character and the
    // data unless `data` is null.
    static QByteArray replyFrom(const QByteArray& from, const QByteArray& code, const char* data) {
        QByteArray body = from + "999" + code;
        if (data) body += char('0' + qstrlen(data)) + QByteArray(data);
        return Checked(body);
    }
    ReplyVerdict dispatch(const QByteArray& sent, const QByteArray& received, ReplyForm form = ReplyForm::Text) {
        return ProcessRecvMsg(ctx, Reply{sent, received, form});
    }

    // A model's description: the bytes each command last received, as hex pairs.
    static std::map<QString, QString> received(const clsAuxDevice& dev) {
        std::map<QString, QString> out;
        if (!dev.CmdList) return out;
        for (const auto& c : *dev.CmdList) {
            QString hex;
            for (uint8_t b : c->GetRxDataArray()) hex += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
            out[c->Name] = hex;
        }
        return out;
    }

    SimPlatform p;
    MainState st;
    Context ctx;
    std::array<std::unique_ptr<clsSSPA>, 2> indoor;
    std::array<std::unique_ptr<clsOduSSPA>, 2> outdoor;
    // The names each model raised Update with: indoor A, indoor B, outdoor A, outdoor B.
    std::array<QStringList, 4> updates;
    QWidget host;
    UnitScreenPanel unit;
    CommPanel comm;
    RecordingDecoders decoders;
    std::vector<QByteArray> rcuShown;
};

}  // namespace vmc::test
