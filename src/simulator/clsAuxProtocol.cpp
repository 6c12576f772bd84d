/*
 * Turns addresses, a command code and data into wire frames and takes received frames apart, under
 * settings loaded from a configuration file. The constructor runs Init and then RedimArray; a
 * failed Init leaves the defaults or whatever was set before the failure. BuildSendMsg returns the
 * frame to its caller, while ProcessRxMsg cuts the caller's text in place and publishes the parts
 * in public fields, which hold the last good frame until the next one. Both directions share the
 * header, trailer and hex checksum helper, so a change to one side must be matched on the other.
 */
#include "simulator/clsAuxProtocol.h"

#include "core/appinfo.h"
#include "core/cfglines.h"
#include "core/text.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace vmc {

namespace {

// A length character exists for at most 255 - 48 data characters.
constexpr qsizetype kMostDataChars = 255 - 48;
// Addresses, code and checksum: what a frame holds besides its header, trailer and data.
constexpr int kFixedChars = 3 + 3 + 2 + 2;

std::optional<double> number(const QString& value) { return CDbl(value); }

std::optional<int16_t> int16Of(const QString& value) {
    const auto v = number(value);
    return v ? CInt(*v) : std::nullopt;
}

std::optional<int32_t> int32Of(const QString& value) {
    const auto v = number(value);
    return v ? CLng(*v) : std::nullopt;
}

// Takes a numeric character code from 0 to 255 and refuses anything else. The step through uint8_t
// keeps codes above 127 as the same byte where char is signed.
std::optional<char> charCodeOf(const QString& value) {
    const auto v = int16Of(value);
    if (!v || *v < 0 || *v > 255) return std::nullopt;
    return static_cast<char>(static_cast<uint8_t>(*v));
}

// Pads to at least two digits but never cuts: 5 gives "05", while 300 (hex 12C) keeps its three
// digits. A caller that needs exactly two must reduce the sum below 256 first.
QByteArray twoHexDigits(int64_t sum) {
    const QByteArray digits = Wire(Hex(sum));
    return sum < 16 ? '0' + digits : digits;
}

bool threeDigits(const QByteArray& s) {
    if (s.size() != 3) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

clsAuxProtocol::clsAuxProtocol(Platform& p) : p_(p) {
    Init(p_.programFile(QStringLiteral("AUXPROTOCOL.CFG")));
    // Has to follow Init, because the size comes from the MaxMessageLen just read.
    RedimArray();
}

bool clsAuxProtocol::Init(const QString& strConfig) {
    if (!QFileInfo(strConfig).isFile()) {
        p_.msgBox(QStringLiteral("Config file [") + strConfig + QStringLiteral("] does not exists!"), MsgButtons::OK,
                  MsgIcon::Critical, AppTitle());
        return false;
    }
    QFile f(strConfig);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;

    for (const CfgLine& line : CfgLines(bytes, CfgTabs::Kept)) {
        const QString& key = line.key;
        const QString& value = line.value;
        if (key == QLatin1String("NAME")) {
            Name = value;
        } else if (key == QLatin1String("DESCR")) {
            Descr = value;
        } else if (key == QLatin1String("HEADER") || key == QLatin1String("TRAILER")) {
            // The value is a character code, not the character itself: 2 sets the byte 0x02, not
            // the digit "2".
            const auto c = charCodeOf(value);
            if (!c) return false;
            const bool header = key == QLatin1String("HEADER");
            (header ? Header : Trailer) = QByteArray(1, *c);
            (header ? headerLen_ : trailerLen_) = 1;
        } else if (key == QLatin1String("TIMEOUT")) {
            const auto v = int32Of(value);
            if (!v) return false;
            Timeout = *v;
        } else {
            int16_t* field = key == QLatin1String("MAXMESSAGELEN")     ? &MaxMessageLen
                             : key == QLatin1String("REPLYDATAMINLEN") ? &ReplyDataMinLen
                             : key == QLatin1String("RETRY")           ? &Retry
                             : key == QLatin1String("CHECKSUM")        ? &CheckSum
                                                                       : nullptr;
            // Unknown keys are skipped before any conversion, so their values cannot make the load
            // fail.
            if (!field) continue;
            const auto v = int16Of(value);
            if (!v) return false;
            *field = *v;
        }
    }
    return true;
}

QByteArray clsAuxProtocol::BuildSendMsg(const QByteArray& srcAddr, const QByteArray& destAddr, const QByteArray& cmd,
                                        const QByteArray& cmdData) {
    // With 207 data characters the length character is 48 + 207 = 255, the last code that fits a
    // byte; 208 would wrap round.
    if (cmdData.size() > kMostDataChars) return {};
    body_ = srcAddr + destAddr + cmd;
    // Three data characters are preceded by code 51 ("3") and ten by code 58 (":"). Empty data
    // adds no length character at all.
    if (!cmdData.isEmpty()) body_ += static_cast<char>(48 + cmdData.size()) + cmdData;
    if (CheckSum != 0) {
        txBuffer_ = body_;
        // The sum covers addresses, command, length character and data. Header and trailer are
        // joined on afterwards and stay outside it. The unsigned cast stops bytes above 127 from
        // counting as negative.
        int64_t sum = 0;
        for (char c : txBuffer_) sum += static_cast<uint8_t>(c);
        // A sum of 600 becomes 88 here and is written as 58 in hex, always two digits.
        if (CheckSum == 1) sum &= 255;
        body_ += twoHexDigits(sum);
    }
    return Header + body_ + Trailer;
}

int32_t clsAuxProtocol::ProcessRxMsg(QByteArray& rxMsg) {
    if (rxMsg.isEmpty()) return AuxRxNoHeader;
    const qsizetype p = rxMsg.indexOf(Header);  // an empty header is found at the start
    if (p < 0) return AuxRxNoHeader;
    const qsizetype t = rxMsg.indexOf(Trailer);
    if (t < 0 || t < p) return AuxRxNoTrailer;
    // Drops what stands before the header and after the trailer. With the header at 2, the trailer
    // at 14 and a one-character trailer, 14 + 1 - 2 = 13 characters are kept.
    rxMsg = rxMsg.mid(p, t + trailerLen_ - p);

    rxBuffer_ = rxMsg;
    const qsizetype n = rxMsg.size();
    if (n < ReplyDataMinLen || n > MaxMessageLen) return AuxRxBadLength;
    // Short of its fixed fields (so also every frame when no trailer is configured, whose cut
    // is empty).
    if (n < headerLen_ + kFixedChars + trailerLen_) return AuxRxBadLength;

    // For a 12-character frame with header and trailer this is 9: the sum runs over positions 1 to
    // 8, the checksum is at 9 and 10 and the trailer at 11.
    const qsizetype sumEnd = n - trailerLen_ - 2;  // the checksum's first character
    int sum = 0;
    for (qsizetype i = headerLen_; i < sumEnd; ++i) sum += static_cast<uint8_t>(rxMsg[i]);
    if (rxMsg.mid(sumEnd, 2) != twoHexDigits(sum % 256)) return AuxRxBadChecksum;

    const QByteArray src = rxMsg.mid(headerLen_, 3);
    const QByteArray dst = rxMsg.mid(headerLen_ + 3, 3);
    // Checked before toInt, which would also take signs or blanks such as "-12". Three digits give
    // at most 999, so the narrowing below is lossless. No field has been changed up to this point.
    if (!threeDigits(src) || !threeDigits(dst)) return AuxRxBadLength;
    srcAddr = static_cast<int16_t>(src.toInt());
    DstAddr = static_cast<int16_t>(dst.toInt());
    CmdID = rxMsg.mid(headerLen_ + 6, 2);
    // A frame with just its fixed fields gives a length of 0 and so an empty CmdMsg.
    CmdMsg = rxMsg.mid(headerLen_ + 8, n - headerLen_ - trailerLen_ - kFixedChars);
    return AuxRxOK;
}

// Both buffers are replaced by assignment when a frame is handled, so the size set here does not
// limit later frames.
bool clsAuxProtocol::RedimArray() {
    if (MaxMessageLen < 0) return false;
    if (MaxMessageLen == 0) return true;
    txBuffer_.resize(MaxMessageLen);
    rxBuffer_.resize(MaxMessageLen);
    return true;
}

}  // namespace vmc
