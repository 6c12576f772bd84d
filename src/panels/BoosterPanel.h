#pragma once
// The booster frames under the unit diagram: the RF threshold frame, the booster gain frame and
// the booster alarm frame with its status details button.

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace vmc {

class Shape;

struct BoosterPanel {
    QGroupBox* frmBstr_Thrshld = nullptr;
    QLabel* lblBstrRFThrshld_Title = nullptr;
    QCheckBox* chkRFThrshldEnable = nullptr;
    QLabel* lblRFThrshldAlmStatus = nullptr;
    QPushButton* cmdBstr_RFThrshld_Set = nullptr;
    QLabel* lblBstrThrshld = nullptr;  // "En": the enable state without a login

    QGroupBox* frmBstrGainSet = nullptr;
    QLabel* lblBstrGainSet_Title = nullptr;
    QLabel* lblBstrGainSet_PresentGain = nullptr;
    QPushButton* cmdBstrGainSet = nullptr;

    QGroupBox* frmBst40w = nullptr;
    QPushButton* cmdBst40wDetails = nullptr;
    QLabel* Label3 = nullptr;  // "Major Alarm"
    Shape* shapeBstMajorAlm = nullptr;
    QLabel* Label4 = nullptr;  // "Minor Alarm"
    Shape* shapeBstMinorAlm = nullptr;
};

// Creates the three frames on `form` with their names, captions, places and design states.
void BuildBoosterPanel(BoosterPanel& panel, QWidget* form);

}  // namespace vmc
