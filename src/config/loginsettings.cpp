#include "config/loginsettings.h"

#include "config/passwordhash.h"
#include "config/trim.h"
#include "core/files.h"
#include "platform/Platform.h"

#include <QSet>
#include <QStringList>

namespace vmc {

namespace {

// A real file is a few hundred bytes; a larger one is not this file.
constexpr qint64 kMaxFileBytes = 64 * 1024;

}  // namespace

LoginSettings ParseLoginSettings(const QByteArray& bytes) {
    LoginSettings s;
    const struct {
        const char* key;
        QString LoginSettings::*member;
    } keys[] = {
        {"NMS", &LoginSettings::C_strLoginWord_NMS},
        {"MAINTENANCE", &LoginSettings::C_strLoginWord_Maintenance},
        {"TEST", &LoginSettings::C_strLoginWord_Test},
        {"DEMO", &LoginSettings::C_strLoginWord_Demo},
        {"INITIAL", &LoginSettings::C_strInitialPassword},
    };
    QSet<QString> seen;
    QString text = QString::fromLatin1(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = TrimBlanks(line);
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (const qsizetype cut = line.indexOf(QLatin1Char(';')); cut >= 0) line.truncate(cut);
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = TrimBlanks(line.left(eq)).toUpper();
        if (seen.contains(key)) return {};
        seen.insert(key);
        const QString value = line.mid(eq + 1);
        for (const auto& k : keys)
            if (key == QLatin1String(k.key) && ParsePasswordRecord(value)) s.*k.member = value;
    }
    return s;
}

LoginSettings ReadLoginSettings(const Platform& platform) {
    const auto bytes = ReadFileHead(platform.programFile(LoginSettingsFileName()), kMaxFileBytes + 1);
    if (!bytes || bytes->size() > kMaxFileBytes) return {};
    return ParseLoginSettings(*bytes);
}

}  // namespace vmc
