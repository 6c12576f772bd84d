#pragma once
// Members of the main-window state record owned by the event log. The retention settings
// (retaining days, day count, last date) are kept in the settings file with the other settings.

#include <QString>

#include <cstdint>

namespace vmc {

struct LogMembers {
    QString mstrLogFilePath;        // Logfile.txt in the program folder, set by the load
    QString mstrLogViewFilePath;    // Logfile1.txt: the copy the viewer shows
    int32_t mvarLogRecordCount = 0;  // records since start-up or since Log1's last retention check
};

}  // namespace vmc
