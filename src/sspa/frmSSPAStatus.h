#pragma once
// "Indoor SSPA Information": everything the program knows of one indoor SSPA, read-only, kept
// current by the model's Update while the window is on screen. Part number, serial number and
// firmware are asked for once: while the model has no answer yet the window raises an event and
// the main window sends the query, whose answer arrives through Update before the raise returns.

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
class clsSSPA;
class Shape;

class frmSSPAStatus : public QWidget {
    Q_OBJECT
public:
    explicit frmSSPAStatus(QWidget* parent = nullptr);
    // The context gives the main window's icon, the frame window to open in and the box for a
    // failure.
    explicit frmSSPAStatus(Context& ctx, QWidget* parent = nullptr);

    bool OnScreen = false;  // from the load until the window is closed

    // Attaches the model (loading the window when it is not) and lays it out for one module
    // (specpower 0, 1) or two (2, 3); another value leaves the layout as it is.
    void SetSSPA(clsSSPA* obj);
    // Fills the whole window, then asks for the identity values not read yet.
    void ShowInfo();
    // The model's Update: refreshes what the reply changed, only while on screen.
    void mobjSSPA_Update(const QString& cmdName);
    void cmdClose_Click();

    // Device Information
    QLabel* lblPartNo = nullptr;
    QLabel* lblSerialNo = nullptr;
    QLabel* lblFirmwareVer = nullptr;
    QLabel* lblID = nullptr;
    // Lamps 0 to 7 and the alarm-history counts 0 to 6
    std::array<Shape*, 8> shpAlarm{};
    std::array<QLabel*, 7> lblAlarmCnt{};
    QLabel* lblTempAlm1 = nullptr;
    QLabel* lblTempAlm2 = nullptr;
    QLabel* lblRFCurAlm1 = nullptr;
    QLabel* lblRFCurAlm2 = nullptr;
    // SSPA State, Redundancy
    QLabel* lblSSPAOnOff = nullptr;
    QLabel* lblMuteOnOff = nullptr;
    QLabel* lblRedundancy = nullptr;
    // SSPA Parameters
    QLabel* lblRFOutValue = nullptr;
    QLabel* lblRFRefValue = nullptr;
    QLabel* lblDriverPowerValue = nullptr;
    QLabel* lblTemp1 = nullptr;
    QLabel* lblTempValue = nullptr;
    QLabel* lblTemp2 = nullptr;
    QLabel* lblTemp2Value = nullptr;
    QLabel* lblRFCur1 = nullptr;
    QLabel* lblRFCurrentValue = nullptr;
    QLabel* lblRFCur2 = nullptr;
    QLabel* lblRFCurrent2Value = nullptr;
    QLabel* lblFanCurrentValue = nullptr;
    QLabel* lblDCVoltage = nullptr;
    QLabel* lblAttnValue = nullptr;
    // Threshold Settings: never shown, kept current
    QGroupBox* fraThreshold = nullptr;
    QLabel* lblThreshTemp = nullptr;
    QLabel* lblThreshRFOut = nullptr;
    QLabel* lblThreshRFRef = nullptr;
    QLabel* lblsdtemp = nullptr;
    QLabel* lblsdrecoverytemp = nullptr;
    QLabel* lblsdrfrefpower = nullptr;
    QLabel* lblMinRFCur = nullptr;
    QLabel* lblMaxRFCur = nullptr;
    QLabel* lblMinFanCur = nullptr;
    QLabel* lblMaxFanCur = nullptr;
    QPushButton* cmdClose = nullptr;

signals:
    void GetPartNo();
    void GetSerialNo();
    void GetFirmwareVersion();

protected:
    void setVisible(bool visible) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void makeControls();
    void Form_Load();
    // The controls as designed; closing puts them back.
    void design();
    void ShowAlarms();
    void ShowAlarmCounts();
    void ShowStates();
    void ShowValues();
    void ShowAttn();
    void ShowThresholds();
    void ShowPartNo();
    void ShowSerialNo();
    void ShowFirmwareVer();

    Context* ctx_ = nullptr;
    SspaWindowFrame frame_;
    QPointer<clsSSPA> mobjSSPA;
};

}  // namespace vmc
