#pragma once
// Whole-file writes and single-line appends for the program's text files. A file is replaced
// only once its new content is complete on disk, so a crash or a full disk leaves the old one.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vmc {

// Replaces the file with `bytes`; false when it cannot be written (the old file then stays).
bool WriteWholeFile(const QString& path, const QByteArray& bytes);

// Replaces `to` with a copy of `from`; false when either side fails (`to` then stays as it was).
bool CopyWholeFile(const QString& from, const QString& to);

// Appends the bytes in one write, creating the file when missing; false when it cannot.
bool AppendToFile(const QString& path, const QByteArray& bytes);

// At most `maxBytes` from the start of a file; empty when it cannot be opened for reading.
std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes);

}  // namespace vmc
