// Random bytes as AUXPROTOCOL.CFG. The read ends without a message (the file is there), keeps
// the header and trailer to one character at most, gives the same fields when read again, and
// the codec it leaves builds and takes apart frames without reading out of bounds: a frame it
// builds with a header, a trailer, checksum mode 1 and no letter or digit for either comes back
// whole, or is refused for its length only.
#include "fileplatform.h"
#include "simulator/clsAuxProtocol.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vmc;

bool sameFields(const clsAuxProtocol& a, const clsAuxProtocol& b) {
    return a.Name == b.Name && a.Descr == b.Descr && a.MaxMessageLen == b.MaxMessageLen &&
           a.ReplyDataMinLen == b.ReplyDataMinLen && a.Header == b.Header && a.Trailer == b.Trailer &&
           a.Timeout == b.Timeout && a.Retry == b.Retry && a.CheckSum == b.CheckSum;
}

bool plain(const QByteArray& c) {
    if (c.size() != 1) return false;
    const char x = c[0];
    return !((x >= '0' && x <= '9') || (x >= 'A' && x <= 'Z') || (x >= 'a' && x <= 'z'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FuzzPlatform p;
    const QString path = p.programFile(QStringLiteral("AUXPROTOCOL.CFG"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    clsAuxProtocol a(p);
    if (p.boxes != 0) std::abort();
    if (a.Header.size() > 1 || a.Trailer.size() > 1) std::abort();
    clsAuxProtocol b(p);
    const bool first = b.Init(path);
    if (b.Init(path) != first || !sameFields(a, b)) std::abort();
    if (a.RedimArray() != (a.MaxMessageLen >= 0)) std::abort();

    QByteArray frame = a.BuildSendMsg("001", "802", "BS", "0102");
    QByteArray copy = frame;
    const int32_t r = a.ProcessRxMsg(copy);
    if (r < 0 || r > 4 || copy.size() > frame.size()) std::abort();
    if (a.CheckSum == 1 && plain(a.Header) && plain(a.Trailer) && a.Header != a.Trailer) {
        if (r != 0 && r != 1) std::abort();
        if (r == 0 && (copy != frame || a.srcAddr != 1 || a.DstAddr != 802 || a.CmdID != "BS" || a.CmdMsg != "40102"))
            std::abort();
    }
    QByteArray raw(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray before = raw;
    const int32_t rr = a.ProcessRxMsg(raw);
    if (rr < 0 || rr > 4 || !before.contains(raw)) std::abort();
    return 0;
}
