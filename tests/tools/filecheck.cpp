// vmc-filecheck: says whether a settings file or an event log is whole, for the soak and kill
// tests. Exit status 0 when whole, 1 when not (with the reason), 2 on a usage error.
//
//   vmc-filecheck config FILE   one record of every field, CR LF at its end, that passes the
//                               program's own check
//   vmc-filecheck log FILE      whole lines only: empty, or ending in CR LF, no NUL bytes
#include "core/MainState.h"
#include "core/settingsfile.h"

#include <QByteArray>
#include <QFile>

#include <cstdio>

namespace {

int verdict(bool whole, const char* why) {
    if (whole) return 0;
    std::printf("%s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vmc-filecheck config|log FILE\n");
        return 2;
    }
    const QByteArray kind = argv[1];
    QFile f(QString::fromLocal8Bit(argv[2]));
    if (!f.open(QIODevice::ReadOnly)) return verdict(false, "cannot be read");
    const QByteArray bytes = f.readAll();
    if (kind == "config") {
        if (!bytes.endsWith("\r\n") || bytes.indexOf('\n') != bytes.size() - 1)
            return verdict(false, "not one line ending in CR LF");
        vmc::MainState st;
        if (vmc::ParseConfigRecord(bytes, st) != 29) return verdict(false, "not every field reads");
        return verdict(!vmc::ConfigDamaged(st), "fails the program's check");
    }
    if (kind == "log") {
        if (bytes.contains('\0')) return verdict(false, "holds NUL bytes");
        return verdict(bytes.isEmpty() || bytes.endsWith("\r\n"), "ends inside a line");
    }
    std::fprintf(stderr, "usage: vmc-filecheck config|log FILE\n");
    return 2;
}
