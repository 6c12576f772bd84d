/*
 * Makes and checks password records of the form "pbkdf2-sha256:count salt digest", with salt and
 * digest in hexadecimal. HashPassword draws a new salt for each record, so the same text gives
 * different records. VerifyPassword parses a record, repeats the derivation with its salt and
 * count, and compares the digests. Parsing is strict, and whatever does not parse matches nothing.
 */
#include "config/passwordhash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

#include <array>

namespace vmc {

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256:");
constexpr qsizetype kMaxSaltBytes = 64;

// Hexadecimal digits of either case, an even number of them; nothing for anything else.
std::optional<QByteArray> FromHex(const QString& field) {
    // Checked by hand because QByteArray::fromHex skips invalid characters instead of refusing
    // them.
    if (field.isEmpty() || field.size() % 2 != 0) return std::nullopt;
    for (const QChar c : field) {
        const char16_t u = c.unicode();
        const bool hex = (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
        if (!hex) return std::nullopt;
    }
    return QByteArray::fromHex(field.toLatin1());
}

std::optional<int> Count(const QString& digits) {
    // Eight digits make at most 99999999, so the sum below cannot overflow an int. The range test
    // then bounds the work a record can demand.
    if (digits.isEmpty() || digits.size() > 8) return std::nullopt;
    int n = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        n = n * 10 + (c.unicode() - '0');
    }
    if (n < kMinPasswordIterations || n > kMaxPasswordIterations) return std::nullopt;
    return n;
}

// The text is hashed as UTF-8, so letters outside Latin-1 count in full.
QByteArray Derive(const QString& text, const QByteArray& salt, int iterations, qsizetype length) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, text.toUtf8(), salt, iterations,
                                              quint64(length));
}

// Gathers the differences of all bytes instead of stopping at the first, so the time taken does
// not show how much of the digest agreed.
bool SameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

std::optional<PasswordRecord> ParsePasswordRecord(const QString& record) {
    // split keeps empty parts, so a doubled or trailing blank gives four fields and the record is
    // refused.
    const QStringList fields = record.split(QLatin1Char(' '));
    if (fields.size() != 3 || !fields[0].startsWith(kScheme)) return std::nullopt;
    const auto iterations = Count(fields[0].mid(kScheme.size()));
    const auto salt = FromHex(fields[1]);
    const auto digest = FromHex(fields[2]);
    if (!iterations || !salt || !digest) return std::nullopt;
    // The salt may be longer than the ones made here, up to 64 bytes, but the digest length is
    // fixed.
    if (salt->size() < kPasswordSaltBytes || salt->size() > kMaxSaltBytes || digest->size() != kPasswordDigestBytes)
        return std::nullopt;
    return PasswordRecord{*iterations, *salt, *digest};
}

QString HashPassword(const QString& text, int iterations) {
    // The random source fills 32-bit words, so the salt size must be a multiple of four for the
    // words to cover it exactly.
    std::array<quint32, kPasswordSaltBytes / 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    const QByteArray salt(reinterpret_cast<const char*>(words.data()), kPasswordSaltBytes);
    // Clamped so that the record made always passes the count check in ParsePasswordRecord; an
    // unset count of 0 becomes the minimum.
    iterations = qBound(kMinPasswordIterations, iterations, kMaxPasswordIterations);
    const QByteArray digest = Derive(text, salt, iterations, kPasswordDigestBytes);
    return kScheme + QString::number(iterations) + QLatin1Char(' ') + QString::fromLatin1(salt.toHex()) +
           QLatin1Char(' ') + QString::fromLatin1(digest.toHex());
}

// Count and salt come from the record, not from current settings, so records made with another
// count keep working.
bool VerifyPassword(const QString& text, const QString& record) {
    const auto r = ParsePasswordRecord(record);
    if (!r) return false;
    return SameBytes(Derive(text, r->salt, r->iterations, r->digest.size()), r->digest);
}

}  // namespace vmc
