#include "core/files.h"

#include <QFile>
#include <QSaveFile>

namespace vmc {

bool WriteWholeFile(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

bool CopyWholeFile(const QString& from, const QString& to) {
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly)) return false;
    bool ok = true;
    QByteArray chunk;
    while (ok && !(chunk = in.read(64 * 1024)).isEmpty()) ok = out.write(chunk) == chunk.size();
    if (!ok || in.error() != QFileDevice::NoError || !in.atEnd()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool AppendToFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // Unbuffered: the bytes go to the file in one write, so a line is never split by another.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) return false;
    return f.write(bytes) == bytes.size();
}

std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.read(maxBytes);
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return bytes;
}

}  // namespace vmc
