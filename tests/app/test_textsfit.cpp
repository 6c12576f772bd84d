// Every text fits its control: each family's unit screen at each access level, the RCU screen,
// the converter screen, the configuration dialog's tabs and information panels, the traffic
// monitor, the NMS window and the SSPA windows, laid out with the longest texts their controls
// show (list entries, captions, the longest values that arrive later). A text is measured in
// the control's font against the rectangle the style draws it in.
#include "layout/UnitScreenFixture.h"

#include "comm/frmDebug.h"
#include "comm/frmNMS.h"
#include "core/widgets/fittext.h"
#include "panels/RcuPanel.h"
#include "sspa/frmOduSSPAStatus.h"
#include "sspa/frmSSPAConfig.h"
#include "sspa/frmSSPAStatus.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <functional>

using namespace vmc;
using namespace vmc::test;

namespace {

// The controls under `root` (shown or waiting to be shown) whose widest text is wider or
// taller than the rectangle it is drawn in.
QStringList CutTexts(const QWidget* root) {
    QStringList out;
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (TextRoom(w) < 0 || ShownTexts(w).isEmpty()) continue;
        if (qobject_cast<const QLineEdit*>(w) && qobject_cast<const QComboBox*>(w->parentWidget())) continue;
        QString widest;
        for (const QString& t : ShownTexts(w))
            if (TextAdvance(w, t) > TextAdvance(w, widest)) widest = t;
        if (TextShortfall(w) > 0 || TextHeightShortfall(w) > 0)
            out << QStringLiteral("%1 \"%2\": %3 px in %4 of %5x%6")
                       .arg(w->objectName(), widest)
                       .arg(TextAdvance(w, widest))
                       .arg(TextRoom(w))
                       .arg(w->width())
                       .arg(w->height());
    }
    return out;
}

void unit(MainState& st, const char* type, const char* sub, const char* driver, const char* desc) {
    st.mstrDeviceProtocolType = QLatin1String(type);
    st.F_subDeviceProtocolType = QLatin1String(sub);
    st.mstrDriverModel = QLatin1String(driver);
    st.F_strConfig_DeviceModel_Type = QLatin1String(driver);
    st.F_strConfig_DeviceModel_Desc = QLatin1String(desc);
}

struct Family {
    const char* name;
    std::function<void(MainState&)> select;
};

const Family kFamilies[] = {
    {"KU", [](MainState& s) { unit(s, "KUKWF", "", "QTW8954xxx", "QTW895 KU-KWF (Ext)"); s.mbIsKukwfNotVek95 = true; }},
    {"V95", [](MainState& s) { unit(s, "KUKWF", "", "VEK95xLL", "VEK95 L-Bd Converter (L-Bd Dsply)"); }},
    {"CK", [](MainState& s) { unit(s, "CKWF", "", "QTW5718004", "VESKAR QTW571 CKWF"); s.Dest_Address_ID = QStringLiteral("A"); }},
    {"FC", [](MainState& s) { unit(s, "FCKWF", "", "QTW576xxxx", "QTW576 FC-KWF"); }},
    {"EC", [](MainState& s) { unit(s, "ECKWF", "ECKWF", "QTW8544xxx", "QTW8544 ECKWF (Standard)"); }},
    {"EJ", [](MainState& s) { unit(s, "ECKWF", "ECJUV", "QTW35473xx", "QTW354 C-JUV (1MHz)"); }},
    {"JV", [](MainState& s) { unit(s, "JUV", "", "QTW354x4xx", "QTW354 JUV (2.5MHz)"); }},
    {"BU", [](MainState& s) { unit(s, "BUC", "", "HXT7953xxx", "HXT795 KU-Band BUC"); }},
    {"GO", [](MainState& s) { unit(s, "GOF", "", "GOF954xxxx", "GOF954 C-Bd Down Converter"); }},
    {"RU", [](MainState& s) { unit(s, "RUX", "", "RUX95xxxxx", "RUX95 C-Bd Up Converter"); }},
    {"N0", [](MainState& s) { unit(s, "None", "", "None", "Outdoor Booster"); }},
    {"N2", [](MainState& s) {
         unit(s, "None", "", "None", "Indoor SSPA");
         s.mstrBoosterModel = QStringLiteral("QZVxxxxxxx-RM");
         s.menBoosterModel = 2;
         s.mstrBoosterModelExt = QStringLiteral("RM");
         s.F_blnBoosterWithMC = true;
     }},
    {"L", [](MainState& s) {
         unit(s, "VEK1585", "", "VEK854xxxxx", "VEK854 L-Bd Up/Down Converter");
         s.menVEK1585 = 1;
         s.mstrConvUpInRange = QStringLiteral("950~1450MHz");
         s.mstrConvUpOutRange = QStringLiteral("5.850~6.425GHz");
         s.mstrConvDownInRange = QStringLiteral("3.625~4.200GHz");
         s.mstrConvDownOutRange = QStringLiteral("950~1525MHz");
     }},
};

void expectAllFit(const QWidget* root) {
    const QStringList cut = CutTexts(root);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

class TextsFit : public UnitScreenRig {
protected:
    TextsFit() {
        // The rest of the load: the RCU frame and the window sized to the diagram, the RF Out list.
        SizeRcuFrameToDiagram(ctx());
        Fit_FormToFrames(ctx());
        u().cmbSSPA->addItems({QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("DELAY ON")});
    }
    void layOut(const Family& f, Level level, bool rcuScreen) {
        // The layout sizes the boxes for what they may show, not for what the last screen left.
        for (QLineEdit* box : w.findChildren<QLineEdit*>()) box->clear();
        f.select(st());
        st().mbRCUScreenShown = rcuScreen;
        login(level);
        build(rcuScreen);
        // The longest values the boxes show once a unit reports.
        UnitScreenPanel& v = u();
        for (auto [box, text] : {std::pair{v.txtbxTxFreq, "14250.125"}, {v.txtbxRxFreq, "11699.75"},
                                 {v.txtbxUCGain, "20.5"}, {v.txtbxDCGain, "20.5"}, {v.txtbxIFFreq, "140"},
                                 {v.txtSSPA, "DELAY ON"}})
            box->setText(QLatin1String(text));
        if (rcuScreen) {
            v.lblCommDeviceDesc->setText(QStringLiteral("RCU"));
            v.lblCommDeviceDesc->show();
        }
    }
};

const char* LevelName(Level l) { return l == Level::None ? "no login" : l == Level::User ? "user" : "maintenance"; }

}  // namespace

TEST_F(TextsFit, EveryUnitScreenAtEveryLevel) {
    for (const Family& f : kFamilies)
        for (bool rcuScreen : {false, true})
            for (Level level : {Level::None, Level::User, Level::Maintenance}) {
                SCOPED_TRACE(std::string(f.name) + (rcuScreen ? " RCU screen, " : ", ") + LevelName(level));
                layOut(f, level, rcuScreen);
                expectAllFit(&w);
            }
}

TEST_F(TextsFit, TheConfigurationDialogAndTheInformationPanels) {
    kFamilies[0].select(st());
    login(Level::Maintenance);
    build();
    frmConfigure& d = cfg;
    d.ShowConfig();
    for (int tab = 0; tab < d.TabStrip1->count(); ++tab) {
        SCOPED_TRACE(tab);
        d.TabStrip1->setCurrentIndex(tab);
        d.chkRedundancySystem->setChecked(tab % 2 == 1);  // the caption of the address row changes with it
        expectAllFit(&d);
    }
    for (bool rcuScreen : {false, true}) {
        SCOPED_TRACE(rcuScreen ? "RCU screen" : "unit");
        st().mbRCUScreenShown = rcuScreen;
        st().gKukwfModelValid = true;
        st().F_strConfig_DeviceModel_Desc = QStringLiteral("QTW895 KU-KWF (Std)");
        d.ShowDeviceInfo();
        expectAllFit(&d);
    }
    d.ShowTxInfo();
    expectAllFit(&d);
    d.ShowRxInfo();
    expectAllFit(&d);
}

TEST_F(TextsFit, TheTrafficMonitorTheNmsWindowAndTheSspaWindows) {
    frmDebug debug(ctx());
    frmNMS nms(ctx());
    frmSSPAStatus indoor(ctx());
    frmOduSSPAStatus outdoor(ctx());
    frmSSPAConfig config(ctx());
    for (QWidget* window : std::initializer_list<QWidget*>{&debug, &nms, &indoor, &outdoor, &config}) {
        SCOPED_TRACE(window->objectName().toStdString());
        expectAllFit(window);
    }
}
