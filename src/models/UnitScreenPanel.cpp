/*
 * Creates controls of the unit screen, names each one and stores its pointer in the panel struct.
 * The widgets are children of the form, or of the step group box for the two radio buttons, so Qt
 * deletes them with their parent and the struct merely refers to them.
 */
#include "models/UnitScreenPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vmc {

namespace {

// Returns the pointer in its own type, so a control is created, named and assigned in one
// expression.
template <typename W>
W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QComboBox* editCombo(QWidget* f, const char* name) {
    auto* c = named(new QComboBox(f), name);
    c->setEditable(true);
    // Text typed and confirmed with Enter is not added to the list, which keeps only the entries
    // the program puts there.
    c->setInsertPolicy(QComboBox::NoInsert);
    return c;
}

// A disabled box takes no typing or focus, yet setText() still changes what it shows.
QLineEdit* presentBox(QWidget* f, const char* name) {
    auto* t = named(new QLineEdit(f), name);
    t->setEnabled(false);
    return t;
}

}  // namespace

void BuildUnitScreenPanel(UnitScreenPanel& u, QWidget* f, Platform&) {
    u.cmdTxFreq = named(new QPushButton(QStringLiteral("Freq"), f), "cmdTxFreq");
    u.txtbxTxFreq = presentBox(f, "txtbxTxFreq");
    u.cmbTxFreqSet = editCombo(f, "cmbTxFreqSet");
    u.lblUCGainSet = named(new QLabel(f), "lblUCGainSet");
    u.cmdUCGainSet = named(new QPushButton(QStringLiteral("Attn"), f), "cmdUCGainSet");
    u.txtbxUCGain = presentBox(f, "txtbxUCGain");
    u.cmbUCAttn = editCombo(f, "cmbUCAttn");
    u.lblUCGainSet_dB = named(new QLabel(QStringLiteral("dB"), f), "lblUCGainSet_dB");
    u.cmbSetDeviceID = named(new QComboBox(f), "cmbSetDeviceID");
    u.txtbxRxFreq = presentBox(f, "txtbxRxFreq");
    u.cmbRxFreqSet = editCombo(f, "cmbRxFreqSet");
    u.txtbxDCGain = presentBox(f, "txtbxDCGain");
    u.cmbDCAttn = editCombo(f, "cmbDCAttn");
    u.txtRxFreqBand = named(new QLineEdit(f), "txtRxFreqBand");
    u.txtRxFreqBand->setReadOnly(true);
    u.cmbFreqRef = named(new QComboBox(f), "cmbFreqRef");
    u.frmFreqStepSelect = named(new QGroupBox(QStringLiteral("Freq Step"), f), "frmFreqStepSelect");
    // Radio buttons with the same parent exclude each other, so both must be children of the group
    // box.
    u.optFreqStep_1 = named(new QRadioButton(QStringLiteral("1  MHz"), u.frmFreqStepSelect), "optFreqStep_1");
    u.optFreqStep_125 = named(new QRadioButton(QStringLiteral("1.25 MHz"), u.frmFreqStepSelect), "optFreqStep_125");
    u.optFreqStep_1->setChecked(true);
    u.lblIFIn_FreqRange = named(new QLabel(f), "lblIFIn_FreqRange");
    u.lblRFOut_FreqRange = named(new QLabel(f), "lblRFOut_FreqRange");
}

}  // namespace vmc
