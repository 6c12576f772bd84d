#pragma once
// The RCU picture of the main window (picRCUFrame): the mimic of PC, RCU, both units and their
// transmit and receive paths, the monitor panel, the control panel and the main buttons. The
// PC link line and the two unit labels belong to the CommPanel and are placed into the mimic.

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace vmc {

class Line;
class Shape;

struct RcuPanel {
    QFrame* picRCUFrame = nullptr;

    // Mimic
    QFrame* Pict_RCU_Display = nullptr;
    QLabel* LblPC = nullptr;
    QLabel* LblRCU = nullptr;
    QLabel* LblTxA = nullptr;
    QLabel* LblRxA = nullptr;
    QLabel* LblTxB = nullptr;
    QLabel* LblRxB = nullptr;
    Shape* ShpTransmitter_Sw = nullptr;
    Shape* ShpReciever_Sw = nullptr;
    Line* LinODU_A_Conn = nullptr;
    Line* LinODU_B_Conn = nullptr;
    Line* LinTxAPath = nullptr;
    Line* LinTxBPath_0 = nullptr;
    Line* LinTxBPath_1 = nullptr;
    Line* LinTx_0 = nullptr;
    Line* Line1 = nullptr;
    Line* Line2 = nullptr;
    Line* LinRxAPath_0 = nullptr;
    Line* LinRxAPath_1 = nullptr;
    Line* LinRxBPath = nullptr;
    Line* LinRx_0 = nullptr;
    Line* LinRx_1 = nullptr;
    Line* LinRx_2 = nullptr;

    // Monitor panel
    QGroupBox* Fra_Monitor_Panel = nullptr;
    QLabel* Lbl_Status_0 = nullptr;
    QLabel* Lbl_Status_1 = nullptr;
    QLabel* Lbl_Status_2 = nullptr;
    QLabel* Lbl_Status_3 = nullptr;
    QLabel* Lbl_Status_4 = nullptr;
    QLabel* Lbl_Status_5 = nullptr;
    QLabel* lbl_PassFail_Led_TxA = nullptr;
    QLabel* lbl_PassFail_Led_RxA = nullptr;
    QLabel* lbl_PassFail_Led_TxB = nullptr;
    QLabel* lbl_PassFail_Led_RxB = nullptr;
    QLabel* lblCtrl_Mode = nullptr;
    QLabel* lblSwitch_Mode = nullptr;

    // Control panel
    QGroupBox* Fra_Control_Panel = nullptr;
    QLabel* Lbl_Ctrl_Pnl_0 = nullptr;
    QLabel* Lbl_Ctrl_Pnl_1 = nullptr;
    QLabel* Lbl_Ctrl_Pnl_2 = nullptr;
    QLineEdit* TxtSwitchMode = nullptr;
    QLineEdit* TxtTxActivePath = nullptr;
    QLineEdit* TxtRxActivePath = nullptr;
    QGroupBox* Fra_Mode = nullptr;
    QRadioButton* Opt_AutoMan_Mode_A = nullptr;
    QRadioButton* Opt_AutoMan_Mode_M = nullptr;
    QGroupBox* Fra_Tx_Activate = nullptr;
    QRadioButton* Opt_TxATxB_A = nullptr;
    QRadioButton* Opt_TxATxB_B = nullptr;
    QGroupBox* Fra_Rx_Activate = nullptr;
    QRadioButton* Opt_RxARxB_A = nullptr;
    QRadioButton* Opt_RxARxB_B = nullptr;

    // Main buttons
    QGroupBox* Fra_Ctrl_Buttons = nullptr;
    QPushButton* cmdInit_ODU_AB_Addrs = nullptr;
    QPushButton* cmdActvRCUMon = nullptr;
    QPushButton* CmdEstablish_Link = nullptr;
};

// Creates the RCU picture on `form` with its names, captions, places and design states.
void BuildRcuPanel(RcuPanel& panel, QWidget* form);

// Gives a label of the mimic its look: light text, optionally boxed, on the mimic's background.
void StyleMimicLabel(QLabel* label, bool boxed);

}  // namespace vmc
