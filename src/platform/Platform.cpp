/*
 * Drops nested timer ticks and resolves program-folder paths.
 */
#include "platform/Platform.h"

#include <QDir>

namespace vmc {

void Timer::tick() {
    if (inTick_ || !handler_) return;
    inTick_ = true;
    handler_();
    inTick_ = false;
}

QString Platform::programFile(const QString& name) const {
    // An absolute name comes back unchanged.
    return QDir(programFolder()).filePath(name);
}

}  // namespace vmc
