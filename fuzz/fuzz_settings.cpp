// Random bytes as config.txt: the start-up reader must end, without a crash, with settings that
// pass its own check or with its one message when the file cannot be replaced.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/settingsfile.h"
#include "fileplatform.h"
#include "platform/Platform.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vmc;

using FuzzPlatform = vmc::fuzz::FuzzPlatform;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzPlatform p;  // one folder for every input
    const QString path = p.programFile(QStringLiteral("config.txt"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    MainState st;
    st.F_strMainConfigFile = path;
    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    p.boxes = 0;
    Read_ConfigFile(ctx);
    // The folder is writable, so whatever the bytes were the reader ends with good settings.
    if (p.boxes != 0 || ConfigDamaged(st)) std::abort();
    // What it left behind reads back without a rewrite.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) std::abort();
    if (f.readAll() != ConfigRecord(st)) {
        // A good file is left as it was; only a rewrite must equal the members.
        MainState again;
        again.F_strMainConfigFile = path;
        ctx.st = &again;
        Read_ConfigFile(ctx);
        if (p.boxes != 0 || ConfigDamaged(again)) std::abort();
    }
    return 0;
}
