/*
 * Turns an option code into a complete command: payload, destination, minimum reply and log text.
 * The three entry points, one per command path, share build(), which picks a row of kRows, has
 * dataOf() turn values of the state into the row's data and puts the parts together; CommandText()
 * later makes the wire bytes from that result. Apart from the code and sub-option, the values come
 * from the state, so a caller sets them there first. A value that does not fit its field gives a
 * refusal, not a clipped command. Code 8 can also write the state, through F_strJUV_Config.
 */
#include "comm/optioncodes.h"

#include "comm/channels.h"
#include "comm/frame.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/text.h"
#include "core/variant.h"
#include "models/familycaps.h"
#include "platform/Platform.h"

#include <optional>

namespace vmc {

namespace {

// Families a row applies to (bit masks, bit n-1 for device index n); 0 means every family.
enum Family : uint16_t {
    KUKWF = 1 << 0, JUV = 1 << 1, CKWF = 1 << 2, FCKWF = 1 << 3, ECKWF = 1 << 4,
    NONE = 1 << 5, BUC = 1 << 6, GOF = 1 << 7, RUX = 1 << 8, VEK1585 = 1 << 9,
};

// The type's device index becomes one bit: index 3 gives 1 << 2 = 4, which is CKWF. An index of 0
// or below gives an empty mask, so such a type matches only the rows open to every family.
uint16_t familyOf(const QString& type) {
    const int32_t index = Caps(type).deviceIndex;
    return index > 0 ? static_cast<uint16_t>(1u << (index - 1)) : uint16_t(0);
}

// What the command carries after its fixed head.
enum class Data : uint8_t {
    None,
    AttnWord,        // booster: hex2(v \ 256), hex2(v mod 256), v = ODUA_UCattn x 10
    // The scale differs by family: 2.5 dB is sent as 2.5 x 8 = 20, "14", for JUV and BUC, and as
    // 2.5 x 4 = 10, "0A", for the others.
    UcAttn,          // hex2(ODUA_UCattn x arg)
    DcAttn,          // hex2(ODUA_DCattn x arg)
    TxChannelTwice,  // the four-digit Tx channel code, twice
    RxChannel,       // the four-digit Rx channel code of band RxFreqBand
    // Reads and rewrites the stored byte, so the bits the sub-option does not touch keep their
    // last value.
    ConfigStored,    // F_strJUV_Config with the IF bits of the sub-option, stored back
    // Built from the state's separate fields each time; the sub-option affects only the log text
    // here, and the IF bit comes from F_varIF70or140MHz.
    ConfigBits,      // UCauto, 0, DCauto, IF bit, arg, 0, 0, 0
    NewUnitHex,      // the new unit address, "000" format, as hexadecimal text
    NewBoosterHex,   // the booster address of the new unit address as hexadecimal text
    RfOut,           // the RF-out threshold text
    RfInOut,         // the RF-in and RF-out threshold texts
    Redundancy,      // BuildRDMCmdMsg of the unit's SSPA object for the mode word
    SetData,         // SetData of the current SSPA object
    UcAttnByte,      // CKWF: character k twice, k = UC_Gain_Stop - ODUA_UCattn
    DcAttnByte,      // CKWF: character k twice, k = DC_Gain_Stop - ODUA_DCattn
    TxChannelChars,  // CKWF: the two channel characters of the Tx channel code
    RxChannelChars,  // CKWF: the two channel characters of the Rx channel code
    NewLetterTwice,  // CKWF: the new address letter twice
};

// Used for framed commands only. A raw command carries its one-letter address at the end of the
// payload instead, taken from Dest_Address_ID.
enum class Dest : uint8_t {
    Current,        // Dest_Address_ID
    Broadcast,      // "000"
    BoosterOfUnit,  // "801" for sub-option 0, else "802"
    UnitOfPair,     // "001" for sub-option 0, else "002"
};

// The value written into the log line between its two texts.
enum class LogValue : uint8_t { None, UcAttn, DcAttn, TxFreq, RxFreq, NewUnit, NewBooster, NewLetter, IfChoice };

// Any also matches an SM booster, so for a code that has both kinds of row the Only row must stand
// first or it would never be reached.
enum class Sm : uint8_t { Any, Only };  // booster rows for the SM booster only

// One command of the table. The payload is head, data and tail in that order; framed rows get
// their addresses around it later. A new row needs its place chosen with care, because the search
// stops at the first match.
struct Row {
    CommandPath path;
    int16_t code;
    uint16_t families;  // 0: all
    Sm sm;
    const char* head;
    Data data;
    // Has a meaning only for UcAttn, DcAttn and ConfigBits; the other kinds of data ignore it.
    int arg;  // attenuation scale, or the fourth low bit of the configuration byte
    const char* tail;
    const char* mode;  // redundancy mode word
    Dest dest;
    int16_t minReply;
    // The IfChoice rows hold "" here, which is not shown: logTextOf() puts in the text for the
    // sub-option.
    const char* log;  // nullptr: no log line
    LogValue value;
    const char* logEnd;
};

// Short names that keep each table row on one line. B and F rows are sent in a frame, R rows as
// bare text with the unit letter at the end.
constexpr CommandPath B = CommandPath::Booster, F = CommandPath::Family, R = CommandPath::Raw;
constexpr Sm ANY = Sm::Any, SM = Sm::Only;
// Shared by codes 31 to 36, so the log alone does not tell which of these thresholds was set.
constexpr const char* ENABLE_TEMP = " :  Enable Temp Thrshld.";
constexpr const char* UC_LOG = " :  Upconverter Attenuation Setting set to ";
constexpr const char* DC_LOG = " :  Downconverter Attenuation Setting set to ";
constexpr const char* TX_LOG = " :  Transmit Frequency set to ";
constexpr const char* RX_LOG = " :  Receive Frequency set to ";
constexpr const char* ID_LOG = " :  Device ID Setting set to ";

// First matching row wins: family- and SM-specific rows stand before the general one.
constexpr Row kRows[] = {
    // path code families    sm   head       data                  arg tail mode      dest                minReply log                value             logEnd
    {B, 2,  GOF, ANY, "BO",      Data::None,           0, "", nullptr, Dest::Current, 12, nullptr, LogValue::None, ""},
    {B, 2,  0,   ANY, "BO",      Data::None,           0, "", nullptr, Dest::Current, 12, " :  SSPA ON.", LogValue::None, ""},
    {B, 3,  0,   ANY, "BF",      Data::None,           0, "", nullptr, Dest::Current, 12, " :  SSPA OFF.", LogValue::None, ""},
    {B, 4,  0,   ANY, "BA4",     Data::AttnWord,       0, "", nullptr, Dest::Current, 12, nullptr, LogValue::None, ""},
    {B, 20, CKWF, ANY, "BI6",    Data::NewBoosterHex,  0, "", nullptr, Dest::Broadcast, 12, ID_LOG, LogValue::NewBooster, "."},
    {B, 20, 0,   ANY, "BI6",     Data::NewBoosterHex,  0, "", nullptr, Dest::Current, 12, ID_LOG, LogValue::NewBooster, "."},
    {B, 28, 0,   SM,  "BP4EC1E", Data::None,           0, "", nullptr, Dest::Current, 12, " :  Reset Threshold to Default.", LogValue::None, ""},
    {B, 28, 0,   ANY, "RL",      Data::None,           0, "", nullptr, Dest::Current, 12, " :  Reset Threshold to Default.", LogValue::None, ""},
    {B, 30, 0,   SM,  "BP4",     Data::RfInOut,        0, "", nullptr, Dest::Current, 12, " :  Set RFOut Thrshld.", LogValue::None, ""},
    {B, 30, 0,   ANY, "PO4",     Data::RfOut,          0, "", nullptr, Dest::Current, 12, " :  Set RFOut Thrshld.", LogValue::None, ""},
    {B, 31, 0,   ANY, "BE201",   Data::None,           0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 32, 0,   SM,  "BP4",     Data::RfInOut,        0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 32, 0,   ANY, "BE202",   Data::None,           0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 33, 0,   SM,  "BP4",     Data::RfInOut,        0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 33, 0,   ANY, "BE203",   Data::None,           0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 34, 0,   ANY, "BE210",   Data::None,           0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 35, 0,   SM,  "BP40000", Data::None,           0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 35, 0,   ANY, "BE220",   Data::None,           0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 36, 0,   SM,  "BP40000", Data::None,           0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 36, 0,   ANY, "BE230",   Data::None,           0, "", nullptr, Dest::Current, 12, ENABLE_TEMP, LogValue::None, ""},
    {B, 39, 0,   ANY, "",        Data::Redundancy,     0, "", "AUTO",   Dest::BoosterOfUnit, 12, " :  RCF Auto Mode.", LogValue::None, ""},
    {B, 40, 0,   ANY, "",        Data::Redundancy,     0, "", "MANUAL", Dest::BoosterOfUnit, 12, " :  RCF Manual Mode.", LogValue::None, ""},
    {B, 41, 0,   ANY, "",        Data::Redundancy,     0, "", "ONLINE", Dest::BoosterOfUnit, 12, " :  RCF Online.", LogValue::None, ""},
    {B, 43, 0,   ANY, "",        Data::Redundancy,     0, "", "ENABLE", Dest::Current, 12, nullptr, LogValue::None, ""},
    {B, 44, 0,   ANY, "MO",      Data::None,           0, "", nullptr, Dest::Current, 12, " :  MUTE ON.", LogValue::None, ""},
    {B, 45, 0,   ANY, "MF",      Data::None,           0, "", nullptr, Dest::Current, 12, " :  MUTE OFF.", LogValue::None, ""},
    {B, 46, 0,   ANY, "BT",      Data::None,           0, "", nullptr, Dest::Current, 36, nullptr, LogValue::None, ""},
    {B, 47, 0,   ANY, "BL",      Data::None,           0, "", nullptr, Dest::Current, 36, nullptr, LogValue::None, ""},
    {B, 48, 0,   ANY, "RO",      Data::None,           0, "", nullptr, Dest::Current, 23, nullptr, LogValue::None, ""},
    {B, 49, 0,   ANY, "PO",      Data::SetData,        0, "", nullptr, Dest::Current, 12, nullptr, LogValue::None, ""},
    {B, 50, 0,   ANY, "BT",      Data::None,           0, "", nullptr, Dest::Current, 41, nullptr, LogValue::None, ""},
    {B, 51, 0,   ANY, "BL",      Data::None,           0, "", nullptr, Dest::Current, 41, nullptr, LogValue::None, ""},
    {B, 52, 0,   ANY, "CH",      Data::None,           0, "", nullptr, Dest::Current, 12, nullptr, LogValue::None, ""},
    {B, 53, 0,   ANY, "LT",      Data::None,           0, "", nullptr, Dest::Current, 12, nullptr, LogValue::None, ""},
    {B, 54, 0,   ANY, "PL",      Data::None,           0, "", nullptr, Dest::Current, 12, nullptr, LogValue::None, ""},
    {B, 55, 0,   ANY, "BV",      Data::None,           0, "", nullptr, Dest::Current, 12, nullptr, LogValue::None, ""},
    {B, 56, 0,   ANY, "BE",      Data::SetData,        0, "", nullptr, Dest::Current, 12, nullptr, LogValue::None, ""},

    {F, 2,  GOF, ANY, "SO",      Data::None,           0, "", nullptr, Dest::Current, 12, nullptr, LogValue::None, ""},
    {F, 2,  0,   ANY, "SO",      Data::None,           0, "", nullptr, Dest::Current, 12, " :  SSPA ON.", LogValue::None, ""},
    {F, 3,  0,   ANY, "SF",      Data::None,           0, "", nullptr, Dest::Current, 12, " :  SSPA OFF.", LogValue::None, ""},
    {F, 4,  JUV | BUC, ANY, "A12", Data::UcAttn,       8, "", nullptr, Dest::Current, 12, UC_LOG, LogValue::UcAttn, " dB."},
    {F, 4,  0,   ANY, "A12",     Data::UcAttn,         4, "", nullptr, Dest::Current, 12, UC_LOG, LogValue::UcAttn, " dB."},
    {F, 5,  GOF, ANY, "A22",     Data::DcAttn,         1, "", nullptr, Dest::Current, 12, DC_LOG, LogValue::DcAttn, " dB."},
    {F, 5,  0,   ANY, "A22",     Data::DcAttn,         4, "", nullptr, Dest::Current, 12, DC_LOG, LogValue::DcAttn, " dB."},
    {F, 6,  0,   ANY, "F18",     Data::TxChannelTwice, 0, "", nullptr, Dest::Current, 12, TX_LOG, LogValue::TxFreq, " MHz."},
    {F, 7,  0,   ANY, "F24",     Data::RxChannel,      0, "", nullptr, Dest::Current, 12, RX_LOG, LogValue::RxFreq, " MHz."},
    {F, 8,  JUV | GOF | RUX | VEK1585, ANY, "CF4", Data::ConfigStored, 0, "30", nullptr, Dest::Current, 12, "", LogValue::IfChoice, ""},
    {F, 8,  KUKWF | ECKWF, ANY, "CF4", Data::ConfigBits, 0, "30", nullptr, Dest::Current, 12, "", LogValue::IfChoice, ""},
    {F, 8,  FCKWF | BUC, ANY, "CF4",   Data::ConfigBits, 1, "30", nullptr, Dest::Current, 12, "", LogValue::IfChoice, ""},
    {F, 20, 0,   ANY, "ID6",     Data::NewUnitHex,     0, "", nullptr, Dest::Current, 12, ID_LOG, LogValue::NewUnit, "."},
    {F, 37, 0,   ANY, "FI",      Data::None,           0, "", nullptr, Dest::Current, 12, " :  Set to Internal Freqency Reference.", LogValue::None, ""},
    {F, 38, 0,   ANY, "FE",      Data::None,           0, "", nullptr, Dest::Current, 12, " :  Set to External Freqency Reference.", LogValue::None, ""},
    {F, 58, 0,   ANY, "RC40101", Data::None,           0, "", nullptr, Dest::UnitOfPair, 12, " :  RCF Auto.", LogValue::None, ""},
    {F, 59, 0,   ANY, "RC40100", Data::None,           0, "", nullptr, Dest::UnitOfPair, 12, " :  RCF Manual.", LogValue::None, ""},
    {F, 60, 0,   ANY, "RC40201", Data::None,           0, "", nullptr, Dest::UnitOfPair, 12, " :  RCF Online.", LogValue::None, ""},
    {F, 61, 0,   ANY, "RC40200", Data::None,           0, "", nullptr, Dest::UnitOfPair, 12, " :  RCF Standby.", LogValue::None, ""},

    {R, 2,  0,   ANY, "PUUU",    Data::None,           0, "",  nullptr, Dest::Current, 0, " :  SSPA ON.", LogValue::None, ""},
    {R, 3,  0,   ANY, "PZZZ",    Data::None,           0, "",  nullptr, Dest::Current, 0, " :  SSPA OFF.", LogValue::None, ""},
    {R, 4,  0,   ANY, "L",       Data::UcAttnByte,     0, "U", nullptr, Dest::Current, 0, UC_LOG, LogValue::UcAttn, " dB."},
    {R, 5,  0,   ANY, "L",       Data::DcAttnByte,     0, "D", nullptr, Dest::Current, 0, DC_LOG, LogValue::DcAttn, " dB."},
    {R, 6,  0,   ANY, "F",       Data::TxChannelChars, 0, "F", nullptr, Dest::Current, 0, TX_LOG, LogValue::TxFreq, " MHz."},
    {R, 7,  0,   ANY, "F",       Data::RxChannelChars, 0, "F", nullptr, Dest::Current, 0, RX_LOG, LogValue::RxFreq, " MHz."},
    {R, 20, 0,   ANY, "F",       Data::NewLetterTwice, 0, "A", nullptr, Dest::Current, 0, ID_LOG, LogValue::NewLetter, "."},
};

// Linear search by path, code, family and booster model. The result points into the constant table
// and stays valid; nullptr means that this unit has no such command. Code 8, for example, has no
// row for CKWF, so it is refused there.
const Row* findRow(const MainState& st, CommandPath path, int16_t code) {
    const uint16_t family = familyOf(st.mstrDeviceProtocolType);
    const bool smBooster = st.mstrBoosterModelExt == QLatin1String("SM");
    for (const Row& r : kRows) {
        if (r.path != path || r.code != code) continue;
        // A type without a family has mask 0, so it fails this test for each family-specific row
        // and falls through to the general one, if there is one.
        if (r.families != 0 && (r.families & family) == 0) continue;
        if (r.sm == Sm::Only && !smBooster) continue;
        return &r;
    }
    return nullptr;
}

// x rounded halves to even as two upper-case hex digits; nothing outside 0 to 255.
std::optional<QByteArray> hex2(double x) {
    // CLng gives nothing when the number does not fit its type; the range test then keeps the text
    // at exactly two digits. 10 gives "0A", 255 gives "FF" and 256 gives nothing.
    const auto v = CLng(x);
    if (!v || *v < 0 || *v > 255) return std::nullopt;
    return QByteArray::number(*v, 16).toUpper().rightJustified(2, '0');
}

// Each character's code as two hex digits ("001" gives "303031").
QByteArray addressHex(const QString& address) { return Wire(address).toHex().toUpper(); }

// Checks length and digits together, because these texts come from the state and go into
// fixed-width fields. Lower-case digits pass and are not changed here.
bool isHexDigits(const QString& s, qsizetype minLen, qsizetype maxLen) {
    if (s.size() < minLen || s.size() > maxLen) return false;
    for (QChar c : s) {
        const QChar u = c.toUpper();
        if (!(u >= QLatin1Char('0') && u <= QLatin1Char('9')) && !(u >= QLatin1Char('A') && u <= QLatin1Char('F')))
            return false;
    }
    return true;
}

bool isHexPair(const QString& s) { return isHexDigits(s, 2, 2); }

// A channel code padded to the four digits of its field; nothing when there is no code or it
// does not fit.
std::optional<QByteArray> fourDigits(const QString& code) {
    // "1A" becomes "001A". An empty code is refused rather than padded, since "0000" would look
    // like a real channel.
    if (code.isEmpty() || code.size() > 4) return std::nullopt;
    return Wire(code.rightJustified(4, QLatin1Char('0')));
}

// The range keeps the text at three characters: 7 gives "007", while 1000 would need four and is
// refused.
std::optional<QString> newUnitAddress(const MainState& st) {
    const int16_t n = st.F_intNewDeviceID_Numeric;
    if (n < 0 || n > 999) return std::nullopt;
    return QString::number(n).rightJustified(3, QLatin1Char('0'));
}

// Goes through the unit address first, so a number outside 0 to 999 never reaches the translation.
// The length test catches a translation that gives no three-character address, which would
// otherwise shorten the six hex digits after "BI6".
std::optional<QString> newBoosterAddress(const MainState& st) {
    const auto unit = newUnitAddress(st);
    if (!unit) return std::nullopt;
    const QString booster = TranslateDriverID_2_EqvBstrID(st, *unit, true);
    if (booster.size() != 3) return std::nullopt;
    return booster;
}

// The new CKWF unit letter: one capital letter only, since it goes straight into a raw command.
bool isNewLetter(const QString& s) { return s.size() == 1 && s[0] >= QLatin1Char('A') && s[0] <= QLatin1Char('Z'); }

// The configuration byte of code 8 as sent (and stored back for the families that keep it).
std::optional<QByteArray> configByte(MainState& st, const Row& r, int16_t sub) {
    // The stored text must be one or two hex digits; an empty one is refused, because there would
    // be no known state for the other bits.
    if (r.data == Data::ConfigStored) {
        if (!isHexDigits(st.F_strJUV_Config, 1, 2)) return std::nullopt;
        int b = st.F_strJUV_Config.toInt(nullptr, 16);
        // Sub-option 13 clears both bits and 14 sets only 0x10: "5A" becomes "0A" with 13, and
        // "0A" becomes "1A" with 14. With another sub-option the byte is sent as it is stored.
        if (sub == 13) b &= ~(0x10 | 0x40);
        else if (sub == 14) b |= 0x10;
        const QByteArray text = QByteArray::number(b, 16).toUpper().rightJustified(2, '0');
        // The new byte is kept when the command is built, before any reply can confirm it.
        // Building the same command again gives the same byte, so a repeat does no harm to the
        // stored value.
        st.F_strJUV_Config = FromWire(text);
        return text;
    }
    // With UCauto 1, DCauto 1, IF bit 0 and arg 1 the text is "10101000", which is sent as "A8".
    const QString bits = QString::number(st.UCauto) + QLatin1Char('0') + QString::number(st.DCauto) +
                         VarText(st.F_varIF70or140MHz) + QString::number(r.arg) + QStringLiteral("000");
    // Each field has to be a single character. An empty IF choice or a two-digit number would
    // shift the bits behind it, so any other length is refused.
    if (bits.size() != 8) return std::nullopt;
    const auto v = Bin_to_Dec(bits);
    return v ? hex2(*v) : std::nullopt;
}

// The CKWF raw attenuation byte: the range top minus the wanted attenuation, rounded.
std::optional<QByteArray> attnByteTwice(const QVariant& top, const QVariant& attn) {
    // Both values are variants and may hold no number; without either one there is no byte to
    // send.
    const auto t = VarNumber(top), a = VarNumber(attn);
    if (!t || !a) return std::nullopt;
    // With a top of 20 and an attenuation of 5.5 the difference is 14.5, which rounds to the even
    // 14, and the character with code 14 is sent twice. An attenuation above the top gives a
    // negative number and is refused.
    const auto k = CLng(*t - *a);
    if (!k || *k < 0 || *k > 255) return std::nullopt;
    // This is the raw character and not hex text, so it can be a control character; that is why
    // build() does not apply the printable test to raw commands.
    return QByteArray(2, static_cast<char>(*k));
}

// Reads the channel code as hexadecimal and has it translated to its two characters. A code above
// 7FFF is refused, because the cast to 16 bits would turn it into another number.
std::optional<QByteArray> channelChars(MainState& st, const QString& code) {
    bool ok = false;
    const int n = code.toInt(&ok, 16);
    if (code.isEmpty() || !ok || n > 32767) return std::nullopt;
    int16_t ch = static_cast<int16_t>(n);
    QByteArray b1, b2;
    if (!TranslateBetween_ChNum_ChByte(st, true, ch, b1, b2)) return std::nullopt;
    return b1 + b2;
}

QString redundancyData(Context& ctx, const Row& r, int16_t sub) {
    const MainState& st = *ctx.st;
    // The unit index, 0 or 1, must agree with the address the command goes to. BoosterOfUnit rows
    // take both from the sub-option (0 gives index 0 and "801"); code 43 goes to the current
    // address, so the index is read back from it.
    const int unit = r.dest == Dest::BoosterOfUnit ? (sub == 0 ? 0 : 1)
                                                   : (VarText(st.Dest_Address_ID) == QLatin1String("801") ? 0 : 1);
    // Without the callback the text stays empty, which dataOf() reports as NoRedundancyData.
    return ctx.sspaBuildRDMCmdMsg ? ctx.sspaBuildRDMCmdMsg(unit, QLatin1String(r.mode)) : QString();
}

// What the row carries after its head; nothing (with the reason) when a value does not fit.
std::optional<QByteArray> dataOf(Context* ctx, MainState& st, const Row& r, int16_t sub, CommandRefusal& why) {
    // The reason is set in advance, so the cases below can simply return nothing; only those with
    // a reason of their own overwrite it. It has no meaning when data is returned.
    why = CommandRefusal::BadValue;
    switch (r.data) {
    case Data::None:
        return QByteArray();
    case Data::AttnWord: {
        const auto a = VarNumber(st.ODUA_UCattn);
        // 12.5 dB gives 125 and so "007D"; 30 dB gives 300, which is 1 x 256 + 44, and so "012C".
        const auto v = a ? CLng(*a * 10) : std::nullopt;
        if (!v || *v < 0 || *v > 65535) return std::nullopt;
        // The range test above keeps both halves within 0 to 255, so hex2() has a value each time
        // and may be dereferenced directly.
        return *hex2(*v / 256) + *hex2(*v % 256);
    }
    case Data::UcAttn:
    case Data::DcAttn: {
        const auto a = VarNumber(r.data == Data::UcAttn ? st.ODUA_UCattn : st.ODUA_DCattn);
        // GOF uses a scale of 1 for the downconverter, so its fractions are rounded away: 2.5 is
        // sent as "02".
        return a ? hex2(*a * r.arg) : std::nullopt;
    }
    case Data::TxChannelTwice: {
        // The code is sent twice, so "1A" gives "001A001A", the eight characters that follow
        // "F18".
        const auto c = fourDigits(TranslateTxFreq_2_ChCode(st, st.ODUA_TxFreq));
        return c ? std::optional(*c + *c) : std::nullopt;
    }
    case Data::RxChannel:
        return fourDigits(TranslateRxFreq_2_ChCode(st, st.ODUA_RxFreq, st.RxFreqBand));
    case Data::ConfigStored:
    case Data::ConfigBits:
        return configByte(st, r, sub);
    case Data::NewUnitHex: {
        const auto a = newUnitAddress(st);
        return a ? std::optional(addressHex(*a)) : std::nullopt;
    }
    case Data::NewBoosterHex: {
        const auto a = newBoosterAddress(st);
        return a ? std::optional(addressHex(*a)) : std::nullopt;
    }
    case Data::RfOut:  // "FF" and the booster's reading
        // The same field is read in two lengths: four digits here, but two for an SM booster
        // below, where the RF-in pair stands before it.
        if (!isHexDigits(st.mstrBstrRFOutThreshold, 4, 4)) return std::nullopt;
        return Wire(st.mstrBstrRFOutThreshold);
    case Data::RfInOut:
        if (!isHexPair(st.mstrBstrRFInThreshold) || !isHexPair(st.mstrBstrRFOutThreshold)) return std::nullopt;
        return Wire(st.mstrBstrRFInThreshold + st.mstrBstrRFOutThreshold);
    case Data::Redundancy: {
        // Family commands are built without a context and could get no data here; the table has
        // Redundancy and SetData rows on the booster path only.
        const QString d = ctx ? redundancyData(*ctx, r, sub) : QString();
        if (d.isEmpty()) {
            why = CommandRefusal::NoRedundancyData;
            return std::nullopt;
        }
        return Wire(d);
    }
    case Data::SetData: {
        const auto d = ctx && ctx->sspaCurSetData ? ctx->sspaCurSetData() : std::nullopt;
        return d ? std::optional(Wire(*d)) : std::nullopt;
    }
    case Data::UcAttnByte:
        return attnByteTwice(st.UC_Gain_Stop, st.ODUA_UCattn);
    case Data::DcAttnByte:
        return attnByteTwice(st.DC_Gain_Stop, st.ODUA_DCattn);
    case Data::TxChannelChars:
        return channelChars(st, TranslateTxFreq_2_ChCode(st, st.ODUA_TxFreq));
    case Data::RxChannelChars:
        return channelChars(st, TranslateRxFreq_2_ChCode(st, st.ODUA_RxFreq, st.RxFreqBand));
    case Data::NewLetterTwice:
        // Checked before the letter is doubled. The separate reason lets RawCommand() tell the
        // operator about it.
        if (!isNewLetter(st.F_strNewDeviceID_Alpha)) {
            why = CommandRefusal::BadNewAddress;
            return std::nullopt;
        }
        return Wire(st.F_strNewDeviceID_Alpha + st.F_strNewDeviceID_Alpha);
    }
    return std::nullopt;
}

// The sub-option picks the unit of a pair: 0 is the first, and any other value the second.
QByteArray destOf(const MainState& st, const Row& r, int16_t sub) {
    switch (r.dest) {
    case Dest::Current: return Wire(VarText(st.Dest_Address_ID));
    case Dest::Broadcast: return "000";
    case Dest::BoosterOfUnit: return sub == 0 ? "801" : "802";
    case Dest::UnitOfPair: return sub == 0 ? "001" : "002";
    }
    return {};
}

// Gives the value as the state holds it, not as sent: an attenuation of 2.5 is logged as 2.5 even
// where the command carries a rounded byte.
QString logValue(const MainState& st, const Row& r) {
    switch (r.value) {
    case LogValue::None: return {};
    case LogValue::UcAttn: return VarText(st.ODUA_UCattn);
    case LogValue::DcAttn: return VarText(st.ODUA_DCattn);
    case LogValue::TxFreq: return VarText(st.ODUA_TxFreq);
    case LogValue::RxFreq: return VarText(st.ODUA_RxFreq);
    case LogValue::NewUnit: return newUnitAddress(st).value_or(QString());
    case LogValue::NewBooster: return newBoosterAddress(st).value_or(QString());
    case LogValue::NewLetter: return st.F_strNewDeviceID_Alpha;
    case LogValue::IfChoice: return {};
    }
    return {};
}

// The log text of the row; the redundancy rows name the unit they address themselves.
QString logTextOf(const MainState& st, const Row& r, int16_t sub) {
    const char* text = r.log;
    // The text depends on the sub-option, so it cannot stand in the table; a sub-option other than
    // 13 or 14 gives no log line, though the command is still built.
    if (r.value == LogValue::IfChoice)
        text = sub == 13 ? " :  Set IF Frequency as 70MHz." : sub == 14 ? " :  Set IF Frequency as 140 MHz." : nullptr;
    if (!text) return {};
    // The commands that pick their unit by sub-option may not go to the current address, so the
    // log takes theirs from destOf(). Code 58 with sub-option 0 gives "-ID: 001 :  RCF Auto.".
    const bool ownAddress = r.dest == Dest::BoosterOfUnit || r.dest == Dest::UnitOfPair;
    const QString address = ownAddress ? FromWire(destOf(st, r, sub)) : VarText(st.Dest_Address_ID);
    return QStringLiteral("-ID: ") + address + QLatin1String(text) + logValue(st, r) + QLatin1String(r.logEnd);
}

// Bytes from 0x80 up fail whether char is signed or not: they are either negative, and so below
// 0x20, or above 0x7E.
bool printable(const QByteArray& s) {
    for (char c : s)
        if (c < 0x20 || c > 0x7E) return false;
    return true;
}

// Looks up the row, makes its data, checks the payload and only then fills in the rest. On a
// refusal it returns at once with just the reason set, so a caller must look at `refused` before
// it uses the other fields.
OptionCommand build(Context* ctx, MainState& st, CommandPath path, int16_t code, int16_t sub) {
    OptionCommand cmd;
    const Row* r = findRow(st, path, code);
    if (!r) {
        cmd.refused = CommandRefusal::NotListed;
        return cmd;
    }
    CommandRefusal why = CommandRefusal::None;
    const auto data = dataOf(ctx, st, *r, sub, why);
    if (!data) {
        cmd.refused = why;
        return cmd;
    }
    const bool framed = path != CommandPath::Raw;
    QByteArray payload = r->head + *data + r->tail;
    if (framed) {
        // A framed command is printable text up to its CR.
        if (!printable(payload)) {
            // A CR inside the payload, from a callback's text for example, would end the frame
            // early and leave the rest as stray text on the line.
            cmd.refused = CommandRefusal::BadValue;
            return cmd;
        }
        cmd.dest = destOf(st, *r, sub);
    } else {
        // The raw form has no address field of its own, so the unit's letter ends the payload:
        // code 2 for unit "A" gives "PUUUA". A three-digit address cannot be used here and is
        // refused.
        const QByteArray letter = Wire(VarText(st.Dest_Address_ID));
        if (letter.size() != 1) {
            cmd.refused = CommandRefusal::BadValue;
            return cmd;
        }
        payload += letter;
    }
    cmd.framed = framed;
    cmd.payload = payload;
    cmd.minReply = r->minReply;
    cmd.logText = logTextOf(st, *r, sub);
    return cmd;
}

}  // namespace

// Passes the context on because the redundancy and SetData rows get their text from its callbacks.
// The context's state must be set.
OptionCommand BoosterCommand(Context& ctx, int16_t code, int16_t subOption) {
    return build(&ctx, *ctx.st, CommandPath::Booster, code, subOption);
}

// Needs the state alone, so it can be called where there is no context. The state is not const
// because code 8 may store its new configuration byte.
OptionCommand FamilyCommand(MainState& st, int16_t code, int16_t subOption) {
    return build(nullptr, st, CommandPath::Family, code, subOption);
}

// Shows a message box for a bad new letter only; other refusals are returned without one. The
// command stays refused after the box is closed.
OptionCommand RawCommand(Context& ctx, int16_t code) {
    OptionCommand cmd = build(&ctx, *ctx.st, CommandPath::Raw, code, 0);
    if (cmd.refused == CommandRefusal::BadNewAddress && ctx.platform)
        ctx.platform->msgBox(QStringLiteral("Invalid New ID: ") + ctx.st->F_strNewDeviceID_Alpha +
                                 QStringLiteral("\n\rIt need to be one capital letter, A to Z."),
                             MsgButtons::OK, MsgIcon::Critical, QStringLiteral("Set New ID Error"));
    return cmd;
}

// Does not look at `refused`, so the caller has to do that first. A raw command is sent as two
// copies with a blank between them, such as "PUUUA PUUUA", with no CR added.
QByteArray CommandText(MainState& st, const OptionCommand& cmd) {
    if (!cmd.framed) return cmd.payload + ' ' + cmd.payload;
    // The order is source address, destination, payload and CR; FinishFrame() then completes the
    // frame. Both addresses are fixed-place fields in front of the command, so they must not be
    // swapped.
    return FinishFrame(st, Wire(VarText(st.Source_Address_ID)) + cmd.dest + cmd.payload + '\r');
}

}  // namespace vmc
