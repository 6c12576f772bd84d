// Feeds random driver files to the driver load of every family. The first byte picks the
// family (and so the file name and key), the second the installation; the rest is the file.
// The load must end and show at most the no-match box and one warning.
#include "core/Context.h"
#include "core/MainState.h"
#include "models/driverfiles.h"
#include "models/frequencyplan.h"
#include "platform/Platform.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vmc;

class NullPort final : public SerialPort {
public:
    bool setCommPort(int) override { return false; }
    int commPort() const override { return 1; }
    bool setSettings(const QString&) override { return false; }
    QString settings() const override { return {}; }
    bool open() override { return false; }
    void close() override {}
    bool isOpen() const override { return false; }
    void setRThreshold(int) override {}
    void setSThreshold(int) override {}
    void setInBufferSize(int) override {}
    void clearInBuffer() override {}
    void clearOutBuffer() override {}
    int inBufferCount() const override { return 0; }
    int outBufferCount() const override { return 0; }
    void setDTR(bool) override {}
    void setRTS(bool) override {}
    bool rts() const override { return false; }
    void setInputMode(InputMode) override {}
    InputMode inputMode() const override { return InputMode::Text; }
    QByteArray input() override { return {}; }
    void output(const QByteArray&) override {}
    QString lastError() const override { return {}; }
};

// No prompt is shown: each box is counted and answered with its first button.
class FuzzPlatform final : public Platform {
public:
    // The clock moves only while the load waits, so a wait ends at once.
    double secondsSinceMidnight() const override { return clock_; }
    QDateTime now() const override { return QDateTime(QDate(2026, 3, 14), QTime(10, 0)); }
    QString dateText() const override { return QStringLiteral("14/03/2026"); }
    QString timeText() const override { return QStringLiteral("10:00:00"); }
    void processEvents() override {}
    void waitForEvents(double seconds) override { clock_ += seconds; }
    void sleep(double seconds) override { clock_ += seconds; }
    std::unique_ptr<Timer> createTimer() override { return nullptr; }
    SerialPort& serialPort() override { return port_; }
    MsgResult msgBox(const QString&, MsgButtons, MsgIcon, const QString&) override {
        ++boxes;
        return MsgResult::OK;
    }
    QString inputBox(const QString&, const QString&, const QString& d) override { return d; }
    void beep() override {}
    ViewerResult openTextFile(const QString&) override { return ViewerResult::NoViewer; }
    void sendKeys(const QString&) override {}
    QString programFolder() const override { return dir_.path(); }
    void endProgram() override {}
    bool programEnded() const override { return false; }
    int boxes = 0;

private:
    double clock_ = 36000;
    QTemporaryDir dir_;
    NullPort port_;
};

struct Pick {
    const char* type;
    const char* model;
    const char* sub;
};

const Pick kPicks[] = {
    {"CKWF", "QTW5715005", ""},      {"ECKWF", "QTW8544xxx", "ECKWF"}, {"ECKWF", "QTW35443xx", "ECJUV"},
    {"None", "None", ""},            {"FCKWF", "QTW576xxxx", ""},     {"KUKWF", "QTW8954xxx", ""},
    {"KUKWF", "VEK95xLL", ""},       {"VEK1585", "VEK854xxxxx", ""},  {"JUV", "QTW324xxxx", "XJUV"},
    {"BUC", "HXT795xx2x", ""},       {"RUX", "RUX95xx", ""},          {"GOF", "GOF954xxxx", ""},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const Pick& pick = kPicks[data[0] % (sizeof kPicks / sizeof kPicks[0])];
    const uint8_t flags = data[1];

    FuzzPlatform p;
    MainState st;
    Context ctx;
    ctx.platform = &p;
    ctx.st = &st;
    st.mstrDeviceProtocolType = QLatin1String(pick.type);
    st.mstrDriverModel = QLatin1String(pick.model);
    st.F_subDeviceProtocolType = QLatin1String(pick.sub);
    st.F_strLastSelectedModel_CKWF = QStringLiteral("QTW5715009");
    st.menBoosterModel = flags & 3;
    st.F_blnAsymmetric_TxOnly = flags & 4;
    st.mbIsKukwfNotVek95 = flags & 8;
    InitValues_RCU_ODUDrivers(ctx, flags & 16);

    QFile f(p.programFile(st.config.toString()));
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write(reinterpret_cast<const char*>(data + 2), static_cast<qint64>(size - 2));
    f.close();

    Load_ODUConfigDriver(ctx);
    // A second load reads what the first one left, as a restart would.
    Load_ODUConfigDriver(ctx);

    if (p.boxes > 4) std::abort();  // per load: the no-match box and one warning at most
    // Whatever the file held, a plan taken as valid has bands the arrays can hold.
    int bands = 0;
    if (PlanIsValid(st) && (!BandCount(st, bands) || bands > 4)) std::abort();
    return 0;
}
