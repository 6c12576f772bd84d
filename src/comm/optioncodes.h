#pragma once
// The command vocabulary: for every option code and addressing path, the frame payload or raw
// command, the destination, the least reply length and the event-log text. The codes are rows
// of one table; each path has one builder that reads it.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace vmc {

struct Context;
struct MainState;

enum class CommandPath { Booster, Family, Raw };

enum class CommandRefusal {
    None,
    NotListed,         // the path has no such code (or not for this family)
    BadValue,          // a value the command carries is missing or does not fit its field
    NoRedundancyData,  // the SSPA object gave no redundancy data: its status is not read yet
    BadNewAddress,     // CKWF: the new unit address is not one letter "A" to "Z"
};

struct OptionCommand {
    CommandRefusal refused = CommandRefusal::None;
    bool framed = true;
    QByteArray dest;     // framed: the destination address field
    QByteArray payload;  // framed: code, length character and data; raw: the raw command
    int16_t minReply = 12;
    // The log line after the device label: "-ID: ", the address and the command's text with its
    // value; empty when the command writes no line.
    QString logText;

    explicit operator bool() const { return refused == CommandRefusal::None; }
};

// Booster path: the booster's address is in Dest_Address_ID. Sub-option 0 is Unit A, any other
// Unit B, for the redundancy codes.
OptionCommand BoosterCommand(Context& ctx, int16_t code, int16_t subOption);

// Family path (KUKWF, JUV, FCKWF, ECKWF, BUC, GOF, RUX, VEK1585): the unit's own address is in
// Dest_Address_ID. Sub-option 13 (70 MHz) or 14 (140 MHz) chooses the IF for code 8; for 58 to
// 61, 0 is Unit A and any other value Unit B.
// Code 8 on JUV, GOF, RUX and VEK1585 stores the new configuration byte in F_strJUV_Config.
OptionCommand FamilyCommand(MainState& st, int16_t code, int16_t subOption);

// Raw path (CKWF): the unit's letter is in Dest_Address_ID. Code 20 with a new address that is
// not one letter "A" to "Z" is refused with the "Set New ID Error" box.
OptionCommand RawCommand(Context& ctx, int16_t code);

// What goes to the line: a framed command finished with its checksum (this sets
// mstrLastTxChecksum), or the raw command, one blank and the raw command again.
QByteArray CommandText(MainState& st, const OptionCommand& cmd);

}  // namespace vmc
