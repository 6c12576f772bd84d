#pragma once
// A file's bytes read and written whole by the tests of the program's files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace vmc::test {

inline QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

}  // namespace vmc::test
