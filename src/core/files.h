#pragma once
// Whole-file writes and single-line appends for the program's text files. A file is replaced
// only once its new content is complete on disk, so a crash or a full disk leaves the old one.
// Every write stays in the folder the path names: a file there that is a link to a place outside
// it counts as one that cannot be written, and nothing outside changes.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace vmc {

// Replaces the file with `bytes`; false when it cannot be written (the old file then stays), with
// the reason in `error` when given.
bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Replaces `to` with a copy of `from`; false when either side fails (`to` then stays as it was).
bool CopyWholeFile(const QString& from, const QString& to);

// Appends the bytes in one write, creating the file when missing; false when it cannot.
bool AppendToFile(const QString& path, const QByteArray& bytes);

// At most `maxBytes` from the start of a file; empty when it cannot be opened for reading.
std::optional<QByteArray> ReadFileHead(const QString& path, qint64 maxBytes);

// Whether `entry` is the name of a temporary that a write of `fileName` leaves beside it when the
// program is killed before the write completes.
bool IsSaveTemporary(const QString& entry, const QString& fileName);

// Removes from `folder` the temporaries of the named files (plain files only); nothing else.
void RemoveSaveTemporaries(const QString& folder, const QStringList& fileNames);

}  // namespace vmc
