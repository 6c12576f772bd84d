#include "panels/UnitScreenPanel.h"

#include "core/colors.h"
#include "core/widgets/CrLabel.h"
#include "core/widgets/Designer.h"
#include "core/widgets/DropDownCombo.h"
#include "core/widgets/fittext.h"
#include "core/widgets/forecolor.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace vmc {

namespace {

constexpr char M[] = "M";
constexpr char L[] = "L";
constexpr char LM[] = "LM";

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// The antenna frame shows a dish facing the diagram; the signal arrows point at it.
class AntennaFrame : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* e) override {
        QGroupBox::paintEvent(e);
        QPainter g(this);
        g.setRenderHint(QPainter::Antialiasing);
        const qreal rim = width() * 0.45;  // the dish's rim, facing the diagram
        const qreal cy = height() * 0.57;
        const qreal r = height() * 0.12;   // half the rim's height
        QPainterPath dish;                 // a shell: the back curve out, the face curve in
        dish.moveTo(rim, cy - r);
        dish.quadTo(rim + r * 1.3, cy, rim, cy + r);
        dish.quadTo(rim + r * 0.8, cy, rim, cy - r);
        g.setPen(QPen(ToQColor(kBlack), 1.2));
        g.setBrush(ToQColor(kGrey));
        g.drawPath(dish);
        const QPointF feed(rim - r * 0.6, cy);
        g.drawLine(QPointF(rim, cy - r), feed);  // feed struts
        g.drawLine(QPointF(rim, cy + r), feed);
        g.drawEllipse(feed, 2.0, 2.0);
        const QPointF back(rim + r * 0.65, cy);
        const qreal ground = cy + r * 1.4;
        g.drawLine(back, QPointF(back.x(), ground));  // mount and its foot
        g.drawLine(QPointF(back.x() - r * 0.5, ground), QPointF(back.x() + r * 0.5, ground));
    }
};

QLabel* label(QWidget* f, const char* name, const char* caption, const TwipRect& r, const char* tag,
              Qt::Alignment a = kLeft) {
    auto* l = Make<QLabel>(f, name, QString::fromLatin1(caption), r, tag);
    l->setAlignment(a);
    return l;
}

QPushButton* button(QWidget* f, const char* name, const char* caption, const TwipRect& r, const char* tag) {
    return Make<QPushButton>(f, name, QString::fromLatin1(caption), r, tag);
}

QLineEdit* valueBox(QWidget* f, const char* name, const TwipRect& r, const char* tag) {
    auto* t = Make<QLineEdit>(f, name, r, tag);
    t->setReadOnly(true);
    return t;
}

// An edit combo takes typed values; a list combo only its items. A typed value never becomes
// an item: the set-point's commit decides what it is.
QComboBox* combo(QWidget* f, const char* name, const TwipRect& r, const char* tag, bool editable) {
    auto* c = Make<DropDownCombo>(f, name, r, tag);
    c->setEditable(editable);
    c->setInsertPolicy(QComboBox::NoInsert);
    if (editable) {
        c->setCompleter(nullptr);  // what is typed stays as typed
        // A typed text that matches an item is no pick: the combo's own end-of-editing would
        // report it as one whenever the focus moves, to a box as well.
        QObject::disconnect(c->lineEdit(), SIGNAL(editingFinished()), c, nullptr);
    }
    return c;
}

QLabel* picture(QWidget* f, const char* name, const TwipRect& r, const char* tag) {
    auto* l = Make<QLabel>(f, name, r, tag);
    l->setAlignment(kCentre);
    return l;
}

// A converter box: bordered, filled with the converter's state colour (green at design).
QLabel* box(QWidget* f, const char* name, const TwipRect& r) {
    auto* l = Make<QLabel>(f, name, r, M);
    l->setFrameShape(QFrame::Box);
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, ToQColor(kGreen));
    l->setPalette(pal);
    return l;
}

// A unit state label: green text on dark blue at design.
QLabel* stateLabel(QLabel* l) {
    l->setAutoFillBackground(true);
    QPalette pal = l->palette();
    pal.setColor(QPalette::Window, ToQColor(8388608));
    pal.setColor(QPalette::WindowText, ToQColor(kGreen));
    l->setPalette(pal);
    return l;
}

// The edit groups share one shape: a caption label with its edit button at the same place (the
// label without login, the button with it), and a value box with its edit combo at the same
// place, the combo on top when it opens.
struct EditGroup {
    QLabel*& lbl;
    QPushButton*& cmd;
    QLineEdit*& txt;
    QComboBox*& cmb;
};

void editGroup(QWidget* f, const EditGroup& g, const char* names[4], const char* lblCaption, const char* cmdCaption,
               const TwipRect& caption, const TwipRect& value, const char* tag, bool editable) {
    g.lbl = label(f, names[0], lblCaption, caption, tag);
    g.cmd = button(f, names[1], cmdCaption, caption, tag);
    g.txt = valueBox(f, names[2], value, tag);
    g.cmb = combo(f, names[3], {value.left, value.top, value.width, 315}, tag, editable);
    SetTextsFrom(g.txt, g.cmb);  // the box shows what its combo offers
}

void tip(QWidget* w, const char* text) { w->setToolTip(QString::fromLatin1(text)); }

void setPointTips(UnitScreenPanel& u) {
    tip(u.cmdTxFreq, "Click to change transmit frequency");
    tip(u.cmdUCGainSet, "Click to change transmit attenuation");
    tip(u.cmdRxFreq, "Click to change receive frequency");
    tip(u.cmdDCGainSet, "Click to change receive attenuation");
    tip(u.cmdRxFqBd, "Click to change receive frequency range of LNB");
    tip(u.cmdSSPA, "Click to switch On/Off transmit power");
    tip(u.txtSSPA, "User setting on Transmit On/Off");
    tip(u.CmdIFFreq_Set, "Click to change IF frequency (70 / 140MHz)");
    tip(u.cmdTxAdvance, "Click to see detail of trancmit path");
    tip(u.cmdRxAdvance, "Click to see detail of receive path");
}

void buildCommFrame(UnitScreenPanel& u, QWidget* form) {
    u.frmCommStatus = Make<QGroupBox>(form, "frmCommStatus", QStringLiteral("Remote M&&C"), {75, 120, 1410, 1335});
    u.Label2 = label(u.frmCommStatus, "Label2", "Send", {420, 675, 765, 225}, nullptr);
    u.Label6 = label(u.frmCommStatus, "Label6", "Received", {420, 975, 765, 225}, nullptr);
    u.lblCommDeviceDesc = Hidden(label(u.frmCommStatus, "lblCommDeviceDesc", "A", {1200, 1050, 150, 225}, nullptr));
    SetLongestTexts(u.lblCommDeviceDesc, {QStringLiteral("B"), QStringLiteral("RCU")});
}

void buildDisplayFrame(UnitScreenPanel& u, QWidget* form) {
    u.frmDisplay = Make<QFrame>(form, "frmDisplay", {1680, 60, 6015, 1395});
    u.frmDisplay->setFrameShape(QFrame::NoFrame);
    u.TITLE = label(u.frmDisplay, "TITLE", "", {60, 30, 5895, 390}, nullptr, kCentre);
    QFont bold = u.TITLE->font();
    bold.setBold(true);
    bold.setPointSize(12);
    u.TITLE->setFont(bold);
    u.lblSysOperMode = label(u.frmDisplay, "lblSysOperMode", "Redundancy Sys", {60, 465, 1935, 255}, nullptr);
}

void buildLines(UnitScreenPanel& u, QWidget* f) {
    // Transmit chain along y 1335; the IF-in arrow stays at the left edge while Txline1 stretches.
    u.Txline1 = MakeLine(f, "Txline1", 60, 1335, 1455, 1335, LM);
    u.Txline8 = MakeLine(f, "Txline8", 225, 1275, 315, 1335, L);
    u.Txline9 = MakeLine(f, "Txline9", 225, 1395, 315, 1335, L);
    u.Txline2 = MakeLine(f, "Txline2", 3345, 1335, 4200, 1335, M);
    u.Txline4 = MakeLine(f, "Txline4", 4800, 1335, 6850, 1335, M);
    u.Txline10 = MakeLine(f, "Txline10", 6760, 1275, 6850, 1335, M);
    u.Txline11 = MakeLine(f, "Txline11", 6760, 1395, 6850, 1335, M);
    // Receive chain along y 3615, from the RF-in arrow at the right to the IF-out arrow.
    u.Rxline3 = MakeLine(f, "Rxline3", 6850, 3615, 5070, 3615, M);
    u.Rxline6 = MakeLine(f, "Rxline6", 6640, 3555, 6550, 3615, M);
    u.Rxline7 = MakeLine(f, "Rxline7", 6640, 3675, 6550, 3615, M);
    u.Rxline2 = MakeLine(f, "Rxline2", 4470, 3615, 3375, 3615, M);
    u.Rxline1 = MakeLine(f, "Rxline1", 60, 3615, 1455, 3615, LM);
    u.Rxline8 = MakeLine(f, "Rxline8", 150, 3555, 60, 3615, L);
    u.Rxline9 = MakeLine(f, "Rxline9", 150, 3675, 60, 3615, L);
    // Combined synthesizers: up into the up-converter, down into the down-converter.
    u.UCSynline1 = MakeLine(f, "UCSynline1", 2040, 2175, 2040, 1725, M);
    u.UCSynline2 = MakeLine(f, "UCSynline2", 1980, 1815, 2040, 1725, M);
    u.UCSynline3 = MakeLine(f, "UCSynline3", 2100, 1815, 2040, 1725, M);
    u.DCSynline1 = MakeLine(f, "DCSynline1", 3000, 2655, 3000, 3255, M);
    u.DCSynline2 = MakeLine(f, "DCSynline2", 2940, 3165, 3000, 3255, M);
    u.DCSynline3 = MakeLine(f, "DCSynline3", 3060, 3165, 3000, 3255, M);
    // Maintenance view: the fixed reference feeds both agile synthesizers, which feed the
    // converters; the BUC synthesizer feeds the SSPA.
    u.Fixline1 = Hidden(MakeLine(f, "Fixline1", 2280, 2415, 2040, 2415, M));
    u.Fixline2 = Hidden(MakeLine(f, "Fixline2", 2130, 2355, 2040, 2415, M));
    u.Fixline3 = Hidden(MakeLine(f, "Fixline3", 2130, 2475, 2040, 2415, M));
    u.Fixline4 = Hidden(MakeLine(f, "Fixline4", 2760, 2415, 3000, 2415, M));
    u.Fixline5 = Hidden(MakeLine(f, "Fixline5", 2910, 2355, 3000, 2415, M));
    u.Fixline6 = Hidden(MakeLine(f, "Fixline6", 2910, 2475, 3000, 2415, M));
    u.UCline1 = Hidden(MakeLine(f, "UCline1", 1800, 2175, 1800, 1725, M));
    u.UCline2 = Hidden(MakeLine(f, "UCline2", 1740, 1815, 1800, 1725, M));
    u.UCline3 = Hidden(MakeLine(f, "UCline3", 1860, 1815, 1800, 1725, M));
    u.DCline1 = Hidden(MakeLine(f, "DCline1", 3240, 2655, 3240, 3255, M));
    u.DCline2 = Hidden(MakeLine(f, "DCline2", 3180, 3165, 3240, 3255, M));
    u.DCline3 = Hidden(MakeLine(f, "DCline3", 3300, 3165, 3240, 3255, M));
    u.BUCline1 = Hidden(MakeLine(f, "BUCline1", 4500, 1950, 4500, 1665, M));
    u.BUCline2 = Hidden(MakeLine(f, "BUCline2", 4440, 1755, 4500, 1665, M));
    u.BUCline3 = Hidden(MakeLine(f, "BUCline3", 4560, 1755, 4500, 1665, M));
}

void buildStages(UnitScreenPanel& u, QWidget* f) {
    u.labUC = box(f, "labUC", {1455, 990, 1890, 735});
    u.labDC = box(f, "labDC", {1455, 3255, 1920, 735});
    u.lblUpConvLabeL = label(f, "lblUpConvLabeL", "UPCONVERTER", {1455, 750, 1890, 225}, M, kCentre);
    u.lblDnConvLabel = label(f, "lblDnConvLabel", "DOWNCONVERTER", {1455, 4020, 1920, 225}, M, kCentre);
    u.lblSSPALabel = label(f, "lblSSPALabel", "SSPA", {3420, 1080, 720, 225}, M, kCentre);
    u.lblLNA = label(f, "lblLNA", "LNB", {4470, 4005, 600, 225}, M, kCentre);
    u.lblIFInLabel = label(f, "lblIFInLabel", "IF In", {90, 1080, 1200, 225}, L);
    u.lblIFOutLabel = label(f, "lblIFOutLabel", "IF Out", {90, 3360, 1200, 225}, L);
    u.labUCLO = label(f, "labUCLO", "U/C  LO", {1680, 2685, 720, 225}, M, kCentre);
    u.labDCLO = label(f, "labDCLO", "D/C LO", {2640, 1935, 720, 225}, M, kCentre);
    u.labFix = Hidden(label(f, "labFix", "FIXED", {2220, 2685, 600, 225}, M, kCentre));
    u.labUCSyn = Hidden(label(f, "labUCSyn", " U/C", {1500, 2685, 600, 225}, M, kCentre));
    u.labDCSyn = Hidden(label(f, "labDCSyn", "D/C", {3000, 1935, 480, 225}, M, kCentre));
    u.labBUC = Hidden(label(f, "labBUC", "BUC", {4770, 2085, 405, 225}, M));

    u.imgSSPA = picture(f, "imgSSPA", {4200, 1005, 600, 660}, M);
    u.ImgLNB = picture(f, "ImgLNB", {4470, 3240, 600, 750}, M);
    u.imgUCSyn = picture(f, "imgUCSyn", {1800, 2175, 480, 480}, M);
    u.imgDCSyn = picture(f, "imgDCSyn", {2760, 2175, 480, 480}, M);
    u.imgFixed = Hidden(picture(f, "imgFixed", {2280, 2175, 480, 480}, M));
    u.imgUCAgile = Hidden(picture(f, "imgUCAgile", {1560, 2175, 480, 480}, M));
    u.imgDCAgile = Hidden(picture(f, "imgDCAgile", {3000, 2175, 480, 480}, M));
    u.ImgBUC = Hidden(picture(f, "ImgBUC", {4260, 1950, 480, 480}, M));
}

void buildRanges(UnitScreenPanel& u, QWidget* f) {
    u.lblLBandIn = Hidden(label(f, "lblLBandIn", "L-Band In", {90, 1080, 1200, 225}, L));
    u.lblIFIn_FreqRange = label(f, "lblIFIn_FreqRange", "950 ~ 1450MHz", {15, 1410, 1365, 225}, nullptr);
    u.lblRFOut_FreqRange = label(f, "lblRFOut_FreqRange", "14.00~ 14.50GHz", {5250, 1410, 1500, 225}, M);
    u.lblIFInVek = label(f, "lblIFInVek", "3.625~4.200 GHz", {5250, 3360, 1500, 225}, M);
    u.lblRFIN = label(f, "lblRFIN", "3.600~ 4.200GHz", {5250, 3690, 1500, 225}, M);
    u.lblAsym_Lband_In_Desc = Hidden(label(f, "lblAsym_Lband_In_Desc", "L-Band In", {5250, 3690, 1500, 225}, M));
    u.lblIFOut = label(f, "lblIFOut", "70MHz", {90, 3690, 1200, 225}, L);
    u.lblAsym_Lband_Out_Desc = Hidden(label(f, "lblAsym_Lband_Out_Desc", "L-Band Out", {90, 3360, 1200, 225}, L));
    u.lblDCLO = Hidden(label(f, "lblDCLO", "5950MHz", {2250, 2955, 780, 225}, M));
    u.lblRefFreq = Hidden(label(f, "lblRefFreq", "", {4455, 2820, 720, 225}, M));
    u.lblAsymModelDesc = Hidden(label(f, "lblAsymModelDesc", "Asym. Transceiver", {1500, 3360, 1875, 225}, M));
}

void buildTransmitControls(UnitScreenPanel& u, QWidget* f) {
    const char* txFreq[] = {"lblUCFreqSet", "cmdTxFreq", "txtbxTxFreq", "cmbTxFreqSet"};
    editGroup(f, {u.lblUCFreqSet, u.cmdTxFreq, u.txtbxTxFreq, u.cmbTxFreqSet}, txFreq, "  Freq", "Freq",
              {1500, 1065, 540, 285}, {2070, 1065, 855, 285}, M, true);
    u.lblUCFreqSet_MHz = label(f, "lblUCFreqSet_MHz", "MHz", {2955, 1065, 375, 285}, M);
    const char* txAttn[] = {"lblUCGainSet", "cmdUCGainSet", "txtbxUCGain", "cmbUCAttn"};
    editGroup(f, {u.lblUCGainSet, u.cmdUCGainSet, u.txtbxUCGain, u.cmbUCAttn}, txAttn, "  Attn", "Attn",
              {1500, 1395, 540, 285}, {2070, 1395, 855, 285}, M, true);
    u.lblUCGainSet_dB = label(f, "lblUCGainSet_dB", "dB", {2955, 1395, 375, 285}, M);
    // Set-points arrive with the unit's plan: five digits and the step's three decimals.
    SetLongestTexts(u.txtbxTxFreq, {QStringLiteral("14250.125")});
    for (QWidget* w : {static_cast<QWidget*>(u.cmdTxFreq), static_cast<QWidget*>(u.cmbTxFreqSet),
                       static_cast<QWidget*>(u.cmdUCGainSet), static_cast<QWidget*>(u.cmbUCAttn)})
        w->hide();

    // RF on/off above the SSPA, with the mute list beside the SSPA temperature
    u.lblRFOUT = label(f, "lblRFOUT", "  RF Out", {3435, 270, 780, 285}, M);
    u.cmdSSPA = Hidden(button(f, "cmdSSPA", "RF Out", {3435, 270, 780, 285}, M));
    u.txtSSPA = valueBox(f, "txtSSPA", {4245, 270, 900, 285}, M);
    u.cmbSSPA = Hidden(combo(f, "cmbSSPA", {4245, 270, 900, 315}, M, true));
    SetTextsFrom(u.txtSSPA, u.cmbSSPA);
    u.lblSSPATemp = label(f, "lblSSPATemp", "", {3435, 630, 465, 225}, M, kRight);
    u.lblSSPATempLabel = label(f, "lblSSPATempLabel", "'C", {3915, 630, 240, 225}, M);
    u.cmbSSPAMute = combo(f, "cmbSSPAMute", {4245, 600, 900, 315}, M, false);
    u.cmbSSPAMute->addItems({QStringLiteral("Mute On"), QStringLiteral("Mute Off")});
    u.cmbSSPAMute->setCurrentIndex(-1);
    // Its design width cuts "Mute On" to "Mute (": as wide as its longest entry needs in its font.
    u.cmbSSPAMute->resize(std::max(u.cmbSSPAMute->width(), u.cmbSSPAMute->sizeHint().width()),
                          u.cmbSSPAMute->height());
    u.cmbSSPAMute->setEnabled(false);

    // Readings: the IF-in detector and the module temperature above the up-converter, the
    // RF-out readings of driver and booster on one line above the output arrow.
    u.lblDrvIFIn = Hidden(label(f, "lblDrvIFIn", "-35", {1470, 300, 435, 225}, M, kRight));
    u.lblDrvIFIn_unit = Hidden(label(f, "lblDrvIFIn_unit", "dBm", {1935, 300, 390, 225}, M));
    u.cmdCalIFInLookUpTable = Hidden(button(f, "cmdCalIFInLookUpTable", "Cal", {2355, 270, 450, 285}, M));
    u.lblUCDCTemp = label(f, "lblUCDCTemp", "", {2850, 300, 300, 225}, M, kRight);
    u.lblUCDCTempLabel = label(f, "lblUCDCTempLabel", "'C", {3165, 300, 165, 225}, M);
    u.lblBstrRFIn = Hidden(label(f, "lblBstrRFIn", "", {5250, 405, 390, 225}, M, kRight));
    u.lblBstrRFIn_unit = Hidden(label(f, "lblBstrRFIn_unit", "dBm", {5655, 405, 390, 225}, M));
    u.cmdCalRFOutLookUpTable = Hidden(button(f, "cmdCalRFOutLookUpTable", "Cal", {5655, 735, 450, 285}, M));
    u.lblDrvRFOut = Hidden(label(f, "lblDrvRFOut", "", {5250, 1050, 390, 225}, M, kRight));
    u.lblDrvRFOut_Unit = Hidden(label(f, "lblDrvRFOut_Unit", "dBm", {5655, 1050, 390, 225}, M));
    u.lblBstrRFOut = label(f, "lblBstrRFOut", "35", {6060, 1050, 390, 225}, M, kRight);
    u.lblBstrRFOut_Unit = label(f, "lblBstrRFOut_Unit", "dBm", {6465, 1050, 390, 225}, M);

    u.cmdTxAdvance = Hidden(button(f, "cmdTxAdvance", "i", {3090, 720, 255, 255}, M));
    u.cmdSSPAStatus = Hidden(button(f, "cmdSSPAStatus", "SSPA Status", {3000, 1815, 1140, 300}, M));
    u.cmdSSPAConfig = Hidden(button(f, "cmdSSPAConfig", "Config SSPA", {3000, 2160, 1140, 300}, M));
}

void buildReceiveControls(UnitScreenPanel& u, QWidget* f) {
    const char* rxFreq[] = {"lblDCFreqSet", "cmdRxFreq", "txtbxRxFreq", "cmbRxFreqSet"};
    editGroup(f, {u.lblDCFreqSet, u.cmdRxFreq, u.txtbxRxFreq, u.cmbRxFreqSet}, rxFreq, "  Freq", "Freq",
              {1500, 3315, 540, 285}, {2070, 3315, 855, 285}, M, true);
    u.lblDCFreqSet_MHz = label(f, "lblDCFreqSet_MHz", "MHz", {2955, 3315, 375, 285}, M);
    SetLongestTexts(u.txtbxRxFreq, {QStringLiteral("11699.75")});
    // The layout disables the receive frequency box without a login; the value stays as
    // readable as its neighbours'.
    QPalette rx = u.txtbxRxFreq->palette();
    rx.setColor(QPalette::Disabled, QPalette::Text, rx.color(QPalette::Active, QPalette::Text));
    rx.setColor(QPalette::Disabled, QPalette::Base, rx.color(QPalette::Active, QPalette::Base));
    u.txtbxRxFreq->setPalette(rx);
    const char* rxAttn[] = {"lblDCGainSet", "cmdDCGainSet", "txtbxDCGain", "cmbDCAttn"};
    editGroup(f, {u.lblDCGainSet, u.cmdDCGainSet, u.txtbxDCGain, u.cmbDCAttn}, rxAttn, "  Attn", "Attn",
              {1500, 3645, 540, 285}, {2070, 3645, 855, 285}, M, true);
    u.lblDCGainSet_dB = label(f, "lblDCGainSet_dB", "dB", {2955, 3645, 375, 285}, M);
    const char* band[] = {"lblRxFqBdLabel", "cmdRxFqBd", "txtRxFreqBand", "cmbRxFreqBand"};
    editGroup(f, {u.lblRxFqBdLabel, u.cmdRxFqBd, u.txtRxFreqBand, u.cmbRxFreqBand}, band, "RF In", "RF In",
              {3480, 4350, 600, 285}, {4125, 4350, 990, 285}, M, false);
    for (QWidget* w : {static_cast<QWidget*>(u.cmdRxFreq), static_cast<QWidget*>(u.cmbRxFreqSet),
                       static_cast<QWidget*>(u.cmdDCGainSet), static_cast<QWidget*>(u.cmbDCAttn),
                       static_cast<QWidget*>(u.cmdRxFqBd), static_cast<QWidget*>(u.cmbRxFreqBand)})
        w->hide();
    u.cmdRxAdvance = Hidden(button(f, "cmdRxAdvance", "i", {3405, 3990, 255, 255}, M));
}

void buildSideControls(UnitScreenPanel& u, QWidget* f) {
    // IF frequency and frequency step stay at the IF side when the diagram shifts.
    const char* ifGroup[] = {"lblIFFreqLabel", "CmdIFFreq_Set", "txtbxIFFreq", "cmbIF"};
    editGroup(f, {u.lblIFFreqLabel, u.CmdIFFreq_Set, u.txtbxIFFreq, u.cmbIF}, ifGroup, "IF Freq", "IF Freq",
              {90, 1755, 1080, 300}, {90, 2085, 1080, 285}, L, false);
    u.cmbIF->hide();
    u.frmFreqStepSelect = Make<QGroupBox>(f, "frmFreqStepSelect", QStringLiteral("Freq Step"), {90, 2430, 1275, 840}, L);
    u.optFreqStep_1 = Make<QRadioButton>(u.frmFreqStepSelect, "optFreqStep_1", QStringLiteral("1  MHz"), {45, 285, 1185, 225});
    u.optFreqStep_125 = Make<QRadioButton>(u.frmFreqStepSelect, "optFreqStep_125", QStringLiteral("1.25 MHz"), {45, 540, 1185, 225});
    u.optFreqStep_1->setChecked(true);

    // Frequency reference at the down-converter's reference place; the single converters move it.
    const char* ref[] = {"lblFreqRef", "cmdFreqRef", "txtFreqRef", "cmbFreqRef"};
    editGroup(f, {u.lblFreqRef, u.cmdFreqRef, u.txtFreqRef, u.cmbFreqRef}, ref, "Freq Ref", "Freq Ref",
              {3540, 2475, 870, 285}, {3540, 2790, 870, 285}, M, true);

    // Between the chains on the antenna side: unit address and unit states; close at the bottom.
    const char* id[] = {"lblSetIDLabel", "cmdSetDeviceID", "txtDeviceID", "cmbSetDeviceID"};
    editGroup(f, {u.lblSetIDLabel, u.cmdSetDeviceID, u.txtDeviceID, u.cmbSetDeviceID}, id, "Device ID", "Set ID",
              {5250, 1830, 1005, 285}, {5250, 2145, 1005, 285}, M, true);
    u.cmbSetDeviceID->hide();
    u.lblODU_LocalRemoteLabel =
        Hidden(stateLabel(label(f, "lblODU_LocalRemoteLabel", "Remote", {5250, 2550, 1005, 225}, M)));
    u.lblFanStatusLabel = Hidden(stateLabel(label(f, "lblFanStatusLabel", "Fan OK", {5250, 2820, 1005, 225}, M)));
    u.lblDelayCountDown_Indicator = Hidden(
        Make<CrLabel>(f, "lblDelayCountDown_Indicator", QStringLiteral("Delay Count Down: 3.5min"), {1470, 4290, 1920, 390}, M));
    u.lblDelayCountDown_Indicator->setWordWrap(true);
    u.cmdCloseODUScreen = button(f, "cmdCloseODUScreen", "Close", {5250, 4320, 1005, 330}, M);
}

void buildAntenna(UnitScreenPanel& u, QWidget* f) {
    // Placed where the window's resize keeps it: 50 twips from the right edge, centred.
    u.frmAntPic = new AntennaFrame(f);
    u.frmAntPic->setObjectName(QStringLiteral("frmAntPic"));
    PlaceTwips(u.frmAntPic, {6595, 1680, 810, 1560});
    SetTag(u.frmAntPic, M);
    u.cmdShowNMS = Hidden(button(u.frmAntPic, "cmdShowNMS", "NMS", {105, 1185, 600, 300}, nullptr));
    // The captions of the dial-up lamps; they are placed beside the lamps in the dial-up frame,
    // which comes with the serial line.
    u.lblDialupTx_LED = label(u.frmAntPic, "lblDialupTx_LED", "Tx", {}, nullptr);
    u.lblDialupRx_LED = label(u.frmAntPic, "lblDialupRx_LED", "Rx", {}, nullptr);
}

}  // namespace

void BuildUnitScreenPanel(UnitScreenPanel& u, QWidget* form, Platform& p) {
    buildCommFrame(u, form);
    buildDisplayFrame(u, form);

    u.picODUFrame = Make<QFrame>(form, "picODUFrame", {240, 1440, 7455, 4920});
    u.picODUFrame->setFrameShape(QFrame::Panel);
    u.picODUFrame->setFrameShadow(QFrame::Sunken);
    QWidget* f = u.picODUFrame;

    // Outline frames first and lines next, so that boxes and controls lie on top of them.
    const TwipRect frames[3] = {{1395, 195, 3810, 4515}, {4410, 3180, 720, 1080}, {3435, 4305, 1725, 390}};
    for (int i = 0; i < 3; ++i) {
        u.Shape1[i] = Make<Shape>(f, QStringLiteral("Shape1(%1)").arg(i).toLatin1().constData(), frames[i], M);
        u.Shape1[i]->setBackTransparent(true);
    }
    buildLines(u, f);
    buildStages(u, f);
    buildRanges(u, f);
    buildTransmitControls(u, f);
    buildReceiveControls(u, f);
    buildSideControls(u, f);
    buildAntenna(u, f);
    setPointTips(u);
    // The converter labels start green: the status steps read their back colour as the last alarm state.
    for (QWidget* w : {static_cast<QWidget*>(u.labUC), static_cast<QWidget*>(u.labDC),
                       static_cast<QWidget*>(u.lblUpConvLabeL), static_cast<QWidget*>(u.lblUCDCTemp),
                       static_cast<QWidget*>(u.lblUCDCTempLabel), static_cast<QWidget*>(u.lblDnConvLabel)})
        SetBackColor(w, kGreen);

    u.tmrSSPADelayTxOnTimer = p.createTimer();
    u.tmrSSPADelayTxOnTimer->setInterval(10000);
}

}  // namespace vmc
