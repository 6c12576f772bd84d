// Feeds random driver files to the driver load of every family. The first byte picks the
// family (and so the file name and key), the second the installation; the rest is the file.
// The load must end and show at most the no-match box and one warning.
#include "core/Context.h"
#include "core/MainState.h"
#include "fileplatform.h"
#include "models/driverfiles.h"
#include "models/frequencyplan.h"
#include "platform/Platform.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

using namespace vmc;

using FuzzPlatform = vmc::fuzz::FuzzPlatform;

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
