#pragma once
// The settings file config.txt: one comma-separated record of 29 fields in the program folder,
// read once during the main window's load and written at exit.

#include <QByteArray>

namespace vmc {

struct Context;
struct MainState;

// Writes the record to F_strMainConfigFile, replacing the file whole; reports nothing. With
// `reset` the settings a rewrite gives defaults to are set first, in memory as well.
void Save_ConfigFile(Context& ctx, bool reset);

// The load's reader: reads the record into the members; a missing or damaged file is rewritten
// with defaults and read once more. When even that fails the program goes on with the values in
// memory after one message box.
void Read_ConfigFile(Context& ctx);

// Makes a stored truth value a proper one and copies it to `target`.
void NormaliseConfigBoolean(bool& value, bool& target);

// The load's pass of the stored truth values of fields 13 and 16 to 20 through the above.
void NormaliseConfigBooleans(MainState& st);

// The record as the file holds it, CR LF included.
QByteArray ConfigRecord(const MainState& st);

// Reads the first line of `bytes` into the members, field by field; a field that is missing or
// cannot be read as its member's kind leaves that member and all later ones unchanged.
// Returns the number of fields taken.
int ParseConfigRecord(const QByteArray& bytes, MainState& st);

// True when the members read leave the record unusable: a needed field empty, or a driver
// model of fewer than 4 characters.
bool ConfigDamaged(const MainState& st);

}  // namespace vmc
