#pragma once
// The picture store: the seven indicator pictures other windows copy onto their image controls.

#include "core/indicatorpicture.h"

#include <QPixmap>

namespace vmc {

class frmPicture {
public:
    frmPicture();
    // The picture of that name.
    const QPixmap& of(IndicatorPicture pic) const;
    QPixmap PIonSSPA;     // SSPA / booster on and OK
    QPixmap PIOffSSPA;    // SSPA / booster alarm
    QPixmap PIwarnSSPA;   // SSPA / booster off
    QPixmap picSynOK;     // synthesizer (or BUC, fixed, agile) OK
    QPixmap picSynAlarm;  // synthesizer alarm
    QPixmap picLNBgreen;  // LNB / downlink OK
    QPixmap picLNBred;    // LNB / downlink alarm
};

}  // namespace vmc
