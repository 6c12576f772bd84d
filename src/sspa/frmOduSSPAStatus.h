#pragma once
// "Outdoor SSPA Information": one outdoor SSPA as its model holds it, with one or two RF
// modules. The rows shown and their captions are laid out when the window is opened, by the
// module count and the enabled alarm sources; the model's Update then refreshes the part the
// reply changed while the window is on screen. It sends nothing itself: for identity values not
// read yet it raises an event, which the main window answers by sending the query.

#include "sspa/sspastatusview.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;

namespace vmc {

struct Context;
class clsOduSSPA;
class Shape;

class frmOduSSPAStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmOduSSPAStatus(QWidget* parent = nullptr);
    // The context gives the main window's icon, the frame window to open in and the box for a
    // failure.
    explicit frmOduSSPAStatus(Context& ctx, QWidget* parent = nullptr);

    bool OnScreen = false;  // from the load until the window is closed

    // Attaches the model (loading the window when it is not) and lays out its rows.
    void SetSSPA(clsOduSSPA* obj);
    // Fills the whole window, then asks for the identity values not read yet.
    void ShowInfo();
    // The model's Update: refreshes what the reply changed, only while on screen.
    void mobjSSPA_Update(const QString& cmdName);
    void cmdClose_Click();

    QLabel* lblPartNo = nullptr;
    QLabel* lblSerialNo = nullptr;
    QLabel* lblFirmwareVer = nullptr;
    QLabel* lblID = nullptr;
    std::array<Shape*, 8> shpAlarm{};  // 0-2 module 1, 3-5 module 2, 6-7 minor
    std::array<QLabel*, 8> lblAlarm{};
    QLabel* lblSSPAOnOff = nullptr;
    QLabel* lblAutoShutdown = nullptr;
    std::array<QLabel*, 6> lblValue{};  // captions; even indexes on the left
    std::array<QLabel*, 6> devValue{};
    // Threshold Settings: never shown, kept current
    QGroupBox* fraThreshold = nullptr;
    QLabel* lblThreshTemp = nullptr;
    QLabel* lblThreshRFOut = nullptr;
    QLabel* lblsdtemp = nullptr;
    QLabel* lblsdrecoverytemp = nullptr;
    QLabel* lblMinRFCur = nullptr;
    QLabel* lblMaxRFCur = nullptr;
    QLabel* lblMinFanCur = nullptr;
    QLabel* lblMaxFanCur = nullptr;
    QPushButton* cmdClose = nullptr;

signals:
    void GetPartNo();
    void GetSerialNo();
    void GetFirmwareVersion();
    void GetThreshValues();  // declared, never raised

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void makeControls();
    void Form_Load();
    // The controls as designed; closing puts them back.
    void design();
    void ShowAlarms(const clsOduSSPA& m);
    void ShowValues(const clsOduSSPA& m);
    void ShowThresholds(const clsOduSSPA& m);
    void ShowPartNo();
    void ShowSerialNo();
    void ShowFirmwareVer();

    Context* ctx_ = nullptr;
    SspaWindowFrame frame_;
    QPointer<clsOduSSPA> mobjSSPA;
};

}  // namespace vmc
