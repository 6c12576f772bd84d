#pragma once
// The main window's controls that the serial line and the transceiver drive: the status box,
// the traffic lamps, the "Unit No Comm" label, the dial-up lamps and the RCU picture's link
// line and unit labels. frmMain creates them; the unit screen layout places them.

#include "platform/Platform.h"

#include <QString>

#include <memory>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QWidget;

namespace vmc {

class Line;
class Shape;

struct CommPanel {
    QPlainTextEdit* txtStatus = nullptr;
    Shape* shpDataSend = nullptr;      // "Send" lamp
    Shape* shpDataReceive = nullptr;   // "Received" lamp
    QLabel* lblODUCommSts = nullptr;   // "Unit No Comm"
    QCheckBox* chkAutoPollingEnable = nullptr;
    QGroupBox* frmDialUpStatusLED = nullptr;
    Shape* shpDialupTx_LED = nullptr;
    Shape* shpDialupRx_LED = nullptr;
    Line* LinPC_Connection = nullptr;  // PC-to-RCU line of the RCU picture
    QLabel* LblActivate_ODU_A = nullptr;
    QLabel* LblActivate_ODU_B = nullptr;
    std::unique_ptr<Timer> tmrTxChar;  // character pacing
};

// Creates the controls with their names and design captions under `parent`.
void BuildCommPanel(CommPanel& panel, QWidget* parent, Platform& p);

// The status box: shows `text`, painted with the next turn of the event loop.
void SetStatusText(CommPanel& panel, const QString& text);
QString StatusText(const CommPanel& panel);
void ShowStatus(CommPanel& panel, bool visible);

}  // namespace vmc
