// The "Device" tab: the address lists and caption that follow the models, the type shown when
// the panel opens, and what "&OK" applies to the main window.

#include "ConfigRig.h"
#include "config/generateid.h"
#include "core/variant.h"
#include "panels/UnitScreenPanel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace vmc;
using namespace vmc::test;

namespace {

// Gives the entries in list order, so a whole list can be compared in one step.
QStringList Items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// The entry of that text, or the first that begins with it.
void Pick(QComboBox* c, const char* text) {
    // An exact match wins, so asking for QZVxxxxxxx can't end at QZVxxxxxxx-RM. Only when there is
    // none does the loop run, and it stops at the first entry with that beginning.
    int at = FindComboIndex(c, QString::fromLatin1(text));
    for (int i = 0; at < 0 && i < c->count(); ++i)
        if (c->itemText(i).startsWith(QLatin1String(text))) at = i;
    // A failed assertion leaves only this helper; the calling test goes on with the old selection.
    ASSERT_GE(at, 0) << text;
    // Qt reports a change only when the index differs, so picking the current entry again runs no
    // handler.
    c->setCurrentIndex(at);
}

// A rig logged in with the panel open on the "Device" tab.
struct DeviceRig : ConfigRig {
    // Refers to the dialog owned by the rig; a second load() would replace that object and leave
    // this reference dangling.
    frmConfigure& d;
    // The base class is complete before its members are set up, so load() already finds the main
    // window and the frame. The address is set before ShowConfig, which fills the tab.
    DeviceRig() : d(load()) {
        st().Dest_Address_ID = QStringLiteral("000");
        ScreenAccess(ctx(), false, true);
        d.ShowConfig();
        d.TabStrip1->setCurrentIndex(2);
    }
};

}  // namespace

TEST(DeviceTab, AddressListsAndCaptionFollowTheModels) {
    struct Case {
        const char* driver;
        const char* booster;
        bool redundancy;
        // The address in use before the models are picked; it stays selected only if the new list
        // contains it.
        const char* dest;
        const char* first;
        const char* last;
        int count;
        const char* selected;
        const char* caption;
        bool lnbRow;
    };
    // The address in use is kept when listed, otherwise the first entry is taken: 801 is not among
    // 000 to 025, so 000 is selected, and 007 is not among A and B, so A is. The list from 000 to
    // 825 has only 26 entries, so its numbers are not consecutive. Without redundancy the caption
    // is the same for all models; with it the caption names both units, and the driver, when there
    // is one, decides the wording.
    const Case cases[] = {
        {"None", "QZVxxxxxxx", false, "805", "000", "825", 26, "805", "Device ID", false},
        {"None", "QZVxxxxxxx", true, "805", "000", "825", 26, "805", "Booster ID: UnitA=801, UnitB=802", false},
        {"None", "QZVxxxxxxx-RM", true, "000", "000", "825", 26, "000", "SSPA ID: UnitA=801, UnitB=802", false},
        {"QTW571", "None", false, "007", "A", "B", 2, "A", "Device ID", false},
        {"QTW571", "None", true, "B", "A", "B", 2, "B", "Unit ID: UnitA=A, UnitB=B", false},
        {"HXT754xx2x", "None", true, "801", "000", "025", 26, "000", "Unit ID: UnitA=001, UnitB=002", true},
        {"HXT754xx2x", "None", false, "012", "000", "025", 26, "012", "Device ID", false},
        {"QTW8954xxx", "None", false, "A", "000", "025", 26, "000", "Device ID", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.driver) + " / " + c.booster + (c.redundancy ? " redundant" : ""));
        DeviceRig r;
        // The panel is already open here, so the address takes effect when the model picks below
        // fill the list again.
        r.st().Dest_Address_ID = QString::fromLatin1(c.dest);
        // The tick is removed first and set last, so each row applies redundancy to models already
        // chosen.
        r.d.chkRedundancySystem->setChecked(false);
        Pick(r.d.cmbBoostrModel, c.booster);
        Pick(r.d.cmbDeviceModel, c.driver);
        r.d.chkRedundancySystem->setChecked(c.redundancy);
        const QStringList ids = Items(r.d.cmbDeviceID);
        // Stops the row on a wrong count, because first() and last() need a list that is not
        // empty.
        ASSERT_EQ(ids.size(), c.count);
        EXPECT_EQ(ids.first(), QString::fromLatin1(c.first));
        EXPECT_EQ(ids.last(), QString::fromLatin1(c.last));
        EXPECT_EQ(r.d.cmbDeviceID->currentText(), QString::fromLatin1(c.selected));
        EXPECT_EQ(r.d.lblDeviceID_Label->text(), QString::fromLatin1(c.caption));
        // With redundancy there is no single address to choose: the list disappears and the
        // caption, now giving both addresses, spreads over the width of the label and the model
        // list together.
        EXPECT_EQ(r.d.cmbDeviceID->isHidden(), c.redundancy);
        EXPECT_EQ(!r.d.cmbLNBModel->isHidden(), c.lnbRow);
        EXPECT_EQ(!r.d.lblLNBModel->isHidden(), c.lnbRow);
        const QLabel* l = r.d.lblDeviceID_Label;
        if (c.redundancy) {
            EXPECT_EQ(l->width(), r.d.lblDeviceModel->width() + r.d.cmbDeviceModel->width());
            EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x80));
            EXPECT_EQ(l->frameShape(), QFrame::Box);
            EXPECT_EQ(l->alignment(), Qt::AlignCenter);
        } else {
            EXPECT_EQ(l->width(), r.d.lblDeviceModel->width());
            EXPECT_EQ(l->frameShape(), QFrame::NoFrame);
        }
    }
}

TEST(DeviceTab, OpeningShowsTheTypeOfTheMainWindowsUnit) {
    struct Case {
        const char* type;
        const char* sub;
        const char* driver;
        const char* title;
        const char* shown;
    };
    // A BUC takes its band from the window title, which outweighs the driver: HXT754xx2x under a
    // KU-Band title shows KU-BUC. With type None the driver decides, and the same model gives
    // C-BUC. ECKWF and JUV show their subtype, and GOF shows its own name.
    const Case cases[] = {
        {"BUC", "", "HXT754xx2x", "KU-Band BUC", "KU-BUC"},
        {"BUC", "", "HXT754xx2x", "C-Band BUC", "C-BUC"},
        {"None", "", "HXT754xx2x", "", "C-BUC"},
        {"None", "", "HXT795xx3x", "", "KU-BUC"},
        {"None", "", "None", "", "None"},
        {"ECKWF", "XKWF", "QTW824xxxx", "", "XKWF"},
        {"ECKWF", "ECJUV", "QTW824xxxx", "", "ECJUV"},
        {"JUV", "XJUV", "QTW354x4xx", "", "XJUV"},
        {"GOF", "", "GOF954xxxx", "", "GOF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.sub + " " + c.title);
        // The plain rig is used because DeviceRig opens the panel while it is being built, too
        // early for the state set below.
        ConfigRig r;
        frmConfigure& d = r.load();
        ScreenAccess(r.ctx(), false, true);
        r.st().mstrDeviceProtocolType = QString::fromLatin1(c.type);
        r.st().F_subDeviceProtocolType = QString::fromLatin1(c.sub);
        r.st().mstrDriverModel = QString::fromLatin1(c.driver);
        if (r.ctx().TITLE) r.ctx().TITLE->setText(QString::fromLatin1(c.title));
        d.ShowConfig();
        EXPECT_EQ(d.txtDeviceType->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(d.cmbDeviceModel->currentText(), QString::fromLatin1(c.driver));
    }
}

TEST(DeviceTab, GenerateIdCopiesTheListFromItsSecondEntry) {
    DeviceRig r;
    Pick(r.d.cmbDeviceModel, "QTW571");
    GenerateID(r.ctx(), r.d.cmbDeviceID);
    // The first entry of the target is a fixed 000 and copying starts at the second source entry,
    // so A and B become 000 and B.
    EXPECT_EQ(Items(r.ctx().unit->cmbSetDeviceID), (QStringList{"000", "B"}));
    Pick(r.d.cmbDeviceModel, "QTW8954xxx");
    GenerateID(r.ctx(), r.d.cmbDeviceID);
    const QStringList ids = Items(r.ctx().unit->cmbSetDeviceID);
    // Exactly 26 also shows that the second call replaced the earlier entries and did not add to
    // them.
    ASSERT_EQ(ids.size(), 26);
    EXPECT_EQ(ids[0], QStringLiteral("000"));
    EXPECT_EQ(ids[1], QStringLiteral("001"));
    EXPECT_EQ(ids.last(), QStringLiteral("025"));
}

TEST(DeviceTab, OkWithNothingChangedAsksNothingAndRebuildsTheUnitIdList) {
    DeviceRig r;
    // Emptied first, so that an entry found afterwards can only come from the rebuilding.
    r.ctx().unit->cmbSetDeviceID->clear();
    r.p.prompts.clear();
    const QString driver = r.st().mstrDriverModel;
    r.d.cmdConfigOK->click();
    EXPECT_TRUE(r.p.prompts.empty());
    EXPECT_FALSE(r.dialogShown());
    EXPECT_EQ(r.ctx().unit->cmbSetDeviceID->itemText(0), QStringLiteral("000"));
    EXPECT_EQ(r.st().mstrDriverModel, driver);
}

TEST(DeviceTab, AModelChangeAppliesReloadsAndRebuildsAfterTheQuestion) {
    DeviceRig r;
    r.st().Dest_Address_ID = QStringLiteral("000");
    Pick(r.d.cmbBoostrModel, "None");
    Pick(r.d.cmbDeviceModel, "GOF954xxxx");
    // The address has to be picked after the models, because a model change fills this list again.
    // It differs from the 000 in use, so the address changes along with the model.
    Pick(r.d.cmbDeviceID, "003");
    r.d.chkRedundancySystem->setChecked(false);
    r.ctx().unit->cmbSetDeviceID->clear();
    const QString driverFile = VarText(r.st().config);
    // A marker text that no driver file supplies, so the title can be seen to be replaced.
    r.ctx().TITLE->setText(QStringLiteral("before"));
    r.p.prompts.clear();
    r.p.boxAnswers = {MsgResult::OK};
    r.d.cmdConfigOK->click();
    ASSERT_EQ(r.p.prompts.size(), 1u);
    EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Change to new Device Selection?"));
    // The driver file of the new family is loaded and the unit screen rebuilt from it.
    EXPECT_NE(VarText(r.st().config), driverFile);
    EXPECT_EQ(r.ctx().TITLE->text(), r.st().F_strConfig_DeviceModel_Desc);
    EXPECT_EQ(r.p.prompts[0].title, QStringLiteral("New Device Selection"));
    EXPECT_EQ(r.p.prompts[0].buttons, MsgButtons::OKCancel);
    EXPECT_EQ(r.st().mstrDriverModel, QStringLiteral("GOF954xxxx"));
    EXPECT_EQ(r.st().mstrDeviceProtocolType, QStringLiteral("GOF"));
    EXPECT_EQ(VarText(r.st().Dest_Address_ID), QStringLiteral("003"));
    // The chosen address becomes both the current and the default destination.
    EXPECT_EQ(VarText(r.st().Default_DestID), QStringLiteral("003"));
    // The label starts out as 00.1, so 00.0 shows that applying a new model resets it.
    EXPECT_EQ(r.d.labFirmware->text(), QStringLiteral("Driver Firmware Ver: 00.0"));
    EXPECT_FALSE(r.dialogShown());
    EXPECT_EQ(r.links, (std::vector<std::pair<bool, bool>>{{true, false}}));
    EXPECT_EQ(r.ctx().unit->cmbSetDeviceID->count(), 26);
}

TEST(DeviceTab, TheCountDownWarningAndCancel) {
    // Both answers close the dialog; they differ in whether the countdown ends and the new model
    // is applied.
    for (MsgResult answer : {MsgResult::OK, MsgResult::Cancel}) {
        SCOPED_TRACE(answer == MsgResult::OK ? "OK" : "Cancel");
        DeviceRig r;
        const QString driver = r.st().mstrDriverModel;
        r.st().F_blnSSPA_DelayOn_CountDown_InProgress = true;
        Pick(r.d.cmbBoostrModel, "None");
        Pick(r.d.cmbDeviceModel, "GOF954xxxx");
        r.ctx().unit->cmbSetDeviceID->clear();
        // A marker entry: it survives only if the list is not rebuilt.
        r.ctx().unit->cmbSetDeviceID->addItem(QStringLiteral("kept"));
        r.p.prompts.clear();
        r.p.boxAnswers = {answer};
        r.d.cmdConfigOK->click();
        // The single box shows that the countdown warning takes the place of the usual question
        // about the new device, so the operator is not asked twice.
        ASSERT_EQ(r.p.prompts.size(), 1u);
        EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("This will stop all Delay On SSPA process.\r\nContinue?"));
        EXPECT_FALSE(r.dialogShown());
        if (answer == MsgResult::OK) {
            EXPECT_FALSE(r.st().F_blnSSPA_DelayOn_CountDown_InProgress);
            EXPECT_EQ(r.st().mstrDriverModel, QStringLiteral("GOF954xxxx"));
        } else {
            EXPECT_TRUE(r.st().F_blnSSPA_DelayOn_CountDown_InProgress);
            EXPECT_EQ(r.st().mstrDriverModel, driver);
            // Cancel leaves even the ID list alone, unlike an OK with nothing changed, which
            // rebuilds it.
            EXPECT_EQ(Items(r.ctx().unit->cmbSetDeviceID), QStringList{"kept"});
        }
    }
}

TEST(DeviceTab, ARefusedCombinationKeepsTheDialogOpen) {
    DeviceRig r;
    // With neither a driver nor a booster there is no device to control, so OK explains this,
    // stays open and does not touch the link.
    Pick(r.d.cmbBoostrModel, "None");
    Pick(r.d.cmbDeviceModel, "None");
    r.p.prompts.clear();
    r.d.cmdConfigOK->click();
    ASSERT_EQ(r.p.prompts.size(), 1u);
    EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Please choose correct driver model or booster model"));
    EXPECT_TRUE(r.dialogShown());
    EXPECT_TRUE(r.links.empty());
}

TEST(DeviceTab, WithoutALoginNothingIsApplied) {
    DeviceRig r;
    const QString driver = r.st().mstrDriverModel;
    Pick(r.d.cmbBoostrModel, "None");
    Pick(r.d.cmbDeviceModel, "GOF954xxxx");
    // The login ends after the choices are made, so they are still waiting in the open dialog when
    // OK is pressed.
    ScreenAccess(r.ctx(), false, false);
    r.p.prompts.clear();
    // Agreement is queued for any question that might come, so an unchanged model is due to the
    // missing login and not to a refused question.
    r.p.boxAnswers = {MsgResult::OK, MsgResult::OK};
    r.d.cmdConfigOK->click();
    ASSERT_EQ(r.p.prompts.size(), 1u);
    EXPECT_EQ(r.p.prompts[0].text, QStringLiteral("Please Login first."));
    EXPECT_EQ(r.st().mstrDriverModel, driver);
    EXPECT_TRUE(r.links.empty());
}

TEST(DeviceTab, GrabWithRedundancyTicked) {
    DeviceRig r;
    Pick(r.d.cmbBoostrModel, "None");
    Pick(r.d.cmbDeviceModel, "HXT754xx2x");
    // This driver with redundancy is the combination that shows the LNB row and the wide caption
    // together, so one picture covers both.
    r.d.chkRedundancySystem->setChecked(true);
    QWidget* outer = r.d.parentWidget() ? r.d.parentWidget() : &r.d;
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    EXPECT_TRUE(outer->grab().save(dir + QStringLiteral("/config-device-tab-redundancy.png")));
}
