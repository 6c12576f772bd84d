#pragma once
// What a reply looks like for the partner of the exchange, and how the exchange is named.

#include <QByteArray>
#include <QString>

namespace vmc {

struct Context;
struct MainState;

struct ReplyKind {
    QByteArray terminator;  // ends a complete reply (compared without regard to case)
    char start = 'G';       // first character of a reply
    double timeout = 0.8;   // seconds from the end of the transmission
    bool binary = false;    // the CKWF line's status bytes
};

// By device protocol type and whether the unit's booster is addressed.
ReplyKind ReplyKindFor(const MainState& st);

// The longest time-out of the table above.
inline constexpr double kLongestReplyTimeout = 1.5;

// Character pacing: one character every 5 ms.
inline constexpr double kPacingSeconds = 0.005;

// The longest text a transmission can carry: CR, the five-character lead-in and a frame with
// the most data its length character can announce (code 48 + 79 = 127).
inline constexpr int kLongestTransmission = 1 + 5 + 12 + 1 + 79;

// The longest exchange the reply kinds allow: three attempts, each paced out at full length and
// waited for with the longest time-out.
inline constexpr double kLongestExchangeSeconds = 3 * (kLongestReplyTimeout + kLongestTransmission * kPacingSeconds);

// "Booster", "VEK95", "XKWF", "ECJUV" or the type, marked for the unit on the RCU screen.
QString ExchangeLabel(const Context& ctx);

}  // namespace vmc
