// Random bytes as win.ini and as login.cfg. The password file's load must end, without a crash,
// in one of four ways: the initial record for an empty file, the line itself in the safe
// form, a fresh record of the decoded password for an old-form line (the file then holding it),
// or no password after one message. Every record the parsers accept is one they can verify.
// Records are parsed but not verified: the lowest count a record may carry costs too much time
// per input.
#include "config/loginsettings.h"
#include "config/passwordfile.h"
#include "config/passwordhash.h"
#include "config/scrambledpassword.h"
#include "fileplatform.h"

#include <QFile>
#include <QRandomGenerator>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vmc;

QByteArray ReadAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    return f.readAll();
}

void CheckRecord(const QString& record) {
    const auto r = ParsePasswordRecord(record);
    if (!r) {
        if (VerifyPassword(QString(), record)) std::abort();
        return;
    }
    if (r->iterations < kMinPasswordIterations || r->iterations > kMaxPasswordIterations ||
        r->salt.size() < kPasswordSaltBytes || r->salt.size() > 64 || r->digest.size() != kPasswordDigestBytes)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static vmc::fuzz::FuzzPlatform p;  // one folder for every input
    static const QString initial =
        HashPassword(QString::number(QRandomGenerator::system()->generate()), kMinPasswordIterations);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = p.programFile(PasswordFileName());
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(bytes);
    }
    const PasswordFile file{&p, path, initial, 1};
    p.boxes = 0;
    const QString record = LoadPasswordRecord(file);
    const QByteArray after = ReadAll(path);
    const auto line = FirstLine(bytes.left(1 << 20));
    if (!line) {
        if (record != initial || after != initial.toLatin1() + "\r\n" || p.boxes != 0) std::abort();
    } else if (line->contains(' ')) {
        if (record != QString::fromLatin1(*line) || after != bytes || p.boxes != 0) std::abort();
    } else if (const auto password = DecodeScrambledPassword(*line)) {
        if (!VerifyPassword(*password, record) || after != record.toLatin1() + "\r\n" || p.boxes != 0) std::abort();
    } else {
        if (!record.isEmpty() || after != bytes || p.boxes != 1) std::abort();
    }
    CheckRecord(QString::fromLatin1(bytes));
    if (line) CheckRecord(QString::fromLatin1(*line));

    // The same bytes as login.cfg: whatever it sets is a record that parses.
    const LoginSettings s = ParseLoginSettings(bytes);
    for (const QString* v : {&s.C_strLoginWord_NMS, &s.C_strLoginWord_Maintenance, &s.C_strLoginWord_Test,
                             &s.C_strLoginWord_Demo, &s.C_strInitialPassword})
        if (!v->isEmpty() && !ParsePasswordRecord(*v)) std::abort();
    return 0;
}
