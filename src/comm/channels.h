#pragma once
// Frequencies to channel codes, CKWF channel numbers to raw channel characters and back, unit
// addresses to booster addresses and back, and binary text to its value.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

namespace vmc {

struct MainState;

// Channel code of a transmit frequency (MHz) as hex text without leading zeros; empty for a
// family without a rule, a zero step, a value that is no number or a frequency below the plan.
QString TranslateTxFreq_2_ChCode(const MainState& st, const QVariant& freq);

// The same for a receive frequency in band 1 to 4; any other band gives empty text.
QString TranslateRxFreq_2_ChCode(const MainState& st, const QVariant& freq, const QVariant& band);

// CKWF line. Direction true: channel number to the two raw channel characters; false: the
// decimal byte values in the two texts back to the channel number. An output whose step fails
// keeps its value; the result is false when any step failed.
bool TranslateBetween_ChNum_ChByte(MainState& st, bool L_blnChNum_To_ChByteConvert, int16_t& L_intChNum,
                                   QByteArray& L_strChByte1, QByteArray& L_strChByte2);

// Main-window variant: unit to booster address (true) or back (false); passes the address
// through untouched unless the family is "None", a redundant pair or a booster with M&C.
QString TranslateDriverID_2_EqvBstrID(const MainState& st, const QString& L_strODUID,
                                      bool L_blnDrv_2_Bstr_Not_Bstr_2_Drv);

// Module variant for a given device type: false for an address of neither 1 nor 3 characters.
bool TranslateDeviceID(const QString& address, bool toBooster, const QString& deviceType, QString& result);

// The unit address a booster is reached through: three characters as they stand (trimmed), or a
// CKWF unit's letter "A" to "Z" as its place in the alphabet ("A" gives "001"); false otherwise.
bool BoosterUnitAddress(const QString& address, QString& unit);

// Value of the first eight characters of a binary text, most significant first; nothing for a
// shorter text or a character that is not a digit.
std::optional<int> Bin_to_Dec(const QString& bina);

}  // namespace vmc
