// The safe form of a password: what a record holds, what verifies and what verifies nothing.

#include "config/passwordhash.h"
#include "ConfigRig.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace vmc;
using vmc::test::RandomText;

TEST(PasswordHash, ARecordHoldsSchemeCountSaltAndDigestInLowerCaseHex) {
    const QString text = RandomText(8, false);
    const QString record = HashPassword(text, 3);
    const QStringList f = record.split(QLatin1Char(' '));
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[0], QStringLiteral("pbkdf2-sha256:3"));
    EXPECT_EQ(f[1].size(), 2 * kPasswordSaltBytes);
    EXPECT_EQ(f[2].size(), 64);
    EXPECT_EQ(f[1], f[1].toLower());
    EXPECT_EQ(f[2], f[2].toLower());
    EXPECT_TRUE(VerifyPassword(text, record));
    // Every record gets its own salt.
    EXPECT_NE(HashPassword(text, 3).split(QLatin1Char(' '))[1], f[1]);
    // The text counts as typed: case, a blank, one character more or less.
    for (const QString& other : {text.toUpper(), text + QLatin1Char(' '), QLatin1Char(' ') + text, text.left(7),
                                 text + QLatin1Char('x'), QString()})
        EXPECT_FALSE(VerifyPassword(other, record)) << other.toStdString();
    // The shipped count is the default.
    EXPECT_TRUE(HashPassword(text).startsWith(QStringLiteral("pbkdf2-sha256:%1 ").arg(kPasswordIterations)));
}

TEST(PasswordHash, PublishedVectorsVerifyWrittenAsRecords) {
    // RFC 7914, section 11: PBKDF2-HMAC-SHA-256, and the common 32-byte vector with one round.
    struct Vector {
        const char* text;
        const char* saltHex;
        int count;
        const char* digestHex;
    };
    const Vector vectors[] = {
        {"passwd", "73616c74", 1,
         "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc49ca9cccf179b645991664b39d77ef317c71b845b1e3"
         "0bd509112041d3a19783"},
        {"password", "73616c74", 1, "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b"},
        {"password", "73616c74", 2, "ae4d0c95af6b46d32d0adff928f06dd02a303f8ef3c251dfd6e2d85a95474c43"},
    };
    for (const Vector& v : vectors) {
        const QString record = QStringLiteral("pbkdf2-sha256:%1 %2 %3")
                                   .arg(v.count)
                                   .arg(QLatin1String(v.saltHex), QLatin1String(v.digestHex));
        EXPECT_TRUE(VerifyPassword(QLatin1String(v.text), record)) << record.toStdString();
        EXPECT_TRUE(VerifyPassword(QLatin1String(v.text), record.toUpper().replace(QLatin1String("PBKDF2-SHA256:"),
                                                                                   QLatin1String("pbkdf2-sha256:"))))
            << "hex is read in either case";
        EXPECT_FALSE(VerifyPassword(QString::fromLatin1(v.text).toUpper(), record));
    }
}

TEST(PasswordHash, RecordsThatVerifyNothing) {
    const QString text = RandomText(6, false);
    const QStringList good = HashPassword(text, 2).split(QLatin1Char(' '));
    const QString salt = good[1], digest = good[2];
    const QString huge = QString(1 << 20, QLatin1Char('a'));
    const QString cases[] = {
        QString(),
        QStringLiteral("pbkdf2-sha1:2 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("bcrypt ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:0 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:10000001 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:99999999999999999999 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:-2 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256: ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:2x ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:2 ") + salt,                                          // two fields
        QStringLiteral("pbkdf2-sha256:2 ") + salt + QLatin1Char(' ') + digest + QLatin1Char(' '),  // four
        QStringLiteral("pbkdf2-sha256:2  ") + salt + QLatin1Char(' ') + digest,             // a double blank
        QStringLiteral("pbkdf2-sha256:2 ") + salt + QLatin1Char(' ') + digest.left(63),     // odd digits
        QStringLiteral("pbkdf2-sha256:2 ") + salt.left(30) + QLatin1String("zz ") + digest,  // no hex
        QStringLiteral("pbkdf2-sha256:2 ") + salt + QLatin1Char(' ') + digest.left(30),     // 15-byte digest
        QStringLiteral("pbkdf2-sha256:2 ") + salt + QLatin1Char(' ') + huge,                // an endless digest
        QStringLiteral("pbkdf2-sha256:2 ") + huge + QLatin1Char(' ') + digest,              // an endless salt
        QStringLiteral("pbkdf2-sha256:2\t") + salt + QLatin1Char(' ') + digest,
    };
    for (const QString& record : cases) {
        SCOPED_TRACE(record.left(120).toStdString());
        EXPECT_FALSE(ParsePasswordRecord(record));
        EXPECT_FALSE(VerifyPassword(text, record));
    }
    EXPECT_TRUE(VerifyPassword(text, good.join(QLatin1Char(' '))));
}
