#include "simulator/clsAuxProtocol.h"

#include "core/appinfo.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace vmc {

clsAuxProtocol::clsAuxProtocol(Platform& p) : p_(p) {
    initialised_ = Init(p_.programFile(QStringLiteral("AUXPROTOCOL.CFG")));
}

bool clsAuxProtocol::Init(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        p_.msgBox(QStringLiteral("Config file [") + path + QStringLiteral("] does not exists!"), MsgButtons::OK,
                  MsgIcon::Critical, AppTitle());
        return false;
    }
    return true;
}

}  // namespace vmc
