// Random bytes as config.txt: the start-up reader must end, without a crash, with settings that
// pass its own check or with its one message when the file cannot be replaced.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/settingsfile.h"
#include "platform/Platform.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vmc;

// Only what the reader touches: the clock, a message box and the program folder.
class FuzzPlatform final : public Platform {
public:
    double secondsSinceMidnight() const override { return 36000; }
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 14), QTime(10, 0)); }
    QString dateText() const override { return QStringLiteral("14/03/2026"); }
    QString timeText() const override { return QStringLiteral("10:00:00"); }
    void processEvents() override {}
    void waitForEvents(double) override {}
    void sleep(double) override {}
    std::unique_ptr<Timer> createTimer() override { std::abort(); }
    SerialPort& serialPort() override { std::abort(); }
    MsgResult msgBox(const QString&, MsgButtons, MsgIcon, const QString&) override {
        ++boxes;
        return MsgResult::OK;
    }
    QString inputBox(const QString&, const QString&, const QString& d) override { return d; }
    void beep() override {}
    ViewerResult openTextFile(const QString&) override { return ViewerResult::NoViewer; }
    void sendKeys(const QString&) override {}
    QString programFolder() const override { return dir.path(); }
    void endProgram() override {}
    bool programEnded() const override { return false; }

    QTemporaryDir dir;
    int boxes = 0;
};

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
