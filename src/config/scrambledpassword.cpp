#include "config/scrambledpassword.h"

#include <cstdint>
#include <vector>

namespace vmc {

namespace {

const char kBadArgument[] = "Invalid procedure call or argument";
const char kDivisionByZero[] = "Division by zero";

}  // namespace

std::optional<QString> DecodeScrambledPassword(const QByteArray& line, QString* description) {
    auto fail = [description](const char* why) -> std::optional<QString> {
        if (description) *description = QLatin1String(why);
        return std::nullopt;
    };
    // Byte at a 1-based position; nothing below 1.
    auto at = [&line](qsizetype pos) -> std::optional<int64_t> {
        if (pos < 1 || pos > line.size()) return std::nullopt;
        return static_cast<uint8_t>(line[pos - 1]);
    };
    const qsizetype L = line.size();
    const auto last = at(L);
    if (!last) return fail(kBadArgument);

    // The tail holds the sum of all codes.
    int64_t S = 0;
    qsizetype p = 0;
    if (*last == 127) {
        const auto hi = at(L - 1), lo = at(L - 2);
        if (!hi || !lo) return fail(kBadArgument);
        S = 10 * (*hi - 33) + (*lo - 33);
        p = L - 3;
    } else {
        const auto lo = at(L - 1);
        if (!lo) return fail(kBadArgument);
        S = 10 * *last + (*lo - 33);
        p = L - 2;
    }

    // Each pair or triple gives the quotient and remainder of a running sum by its last code.
    std::vector<uint8_t> reversed;
    while (p != 0) {
        int64_t r = 0, q = 0;
        const auto b = at(p);
        if (!b) return fail(kBadArgument);
        if (*b == 127) {
            const auto rb = at(p - 1), qb = at(p - 2);
            if (!rb || !qb) return fail(kBadArgument);
            r = *rb + 20;
            q = *qb - 33;
            p -= 3;
        } else {
            const auto qb = at(p - 1);
            if (!qb) return fail(kBadArgument);
            r = *b - 33;
            q = *qb - 33;
            p -= 2;
        }
        if (q == 0) return fail(kDivisionByZero);
        // A quotient that is not whole comes from no password.
        if ((S - r) % q != 0) return fail(kBadArgument);
        const int64_t c = (S - r) / q;
        if (c < 0 || c > 255) return fail(kBadArgument);
        reversed.push_back(static_cast<uint8_t>(c));
        S -= c;
    }
    if (S < 0 || S > 255) return fail(kBadArgument);
    reversed.push_back(static_cast<uint8_t>(S));

    QByteArray codes;
    for (auto it = reversed.rbegin(); it != reversed.rend(); ++it) codes.append(static_cast<char>(*it));
    return QString::fromLatin1(codes);
}

}  // namespace vmc
