#pragma once
// A scripted line of devices for tests and for the soak: a unit of any family at any address,
// its booster ("8" and the last two characters of the unit's address), and an RCU with the
// second unit of a redundant pair (and its booster). It reads what
// the program writes, answers every poll query and command meant for one of its devices with a
// well-formed, checksummed reply (the RCU's "H".."HHHH" text, the CKWF line's binary status), and
// on request spoils answers with the faults a real line shows. It keeps no clock and does no I/O:
// a line driver (SimUnitLine in virtual time, PtyUnitLine on a pty) delivers the answers.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>

namespace vmc::test {

enum class Fault {
    None,
    Silent,         // no answer
    Late,           // the answer, after the program's time-out
    WrongChecksum,  // framed answers: the checksum is off by one
    WrongCode,      // another command code echoed (the wrong start character for unframed ones)
    OtherAddress,   // from another unit
    NoiseBefore,    // a few stray characters before the start
    Truncated,      // the answer cut short, without its end
    RandomBurst,    // random bytes instead of the answer
    Vanish,         // the device goes away for a while (the port or pty disappears) and comes back
    Unplug,         // the device is pulled out: its link points at nothing until a new one is
                    // plugged in and the link repointed at it
};
inline constexpr int kFaultKinds = 11;
inline constexpr std::array<Fault, 9> kEveryFault{Fault::Silent,      Fault::Late,       Fault::WrongChecksum,
                                                  Fault::WrongCode,   Fault::OtherAddress, Fault::NoiseBefore,
                                                  Fault::Truncated,   Fault::RandomBurst,  Fault::Vanish};
// With the device pulled out from under its link too: what a line on a pty can show.
inline constexpr std::array<Fault, 10> kEveryPtyFault{Fault::Silent,      Fault::Late,         Fault::WrongChecksum,
                                                      Fault::WrongCode,   Fault::OtherAddress, Fault::NoiseBefore,
                                                      Fault::Truncated,   Fault::RandomBurst,  Fault::Vanish,
                                                      Fault::Unplug};
// "silent", "late", "checksum", "code", "address", "noise", "truncated", "burst", "vanish",
// "unplug".
const char* FaultName(Fault f);
std::optional<Fault> FaultFromName(const QByteArray& name);

// Who on the line a request is for.
enum class Device { None, Unit, Booster, Rcu };

struct Request {
    enum Kind { Frame, RcuQuery, CkwfQuery, RcuCommand } kind = Frame;
    QByteArray text;  // the frame from "G" to CR, the raw query, or one token of an RCU command
    QByteArray dest;  // frame: characters 5-7; CKWF query: the letter
    QByteArray code;  // frame: characters 8-9
    Device device = Device::None;
};

struct Answer {
    QByteArray bytes;     // what goes back on the line; empty for none
    double delaySeconds;  // after the request's last character
    Fault fault = Fault::None;
    double vanishSeconds = 0;  // Vanish, Unplug: how long the device stays away
};

class UnitSimulator {
public:
    struct Options {
        QString family = QStringLiteral("KUKWF");  // "CKWF" takes a letter address
        QByteArray address = "001";
        bool booster = false;
        bool indoorSSPA = false;     // the booster is an indoor rack SSPA (its status has six bytes)
        int boosterAdcChars = 0;     // data characters of the booster's "BD" answer; 0: the usual 10
        bool rcu = false;
        const char* unitB = "";      // address of the pair's second unit behind the RCU, if any
        double replyDelay = 0.02;    // a unit's usual turnaround
        double lateDelay = 1.7;      // past the longest reply time-out the program uses
        double vanishSeconds = 3;
        std::vector<double> unplugSeconds{0.5, 10};  // taken in turn, one per unplugging
        uint32_t seed = 1;
    };

    explicit UnitSimulator(Options o);

    // Bytes as they leave the program, at `now` seconds on the driver's clock; every complete
    // request meant for a device here gets an answer (which may be a fault's).
    std::vector<Answer> feed(const QByteArray& bytes, double now = 0);

    // Reply data by device and code, in place of the healthy defaults (from the protocol's own
    // examples: a KUKWF unit's status "00000000007C803228", a plain booster's "0080", an indoor
    // SSPA's with its redundancy function enabled, the CKWF status bytes 7E 2D 06 02 08 04 00).
    // A unit's or booster's code ("AS", "BS", or a memory read by its command, "RD4B670") takes
    // the payload text the reply carries, exactly as given; the CKWF status ("S", Device::Unit)
    // its seven status bytes; the RCU ("H", Device::Rcu) its whole reply.
    void setData(Device d, const QByteArray& code, const QByteArray& data);
    // A unit's or booster's reply data by its own address (a pair's Unit A or Unit B, "801" or
    // "802"), before setData's.
    void setUnitData(const QByteArray& address, const QByteArray& code, const QByteArray& data) {
        unitData_[{address, code}] = data;
    }
    // The device a code belongs to: the booster's commands, "H" the RCU, any other a unit.
    static Device DeviceOfCode(const QByteArray& code);

    // The answer a healthy device gives; empty when nothing here answers it.
    QByteArray cleanAnswer(const Request& r) const;

    // Faults: queued ones apply first, one per answer; then, in random mode, one after every
    // `minGap` to `maxGap` clean answers, chosen from `kinds` (every kind by default).
    void queueFault(Fault f, int times = 1);
    void setFaultForEver(Fault f) { forever_ = f; }
    void setRandomFaults(int minGap, int maxGap, std::vector<Fault> kinds = {kEveryFault.begin(), kEveryFault.end()});
    void clearFaults();

    // When set, each booster frame is answered by this in place of the scripted booster (an SSPA
    // peer, tests/support/SspaPeer.h): given the frame and the booster address it was sent to
    // (for a broadcast, the address of the booster that hears it), the answer frame, empty for
    // none. Faults still spoil what it answers.
    std::function<QByteArray(const QByteArray& frame, const QByteArray& booster)> boosterPeer;

    // Which units of a pair hear a broadcast (the ones connected to the line): Unit A alone by
    // default. When both do, both answer at once and the program reads a garbled reply. A
    // broadcast with a booster's command code reaches the boosters of those units instead.
    void setBroadcastHearers(bool unitA, bool unitB) {
        hearA_ = unitA;
        hearB_ = unitB;
    }

    // The RCU's state, which its next status reports (S: the four paths' health, remote control,
    // automatic switching; P: the active paths), and which its commands change. Its command
    // texts are tokens ("CAAAA" automatic, "CMMMM" manual, "TAAAA"/"TBBBB" and "RAAAA"/"RBBBB"
    // the paths), taken in order; it takes none under local control, and path tokens only while
    // switching by hand. It never answers them.
    struct RcuState {
        bool txA_OK = true, rxA_OK = true, txB_OK = true, rxB_OK = true;
        bool remote = true;
        bool automatic = true;
        int txPath = 0, rxPath = 0;  // 0 Unit A, 1 Unit B
    };
    RcuState& rcu() { return rcu_; }
    const RcuState& rcu() const { return rcu_; }
    // Each transmission carrying RCU tokens is one try; the RCU ignores the tries before the
    // n-th (1, the default: it takes the first; 0: it takes none).
    void setRcuTakesFromTry(int n) { rcuTakesFrom_ = n; }
    int rcuTries() const { return rcuTries_; }

    // While away (vanished) nothing is answered.
    void setPresent(bool present) { present_ = present; }
    // One device of the line failed while the others go on: a unit of a pair (by its address)
    // answers nothing; a silent RCU answers nothing and takes no command. An RCU switching by
    // itself sees a unit fail: it reports the unit's paths failed and moves any of them the
    // unit carries to the other unit when that one's path is healthy; it stays there when the
    // unit comes back.
    void setUnitSilent(const QByteArray& address, bool silent);
    void setRcuSilent(bool silent) { rcuSilent_ = silent; }
    bool present() const { return present_; }

    QByteArray address() const { return address_; }
    QByteArray boosterAddress() const { return boosterAddress_; }
    QByteArray boosterAddressB() const { return boosterAddressB_; }
    const Options& options() const { return o_; }
    const std::vector<Request>& requests() const { return requests_; }
    // Drops the record of requests (a long run that reads none of it).
    void forgetRequests() { requests_.clear(); }

    struct Stats {
        int64_t requests = 0;     // every query and command read off the line
        int64_t answered = 0;     // meant for a device here, while present
        int64_t clean = 0;        // answered without a fault
        int64_t faults = 0;
        std::array<int64_t, kFaultKinds> byKind{};
        int64_t unaddressed = 0;  // for nobody here (the opening request, other addresses)
        int64_t whileAway = 0;    // arrived while the device had vanished
        // The program took a clean unit answer when its next request to the unit is another
        // one, or the same one as a new pass (not a retry at once).
        int64_t accepted = 0;
        int64_t recoveries = 0;       // runs of faults ended by an accepted answer
        int64_t recoveredFaults = 0;  // the faults in those runs
        int64_t outstanding = 0;      // faults since the last accepted answer
        double longestRecovery = 0;   // seconds from a run's first fault to its accepted answer
    };
    const Stats& stats() const { return stats_; }

private:
    std::optional<Request> nextRequest();
    Answer answer(const Request& r);
    Fault pickFault(const Request& r);
    bool applies(Fault f, const Request& r) const;
    QByteArray spoil(Fault f, const Request& r, const QByteArray& clean);
    void noteProgress(const Request& r, double now);
    QByteArray unitData(const QByteArray& code, const QByteArray& request) const;
    QByteArray boosterData(const QByteArray& code, const QByteArray& dest) const;
    const QByteArray* dataFor(Device d, const QByteArray& code) const;
    QByteArray framedReply(const QByteArray& from, const QByteArray& host, const QByteArray& code,
                           const QByteArray& data) const;
    QByteArray rcuReply() const;
    void rcuCommand(const QByteArray& token);
    QByteArray ckwfReply(char letter) const;
    QByteArray otherAddress(const QByteArray& own) const;
    QByteArray noise(int n, char avoid);

    Options o_;
    QByteArray address_;
    QByteArray boosterAddress_;
    QByteArray unitB_;
    QByteArray boosterAddressB_;
    QByteArray pending_;
    bool present_ = true;
    bool hearA_ = true, hearB_ = false;
    std::vector<Request> requests_;
    RcuState rcu_;
    bool rcuSilent_ = false;
    std::set<QByteArray> silentUnits_;
    int rcuTakesFrom_ = 1;
    int rcuTries_ = 0;
    bool rcuInTry_ = false;  // the transmission being read has carried an RCU token already
    std::map<std::pair<Device, QByteArray>, QByteArray> data_;
    std::map<std::pair<QByteArray, QByteArray>, QByteArray> unitData_;
    std::deque<Fault> queued_;
    std::optional<Fault> forever_;
    std::vector<Fault> randomKinds_;
    int minGap_ = 0, maxGap_ = 0, untilFault_ = -1;
    int unplugs_ = 0;
    std::mt19937 rng_;
    Stats stats_;
    // Progress: the last clean unit answer and when it went out; when the current run of
    // faults began.
    QByteArray lastCleanUnit_;
    double lastCleanAt_ = 0;
    double runStart_ = 0;
    // Slowly moving readings, so that a reader sees changes.
    mutable int temperature_ = 90;
    mutable uint32_t readings_ = 0;
};

}  // namespace vmc::test
