#include "core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vmc {

namespace {

const QString kLeavesFolder = QStringLiteral("The file is a link to a place outside its folder");

// Where a write to `path` lands: a link is followed to its end as QSaveFile and an append follow
// it, so a link named in the program folder may carry the write anywhere. Only a file of the
// folder the path names (or of a folder below it) is written; a link that leads elsewhere, that
// loops or whose end cannot be placed is a file that cannot be written.
bool LandsInItsFolder(const QString& path) {
    QFileInfo at(path);
    if (!at.isSymLink()) return true;
    const QString folder = QFileInfo(at.absolutePath()).canonicalFilePath();
    for (int hops = 0; hops < 40 && at.isSymLink(); ++hops) {
        const QString next = at.symLinkTarget();
        if (next.isEmpty()) return false;
        at.setFile(next);
    }
    if (at.isSymLink()) return false;
    const QString lands = QFileInfo(at.absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || lands.isEmpty()) return false;
    return lands == folder || lands.startsWith(folder + QLatin1Char('/'));
}

bool Refused(const QString& path, QString* error) {
    if (LandsInItsFolder(path)) return false;
    if (error) *error = kLeavesFolder;
    return true;
}

}  // namespace

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
    if (Refused(path, error)) return false;
    QSaveFile f(path);
    bool ok = f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    if (ok) {
        ok = f.commit();
    } else {
        f.cancelWriting();
    }
    if (!ok && error) *error = f.errorString();
    return ok;
}

bool CopyWholeFile(const QString& from, const QString& to) {
    if (Refused(to, nullptr)) return false;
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
    if (Refused(path, nullptr)) return false;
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

bool IsSaveTemporary(const QString& entry, const QString& fileName) {
    // QSaveFile writes beside the file, as the file's name, a dot and six random letters.
    constexpr qsizetype kLetters = 6;
    if (fileName.isEmpty() || entry.size() != fileName.size() + 1 + kLetters || !entry.startsWith(fileName) ||
        entry[fileName.size()] != QLatin1Char('.'))
        return false;
    int upper = 0;
    for (qsizetype i = entry.size() - kLetters; i < entry.size(); ++i) {
        const char16_t c = entry[i].unicode();
        if (c >= 'A' && c <= 'Z')
            ++upper;
        else if (!(c >= 'a' && c <= 'z'))
            return false;
    }
    // The random letters mix both cases; a word a person gives a copy ("backup", "BACKUP",
    // "Backup") is one case or capitalised, and stays. A temporary that came out so by chance
    // (3 in 64) is left behind, which costs nothing.
    const bool capitalised = upper == 1 && entry[entry.size() - kLetters].isUpper();
    return upper > 0 && upper < kLetters && !capitalised;
}

void RemoveSaveTemporaries(const QString& folder, const QStringList& fileNames) {
    const QDir dir(folder);
    for (const QFileInfo& e : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (e.isSymLink() || !e.isFile()) continue;  // a save leaves a plain file, never a link
        for (const QString& name : fileNames)
            if (IsSaveTemporary(e.fileName(), name)) {
                QFile::remove(e.absoluteFilePath());
                break;
            }
    }
}

}  // namespace vmc
