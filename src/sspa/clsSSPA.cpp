#include "sspa/clsSSPA.h"

#include "core/appinfo.h"
#include "core/text.h"
#include "platform/Platform.h"

#include <QFileInfo>

#include <array>

namespace vmc {

clsSSPABase::clsSSPABase(Platform& p, const QString& fileName) {
    const QString path = p.programFile(fileName);
    described_ = QFileInfo(path).isFile();
    // A missing file is reported once; the object goes on without parameters.
    if (!described_)
        p.msgBox(QStringLiteral("Config file [") + path + QStringLiteral("] does not exists!"), MsgButtons::OK,
                 MsgIcon::Critical, AppTitle());
}

void clsSSPABase::keep(const QString& cmdName, const QString& strData) {
    rxData.push_back({cmdName, strData});
    if (rxData.size() > kKeptRxData) rxData.pop_front();
}

void clsSSPA::ProcessRxData(const QString& cmdName, const QString& strData) {
    keep(cmdName, strData);
    if (!described() || cmdName != QLatin1String("GETSTATUS")) return;
    std::array<uint8_t, 6> d{};
    for (size_t i = 0; i < d.size(); ++i) {
        const auto b = HexByteAt(strData, qsizetype(2 * i + 1));
        if (!b) return;  // not a status the description can take: nothing changes
        d[i] = *b;
    }
    auto set = [&](size_t byte, int bit) { return (d[byte] >> bit & 1) != 0; };
    SSPAOnOff = set(1, 7);
    MuteOnOff = !set(1, 6);
    TempAlarm = !set(0, 3) || !set(0, 2);
    RFOutPowerAlarm = !set(0, 5) && set(5, 0);
    MajorAlarm = TempAlarm || !set(0, 4) || !set(0, 6);
    MinorAlarm = RFOutPowerAlarm || (!set(1, 2) && set(5, 1));
    RdEnabled = set(3, 0);
    RdSwitchMode = set(3, 1) ? 1 : 0;
    RdState = set(3, 2) ? 1 : 0;
}

void clsOduSSPA::ProcessRxData(const QString& cmdName, const QString& strData) { keep(cmdName, strData); }

}  // namespace vmc
