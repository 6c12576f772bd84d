#pragma once
// The picture store: the seven indicator pictures other windows copy onto their image controls.

#include <QPixmap>

namespace vmc {

class frmPicture {
public:
    frmPicture();
    QPixmap PIonSSPA;     // SSPA / booster on and OK
    QPixmap PIOffSSPA;    // SSPA / booster off
    QPixmap PIwarnSSPA;   // SSPA / booster warning or test
    QPixmap picSynOK;     // synthesizer (or BUC, fixed, agile) OK
    QPixmap picSynAlarm;  // synthesizer alarm
    QPixmap picLNBgreen;  // LNB / downlink OK
    QPixmap picLNBred;    // LNB / downlink alarm
};

}  // namespace vmc
