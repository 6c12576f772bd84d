// Feeds random files to both detector lookup-table loaders, once as the working file and once
// as the default copy that restores a missing one. The first byte picks the family. Whatever
// the file holds, a table never holds more rows than its capacity and its count is the rows it
// holds; a restored file is byte-equal to its default copy and loads as the file itself did;
// a table loaded whole and written out in the file layout loads again with the same levels.
#include "control/lookuptablefile.h"
#include "control/lookuptables.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "fileplatform.h"

#include <QFile>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vmc;

void Write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    f.write(bytes);
}

QByteArray Read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    return f.readAll();
}

struct Loaded {
    bool ok;
    std::vector<int16_t> levels;
};

Loaded Load(Context& ctx, DetectorTable which) {
    const DetectorTableRefs t = TableRefs(ctx, which);
    const bool ok = which == DetectorTable::IFIn ? LoadIFInLookupTable(ctx, t.file) : LoadRFOutLookupTable(ctx, t.file);
    if (t.rows.size() > size_t(t.capacity) || t.points != int(t.rows.size())) std::abort();
    Loaded l{ok, {}};
    for (const LookupRow& r : t.rows) l.levels.push_back(r.dBm);
    return l;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));

    vmc::fuzz::FuzzPlatform p;
    MainState st;
    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    st.mstrDeviceProtocolType = QLatin1String(data[0] & 1 ? "ECKWF" : "KUKWF");
    st.mstrIFInTableFile = st.mstrDeviceProtocolType + QStringLiteral(" IFInTable.txt");
    st.mstrIFInTableDefaultFile = QStringLiteral("Default ") + st.mstrIFInTableFile;
    st.mstrRFOutTableFile = st.mstrDeviceProtocolType + QStringLiteral(" RFOutTable.txt");
    st.mstrRFOutTableDefaultFile = QStringLiteral("Default ") + st.mstrRFOutTableFile;

    for (DetectorTable which : {DetectorTable::IFIn, DetectorTable::RFOut}) {
        const DetectorTableRefs t = TableRefs(ctx, which);
        const QString file = p.programFile(t.file);
        Write(file, bytes);
        const Loaded given = Load(ctx, which);

        QFile::remove(file);
        Write(p.programFile(t.defaultFile), bytes);
        const Loaded restored = Load(ctx, which);
        if (Read(file) != bytes || restored.ok != given.ok || restored.levels != given.levels) std::abort();

        if (given.ok) {
            Write(file, LookupTableText(t.upperLimit, t.rows));
            const Loaded again = Load(ctx, which);
            if (!again.ok || again.levels != given.levels) std::abort();
        }
    }
    if (p.boxes != 0) std::abort();  // the default copy was there every time
    return 0;
}
