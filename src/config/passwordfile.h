#pragma once
// The password file win.ini in the program folder: one line holding the installation password
// as a safe-form record (config/passwordhash.h). A missing or unreadable file gets the initial
// password of the installation; a line in the older scrambled form is read once and replaced.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vmc {

class Platform;

// The file's name in the program folder.
inline QString PasswordFileName() { return QStringLiteral("win.ini"); }

struct PasswordFile {
    Platform* platform = nullptr;  // for its boxes; none are shown without it
    QString path;                  // mstrPasswordFile
    QString initialRecord;         // C_strInitialPassword; empty when the installation sets none
    int iterations = 0;            // the count of the records it makes
};

// The record in force after the dialog loads: the initial one written when there is no file,
// else what ReadPasswordFile gives.
QString LoadPasswordRecord(const PasswordFile& f);

// The first line's record: the initial one (written) when the file cannot be read or holds no
// line, the line itself in the safe form, the converted record (written) for an old-form line,
// or empty when an old-form line does not decode.
QString ReadPasswordFile(const PasswordFile& f);

// Replaces the file with the one line; false when it cannot, after "Password cannot be
// changed. [...]" when reportErrors.
bool WritePasswordFile(const PasswordFile& f, const QString& L_strRecord, bool L_blnReportErrors);

// The password of an old-form line; empty after "Error in changing password. [...]" when the
// line does not decode.
QString UnscramblePassword(Platform* platform, const QByteArray& line);

// The first line of the bytes, without its end: CR LF, LF or CR; nothing when there are no bytes.
std::optional<QByteArray> FirstLine(const QByteArray& bytes);

}  // namespace vmc
