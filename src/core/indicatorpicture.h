#pragma once
// The indicator pictures of the picture store, by name. The context's ShowPicture puts one on
// an image control and keeps its id there, so that what a control shows can be read back.

#include <optional>

class QLabel;
class QPixmap;

namespace vmc {

enum class IndicatorPicture {
    PIonSSPA,     // amplifier on and OK
    PIOffSSPA,    // amplifier alarm
    PIwarnSSPA,   // amplifier off
    picSynOK,     // synthesizer, BUC, fixed or agile source OK
    picSynAlarm,  // the same in alarm
    picLNBgreen,  // LNB, downlink OK
    picLNBred,    // LNB, downlink alarm
};

// Shows the pixmap on the control and keeps the picture's id there.
void KeepPicture(QLabel* img, IndicatorPicture id, const QPixmap& picture);

// The id of the picture a control last got through KeepPicture; none before the first.
std::optional<IndicatorPicture> PictureShown(const QLabel* img);

}  // namespace vmc
