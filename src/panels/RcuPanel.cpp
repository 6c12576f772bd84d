/*
 * Builds the RCU picture as one outer frame holding four blocks: the mimic, the monitor panel, the
 * control panel and the main buttons. BuildRcuPanel makes the outer frame first, because the four
 * block builders take it from the RcuPanel as their parent; each stores the widgets it makes back
 * into that struct. The monitor, control and button blocks start disabled as a whole, and the
 * read-only boxes share their places with hidden option frames. StyleMimicLabel is also used from
 * outside, for the unit labels placed into the mimic.
 */
#include "panels/RcuPanel.h"

#include "core/colors.h"
#include "core/widgets/Designer.h"
#include "core/widgets/fittext.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>

namespace vmc {

namespace {

// The colour holds blue in its high byte and red in its low byte, so 800000 is blue 128, not red
// 128.
constexpr int32_t kMimicBack = 0x800000;  // &H800000, dark blue

QLabel* mimicLabel(QWidget* f, const char* name, const char* caption, const TwipRect& r, bool boxed) {
    auto* l = Make<QLabel>(f, name, QString::fromLatin1(caption), r);
    StyleMimicLabel(l, boxed);
    return l;
}

Line* path(QWidget* f, const char* name, int x1, int y1, int x2, int y2) {
    Line* l = MakeLine(f, name, x1, y1, x2, y2);
    l->setBorderColor(kGrey);
    return l;
}

Shape* switchShape(QWidget* f, const char* name, const TwipRect& r) {
    auto* s = Make<Shape>(f, name, r);
    s->setFillColor(kGrey);
    s->setBorderColor(kWhite);
    return s;
}

void buildMimic(RcuPanel& r) {
    r.Pict_RCU_Display = Make<QFrame>(r.picRCUFrame, "Pict_RCU_Display", {240, 360, 6765, 2325});
    QFrame* f = r.Pict_RCU_Display;
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Sunken);
    // A child widget paints no background of its own by default, so the palette colour below shows
    // only with this set.
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, ToQColor(kMimicBack));
    f->setPalette(pal);

    // Links: PC to the RCU box, and the RCU down the units' connection line to unit A (above)
    // and unit B (below). Without an RCU the connection line joins the units directly.
    r.LinODU_A_Conn = path(f, "LinODU_A_Conn", 2460, 615, 2460, 810);
    r.LinODU_B_Conn = path(f, "LinODU_B_Conn", 2460, 1380, 2460, 1590);
    // Transmit: unit A straight into the transmit switch, unit B along the bottom and up; the
    // switch feeds the antenna arrow.
    r.LinTxAPath = path(f, "LinTxAPath", 3330, 390, 5205, 390);
    // The line runs to the transmit switch's middle, 5205 + 270 / 2 = 5340, and the next one
    // climbs to its lower edge, 300 + 600 = 900.
    r.LinTxBPath_0 = path(f, "LinTxBPath_0", 3330, 1815, 5340, 1815);
    r.LinTxBPath_1 = path(f, "LinTxBPath_1", 5340, 1815, 5340, 900);
    // Leaves the switch at its right edge, 5205 + 270 = 5475, halfway down at 300 + 600 / 2 = 600.
    r.LinTx_0 = path(f, "LinTx_0", 5475, 600, 6450, 600);
    r.Line1 = path(f, "Line1", 6360, 540, 6450, 600);
    r.Line2 = path(f, "Line2", 6360, 660, 6450, 600);
    // Receive: both paths from the RCU box into the receive switch, its arms and its output.
    r.LinRxAPath_0 = Hidden(path(f, "LinRxAPath_0", 3330, 630, 3330, 975));
    r.LinRxAPath_1 = path(f, "LinRxAPath_1", 3330, 975, 3975, 960);
    r.LinRxBPath = path(f, "LinRxBPath", 3330, 1260, 3945, 1260);
    // Both switch arms end at 4230, 1110, where the output line starts; hidden, they leave neither
    // receiver joined to the output.
    r.LinRx_0 = Hidden(path(f, "LinRx_0", 3975, 960, 4230, 1110));
    r.LinRx_1 = Hidden(path(f, "LinRx_1", 3945, 1260, 4230, 1110));
    r.LinRx_2 = path(f, "LinRx_2", 4230, 1110, 4950, 1110);

    r.ShpTransmitter_Sw = switchShape(f, "ShpTransmitter_Sw", {5205, 300, 270, 600});
    r.ShpReciever_Sw = switchShape(f, "ShpReciever_Sw", {3960, 855, 270, 510});
    r.LblPC = mimicLabel(f, "LblPC", "PC", {405, 870, 600, 420}, true);
    // The box covers 1605 to 3330 across and 810 to 1380 down; the unit links, the receive lines
    // and the PC link end on these edges, so they must move with it.
    r.LblRCU = mimicLabel(f, "LblRCU", "RCU", {1605, 810, 1725, 570}, true);
    r.LblTxA = mimicLabel(f, "LblTxA", "TxA", {3630, 150, 465, 225}, false);
    r.LblRxA = mimicLabel(f, "LblRxA", "RxA", {3480, 690, 465, 225}, false);
    r.LblTxB = mimicLabel(f, "LblTxB", "TxB", {3630, 1860, 465, 225}, false);
    r.LblRxB = mimicLabel(f, "LblRxB", "RxB", {3480, 1290, 465, 225}, false);
}

QLabel* lamp(QWidget* f, const char* name, const TwipRect& r) {
    auto* l = Make<QLabel>(f, name, QStringLiteral("OK"), r);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Under the mimic: the monitor panel and below it the main buttons on the left, the control
// panel on the right.
void buildMonitorPanel(RcuPanel& r) {
    r.Fra_Monitor_Panel = Make<QGroupBox>(r.picRCUFrame, "Fra_Monitor_Panel", QStringLiteral("Monitor Panel"),
                                          {240, 2700, 3450, 1770});
    QGroupBox* f = r.Fra_Monitor_Panel;
    const std::array<const char*, 6> names = {"Lbl_Status_0", "Lbl_Status_1", "Lbl_Status_2",
                                              "Lbl_Status_3", "Lbl_Status_4", "Lbl_Status_5"};
    const std::array<const char*, 6> captions = {"TxA Path",     "RxA Path",    "TxB Path",
                                                 "RxB Path",     "Control Mode", "Switching Mode"};
    // The three arrays go by the same index, so a row moved in one must move in all; the pointers
    // to the fields let the loop store each new label.
    const std::array<QLabel**, 6> rows = {&r.Lbl_Status_0, &r.Lbl_Status_1, &r.Lbl_Status_2,
                                          &r.Lbl_Status_3, &r.Lbl_Status_4, &r.Lbl_Status_5};
    // Rows are 240 apart and 225 high; the sixth starts at 285 + 240 * 5 = 1485 and ends at 1710,
    // inside the frame's 1770.
    auto top = [](int i) { return 285 + 240 * i; };
    for (int i = 0; i < 6; ++i)
        *rows[i] = Make<QLabel>(f, names[i], QString::fromLatin1(captions[i]), {105, top(i), 1455, 225});
    r.lbl_PassFail_Led_TxA = lamp(f, "lbl_PassFail_Led_TxA", {1620, top(0), 540, 225});
    r.lbl_PassFail_Led_RxA = lamp(f, "lbl_PassFail_Led_RxA", {1620, top(1), 540, 225});
    r.lbl_PassFail_Led_TxB = lamp(f, "lbl_PassFail_Led_TxB", {1620, top(2), 540, 225});
    r.lbl_PassFail_Led_RxB = lamp(f, "lbl_PassFail_Led_RxB", {1620, top(3), 540, 225});
    r.lblCtrl_Mode = Make<QLabel>(f, "lblCtrl_Mode", QStringLiteral("Local"), {1620, top(4), 960, 225});
    r.lblSwitch_Mode = Make<QLabel>(f, "lblSwitch_Mode", QStringLiteral("Manual"), {1620, top(5), 960, 225});
    f->setEnabled(false);
}

// The box is centred in a row 570 high: (570 - 285) / 2 is 142.5, rounded to 143.
QLineEdit* pathBox(QWidget* f, const char* name, const char* text, int rowTop) {
    auto* t = Make<QLineEdit>(f, name, QString::fromLatin1(text), {1155, rowTop + 143, 975, 285});
    t->setReadOnly(true);
    return t;
}

// An option frame takes the place of a row's read-only box with a login.
QGroupBox* optionFrame(QWidget* f, const char* name, const char* title, int rowTop, QRadioButton*& a,
                       const char* aName, const char* aCaption, QRadioButton*& b, const char* bName,
                       const char* bCaption) {
    // The frame is the radio buttons' parent, which makes them exclusive to each other and
    // independent of the other option frames.
    auto* g = Make<QGroupBox>(f, name, QString::fromLatin1(title), {1155, rowTop, 2010, 570});
    a = Make<QRadioButton>(g, aName, QString::fromLatin1(aCaption), {105, 300, 900, 225});
    b = Make<QRadioButton>(g, bName, QString::fromLatin1(bCaption), {1005, 300, 975, 225});
    // The first option starts checked and has the same caption as the text its row's read-only box
    // starts with; change both together.
    a->setChecked(true);
    g->hide();
    return g;
}

void buildControlPanel(RcuPanel& r) {
    // Reaches down to 2700 + 2445 = 5145, level with the main buttons at 4515 + 630, and right to
    // 3780 + 3225 = 7005, level with the mimic.
    r.Fra_Control_Panel = Make<QGroupBox>(r.picRCUFrame, "Fra_Control_Panel", QStringLiteral("Control Panel"),
                                          {3780, 2700, 3225, 2445});
    QGroupBox* f = r.Fra_Control_Panel;
    const int row[3] = {285, 885, 1485};
    auto rowLabel = [&](const char* name, const char* caption, int top) {
        auto* l = Make<QLabel>(f, name, QString::fromLatin1(caption), {105, top, 1005, 570});
        l->setWordWrap(true);
        return l;
    };
    r.Lbl_Ctrl_Pnl_0 = rowLabel("Lbl_Ctrl_Pnl_0", "Switching Mode", row[0]);
    r.Lbl_Ctrl_Pnl_1 = rowLabel("Lbl_Ctrl_Pnl_1", "Transmitter Activation", row[1]);
    r.Lbl_Ctrl_Pnl_2 = rowLabel("Lbl_Ctrl_Pnl_2", "Receiver Activation", row[2]);
    r.TxtSwitchMode = pathBox(f, "TxtSwitchMode", "Auto", row[0]);
    r.TxtTxActivePath = pathBox(f, "TxtTxActivePath", "TxA", row[1]);
    r.TxtRxActivePath = pathBox(f, "TxtRxActivePath", "RxA", row[2]);
    SetLongestTexts(r.TxtSwitchMode, {QStringLiteral("Manual")});
    SetLongestTexts(r.TxtTxActivePath, {QStringLiteral("TxB")});
    SetLongestTexts(r.TxtRxActivePath, {QStringLiteral("RxB")});
    r.Fra_Mode = optionFrame(f, "Fra_Mode", "Mode", row[0], r.Opt_AutoMan_Mode_A, "Opt_AutoMan_Mode_A", "Auto",
                             r.Opt_AutoMan_Mode_M, "Opt_AutoMan_Mode_M", "Manual");
    r.Fra_Tx_Activate = optionFrame(f, "Fra_Tx_Activate", "Transmitter Activation", row[1], r.Opt_TxATxB_A,
                                    "Opt_TxATxB_A", "TxA", r.Opt_TxATxB_B, "Opt_TxATxB_B", "TxB");
    r.Fra_Rx_Activate = optionFrame(f, "Fra_Rx_Activate", "Reciever Activation", row[2], r.Opt_RxARxB_A,
                                    "Opt_RxARxB_A", "RxA", r.Opt_RxARxB_B, "Opt_RxARxB_B", "RxB");
    f->setEnabled(false);
}

void buildButtons(RcuPanel& r) {
    r.Fra_Ctrl_Buttons =
        Make<QGroupBox>(r.picRCUFrame, "Fra_Ctrl_Buttons", QStringLiteral("Main"), {240, 4515, 3450, 630});
    QGroupBox* f = r.Fra_Ctrl_Buttons;
    r.cmdInit_ODU_AB_Addrs = Make<QPushButton>(f, "cmdInit_ODU_AB_Addrs", QStringLiteral("Init Addrss"), {105, 285, 990, 300});
    // Disabled on its own as well as through the frame, so enabling the frame leaves it disabled.
    r.cmdInit_ODU_AB_Addrs->setEnabled(false);
    r.cmdActvRCUMon = Make<QPushButton>(f, "cmdActvRCUMon", QStringLiteral("ActiveMon Strt"), {1140, 285, 1335, 300});
    r.cmdActvRCUMon->hide();
    r.CmdEstablish_Link = Make<QPushButton>(f, "CmdEstablish_Link", QStringLiteral("Connect"), {2520, 285, 810, 300});
    r.CmdEstablish_Link->setToolTip(QStringLiteral("Initiate connection attempt to RCU"));
    r.CmdEstablish_Link->hide();
    r.CmdEstablish_Link->setEnabled(false);
    f->setEnabled(false);
}

}  // namespace

// Changes the text colour in a copy of the label's palette and fills no background, so the mimic's
// colour shows through. With boxed false the present frame shape stays as it is; the call does not
// remove an existing box.
void StyleMimicLabel(QLabel* l, bool boxed) {
    l->setAlignment(Qt::AlignCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, ToQColor(kWhite));
    l->setPalette(pal);
    if (boxed) l->setFrameShape(QFrame::Box);
}

void BuildRcuPanel(RcuPanel& r, QWidget* form) {
    r.picRCUFrame = Make<QFrame>(form, "picRCUFrame", {3720, 6600, 7455, 5160});
    r.picRCUFrame->setFrameShape(QFrame::Panel);
    r.picRCUFrame->setFrameShadow(QFrame::Sunken);
    // Without a filled background the booster frames that this picture overlaps at first would
    // show through it.
    r.picRCUFrame->setAutoFillBackground(true);
    buildMimic(r);
    buildMonitorPanel(r);
    buildControlPanel(r);
    buildButtons(r);
}

}  // namespace vmc
