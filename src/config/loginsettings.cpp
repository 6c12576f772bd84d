/*
 * Reads the login words and the initial password from a small settings file, keeping only values
 * that parse as password records. Anything doubtful about the file as a whole, such as its size or
 * a repeated key, yields settings with nothing set.
 */
#include "config/loginsettings.h"

#include "config/passwordhash.h"
#include "core/cfglines.h"
#include "core/files.h"
#include "platform/Platform.h"

#include <QSet>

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
    for (const CfgLine& line : CfgLines(bytes)) {
        // Unknown keys are remembered too, so repeating one of those also voids the file.
        if (seen.contains(line.key)) return {};
        seen.insert(line.key);
        // A value that is no valid record leaves its member empty without affecting the other
        // keys.
        for (const auto& k : keys)
            if (line.key == QLatin1String(k.key) && ParsePasswordRecord(line.value)) s.*k.member = line.value;
    }
    return s;
}

LoginSettings ReadLoginSettings(const Platform& platform) {
    // Asking for one byte over the limit tells a file of exactly 65536 bytes, which is accepted,
    // from a longer one.
    const auto bytes = ReadFileHead(platform.programFile(LoginSettingsFileName()), kMaxFileBytes + 1);
    if (!bytes || bytes->size() > kMaxFileBytes) return {};
    return ParseLoginSettings(*bytes);
}

}  // namespace vmc
