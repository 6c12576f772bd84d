/*
 * Loads and replaces the one-line file that holds the password record. A line in the older
 * scrambled form is decoded, hashed and written back; a file that is absent or unreadable is
 * replaced by the initial record. Loading hands back the record to use even when writing it fails.
 */
#include "config/passwordfile.h"

#include "config/passwordhash.h"
#include "config/scrambledpassword.h"
#include "core/appinfo.h"
#include "core/files.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>

namespace vmc {

namespace {

// A record is a little over a hundred characters; anything past this is no line of this file.
constexpr qint64 kMaxLineBytes = 1 << 20;

void Tell(Platform* p, const QString& text) {
    if (p) p->msgBox(text, MsgButtons::OK, MsgIcon::None, AppTitle());
}

// Writes the initial record when there is one; the next start tries again after a failure.
QString InitialInForce(const PasswordFile& f) {
    // With no initial record nothing is written, and the empty result matches no entry.
    if (f.initialRecord.isEmpty()) return {};
    WritePasswordFile(f, f.initialRecord, false);
    return f.initialRecord;
}

}  // namespace

// Bytes that begin with a line end give an empty line, not nothing, so ReadPasswordFile tries to
// decode it instead of falling back to the initial record.
std::optional<QByteArray> FirstLine(const QByteArray& bytes) {
    if (bytes.isEmpty()) return std::nullopt;
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    return bytes.left(end);
}

QString LoadPasswordRecord(const PasswordFile& f) {
    if (!QFileInfo::exists(f.path)) return InitialInForce(f);
    return ReadPasswordFile(f);
}

QString ReadPasswordFile(const PasswordFile& f) {
    QFile file(f.path);
    std::optional<QByteArray> line;
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray head = file.read(kMaxLineBytes);
        // A read that broke off counts as unreadable, so a partial line is never decoded.
        if (file.error() == QFileDevice::NoError) line = FirstLine(head);
        file.close();
    }
    if (!line) return InitialInForce(f);
    // A blank marks the safe form, whose three fields are separated by blanks. The line is not
    // checked further here; VerifyPassword refuses it later if it is malformed.
    if (line->contains(' ')) return QString::fromLatin1(*line);
    const QString password = UnscramblePassword(f.platform, *line);
    // The file is left untouched when decoding fails, and no password is in force.
    if (password.isEmpty()) return {};
    const QString record = HashPassword(password, f.iterations);
    // The result is ignored on purpose: the record works for this run, and an old line still in
    // the file is converted again at the next load.
    WritePasswordFile(f, record, false);
    return record;
}

bool WritePasswordFile(const PasswordFile& f, const QString& L_strRecord, bool L_blnReportErrors) {
    QString why;
    const bool ok = WriteWholeFile(f.path, L_strRecord.toLatin1() + "\r\n", &why);
    if (!ok && L_blnReportErrors)
        Tell(f.platform, QStringLiteral("Password cannot be changed. [") + why + QLatin1Char(']'));
    return ok;
}

QString UnscramblePassword(Platform* platform, const QByteArray& line) {
    QString why;
    const auto password = DecodeScrambledPassword(line, &why);
    if (password) return *password;
    Tell(platform, QStringLiteral("Error in changing password. [") + why + QLatin1Char(']'));
    return {};
}

}  // namespace vmc
