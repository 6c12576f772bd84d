#include "sspa/clsSSPA.h"

#include "core/appinfo.h"
#include "platform/Platform.h"

#include <QFileInfo>

namespace vmc {

clsSSPABase::clsSSPABase(Platform& p, const QString& fileName) {
    const QString path = p.programFile(fileName);
    described_ = QFileInfo(path).isFile();
    // A missing file is reported once; the object goes on without parameters.
    if (!described_)
        p.msgBox(QStringLiteral("Config file [") + path + QStringLiteral("] does not exists!"), MsgButtons::OK,
                 MsgIcon::Critical, AppTitle());
}

}  // namespace vmc
