#pragma once

#include <QString>

namespace vmc {

// The program's own name: the title of boxes that give none of their own.
inline QString AppTitle() { return QStringLiteral("Veskar M&C Software"); }

// "a.b.c" from the build's version.
QString VersionText();

}  // namespace vmc
