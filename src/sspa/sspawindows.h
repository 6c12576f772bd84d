#pragma once
// TEMPORARY stand-ins for the SSPA status and configuration windows: the main window creates
// them hidden at start-up; the windows themselves are built with the SSPA monitoring.

#include <QWidget>

namespace vmc {

class frmSSPAStatus : public QWidget {
public:
    frmSSPAStatus() { setObjectName(QStringLiteral("frmSSPAStatus")); }
};

class frmSSPAConfig : public QWidget {
public:
    frmSSPAConfig() { setObjectName(QStringLiteral("frmSSPAConfig")); }
};

class frmOduSSPAStatus : public QWidget {
public:
    frmOduSSPAStatus() { setObjectName(QStringLiteral("frmOduSSPAStatus")); }
};

}  // namespace vmc
