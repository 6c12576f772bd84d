#pragma once
// The event log Logfile.txt: one line per command sent, per state change a unit reports, and
// per start-up and exit; emptied after the chosen number of distinct days of use.

#include <QString>

namespace vmc {

class Platform;
struct Context;

// Banners, written alone on their lines.
QString LogTestStartupText();  // "Test Startup", the load's first line
QString LogStartupBanner();
QString LogExitBanner();

enum class LogKind { Command, StatusUpdate };

// "Date: <date> Time: <time>", the start of every other line.
QString LogStamp(const Platform& p);
// A unit's or booster's line: stamp, kind, label, "-ID: ", address, " :  ", event.
QString LogLine(const Platform& p, LogKind kind, const QString& label, const QString& address, const QString& event);
// The decoders' status lines: stamp, the verb, the unit log label or "Booster", "-ID: ",
// Dest_Address_ID and the suffix exactly as given (it starts " :  ", or " : " for some).
enum class StatusVerb {
    Update,       // " Status Update of "
    UpdateLower,  // " Status update of ", the Tx agile synthesizer's line
    Blank,        // " ", two lines of the firmware reply
};
QString StatusLine(const Context& ctx, StatusVerb verb, const QString& label, const QString& suffix);
// A command to the RCU: stamp, " Comand send to RCU:  ", action.
QString LogRcuLine(const Platform& p, const QString& action);

// Appends one record; every 20th record runs the retention check first. In demonstration mode
// only texts with "Startup" or "Exit" are kept. A file error loses the record silently.
void Log1(Context& ctx, const QString& L_strRecord_Event);

// The retention check: counts a new date of use and empties the log once the retaining days
// are reached.
void Delete_log(Context& ctx);

// The three log commands of the frame window's menus.
void mnuViewLog_Click(Context& ctx);
void mnuClearLogFile_Click(Context& ctx);
void mnuLogRetainingDays_Click(Context& ctx);

}  // namespace vmc
