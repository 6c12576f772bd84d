#pragma once
// A program folder holding a device description (the shipped one or a text of the test's own)
// and the replies a model got, for the SSPA tests.

#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vmc::test {

inline void WriteProgramFile(SimPlatform& p, const QString& name, const QByteArray& bytes) {
    QFile f(p.programFile(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

inline void CopyShippedFile(SimPlatform& p, const QString& name) {
    const QDir bin(qEnvironmentVariable("VMC_BIN_DIR"));
    QFile::remove(p.programFile(name));
    ASSERT_TRUE(QFile::copy(bin.filePath(name), p.programFile(name))) << name.toStdString();
}

// A payload of hex pairs from bytes.
inline QString Pairs(std::initializer_list<int> bytes) {
    QString s;
    for (int b : bytes) s += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return s;
}

}  // namespace vmc::test
