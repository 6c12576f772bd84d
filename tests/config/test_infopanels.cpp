// The device information panels: the rows shown by family and mode, the captions as the unit
// reported them, and the failure path of a value that cannot be read.

#include "ConfigRig.h"
#include "panels/UnitScreenPanel.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vmc;
using namespace vmc::test;

namespace {

// Checks what frmConfigure shows on its device information and Tx/Rx advance panels for a given
// program state. A test builds its own ConfigRig, loads the dialog, puts values into MainState and
// the unit screen's lists, calls the panel's Show method and reads the labels back. Reported
// supplies a full set of readable values, so a test that needs a bad one overwrites it afterwards,
// before the Show call. A message box recorded in the rig's prompts is the sign that a value could
// not be read.
void FillList(QComboBox* c, const QStringList& entries) {
    // UnreadableValuesTakeTheErrorBox fills the receive list a second time after Reported; without
    // the clear its entries would be added behind the good ones and the case would not be tested.
    c->clear();
    c->addItems(entries);
}

// The unit as the decoders left it: three receive entries, two transmit entries.
void Reported(ConfigRig& r) {
    MainState& st = r.st();
    st.F_varFirmVer = QStringLiteral("02.3");
    st.F_strBstrFirmVer = QStringLiteral("01.7");
    st.F_varTx_Step_Size = 0.125;
    st.F_intODUPowerRating = QStringLiteral("Power:8W");
    st.F_strTotalAttn = QStringLiteral("7.50");
    st.F_strSerialNum = QStringLiteral("Serial : 12345");
    st.UC_Step_Size = 0.5;
    st.DC_Step_Size = 1;
    st.F_strConfig_DeviceModel_Type = QStringLiteral("QTW8954");
    st.F_strConfig_DeviceModel_Desc = QStringLiteral("Ku 8W");
    FillList(r.ctx().unit->cmbTxFreqSet, {"14000", "14000.125", "14500"});
    // The first and last entries are expected back as start and stop, 10950 and 11700. The receive
    // step has no field of its own here: the 0.25 in the caption is the gap 10950.25 - 10950.
    FillList(r.ctx().unit->cmbRxFreqSet, {"10950", "10950.25", "10950.5", "11700"});
}

}  // namespace

TEST(InfoPanels, DeviceInformationRowsByFamilyAndMode) {
    struct Case {
        const char* name;
        const char* type;
        bool rcu, txOnly, boosterMC, modelValid;
        // rows: booster fw, fw, model type, tx range, rx range, tx step, rx step, tx attn step,
        // rx attn step, power, total attn, serial
        const char* rows;
    };
    // In each string '+' is a shown row and '-' a hidden one. The transmit-only row differs from
    // the plain KUKWF row at the receive range, receive step and receive attenuation step, the
    // fifth, seventh and ninth places.
    const Case cases[] = {
        {"BUC", "BUC", false, false, false, false, "-++----+-+-+"},
        {"None with booster M&C", "None", false, false, true, false, "+-----------"},
        {"None without", "None", false, false, false, false, "------------"},
        {"RCU mode", "KUKWF", true, false, false, false, "--+--+-++---"},
        {"transmit-only", "KUKWF", false, true, false, true, "-+++-+-+-+-+"},
        {"JUV", "JUV", false, false, false, false, "-+-+++++--++"},
        {"CKWF", "CKWF", false, false, false, false, "--+++++++---"},
        {"KUKWF", "KUKWF", false, false, false, true, "-+++++++++-+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so rows hidden or shown by the case before cannot leak into
        // this one.
        ConfigRig r;
        frmConfigure& d = r.load();
        Reported(r);
        MainState& st = r.st();
        st.mstrDeviceProtocolType = QString::fromLatin1(c.type);
        st.mbRCUScreenShown = c.rcu;
        st.F_blnAsymmetric_TxOnly = c.txOnly;
        st.F_blnBoosterWithMC = c.boosterMC;
        st.gKukwfModelValid = c.modelValid;
        // QByteArray makes this a comparison of text; two plain char pointers would be compared by
        // address. The gain box and its button are put into a known state because they belong to
        // the unit screen, not to the dialog under test.
        r.ctx().unit->txtbxUCGain->setVisible(QByteArray(c.type) != "None");
        r.ctx().unit->cmdUCGainSet->hide();
        d.ShowDeviceInfo();
        // An unreadable value stops the method partway and leaves later rows in their design
        // state, so a message box here would explain a wrong row string below.
        EXPECT_TRUE(r.p.prompts.empty());
        // The order must match the places in the rows strings; a label moved here shifts the
        // meaning of every case.
        const QLabel* rows[] = {d.lblBstrFirmware, d.labFirmware, d.lblModelType, d.labStartTxFreq,
                                d.labStartRxFreq, d.labTxFqStp, d.labRxFqStp, d.labTxAttnStp,
                                d.labRxAttnStp, d.labPower, d.labTotalAttn, d.labserial};
        QString got;
        // isHidden reads the label's own flag. isVisible would also be false whenever a parent is
        // not on screen.
        for (const QLabel* l : rows) got += l->isHidden() ? QLatin1Char('-') : QLatin1Char('+');
        EXPECT_EQ(got, QString::fromLatin1(c.rows)) << got.toStdString();
        // Start and stop share one place in the string, so the stop labels are checked against
        // their start labels.
        EXPECT_EQ(d.labStopTxFreq->isHidden(), d.labStartTxFreq->isHidden());
        EXPECT_EQ(d.labStopRxFreq->isHidden(), d.labStartRxFreq->isHidden());
        EXPECT_TRUE(d.labIF_freq->isHidden());
        EXPECT_FALSE(d.lblModelDesc->isHidden());
        // In RCU mode the model type label carries the description, "Ku 8W" from Reported, and the
        // description label points to the setup screen instead.
        if (c.rcu) {
            EXPECT_EQ(d.lblModelType->text(), QStringLiteral("Model Desc :Ku 8W Redundancy System."));
            EXPECT_EQ(d.lblModelDesc->text(), QStringLiteral("Unit A/B information at its setup screen"));
        }
    }
}

TEST(InfoPanels, CaptionsAsTheUnitReportedThem) {
    ConfigRig r;
    frmConfigure& d = r.load();
    Reported(r);
    r.st().mstrDeviceProtocolType = QStringLiteral("KUKWF");
    r.st().gKukwfModelValid = true;
    d.ShowDeviceInfo();
    EXPECT_EQ(d.labFirmware->text(), QStringLiteral("Driver Firmware Ver: 02.3"));
    EXPECT_EQ(d.labStartTxFreq->text(), QStringLiteral("Start TxFreq  :  14000"));
    EXPECT_EQ(d.labStopTxFreq->text(), QStringLiteral("- Stop :  14500 MHz"));
    EXPECT_EQ(d.labTxFqStp->text(), QStringLiteral("Tx FreqStep: 0.125 MHz"));
    EXPECT_EQ(d.labStartRxFreq->text(), QStringLiteral("Start RxFreq  :  10950"));
    EXPECT_EQ(d.labStopRxFreq->text(), QStringLiteral("- Stop :  11700 MHz"));
    EXPECT_EQ(d.labRxFqStp->text(), QStringLiteral("Rx FreqStep: 0.25 MHz"));
    EXPECT_EQ(d.labTxAttnStp->text(), QStringLiteral("Tx Attn Step:0.5 dB"));
    EXPECT_EQ(d.labRxAttnStp->text(), QStringLiteral("Rx Attn Step:1 dB"));
    // The stored text "7.50" comes out as 7.5: the value passes through a number, which is why
    // text that is no number ends in the error box. The caption is checked although the table
    // above expects this row hidden for KUKWF.
    EXPECT_EQ(d.labTotalAttn->text(), QStringLiteral("Total Attn : 7.5dB"));
    EXPECT_EQ(d.labPower->text(), QStringLiteral("Power:8W"));
    EXPECT_EQ(d.labserial->text(), QStringLiteral("Serial : 12345"));
    EXPECT_EQ(d.lblModelType->text(), QStringLiteral("Model Type :QTW8954"));
    EXPECT_EQ(d.lblModelDesc->text(), QStringLiteral("Model Desc :Ku 8W"));
    // These labels take text reported by the unit; with Qt's default format, text that looks like
    // markup would be rendered as such.
    for (const QLabel* l : {d.labFirmware, d.lblModelDesc, d.labserial, d.labPower, d.lblBstrFirmware})
        EXPECT_EQ(l->textFormat(), Qt::PlainText);
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    // Saving a picture does not create missing folders, so the path is made first.
    QDir().mkpath(dir);
    QWidget* outer = d.parentWidget() ? d.parentWidget() : &d;
    EXPECT_TRUE(outer->grab().save(dir + QStringLiteral("/config-device-info-kukwf.png")));
}

TEST(InfoPanels, UnreadableValuesTakeTheErrorBox) {
    struct Case {
        const char* attn;
        QStringList rx;
        bool error;
        bool rxStepShown;  // an error stops before the row: it keeps its design state
    };
    // An empty attenuation is an error, not zero. The receive step needs three entries: with none,
    // one or two the row is hidden without a message, while "1", "x", "3" fails on the second
    // entry.
    const Case cases[] = {
        {"", {"1", "2", "3"}, true, true},
        {"abc", {"1", "2", "3"}, true, true},
        {"7.50", {}, false, false},
        {"7.50", {"1"}, false, false},
        {"7.50", {"1", "2"}, false, false},
        {"7.50", {"1", "2", "3"}, false, true},
        {"7.50", {"1", "x", "3"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attn) + " / " + std::to_string(c.rx.size()));
        ConfigRig r;
        frmConfigure& d = r.load();
        Reported(r);
        r.st().mstrDeviceProtocolType = QStringLiteral("KUKWF");
        r.st().F_strTotalAttn = QString::fromLatin1(c.attn);
        FillList(r.ctx().unit->cmbRxFreqSet, c.rx);
        d.ShowDeviceInfo();
        // Stops the test on a wrong count, as prompts[0] is read next.
        ASSERT_EQ(r.p.prompts.size(), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Error in frmAbout.[Type mismatch]"));
        }
        EXPECT_EQ(!d.labRxFqStp->isHidden(), c.rxStepShown);
        // A failed read must leave the dialog open, just as a good one does.
        EXPECT_TRUE(r.dialogShown());
    }
}

TEST(InfoPanels, AdvancePanelsRowsByFamily) {
    struct Case {
        const char* type;
        bool rows;
        const char* supply;
        const char* unit;
    };
    // JUV uses the supply row for a detector current in mA, and ECKWF labels it +10 V. The rows
    // flag covers the transmit and the receive groups alike, so both are expected to change
    // together.
    const Case cases[] = {
        {"KUKWF", true, "+12 V Power", "V"},
        {"JUV", false, "Current Det", "mA"},
        {"CKWF", false, "+12 V Power", "V"},
        {"ECKWF", true, "+10 V Power", "V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ConfigRig r;
        frmConfigure& d = r.load();
        r.st().mstrDeviceProtocolType = QString::fromLatin1(c.type);
        r.st().F_strTotalAttn = QStringLiteral("12.5");
        d.ShowTxInfo();
        EXPECT_EQ(d.txtbxUCattn->text(), QStringLiteral("12.5"));
        // The element type is spelled out so that text boxes and labels can stand in one list.
        for (QWidget* w : std::initializer_list<QWidget*>{d.txtbxADC_TXFLO_V, d.lblTXFLO_Label, d.lblTXFLO_UnitLabel,
                                                          d.txtbxADC_TXALO_V, d.lblTXALO_Label, d.lblTXALO_UnitLabel})
            EXPECT_EQ(!w->isHidden(), c.rows) << w->objectName().toStdString();
        d.ShowRxInfo();
        EXPECT_EQ(d.lblADC_12V_Label->text(), QString::fromLatin1(c.supply));
        EXPECT_EQ(d.lblADC_12V_UnitLabel->text(), QString::fromLatin1(c.unit));
        for (QWidget* w : std::initializer_list<QWidget*>{d.txtbxADC_RFIN_V, d.lblRxRFIn_Label, d.txtbxDCattn,
                                                          d.lblDCattn_UnitLabel, d.txtbxADC_RXFLO_V,
                                                          d.lblRXALO_Label})
            EXPECT_EQ(!w->isHidden(), c.rows) << w->objectName().toStdString();
        // The supply value box stays for every family; just its caption and unit change.
        EXPECT_FALSE(d.txtbxADC_12V_V->isHidden());
    }
}
