/*
 * Builds three framed groups of booster controls and stores a pointer to each widget in the
 * BoosterPanel fields. A frame is created first and then serves as parent to its contents, so
 * their coordinates count from that frame, not from the form. No signals are connected here; the
 * builder only sets names, captions, places and starting states.
 */
#include "panels/BoosterPanel.h"

#include "core/widgets/Designer.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace vmc {

namespace {

// The shape kind goes to the constructor, so the lamp is created directly and then named and
// placed in separate steps.
Shape* lamp(QWidget* parent, const char* name, const TwipRect& r) {
    auto* s = new Shape(parent, Shape::Circle);
    s->setObjectName(QString::fromLatin1(name));
    PlaceTwips(s, r);
    return s;
}

}  // namespace

void BuildBoosterPanel(BoosterPanel& b, QWidget* form) {
    b.frmBstr_Thrshld = Make<QGroupBox>(form, "frmBstr_Thrshld", {240, 6360, 3975, 465});
    QGroupBox* t = b.frmBstr_Thrshld;
    b.lblBstrRFThrshld_Title = Make<QLabel>(t, "lblBstrRFThrshld_Title", QStringLiteral("RF Thrshld"), {90, 120, 885, 225});
    b.chkRFThrshldEnable = Make<QCheckBox>(t, "chkRFThrshldEnable", {1020, 105, 255, 255});
    b.chkRFThrshldEnable->setToolTip(QStringLiteral("Set check to enable RF Threshold Alarm Monitoring"));
    // Shares the check box's left edge at 1020 and starts hidden; shown together, the two would
    // overlap.
    b.lblBstrThrshld = Hidden(Make<QLabel>(t, "lblBstrThrshld", QStringLiteral("En"), {1020, 120, 330, 225}));
    b.lblRFThrshldAlmStatus = Hidden(Make<QLabel>(t, "lblRFThrshldAlmStatus", QStringLiteral("OK"), {1425, 120, 600, 225}));
    b.cmdBstr_RFThrshld_Set = Make<QPushButton>(t, "cmdBstr_RFThrshld_Set", QStringLiteral("Set"), {2130, 83, 675, 300});
    b.cmdBstr_RFThrshld_Set->setEnabled(false);

    // Ends at 4440 + 3255 = 7695, the same right edge as the alarm frame below with 240 + 7455.
    b.frmBstrGainSet = Make<QGroupBox>(form, "frmBstrGainSet", {4440, 6360, 3255, 465});
    QGroupBox* g = b.frmBstrGainSet;
    b.lblBstrGainSet_Title = Make<QLabel>(g, "lblBstrGainSet_Title", QStringLiteral("Booster Gain"), {90, 120, 1155, 225});
    b.lblBstrGainSet_PresentGain = Make<QLabel>(g, "lblBstrGainSet_PresentGain", QStringLiteral("34"), {1320, 105, 600, 255});
    b.lblBstrGainSet_PresentGain->setAlignment(Qt::AlignCenter);
    b.lblBstrGainSet_PresentGain->setFrameShape(QFrame::Panel);
    b.lblBstrGainSet_PresentGain->setFrameShadow(QFrame::Sunken);
    b.cmdBstrGainSet = Make<QPushButton>(g, "cmdBstrGainSet", QStringLiteral("Set"), {2040, 83, 675, 300});

    b.frmBst40w = Make<QGroupBox>(form, "frmBst40w", QStringLiteral("Booster"), {240, 6840, 7455, 650});
    QGroupBox* a = b.frmBst40w;
    b.cmdBst40wDetails = Make<QPushButton>(a, "cmdBst40wDetails", QStringLiteral("Status Details"), {150, 285, 1500, 300});
    b.Label3 = Make<QLabel>(a, "Label3", QStringLiteral("Major Alarm"), {1950, 322, 1050, 225});
    // Lamp and caption share a centre line: 307 + 255 / 2 and 322 + 225 / 2 both give 434.5.
    b.shapeBstMajorAlm = lamp(a, "shapeBstMajorAlm", {3030, 307, 255, 255});
    b.Label4 = Make<QLabel>(a, "Label4", QStringLiteral("Minor Alarm"), {3600, 322, 1050, 225});
    b.shapeBstMinorAlm = lamp(a, "shapeBstMinorAlm", {4680, 307, 255, 255});
}

}  // namespace vmc
