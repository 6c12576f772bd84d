#pragma once
// The detector lookup tables' default copies that ship with the program, copied into a test's
// program folder: a KUKWF or ECKWF unit then finds its tables as an installed program does,
// instead of asking for them with a box.

#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace vmc::test {

inline void ShipLookupTables(const Platform& p) {
    const QDir bin(qEnvironmentVariable("VMC_BIN_DIR"));
    for (const char* name : {"Default KUKWF IFInTable.txt", "Default KUKWF RFOutTable.txt",
                             "Default ECKWF IFInTable.txt", "Default ECKWF RFOutTable.txt"}) {
        const QString to = p.programFile(QLatin1String(name));
        if (QFile::exists(to)) continue;
        EXPECT_TRUE(QFile::copy(bin.filePath(QLatin1String(name)), to)) << name;
    }
}

// The SSPA device descriptions and the Aux codec's settings, which every start-up reads.
inline void ShipDataFiles(const Platform& p) {
    const QDir bin(qEnvironmentVariable("VMC_BIN_DIR"));
    for (const char* name : {"AUXPROTOCOL.CFG", "DEVIDUSSPA.CFG", "DEVODUSSPA.CFG"})
        EXPECT_TRUE(QFile::copy(bin.filePath(QLatin1String(name)), p.programFile(QLatin1String(name)))) << name;
}

}  // namespace vmc::test
