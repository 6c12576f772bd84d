#pragma once
// Members of the main-window state record that hold the access level. Logins and logouts set
// them through the screen layout; every handler that commands a unit, changes a setting or
// calibrates asks them through the one access check (core/access.h).

namespace vmc {

struct AccessMembers {
    bool F_blnUsrLoginOK = false;          // a user (or maintenance) login is in force
    bool mbConfigMode = false;             // the same as F_blnUsrLoginOK, read by the SSPA mute choice
    bool F_blnMaintenanceLoginOK = false;  // the maintenance level; the converter screen leaves it as it was
    bool C_blnEnableNMS = false;           // the NMS login: the unit screen shows the "NMS" button
};

}  // namespace vmc
