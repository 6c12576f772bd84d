#pragma once
// A program folder for the simulators: the shipped AUXPROTOCOL.CFG (or a text of the test's
// own) and the two SSPA descriptions, the codec read from it, and the context the windows take
// it from. The host's side of a test speaks through the same codec.

#include "core/Context.h"
#include "core/MainState.h"
#include "simulator/clsAuxProtocol.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QByteArray& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vmc::test {

inline void WriteProgramFile(SimPlatform& p, const char* name, const QByteArray& bytes) {
    QFile f(p.programFile(QLatin1String(name)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline void CopyShippedFile(SimPlatform& p, const char* name) {
    const QDir bin(qEnvironmentVariable("VMC_BIN_DIR"));
    QFile::remove(p.programFile(QLatin1String(name)));
    ASSERT_TRUE(QFile::copy(bin.filePath(QLatin1String(name)), p.programFile(QLatin1String(name)))) << name;
}

inline QString OutputFolder() {
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    return dir;
}

// Bytes as the hex pairs of a payload.
inline QByteArray Pairs(std::initializer_list<int> bytes) {
    QByteArray s;
    for (int b : bytes) s += QByteArray::number(b & 0xFF, 16).toUpper().rightJustified(2, '0');
    return s;
}

// "G" & body & its byte sum modulo 256 in two digits & CR, however the body announces its data.
inline QByteArray Framed(const QByteArray& body) {
    int sum = 0;
    for (char c : body) sum += static_cast<uint8_t>(c);
    return "G" + body + QByteArray::number(sum % 256, 16).toUpper().rightJustified(2, '0') + "\r";
}

// An answer frame taken apart by the host.
struct HostView {
    int32_t result = -1;
    int16_t src = 0, dst = 0;
    QByteArray code;
    QString payload;  // the data after the length character
};

class SimulatorTest : public ::testing::Test {
protected:
    SimulatorTest() {
        for (const char* name : {"AUXPROTOCOL.CFG", "DEVIDUSSPA.CFG", "DEVODUSSPA.CFG"}) CopyShippedFile(p, name);
        codec = std::make_unique<clsAuxProtocol>(p);
        ctx.platform = &p;
        ctx.st = &st;
        ctx.gProtocol = codec.get();
    }
    // A host request from "999" to the booster "801".
    QByteArray request(const QByteArray& code, const QByteArray& data = {}, const QByteArray& src = "999") {
        return codec->BuildSendMsg(src, "801", code, data);
    }
    HostView take(const QByteArray& answer) {
        HostView v;
        QByteArray frame = answer;
        v.result = codec->ProcessRxMsg(frame);
        if (v.result == AuxRxOK) {
            v.src = codec->srcAddr;
            v.dst = codec->DstAddr;
            v.code = codec->CmdID;
            v.payload = QString::fromLatin1(codec->CmdMsg.mid(1));
        }
        return v;
    }

    SimPlatform p;
    MainState st;
    std::unique_ptr<clsAuxProtocol> codec;
    Context ctx;
};

}  // namespace vmc::test
