/*
 * Stores a picture's id as a dynamic property of the label beside the pixmap, since a pixmap alone
 * cannot tell which indicator picture it is.
 */
#include "core/indicatorpicture.h"

#include <QLabel>
#include <QPixmap>
#include <QVariant>

namespace vmc {

namespace {

constexpr const char* kPictureProperty = "indicatorPicture";

}  // namespace

void KeepPicture(QLabel* img, IndicatorPicture id, const QPixmap& picture) {
    if (!img) return;
    img->setPixmap(picture);
    img->setProperty(kPictureProperty, static_cast<int>(id));
}

std::optional<IndicatorPicture> PictureShown(const QLabel* img) {
    if (!img) return std::nullopt;
    bool ok = false;
    const int id = img->property(kPictureProperty).toInt(&ok);
    // The bounds are the first and last enumerators, so one added after picLNBred must replace it
    // here.
    if (!ok || id < static_cast<int>(IndicatorPicture::PIonSSPA) || id > static_cast<int>(IndicatorPicture::picLNBred))
        return std::nullopt;
    return static_cast<IndicatorPicture>(id);
}

}  // namespace vmc
