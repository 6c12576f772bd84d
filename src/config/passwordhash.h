#pragma once
// The safe form of a password or login word: one line of three fields,
// "pbkdf2-sha256:<iterations> <salt> <digest>", salt and digest in hexadecimal. The digest is
// PBKDF2-HMAC-SHA-256 over the UTF-8 bytes of the text as typed; the salt is random per record.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vmc {

// The count the program writes: one check takes about 0.1 s (bench/bench_password).
constexpr int kPasswordIterations = 50000;
// Counts a record may carry; anything else verifies nothing. Fewer rounds would make a stolen
// record cheap to guess; more would let a planted record hold the window for minutes a login.
constexpr int kMinPasswordIterations = 10000;
constexpr int kMaxPasswordIterations = 1000000;
constexpr int kPasswordSaltBytes = 16;     // the shortest salt a record may carry
constexpr int kPasswordDigestBytes = 32;   // one block of SHA-256

struct PasswordRecord {
    int iterations = 0;
    QByteArray salt;
    QByteArray digest;
};

// The record's fields when it is in the form this program and the installation write: the
// scheme, a count of kMinPasswordIterations to kMaxPasswordIterations, a salt of 16 to 64 bytes
// and a digest of 32 bytes, both in hex of either case; nothing otherwise.
std::optional<PasswordRecord> ParsePasswordRecord(const QString& record);

// A new record of the text with a fresh salt from the system's secure random source; the count
// is kept within the limits a record may carry.
QString HashPassword(const QString& text, int iterations = kPasswordIterations);

// True when the record parses and the text hashes with its count and salt to its digest; the
// digests are compared in constant time.
bool VerifyPassword(const QString& text, const QString& record);

}  // namespace vmc
