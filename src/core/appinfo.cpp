/*
 * Joins the three version numbers with dots, such as "1.2.3".
 */
#include "core/appinfo.h"

#include "core/version.h"

namespace vmc {

QString VersionText() {
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

}  // namespace vmc
