#pragma once
// The installation's login settings, login.cfg in the program folder: the four login words and
// the initial password, each only as a safe-form record (config/passwordhash.h). The program
// reads the file when the configuration dialog loads and never writes it.
//
//   NMS=<record of the word>           user access with the dial-up functions
//   MAINTENANCE=<record of the word>   maintenance access
//   TEST=<record of the word>          user access with the traffic monitor
//   DEMO=<record of the word>          demonstration mode
//   INITIAL=<record of the password>   the password put in force when win.ini is missing
//
// Lines follow the rules of the device description files (core/cfglines.h).

#include <QByteArray>
#include <QString>

namespace vmc {

class Platform;

inline QString LoginSettingsFileName() { return QStringLiteral("login.cfg"); }

// Each member holds a record that parses, or is empty: "not set", which matches nothing.
struct LoginSettings {
    QString C_strLoginWord_NMS;
    QString C_strLoginWord_Maintenance;
    QString C_strLoginWord_Test;
    QString C_strLoginWord_Demo;
    QString C_strInitialPassword;
};

// The settings in the bytes of a login.cfg. A key given twice makes the whole file count for
// nothing (every setting not set); unknown keys are passed over.
LoginSettings ParseLoginSettings(const QByteArray& bytes);

// The settings of the program folder's login.cfg; none set when it is missing or unreadable.
LoginSettings ReadLoginSettings(const Platform& platform);

}  // namespace vmc
