#include "support/UnitSimulator.h"

#include "comm/frame.h"

#include <QByteArrayList>

#include <algorithm>
#include <iterator>

namespace vmc::test {

namespace {

constexpr char kCR = '\r';
// Longer than any frame the program builds: past this without a CR it was no frame.
constexpr qsizetype kLongestFrame = 128;
// The RCU's command tokens.
constexpr const char* kRcuTokens[] = {"CAAAA", "CMMMM", "TAAAA", "TBBBB", "RAAAA", "RBBBB"};
// A retry follows a refused answer at once; a new pass comes with the poll interval.
constexpr double kRetryWindow = 1.5;

const char* const kFaultNames[kFaultKinds] = {"none",    "silent", "late",      "checksum", "code",
                                              "address", "noise",  "truncated", "burst",    "vanish",
                                              "unplug"};

// Minimum reply lengths of the program's poll queries per family, so every answer is long
// enough; a reply of length L carries L - 13 data characters.
struct LengthRow {
    const char* families;
    const char* code;
    int minLength;
};
const LengthRow kUnitLengths[] = {
    {"VEK1585", "MN", 40},
    {"VEK1585", "SN", 40},
    {"VEK1585", "VE", 21},
    {"VEK1585", "DA", 23},
    {"VEK1585", "AS", 31},
    {"KUKWF ECKWF FCKWF None", "RD", 43},
    {"KUKWF ECKWF FCKWF None", "AF", 25},
    {"KUKWF ECKWF FCKWF None", "VE", 21},
    {"KUKWF ECKWF FCKWF None", "AD", 35},
    {"ECKWF", "DA", 35},
    {"KUKWF FCKWF None", "DA", 23},
    {"KUKWF ECKWF FCKWF None", "AS", 31},
    {"JUV", "VE", 23},
    {"JUV", "AP", 37},
    {"JUV", "EQ", 45},
    {"JUV", "AF", 21},
    {"JUV", "MS", 37},
    {"JUV", "AD", 29},
    {"JUV", "DA", 25},
    {"JUV", "AS", 27},
    {"BUC", "VE", 20},
    {"BUC", "MS", 37},
    {"BUC", "AD", 29},
    {"BUC", "DA", 21},
    {"BUC", "AS", 21},
    {"GOF", "VE", 21},
    {"GOF", "AF", 17},
    {"GOF", "AS", 17},
    {"RUX", "VE", 21},
    {"RUX", "MN", 41},
    {"RUX", "SN", 41},
    {"RUX", "AF", 25},
    {"RUX", "DA", 23},
    {"RUX", "AS", 31},
};
// Boosters and SSPAs: the poll queries and the reading commands.
const LengthRow kBoosterLengths[] = {
    {"", "BS", 17}, {"", "RF", 17}, {"", "RA", 17}, {"", "BD", 23},
    {"", "BV", 19}, {"", "BT", 41}, {"", "BL", 41}, {"", "RO", 23},
};

// The booster's and SSPA's set commands: with the poll queries above, the codes a booster takes
// from a broadcast, which a unit ignores.
const char* const kBoosterCommands[] = {"BI", "RM", "BO", "BF", "MO", "MF", "BA", "PO",
                                        "BP", "RL", "BE", "CH", "LT", "PL", "RH", "BR"};

bool boosterCode(const QByteArray& code) {
    for (const LengthRow& r : kBoosterLengths)
        if (code == r.code) return true;
    for (const char* c : kBoosterCommands)
        if (code == c) return true;
    return false;
}

bool listed(const char* families, const QString& family) {
    const QByteArray f = family.toLatin1();
    for (const QByteArray& w : QByteArray(families).split(' '))
        if (w == f) return true;
    return false;
}

// Data characters of a reply: 0 for a command's plain echo.
int dataLength(const LengthRow* rows, size_t n, const QString& family, const QByteArray& code) {
    for (size_t i = 0; i < n; ++i)
        if (code == rows[i].code && (!*rows[i].families || listed(rows[i].families, family)))
            return rows[i].minLength - 13;
    return 0;
}

// `text` filled with "0" or cut to exactly `n` characters.
QByteArray fit(QByteArray text, int n) {
    if (text.size() > n) return text.left(n);
    return text + QByteArray(n - text.size(), '0');
}

QByteArray hex2(int v) { return QByteArray::number(v & 0xFF, 16).toUpper().rightJustified(2, '0'); }
QByteArray hex4(int v) { return QByteArray::number(v & 0xFFFF, 16).toUpper().rightJustified(4, '0'); }
// A text as two hex digits per character, blank-padded to `chars` characters.
QByteArray hexText(const QByteArray& text, int chars) {
    return text.leftJustified(chars, ' ', true).toHex().toUpper();
}

bool checksumRight(const QByteArray& frame) {
    const qsizetype len = frame.size();
    return len >= 12 && chksummer(frame.mid(1, len - 4) + kCR) == frame.mid(len - 3, 2);
}

// The unit address a booster's address is made from: a CKWF letter stands for its place in the
// alphabet.
QByteArray unitNumber(const QByteArray& address) {
    if (address.size() == 1 && address[0] >= 'A' && address[0] <= 'Z')
        return QByteArray::number(address[0] - 'A' + 1).rightJustified(3, '0');
    return address;
}

QByteArray boosterOf(const QByteArray& unitAddress) { return "8" + unitNumber(unitAddress).right(2); }

}  // namespace

const char* FaultName(Fault f) { return kFaultNames[static_cast<int>(f)]; }

std::optional<Fault> FaultFromName(const QByteArray& name) {
    for (int i = 0; i < kFaultKinds; ++i)
        if (name == kFaultNames[i]) return static_cast<Fault>(i);
    return std::nullopt;
}

UnitSimulator::UnitSimulator(Options o)
    : o_(std::move(o)), address_(o_.address), boosterAddress_(boosterOf(o_.address)),
      unitB_(o_.unitB ? o_.unitB : ""), boosterAddressB_(unitB_.isEmpty() ? QByteArray() : boosterOf(unitB_)),
      rng_(o_.seed) {}

void UnitSimulator::setData(Device d, const QByteArray& code, const QByteArray& data) { data_[{d, code}] = data; }

void UnitSimulator::setUnitSilent(const QByteArray& address, bool silent) {
    if (!silent) {
        silentUnits_.erase(address);
        return;
    }
    silentUnits_.insert(address);
    if (!o_.rcu || !rcu_.automatic || rcuSilent_) return;
    const bool b = !unitB_.isEmpty() && address == unitB_;
    if (!b && address != address_) return;
    RcuState& r = rcu_;
    (b ? r.txB_OK : r.txA_OK) = false;
    (b ? r.rxB_OK : r.rxA_OK) = false;
    const int failedUnit = b ? 1 : 0;
    if (r.txPath == failedUnit && (b ? r.txA_OK : r.txB_OK)) r.txPath = 1 - failedUnit;
    if (r.rxPath == failedUnit && (b ? r.rxA_OK : r.rxB_OK)) r.rxPath = 1 - failedUnit;
}

Device UnitSimulator::DeviceOfCode(const QByteArray& code) {
    if (code == "H") return Device::Rcu;
    return boosterCode(code) ? Device::Booster : Device::Unit;
}

const QByteArray* UnitSimulator::dataFor(Device d, const QByteArray& code) const {
    const auto it = data_.find({d, code});
    return it == data_.end() ? nullptr : &it->second;
}

void UnitSimulator::queueFault(Fault f, int times) {
    for (int i = 0; i < times; ++i) queued_.push_back(f);
}

void UnitSimulator::setRandomFaults(int minGap, int maxGap, std::vector<Fault> kinds) {
    minGap_ = std::max(0, minGap);
    maxGap_ = std::max(minGap_, maxGap);
    randomKinds_ = std::move(kinds);
    untilFault_ = std::uniform_int_distribution<int>(minGap_, maxGap_)(rng_);
}

void UnitSimulator::clearFaults() {
    queued_.clear();
    forever_.reset();
    randomKinds_.clear();
    untilFault_ = -1;
}

std::vector<Answer> UnitSimulator::feed(const QByteArray& bytes, double now) {
    pending_ += bytes;
    std::vector<Answer> out;
    while (auto r = nextRequest()) {
        ++stats_.requests;
        requests_.push_back(*r);
        if (r->kind == Request::RcuCommand) {
            if (present_ && !rcuSilent_) rcuCommand(r->text);
            continue;
        }
        rcuInTry_ = false;
        if (r->device == Device::None) {
            ++stats_.unaddressed;
            continue;
        }
        const bool failed = (r->device == Device::Rcu && rcuSilent_) ||
                            (r->device == Device::Unit && silentUnits_.count(r->dest));
        if (!present_ || failed) {
            ++stats_.whileAway;
            continue;
        }
        if (r->device == Device::Unit) noteProgress(*r, now);
        Answer a = answer(*r);
        if (a.fault == Fault::None) {
            if (r->device == Device::Unit) {
                lastCleanUnit_ = r->text;
                lastCleanAt_ = now;
            }
        } else {
            if (stats_.outstanding == 0) runStart_ = now;
            ++stats_.outstanding;
            lastCleanUnit_.clear();
        }
        out.push_back(std::move(a));
    }
    return out;
}

std::optional<Request> UnitSimulator::nextRequest() {
    while (!pending_.isEmpty()) {
        const char c = pending_[0];
        if (c == 'G') {
            const qsizetype cr = pending_.indexOf(kCR);
            if (cr < 0) {
                if (pending_.size() <= kLongestFrame) return std::nullopt;
                pending_.remove(0, 1);
                continue;
            }
            Request r;
            r.kind = Request::Frame;
            r.text = pending_.left(cr + 1);
            pending_.remove(0, cr + 1);
            r.dest = r.text.mid(4, 3);
            r.code = r.text.mid(7, 2);
            // A real unit ignores a frame it cannot trust; the opening request gets no answer.
            if (!checksumRight(r.text) || r.code == "NO") return r;
            if (r.dest == "000" && o_.booster && boosterCode(r.code))
                r.device = Device::Booster;  // every booster that hears it
            else if (r.dest == address_ || (!unitB_.isEmpty() && r.dest == unitB_) ||
                     (r.dest == "000" && o_.family != QLatin1String("CKWF")))
                r.device = Device::Unit;
            else if (o_.booster && (r.dest == boosterAddress_ || (!boosterAddressB_.isEmpty() && r.dest == boosterAddressB_)))
                r.device = Device::Booster;
            return r;
        }
        if (c == 'V' || c == 'Q') {
            // "VVVVV" for the RCU, "QQQQ" and a letter for a CKWF unit; wait while it may still
            // become one.
            const QByteArray run(c == 'V' ? 5 : 4, c);
            const qsizetype have = std::min<qsizetype>(pending_.size(), run.size());
            if (pending_.left(have) == run.left(have)) {
                if (pending_.size() < 5) return std::nullopt;
                Request r;
                r.text = pending_.left(5);
                pending_.remove(0, 5);
                if (c == 'V') {
                    r.kind = Request::RcuQuery;
                    if (o_.rcu) r.device = Device::Rcu;
                } else {
                    r.kind = Request::CkwfQuery;
                    r.dest = r.text.mid(4, 1);
                    if (o_.family == QLatin1String("CKWF") && (r.dest == address_ || r.dest == unitB_))
                        r.device = Device::Unit;
                }
                return r;
            }
        }
        if (o_.rcu && (c == 'C' || c == 'T' || c == 'R')) {
            // An RCU token; wait while it may still become one.
            const qsizetype have = std::min<qsizetype>(pending_.size(), 5);
            const QByteArray head = pending_.left(have);
            bool prefix = false;
            for (const char* t : kRcuTokens) prefix = prefix || QByteArray(t).startsWith(head);
            if (prefix && have < 5) return std::nullopt;
            if (prefix) {
                Request r;
                r.kind = Request::RcuCommand;
                r.text = head;
                r.device = Device::Rcu;
                pending_.remove(0, 5);
                return r;
            }
        }
        // A transmission begins with its CR: the RCU's next token starts a new try.
        if (c == kCR) rcuInTry_ = false;
        // Lead-in CRs and "xxxxx", the CR or "YYY" that ends garbage, and the CKWF line's raw
        // commands, which want no answer.
        pending_.remove(0, 1);
    }
    return std::nullopt;
}

void UnitSimulator::noteProgress(const Request& r, double now) {
    if (lastCleanUnit_.isEmpty()) return;
    const bool movedOn = r.text != lastCleanUnit_ || now - lastCleanAt_ > kRetryWindow;
    lastCleanUnit_.clear();
    if (!movedOn) return;
    ++stats_.accepted;
    if (stats_.outstanding == 0) return;
    ++stats_.recoveries;
    stats_.recoveredFaults += stats_.outstanding;
    stats_.outstanding = 0;
    stats_.longestRecovery = std::max(stats_.longestRecovery, lastCleanAt_ - runStart_);
}

Answer UnitSimulator::answer(const Request& r) {
    ++stats_.answered;
    const QByteArray clean = cleanAnswer(r);
    // A new address takes effect with the answer, which already comes from it.
    if (r.kind == Request::Frame && (r.code == "ID" || r.code == "BI")) {
        const QByteArray wanted = QByteArray::fromHex(r.text.mid(10, 6));
        const bool broadcast = r.dest == "000";
        const bool b = !unitB_.isEmpty() && (r.dest == unitB_ || r.dest == boosterAddressB_ || (broadcast && hearB_));
        const bool a = !b || (broadcast && hearA_);
        // Each takes only its own new address: a booster stays where it is until told.
        if (wanted.size() == 3 && r.code == "ID") {
            if (a) address_ = wanted;
            if (b) unitB_ = wanted;
        } else if (wanted.size() == 3) {
            if (a) boosterAddress_ = wanted;
            if (b) boosterAddressB_ = wanted;
        }
    }
    if (r.kind == Request::Frame && r.dest == "000" && !unitB_.isEmpty() && hearA_ && hearB_ && !clean.isEmpty()) {
        // Two answers on top of each other: what arrives is neither.
        QByteArray both = clean;
        for (qsizetype i = 1; i + 1 < both.size(); i += 2) both[i] = char(both[i] ^ 0x21);
        return {both, o_.replyDelay, Fault::None};
    }
    const Fault f = pickFault(r);
    if (f == Fault::None) {
        ++stats_.clean;
        return {clean, o_.replyDelay};
    }
    ++stats_.faults;
    ++stats_.byKind[static_cast<int>(f)];
    switch (f) {
    case Fault::Silent: return {{}, 0, f};
    case Fault::Vanish: return {{}, 0, f, o_.vanishSeconds};
    case Fault::Unplug: {
        const auto& away = o_.unplugSeconds;
        return {{}, 0, f, away.empty() ? o_.vanishSeconds : away[size_t(unplugs_++) % away.size()]};
    }
    case Fault::Late: return {clean, o_.lateDelay, f};
    default: return {spoil(f, r, clean), o_.replyDelay, f};
    }
}

bool UnitSimulator::applies(Fault f, const Request& r) const {
    if (r.kind == Request::Frame) return true;
    if (f == Fault::WrongChecksum) return false;  // unframed answers carry none
    if (f == Fault::OtherAddress) return r.kind == Request::CkwfQuery;
    return true;
}

Fault UnitSimulator::pickFault(const Request& r) {
    if (!queued_.empty()) {
        if (!applies(queued_.front(), r)) return Fault::None;  // waits for an answer it fits
        const Fault f = queued_.front();
        queued_.pop_front();
        return f;
    }
    if (forever_ && applies(*forever_, r)) return *forever_;
    if (untilFault_ < 0 || randomKinds_.empty()) return Fault::None;
    if (untilFault_ > 0) {
        --untilFault_;
        return Fault::None;
    }
    std::vector<Fault> fit;
    for (Fault f : randomKinds_)
        if (applies(f, r)) fit.push_back(f);
    if (fit.empty()) return Fault::None;
    untilFault_ = std::uniform_int_distribution<int>(minGap_, maxGap_)(rng_);
    return fit[std::uniform_int_distribution<size_t>(0, fit.size() - 1)(rng_)];
}

QByteArray UnitSimulator::spoil(Fault f, const Request& r, const QByteArray& clean) {
    if (clean.isEmpty()) return {};  // a peer that gave no answer: nothing to spoil
    auto pick = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); };
    const bool framed = r.kind == Request::Frame;
    switch (f) {
    case Fault::WrongChecksum: {
        QByteArray out = clean;
        const int sum = clean.mid(clean.size() - 3, 2).toInt(nullptr, 16);
        out.replace(clean.size() - 3, 2, hex2(sum + 1));
        return out;
    }
    case Fault::WrongCode: {
        if (!framed) {
            QByteArray out = clean;
            out[0] = r.kind == Request::RcuQuery ? 'J' : 'T';
            return out;
        }
        // Another code, the frame otherwise intact: "AS" becomes "BS", "ZZ" becomes "AZ".
        QByteArray body = clean.mid(1, clean.size() - 4);
        body[6] = body[6] >= 'Z' ? 'A' : char(body[6] + 1);
        return "G" + body + chksummer(body + kCR) + kCR;
    }
    case Fault::OtherAddress: {
        if (!framed) {
            QByteArray out = clean;
            const char letter = r.dest.isEmpty() ? 'A' : r.dest[0];
            out[out.size() - 1] = letter == 'Z' ? 'Y' : char(letter + 1);
            return out;
        }
        QByteArray body = clean.mid(1, clean.size() - 4);
        body.replace(0, 3, otherAddress(body.left(3)));
        return "G" + body + chksummer(body + kCR) + kCR;
    }
    case Fault::NoiseBefore: {
        const char start = framed ? 'G' : r.kind == Request::RcuQuery ? 'H' : 'S';
        return noise(pick(1, 6), start) + clean;
    }
    case Fault::Truncated: return clean.left(pick(1, std::max<int>(1, int(clean.size()) - 1)));
    case Fault::RandomBurst: {
        QByteArray out(pick(16, 200), '\0');
        for (char& c : out) c = static_cast<char>(pick(0, 255));
        return out;
    }
    default: return clean;
    }
}

QByteArray UnitSimulator::noise(int n, char avoid) {
    // No letters: they could pass for a start character or a CKWF unit's letter.
    static const char kNoise[] = "#$%&*+-./:;<=>?@!0123456789 ";
    QByteArray out;
    while (out.size() < n) {
        const char c = kNoise[std::uniform_int_distribution<size_t>(0, sizeof kNoise - 2)(rng_)];
        if (c != avoid) out += c;
    }
    return out;
}

QByteArray UnitSimulator::otherAddress(const QByteArray& own) const {
    bool ok = false;
    const int n = own.toInt(&ok);
    if (!ok) return "998";
    for (int step = 1;; ++step) {
        const QByteArray a = QByteArray::number((n + step) % 1000).rightJustified(3, '0');
        if (a != address_ && a != boosterAddress_ && a != "000") return a;
    }
}

QByteArray UnitSimulator::cleanAnswer(const Request& r) const {
    switch (r.device) {
    case Device::None: return {};
    case Device::Rcu: return rcuReply();
    case Device::Unit:
        if (r.kind == Request::CkwfQuery) return ckwfReply(r.dest[0]);
        break;
    case Device::Booster: break;
    }
    // Each answers from its own address; a broadcast is answered by the unit that hears it, or
    // by its booster when it is a booster's command.
    const bool toB = !unitB_.isEmpty() && hearB_ && !hearA_;
    const QByteArray booster = r.dest != "000" ? r.dest : toB ? boosterAddressB_ : boosterAddress_;
    if (r.device == Device::Booster && boosterPeer) return boosterPeer(r.text, booster);
    const QByteArray host = r.text.mid(1, 3);
    QByteArray from = r.device == Device::Booster ? booster : r.dest != "000" ? r.dest : toB ? unitB_ : address_;
    if (r.code == "ID" || r.code == "BI") {
        const QByteArray wanted = QByteArray::fromHex(r.text.mid(10, 6));
        if (wanted.size() == 3) from = wanted;
    }
    const QByteArray data = r.device == Device::Unit ? unitData(r.code, r.text) : boosterData(r.code, booster);
    return framedReply(from, host, r.code, data);
}

QByteArray UnitSimulator::framedReply(const QByteArray& from, const QByteArray& host, const QByteArray& code,
                                      const QByteArray& data) const {
    QByteArray body = from + host + code;
    if (!data.isEmpty()) body += char('0' + data.size()) + data;
    return "G" + body + chksummer(body + kCR) + kCR;
}

QByteArray UnitSimulator::unitData(const QByteArray& code, const QByteArray& request) const {
    if (const auto own = unitData_.find({request.mid(4, 3), code}); own != unitData_.end()) return own->second;
    if (const QByteArray* set = dataFor(Device::Unit, code == "RD" ? request.mid(7, 7) : code)) return *set;
    if (const QByteArray* set = dataFor(Device::Unit, code)) return *set;
    const int n = dataLength(kUnitLengths, std::size(kUnitLengths), o_.family, code);
    if (n <= 0) return {};
    ++readings_;
    const QByteArray model = "SIM" + o_.family.toLatin1();
    const QByteArray serial = "SN" + unitNumber(address_) + "0042";
    if (code == "VE")  // configuration byte (IF 140 MHz), version "01.2", JUV step divisor
        return fit(hex2(0x10) + QByteArray("012").toHex().toUpper() + hex2(4), n);
    if (code == "AF")  // transmit channel, not used, receive channel
        return fit(hex4(0x00A0) + "0000" + hex4(0x0140), n);
    if (code == "DA") {  // attenuations, then two temperature counts that drift a little
        const int t = temperature_ + int(readings_ / 16 % 5) - 2;
        return fit("2814" + hex2(t) + hex2(t + 20) + "6E", n);
    }
    if (code == "AD") return fit("0064963380FF80336699CC", n);
    if (code == "AS") return fit(o_.family == QLatin1String("KUKWF") ? "00000000007C803228" : "00", n);
    if (code == "MN") return fit(hexText(model, 14), n);
    if (code == "SN") return fit(hexText(serial, 14), n);
    if (code == "MS") return fit(hexText(model, 6) + hexText(serial.right(6), 6), n);
    if (code == "RD") {  // memory reads of model, model number and serial number
        const QByteArray at = request.mid(10, 4);
        return fit(hexText(at == "B680" ? serial : model, 14), n);
    }
    if (code == "AP" || code == "EQ") return fit("0A141E28", n);
    return fit({}, n);
}

QByteArray UnitSimulator::boosterData(const QByteArray& code, const QByteArray& dest) const {
    if (const auto own = unitData_.find({dest, code}); own != unitData_.end()) return own->second;
    if (const QByteArray* set = dataFor(Device::Booster, code)) return *set;
    const int n = dataLength(kBoosterLengths, std::size(kBoosterLengths), o_.family, code);
    if (n <= 0) return {};
    if (code == "BS" && o_.indoorSSPA) {
        // On, not muted, no alarm, alarms enabled; redundancy enabled and switching by
        // itself, Unit A's SSPA on line and Unit B's standing by.
        return dest == boosterAddressB_ && !dest.isEmpty() ? "7CC4C0C38003" : "7CC4C0C78003";
    }
    if (code == "BS") return fit("0080", n);  // output on, no alarm
    if (code == "BV") return fit("00" + QByteArray("012").toHex().toUpper(), n);
    if (code == "BD") return fit("64" + hex2(temperature_), o_.boosterAdcChars > 0 ? o_.boosterAdcChars : n);
    if (code == "BT" || code == "BL") return fit(hexText("SIMBOOSTER", 14), n);
    return fit("0100", n);
}

QByteArray UnitSimulator::rcuReply() const {
    if (const QByteArray* set = dataFor(Device::Rcu, "H")) return *set;
    // Path status (healthy, remote and automatic: 0x5F), then the active path byte (both on
    // Unit A: 0x21, whose bit 0 keeps it from being an "H").
    const RcuState& r = rcu_;
    const int S = int(r.txA_OK) | int(r.rxA_OK) << 1 | int(r.txB_OK) << 2 | int(r.rxB_OK) << 3 | int(r.remote) << 4 |
                  int(r.automatic) << 6;
    const int P = 0x21 | (r.txPath ? 4 : 0) | (r.rxPath ? 8 : 0);
    return QByteArray("H") + char(S) + '0' + char(P) + "HHHH";
}

void UnitSimulator::rcuCommand(const QByteArray& token) {
    if (!rcuInTry_) ++rcuTries_;
    rcuInTry_ = true;
    if (rcuTakesFrom_ <= 0 || rcuTries_ < rcuTakesFrom_ || !rcu_.remote) return;
    const bool unitB = token.endsWith('B');
    if (token == "CAAAA") rcu_.automatic = true;
    else if (token == "CMMMM") rcu_.automatic = false;
    else if (rcu_.automatic) return;  // the paths are the RCU's own choice
    else if (token[0] == 'T') rcu_.txPath = unitB;
    else rcu_.rxPath = unitB;
}

QByteArray UnitSimulator::ckwfReply(char letter) const {
    // "S", seven status bytes (no letters among them: the unit's letter ends the reply), the
    // unit's letter.
    static const char kStatus[7] = {0x7E, 0x2D, 0x06, 0x02, 0x08, 0x04, 0x00};
    const QByteArray* set = dataFor(Device::Unit, "S");
    return QByteArray("S") + (set ? *set : QByteArray(kStatus, 7)) + letter;
}

}  // namespace vmc::test
