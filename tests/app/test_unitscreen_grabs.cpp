// Grabs of three unit screens as the operator sees them: a Ku-band transceiver without a login
// and at the maintenance level, and an L-band converter with both paths. They go to the test
// output folder; the docs show copies.

#include "app/frmMDI.h"
#include "app/frmMain.h"
#include "app/frmPicture.h"
#include "config/frmConfigure.h"
#include "core/MainState.h"
#include "layout/geometry.h"
#include "layout/screenaccess.h"
#include "layout/unitscreen.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

// An unset or empty VMC_TEST_OUTPUT falls back to vmc-test-output in the temporary folder. The
// folder is made here because saving a pixmap does not create missing ones.
QString outputFolder() {
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    return dir;
}

class Grab : public ::testing::Test {
protected:
    // The context gets its menus and frame form first, then come the layout calls. The diagram
    // frame is shifted by 300 before RecordLoadGeometry, so whatever it records already includes
    // the shift.
    void SetUp() override {
        Context& c = w.ctx();
        c.menus = &mdi.menus();
        c.frameForm = &mdi;
        ShiftTaggedControls(w.panels().unit.picODUFrame, 300);
        RecordLoadGeometry(c);
        ScreenAccess(c, false, false);  // as the load does before it reads the settings
        SizeRcuFrameToDiagram(c);
        Fit_FormToFrames(c);
        // The indicator pictures as the start-up gives them.
        UnitScreenPanel& u = w.panels().unit;
        // The pictures object may go at the end of SetUp, since each label keeps its own shared
        // copy of its pixmap.
        const frmPicture pics;
        u.imgSSPA->setPixmap(pics.PIonSSPA);
        for (QLabel* l : {u.imgUCAgile, u.imgDCAgile, u.imgFixed, u.ImgBUC, u.imgDCSyn, u.imgUCSyn})
            l->setPixmap(pics.picSynOK);
        u.ImgLNB->setPixmap(pics.picLNBgreen);
        st().Dest_Address_ID = QStringLiteral("001");
        st().Default_DestID = QStringLiteral("001");
    }
    MainState& st() { return w.st(); }
    // The suffix in the name picks the image format, so it has to stay .png or another one Qt can
    // write.
    void save(const char* name) {
        w.show();
        EXPECT_TRUE(w.grab().save(outputFolder() + QLatin1Char('/') + QLatin1String(name)));
    }
    // What a status poll would have shown by the time the operator looks.
    template <class W>
    void reported(std::initializer_list<std::pair<W*, const char*>> values) {
        // This w is the control from the list and hides the fixture's window of the same name.
        for (const auto& [w, text] : values) w->setText(QLatin1String(text));
    }
    // Call it after Config_DeviceScreen, so that the layout cannot overwrite the values. The
    // control type is spelled out because it cannot be deduced from nested braces, and line edits
    // and labels need a call each.
    void kuReadings() {
        UnitScreenPanel& u = w.panels().unit;
        reported<QLineEdit>({{u.txtbxTxFreq, "14250"}, {u.txtbxUCGain, "10"}, {u.txtSSPA, "ON"}, {u.txtbxRxFreq, "11450"},
                             {u.txtbxDCGain, "5"}, {u.txtRxFreqBand, "Band 1"}, {u.txtbxIFFreq, "70"}});
        reported<QLabel>({{u.lblDrvRFOut, "41"}, {u.lblUCDCTemp, "35"}, {u.lblSSPATemp, "38"}});
    }

    // The order matters: the window needs the platform, and the frame and dialog need the window's
    // context. They are destroyed in reverse, so the context outlives both.
    SimPlatform p;
    frmMain w{p};
    frmMDI mdi{w.ctx()};
    frmConfigure cfg{w.ctx()};
};

// The VEK95 shares the type KUKWF, so the flag is what makes this the transceiver.
void kuTransceiver(MainState& st) {
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.mbIsKukwfNotVek95 = true;
    st.mstrDriverModel = QStringLiteral("QTW8954xxx");
    st.F_strConfig_DeviceModel_Desc = QStringLiteral("QTW895 KU-KWF");
}

}  // namespace

// The access level is the one SetUp left, with both ScreenAccess flags false.
TEST_F(Grab, KuTransceiverWithoutLogin) {
    kuTransceiver(st());
    Config_DeviceScreen(w.ctx(), st().mstrDeviceProtocolType, false);
    kuReadings();
    save("unit-screen-ku-transceiver.png");
}

TEST_F(Grab, KuTransceiverAtMaintenanceLevel) {
    kuTransceiver(st());
    // Access is raised before the screen is configured, so the layout is made for the new level.
    ScreenAccess(w.ctx(), true, true);
    Config_DeviceScreen(w.ctx(), st().mstrDeviceProtocolType, false);
    kuReadings();
    save("unit-screen-ku-transceiver-maintenance.png");
}

// The model, its kind and the four range texts are state that has to be in place before
// Config_DeviceScreen runs.
TEST_F(Grab, LBandConverter) {
    st().mstrDeviceProtocolType = QStringLiteral("VEK1585");
    st().mstrDriverModel = QStringLiteral("VEK854xxxxx");
    st().menVEK1585 = 1;
    st().F_strConfig_DeviceModel_Desc = QStringLiteral("VEK854 L-Bd Up/Down Converter");
    st().mstrConvUpInRange = QStringLiteral("950~1450MHz");
    st().mstrConvUpOutRange = QStringLiteral("5.850~6.425GHz");
    st().mstrConvDownInRange = QStringLiteral("3.625~4.200GHz");
    st().mstrConvDownOutRange = QStringLiteral("950~1525MHz");
    Config_DeviceScreen(w.ctx(), st().mstrDeviceProtocolType, false);
    UnitScreenPanel& u = w.panels().unit;
    reported<QLineEdit>({{u.txtbxUCGain, "12.5"}, {u.txtbxDCGain, "8"}});
    save("unit-screen-l-band-converter.png");
}
