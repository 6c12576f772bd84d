// The safe form of a password: what a record holds, what verifies and what verifies nothing.

#include "config/passwordhash.h"
#include "ConfigRig.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace vmc;
using vmc::test::RandomText;

TEST(PasswordHash, ARecordHoldsSchemeCountSaltAndDigestInLowerCaseHex) {
    const QString text = RandomText(8, false);
    const QString record = HashPassword(text, kMinPasswordIterations + 1);
    const QStringList f = record.split(QLatin1Char(' '));
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[0], QStringLiteral("pbkdf2-sha256:%1").arg(kMinPasswordIterations + 1));
    EXPECT_EQ(f[1].size(), 2 * kPasswordSaltBytes);
    EXPECT_EQ(f[2].size(), 64);
    EXPECT_EQ(f[1], f[1].toLower());
    EXPECT_EQ(f[2], f[2].toLower());
    EXPECT_TRUE(VerifyPassword(text, record));
    // Every record gets its own salt.
    EXPECT_NE(HashPassword(text, kMinPasswordIterations).split(QLatin1Char(' '))[1], f[1]);
    // The text counts as typed: case, a blank, one character more or less.
    for (const QString& other : {text.toUpper(), text + QLatin1Char(' '), QLatin1Char(' ') + text, text.left(7),
                                 text + QLatin1Char('x'), QString()})
        EXPECT_FALSE(VerifyPassword(other, record)) << other.toStdString();
    // The shipped count is the default; a count outside the form is brought into it.
    EXPECT_TRUE(HashPassword(text).startsWith(QStringLiteral("pbkdf2-sha256:%1 ").arg(kPasswordIterations)));
    EXPECT_TRUE(HashPassword(text, 1).startsWith(QStringLiteral("pbkdf2-sha256:%1 ").arg(kMinPasswordIterations)));
}

TEST(PasswordHash, VectorsOfAnotherImplementationVerifyWrittenAsRecords) {
    // PBKDF2-HMAC-SHA-256 as Python's hashlib computes it, at counts and salts of the record's
    // form.
    struct Vector {
        const char* text;
        const char* saltHex;
        int count;
        const char* digestHex;
    };
    const Vector vectors[] = {
        {"password", "000102030405060708090a0b0c0d0e0f", 10000,
         "eb6c81535592203c092b158f8d3909672362a6f5dbd00d9828044cbaa8b252e9"},
        {"passwd", "4e61436c2d616e642d70657070657221", 12345,
         "083bb39bcf7c927b12211c708dc3d32c0ff1151d6b90078e917cb844bb7282e4"},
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
    const QStringList good = HashPassword(text, kMinPasswordIterations).split(QLatin1Char(' '));
    const QString salt = good[1], digest = good[2];
    const QString scheme = good[0] + QLatin1Char(' ');
    const QString huge = QString(1 << 20, QLatin1Char('a'));
    const QString cases[] = {
        QString(),
        QStringLiteral("pbkdf2-sha1:10000 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("bcrypt ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:0 ") + salt + QLatin1Char(' ') + digest,
        // Counts, salts and digests outside the form the program and the installation write.
        QStringLiteral("pbkdf2-sha256:1 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:9999 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:1000001 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:10000000 ") + salt + QLatin1Char(' ') + digest,
        scheme + QStringLiteral("aa ") + digest,  // 1-byte salt
        scheme + salt.left(30) + QLatin1Char(' ') + digest,  // 15-byte salt
        scheme + salt + QLatin1Char(' ') + digest.left(62),  // 31-byte digest
        scheme + salt + QLatin1Char(' ') + digest + QStringLiteral("00"),  // 33-byte digest
        scheme + salt + QLatin1Char(' ') + digest + digest,  // 64-byte digest
        QStringLiteral("pbkdf2-sha256:99999999999999999999 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:-2 ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256: ") + salt + QLatin1Char(' ') + digest,
        QStringLiteral("pbkdf2-sha256:2x ") + salt + QLatin1Char(' ') + digest,
        scheme + salt,  // two fields
        scheme + salt + QLatin1Char(' ') + digest + QLatin1Char(' '),  // four
        scheme + QLatin1Char(' ') + salt + QLatin1Char(' ') + digest,  // a double blank
        scheme + salt + QLatin1Char(' ') + digest.left(63),  // odd digits
        scheme + salt.left(30) + QLatin1String("zz ") + digest,  // no hex
        scheme + salt + QLatin1Char(' ') + digest.left(30),  // 15-byte digest
        scheme + salt + QLatin1Char(' ') + huge,  // an endless digest
        scheme + huge + QLatin1Char(' ') + digest,  // an endless salt
        good[0] + QLatin1Char('\t') + salt + QLatin1Char(' ') + digest,
    };
    for (const QString& record : cases) {
        SCOPED_TRACE(record.left(120).toStdString());
        EXPECT_FALSE(ParsePasswordRecord(record));
        EXPECT_FALSE(VerifyPassword(text, record));
    }
    EXPECT_TRUE(VerifyPassword(text, good.join(QLatin1Char(' '))));
    // The edges of the form are records: the highest count, a longer salt.
    EXPECT_TRUE(ParsePasswordRecord(QStringLiteral("pbkdf2-sha256:1000000 ") + salt + QLatin1Char(' ') + digest));
    EXPECT_TRUE(ParsePasswordRecord(scheme + salt + salt + QLatin1Char(' ') + digest));
}
