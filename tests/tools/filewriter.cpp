// vmc-filewriter: writes, through the program's own routines and without end, the files the
// program writes while an operator works: the password file (a password change), a detector
// lookup table (a calibration saved) and the driver file (a default written), each
// between two contents in turn, so that a kill at any moment finds each file holding one of
// them, kept in CONTENTS as NAME.a and NAME.b. With --prepare it makes those two (a password
// record has a fresh salt each time), starts each file in DIR with its first one and ends.
//
//   vmc-filewriter --prepare DIR CONTENTS
//   vmc-filewriter DIR CONTENTS
#include "config/passwordfile.h"
#include "config/passwordhash.h"
#include "control/lookuptablefile.h"
#include "core/files.h"
#include "models/driverdefaults.h"
#include "models/driverfiles.h"

#include <QDir>
#include <QFile>

#include <array>
#include <cstdio>
#include <cstring>

using namespace vmc;

namespace {

// A password record costs about 0.1 s to make: the two are made once, at a low count.
QByteArray PasswordContent(const char* password) {
    return HashPassword(QString::fromLatin1(password), kMinPasswordIterations).toLatin1() + "\r\n";
}

QByteArray TableContent(int16_t upperLimit, int offset) {
    std::vector<LookupRow> rows;
    for (int i = 0; i < 30; ++i) rows.push_back({0.05f * float(i + offset), static_cast<int16_t>(upperLimit - i)});
    return LookupTableText(upperLimit, rows);
}

}  // namespace

int main(int argc, char** argv) {
    const bool prepare = argc == 4 && std::strcmp(argv[1], "--prepare") == 0;
    if (argc != 3 && !prepare) {
        std::fprintf(stderr, "usage: vmc-filewriter [--prepare] DIR CONTENTS\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[prepare ? 2 : 1]));
    const QDir kept(QString::fromLocal8Bit(argv[prepare ? 3 : 2]));
    const QString names[3] = {PasswordFileName(), QStringLiteral("KUKWF IFInTable.txt"), QStringLiteral("KUKWF_VEK95.txt")};

    if (prepare) {
        const std::array<std::array<QByteArray, 2>, 3> contents{{
            {PasswordContent("first"), PasswordContent("second")},
            {TableContent(-25, 0), TableContent(-24, 7)},
            {DefaultKukwfDriver(), DefaultCkwfDriver()},
        }};
        for (size_t t = 0; t < 3; ++t)
            if (!WriteWholeFile(kept.filePath(names[t] + QStringLiteral(".a")), contents[t][0]) ||
                !WriteWholeFile(kept.filePath(names[t] + QStringLiteral(".b")), contents[t][1]))
                return 1;
    }
    std::array<std::array<QByteArray, 2>, 3> content;
    for (size_t t = 0; t < 3; ++t)
        for (size_t i = 0; i < 2; ++i) {
            QFile f(kept.filePath(names[t] + (i ? QStringLiteral(".b") : QStringLiteral(".a"))));
            if (!f.open(QIODevice::ReadOnly)) return 1;
            content[t][i] = f.readAll();
        }
    if (prepare) {
        for (size_t t = 0; t < 3; ++t)
            if (!WriteWholeFile(dir.filePath(names[t]), content[t][0])) return 1;
        return 0;
    }

    const PasswordFile password{nullptr, dir.filePath(names[0]), QString(), 1000};
    for (int round = 1;; ++round) {
        const size_t i = size_t(round % 2);
        if (!WritePasswordFile(password, QString::fromLatin1(content[0][i].chopped(2)), false)) return 1;
        if (!WriteWholeFile(dir.filePath(names[1]), content[1][i])) return 1;
        if (!WriteDriverFile(dir.filePath(names[2]), content[2][i])) return 1;
    }
}
