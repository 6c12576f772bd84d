/*
 * Checks the rules that turn the chosen driver, booster and LNB model texts into the state the
 * program works from. ApplyModelSelection writes the device type, subtype, flags and booster
 * figures to the main state, and some of them to the configuration dialog. DeviceTypeForModel
 * returns the text that the dialog shows and sets its check boxes. ValidateModelSelection takes
 * its input from the dialog's lists, so its case fills those first. Most expectations stand in
 * tables with one row per model or rule, and the last cases cover the lists themselves and how the
 * dialog loads them.
 */
#include "config/frmConfigure.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "models/catalogue.h"
#include "models/devicetypes.h"
#include "models/modelrules.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <set>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

class ModelRules : public ::testing::Test {
protected:
    ModelRules() {
        ctx.platform = &p;
        ctx.st = &st;
        ctx.TITLE = &title;
        ctx.lblBstrGainSet_PresentGain = &presentGain;
        // Only the context is passed, yet the lists of dlg get filled, so the dialog must have
        // made itself known to the context while it was constructed.
        FillSelectionLists(ctx);
    }
    SimPlatform p;
    MainState st;
    Context ctx;
    // Members are initialised in the order of declaration and before the constructor body, so this
    // has to stay below ctx. It also means that the dialog is built before the body above assigns
    // the platform, the state and the labels to the context.
    frmConfigure dlg{ctx};
    QLabel title;
    QLabel presentGain;
};

constexpr int kKeep = -1;  // the rule leaves the flag as it was

// The stored type and the shown text are separate columns because they can differ: VEK95xLL is
// stored as KUKWF but shown as VEK95x, and HXT754xx2x is stored as BUC but shown as C-BUC. The
// last three columns tell a rule that writes a value from one that leaves the old value standing.
struct FamilyCase {
    const char* model;
    const char* type;
    const char* sub;
    const char* typeText;  // what the dialog shows
    bool asymmetric;       // check boxes enabled afterwards
    bool redundancy;
    int kukwf;  // dialog's mbIsKukwfNotVek95: 0, 1 or kKeep
    int lBand;  // F_blnLBandJUVSelected: 0, 1 or kKeep
    int vek;    // VEK1585 kind, or kKeep
};

// Neighbouring rows mark the limits of the rules. With six characters or fewer the stored type is
// None although a family text is still shown: VEK95x gives None, VEK95x1 gives KUKWF. For HXT
// models the ninth character decides: 2 or 3 makes a BUC, while 0, 1 or no such character gives
// None. A longer text that fits no pattern, such as ABCDEFG, ends up as KUKWF. QTW35443 goes to
// ECKWF with subtype ECJUV, but QTW3547 stays JUV.
const FamilyCase kFamilies[] = {
    {"None", "None", "", "None", false, true, kKeep, kKeep, kKeep},
    {"QTW824xxxx", "ECKWF", "XKWF", "XKWF", true, true, kKeep, kKeep, kKeep},
    {"QTW8544xxx", "ECKWF", "ECKWF", "ECKWF", true, true, kKeep, kKeep, kKeep},
    {"QTW8541xxx", "ECKWF", "ECKWF", "ECKWF", true, true, kKeep, kKeep, kKeep},
    {"QTW8954xxx", "KUKWF", "", "KUKWF", true, true, 1, kKeep, kKeep},
    {"QTW8957xxx", "KUKWF", "", "KUKWF", true, true, 1, kKeep, kKeep},
    {"QTW8959xxx", "KUKWF", "", "KUKWF", true, true, 1, kKeep, kKeep},
    {"QTW576xxxx", "FCKWF", "", "FCKWF", true, true, kKeep, kKeep, kKeep},
    {"QTW324xxxx", "JUV", "XJUV", "XJUV", true, true, kKeep, kKeep, kKeep},
    {"QTW35443xx", "ECKWF", "ECJUV", "ECJUV", true, true, kKeep, kKeep, kKeep},
    {"QTW35473xx", "ECKWF", "ECJUV", "ECJUV", true, true, kKeep, kKeep, kKeep},
    {"QTW354x4xx", "JUV", "", "JUV", true, true, kKeep, 0, kKeep},
    {"QTW3547449-C", "JUV", "", "JUV", true, true, kKeep, 1, kKeep},
    {"QTW3547440-C", "JUV", "", "JUV", true, true, kKeep, 1, kKeep},
    {"GOF954xxxx", "GOF", "", "GOF", false, false, kKeep, kKeep, kKeep},
    {"RUX95xx", "RUX", "", "RUX", false, false, kKeep, kKeep, kKeep},
    {"HXT754xx2x", "BUC", "", "C-BUC", false, true, kKeep, kKeep, kKeep},
    {"HXT754xx3x", "BUC", "", "C-BUC", false, true, kKeep, kKeep, kKeep},
    {"HXT795xx2x", "BUC", "", "KU-BUC", false, true, kKeep, kKeep, kKeep},
    {"HXT795xx3x", "BUC", "", "KU-BUC", false, true, kKeep, kKeep, kKeep},
    {"VEK95xLL", "KUKWF", "", "VEK95x", true, true, 0, kKeep, kKeep},
    {"VEK95xKK", "KUKWF", "", "VEK95x", true, true, 0, kKeep, kKeep},
    {"VEK154xxxxx", "VEK1585", "", "VEK15", true, true, kKeep, kKeep, 0},
    {"VEK854xxxxx", "VEK1585", "", "VEK85", true, true, kKeep, kKeep, 1},
    {"VEK859xxxxx", "VEK1585", "", "VEK85", true, true, kKeep, kKeep, 2},
    {"VEK851xxxxx", "VEK1585", "", "VEK85", true, true, kKeep, kKeep, 3},
    // Not in the catalogue
    {"HXT795xx0x", "None", "", "KU-BUC", false, true, kKeep, kKeep, kKeep},  // BUC without M&C
    {"HXT754xx1x", "None", "", "C-BUC", false, true, kKeep, kKeep, kKeep},
    {"HXT795xx", "None", "", "KU-BUC", false, true, kKeep, kKeep, kKeep},  // no character 9
    {"QTW571", "None", "", "CKWF", true, true, kKeep, kKeep, kKeep},       // six characters
    {"VEK95x", "None", "", "VEK95x", true, true, kKeep, kKeep, kKeep},
    {"", "None", "", "KUKWF", true, true, kKeep, kKeep, kKeep},
    {"ABCDEFG", "KUKWF", "", "KUKWF", true, true, kKeep, kKeep, kKeep},
    {"qtw8954xxx", "KUKWF", "", "KUKWF", true, true, kKeep, kKeep, kKeep},  // case matters
    {"None123", "KUKWF", "", "KUKWF", true, true, kKeep, kKeep, kKeep},
    {"QTW3547", "JUV", "", "JUV", true, true, kKeep, 0, kKeep},
    {"QTW35443", "ECKWF", "ECJUV", "ECJUV", true, true, kKeep, kKeep, kKeep},
    {"VEK95x1", "KUKWF", "", "VEK95x", true, true, 0, kKeep, kKeep},
    {"RUX95x0", "RUX", "", "RUX", false, false, kKeep, kKeep, kKeep},
};

// Compares with letter case, so qtw8954xxx finds its own row and not that of QTW8954xxx. Null
// means that no row exists, which the caller accepts only for QTW571 models.
const FamilyCase* findFamily(const QString& model) {
    for (const FamilyCase& c : kFamilies)
        if (model == QLatin1String(c.model)) return &c;
    return nullptr;
}

}  // namespace

TEST_F(ModelRules, EveryDriverModelOfTheCatalogueAndTrickyOthers) {
    QStringList models = DriverModelCatalogue();
    // Adds only those rows that the catalogue lacks, so that no model runs twice.
    for (const FamilyCase& c : kFamilies)
        if (!models.contains(QLatin1String(c.model))) models << QLatin1String(c.model);
    for (const QString& model : models) {
        SCOPED_TRACE(model.toStdString());
        const FamilyCase* known = findFamily(model);
        // The 25 CKWF models share one row.
        const FamilyCase ckwf{"", "CKWF", "", "CKWF", true, true, kKeep, kKeep, kKeep};
        const FamilyCase& c = known ? *known : ckwf;
        // Keeps the shared row from hiding a gap: a new catalogue model without a row of its own
        // stops the test here, unless it begins with QTW571.
        ASSERT_TRUE(known || model.startsWith(QLatin1String("QTW571"))) << "no expectation";

        // Every model runs twice with opposite starting values. A flag that the rule keeps must
        // come out as it went in, and a flag that the rule sets must come out the same both times.
        // A single run could not tell the two apart when the starting value happens to match.
        for (const bool preset : {false, true}) {
            // Both boxes start disabled, so where a row expects an enabled box the call must have
            // enabled it.
            dlg.chkAsymmetricSystem->setEnabled(false);
            dlg.chkRedundancySystem->setEnabled(false);
            EXPECT_EQ(DeviceTypeForModel(ctx, model), QLatin1String(c.typeText));
            EXPECT_EQ(dlg.chkAsymmetricSystem->isEnabled(), c.asymmetric);
            EXPECT_EQ(dlg.chkRedundancySystem->isEnabled(), c.redundancy);

            dlg.mbIsKukwfNotVek95 = preset;
            st.F_blnLBandJUVSelected = preset;
            // 7 and 8 lie outside the kinds 0 to 3 that the rows set, so a kept value cannot be
            // mistaken for a written one. GOF954xxxx leaves 7 or 8 standing, while VEK859xxxxx
            // gives 2 in both runs.
            dlg.menVEK1585 = preset ? 7 : 8;
            // The subtype has no keep case: a model without one must clear what the previous model
            // left.
            st.F_subDeviceProtocolType = QStringLiteral("stale");
            ApplyModelSelection(ctx, model, QStringLiteral("None"), QStringLiteral("None"));
            EXPECT_EQ(st.mstrDeviceProtocolType, QLatin1String(c.type));
            EXPECT_EQ(st.F_subDeviceProtocolType, QLatin1String(c.sub));
            EXPECT_EQ(st.mstrDriverModel, model);
            EXPECT_EQ(dlg.mbIsKukwfNotVek95, c.kukwf == kKeep ? preset : c.kukwf == 1);
            EXPECT_EQ(st.F_blnLBandJUVSelected, c.lBand == kKeep ? preset : c.lBand == 1);
            // The dialog's kept kind reaches the main window on every apply.
            const int32_t kind = c.vek == kKeep ? (preset ? 7 : 8) : c.vek;
            EXPECT_EQ(dlg.menVEK1585, kind);
            EXPECT_EQ(st.menVEK1585, kind);
        }
    }
}

TEST_F(ModelRules, VekKindSurvivesAnotherFamily) {
    ApplyModelSelection(ctx, QStringLiteral("VEK851xxxxx"), QStringLiteral("None"), QStringLiteral("None"));
    EXPECT_EQ(st.mstrDeviceProtocolType, QStringLiteral("VEK1585"));
    EXPECT_EQ(st.menVEK1585, 3);
    ApplyModelSelection(ctx, QStringLiteral("GOF954xxxx"), QStringLiteral("None"), QStringLiteral("None"));
    EXPECT_EQ(st.mstrDeviceProtocolType, QStringLiteral("GOF"));
    // Still 3 from the VEK851 model, although the device is now a GOF. The kind therefore says
    // nothing about the present family, and the device type has to be looked at first.
    EXPECT_EQ(st.menVEK1585, 3);
}

TEST_F(ModelRules, TransceiverFlagAnswersTheVek95Query) {
    ApplyModelSelection(ctx, QStringLiteral("QTW8957xxx"), QStringLiteral("None"), QStringLiteral("None"));
    // The second argument picks the copy of the flag: false reads the dialog's, true the main
    // state's. The answer is the reverse of the flag, so a dialog flag of true gives false here,
    // while the main state's flag, still false, gives true on the next line.
    EXPECT_FALSE(SelectedVEK95_Not_KUKWF(ctx, false, QStringLiteral("KUKWF")));  // the dialog's copy
    EXPECT_TRUE(SelectedVEK95_Not_KUKWF(ctx, true, QStringLiteral("KUKWF")));   // not yet on the main window
    st.mbIsKukwfNotVek95 = dlg.mbIsKukwfNotVek95;  // the apply step copies it
    EXPECT_FALSE(SelectedVEK95_Not_KUKWF(ctx, true, QStringLiteral("KUKWF")));

    ApplyModelSelection(ctx, QStringLiteral("VEK95xKK"), QStringLiteral("None"), QStringLiteral("None"));
    st.mbIsKukwfNotVek95 = dlg.mbIsKukwfNotVek95;
    EXPECT_TRUE(SelectedVEK95_Not_KUKWF(ctx, true, QStringLiteral("KUKWF")));
    // Every other type is "not the transceiver".
    st.mbIsKukwfNotVek95 = true;
    // With the flag at true, KUKWF itself would answer false. These types answer true all the
    // same, so the flag counts only for the exact text KUKWF, and the lower case spelling is
    // treated as another type.
    for (const char* type : {"ECKWF", "CKWF", "None", "kukwf", ""})
        EXPECT_TRUE(SelectedVEK95_Not_KUKWF(ctx, true, QLatin1String(type))) << type;
}

TEST_F(ModelRules, UnitLogLabelOneRowPerRule) {
    struct Case { const char* type; const char* sub; bool transceiver; int vek; const char* want; };
    // KUKWF takes its label from the transceiver flag and VEK1585 from the kind, where a kind
    // beyond 3 falls back to the type name. An ECKWF unit is labelled by its subtype, but a JUV
    // unit with subtype XJUV stays JUV.
    const Case cases[] = {
        {"KUKWF", "", false, 0, "VEK95"},   {"KUKWF", "", true, 0, "KUKWF"},      {"VEK1585", "", false, 0, "VEK15"},
        {"VEK1585", "", false, 1, "VEK854"}, {"VEK1585", "", false, 2, "VEK859"}, {"VEK1585", "", false, 3, "VEK851"},
        {"VEK1585", "", false, 4, "VEK1585"}, {"ECKWF", "XKWF", false, 0, "XKWF"}, {"ECKWF", "ECJUV", false, 0, "ECJUV"},
        {"ECKWF", "ECKWF", false, 0, "ECKWF"}, {"JUV", "XJUV", false, 0, "JUV"},   {"RUX", "", false, 0, "RUX"},
    };
    for (const Case& c : cases) {
        st.mstrDeviceProtocolType = QLatin1String(c.type);
        st.F_subDeviceProtocolType = QLatin1String(c.sub);
        st.mbIsKukwfNotVek95 = c.transceiver;
        st.menVEK1585 = c.vek;
        EXPECT_EQ(UnitLogLabel(ctx), QLatin1String(c.want)) << c.type << "/" << c.sub << "/" << c.vek;
    }
}

TEST_F(ModelRules, BoosterKindExtensionGainAndPower) {
    struct Case {
        const char* model;
        int32_t kind;
        const char* ext;
        bool mc;
        int16_t gain, maxdBm;
    };
    // The text is split at its first dash. QZV1234040-SM gives the extension SM, which turns M&C
    // on, and a front part ending in 040, which gives gain 16 and 46 dBm. M&C needs the extension
    // to be exactly M, SM or RM, so neither 1-M nor m counts. Blank texts and None, even with
    // blanks around it, mean no booster at all and give kind 0.
    const Case cases[] = {
        {"None", 0, "", false, 0, 0},
        {"", 0, "", false, 0, 0},
        {"   ", 0, "", false, 0, 0},
        {" None ", 0, "", false, 0, 0},
        {"QZVxxxxxxx", 1, "", false, 0, 0},
        {"QZVxxxxxxx-S", 1, "S", false, 0, 0},
        {"QZVxxxxxxx-M", 3, "M", true, 0, 0},
        {"QZVxxxxxxx-SM", 1, "SM", true, 0, 0},
        {"QZVxxxxxxx-RM", 2, "RM", true, 0, 0},
        {"QZV7150447", 1, "", false, 50, 47},
        {"QZV7138447-M", 1, "M", true, 44, 43},   // only the exact text is the outdoor SSPA
        {"QZV7240447-RM", 1, "RM", true, 40, 46},
        {"QZV1234025", 1, "", false, 16, 44},
        {"QZV1234040-SM", 1, "SM", true, 16, 46},
        {"QZV7150447 ", 1, "", false, 0, 0},      // the rows match the whole text
        {"QZV1234025-", 1, "", false, 16, 44},    // an empty extension
        {"QZV-1-M", 1, "1-M", false, 0, 0},       // the first "-" splits
        {"025", 1, "", false, 16, 44},
        {"QZVxxxxxxx-m", 1, "m", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        ApplyModelSelection(ctx, QStringLiteral("QTW8954xxx"), QLatin1String(c.model), QStringLiteral("None"));
        EXPECT_EQ(st.mstrBoosterModel, QLatin1String(c.model));
        EXPECT_EQ(st.menBoosterModel, c.kind);
        EXPECT_EQ(st.mstrBoosterModelExt, QLatin1String(c.ext));
        EXPECT_EQ(st.F_blnBoosterWithMC, c.mc);
        EXPECT_EQ(st.F_intBoostrModel_Gain, c.gain);
        EXPECT_EQ(st.F_intBoostrModel_MaxdBm, c.maxdBm);
        // The label shows gain plus offset. The offset is 0 throughout this case, so the plain
        // gain is expected.
        EXPECT_EQ(presentGain.text(), QString::number(c.gain));
    }
}

TEST_F(ModelRules, GainOffsetDropsOnlyWhenTheBoosterChanges) {
    ApplyModelSelection(ctx, QStringLiteral("QTW8954xxx"), QStringLiteral("QZV7150447-M"), QStringLiteral("None"));
    st.F_intBoostrModel_GainOfst = 3;
    // Only the driver changes here, so the offset survives and the label shows 50 plus 3.
    ApplyModelSelection(ctx, QStringLiteral("QTW8544xxx"), QStringLiteral("QZV7150447-M"), QStringLiteral("None"));
    EXPECT_EQ(st.F_intBoostrModel_GainOfst, 3);
    EXPECT_EQ(presentGain.text(), QStringLiteral("53"));
    // The new booster has the same gain of 50, yet the offset still drops, because a different
    // model text counts as a change even when the figures agree.
    ApplyModelSelection(ctx, QStringLiteral("QTW8544xxx"), QStringLiteral("QZV7150447-SM"), QStringLiteral("None"));
    EXPECT_EQ(st.F_intBoostrModel_GainOfst, 0);
    EXPECT_EQ(presentGain.text(), QStringLiteral("50"));

    st.F_intBoostrModel_GainOfst = -4;
    // Called directly, this refreshes the figures without resetting the offset: 44 minus 4 gives
    // 40.
    UpdateBooster_GainAndMaxPwr_dB(ctx, QStringLiteral("QZV7138447"));
    EXPECT_EQ(presentGain.text(), QStringLiteral("40"));
}

TEST_F(ModelRules, LnbCountsOnlyWhileItsListIsShown) {
    dlg.cmbLNBModel->setCurrentText(QStringLiteral("WYPxxxxxxx-M"));
    // The list is still hidden, so the LNB text passed in is replaced by None and its -M ending
    // has no effect.
    ApplyModelSelection(ctx, QStringLiteral("HXT795xx2x"), QStringLiteral("None"), QStringLiteral("WYPxxxxxxx-M"));
    EXPECT_FALSE(st.F_blnLNBWithMC);
    EXPECT_EQ(st.mstrLNBModel, QStringLiteral("None"));

    dlg.cmbLNBModel->setVisible(true);  // the dialog shows it for an HXT model in a redundant system
    ApplyModelSelection(ctx, QStringLiteral("HXT795xx2x"), QStringLiteral("None"), QStringLiteral("WYPxxxxxxx-M"));
    EXPECT_TRUE(st.F_blnLNBWithMC);
    EXPECT_EQ(st.mstrLNBModel, QStringLiteral("WYPxxxxxxx-M"));

    // While the list is shown the text is kept as it is, but without the -M ending there is no
    // M&C. The two results are therefore decided separately.
    dlg.cmbLNBModel->setCurrentText(QStringLiteral("KPxxxxxxxx"));
    ApplyModelSelection(ctx, QStringLiteral("HXT795xx2x"), QStringLiteral("None"), QStringLiteral("KPxxxxxxxx"));
    EXPECT_FALSE(st.F_blnLNBWithMC);
    EXPECT_EQ(st.mstrLNBModel, QStringLiteral("KPxxxxxxxx"));
}

TEST_F(ModelRules, RefusesASelectionWithNothingToMonitor) {
    struct Case {
        const char* driver;
        const char* booster;
        const char* refusal;  // null when accepted
    };
    // A selection needs at least one part that can be monitored. HXT754xx0x is refused on its own
    // because its ninth character is 0, but it passes together with a booster. A missing driver
    // passes in the same way when a booster is chosen.
    const Case cases[] = {
        {"None", "None", "Please choose correct driver model or booster model"},
        {"HXT754xx0x", "None", "Error: No M&C for driver model HXT754xx0x"},
        {"HXT795xx1x", "None", "Error: No M&C for driver model HXT795xx1x"},
        {"HXT795xx2x", "None", nullptr},
        {"HXT754xx0x", "QZVxxxxxxx", nullptr},
        {"None", "QZVxxxxxxx-RM", nullptr},
        {"QTW8954xxx", "None", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.driver);
        // Models outside the catalogue are added so the lists can show them.
        for (auto [box, text] : {std::pair{dlg.cmbDeviceModel, c.driver}, std::pair{dlg.cmbBoostrModel, c.booster}}) {
            // A list that cannot be edited ignores setCurrentText for a text it does not hold, so
            // without adding the entry the previous row's selection would remain.
            if (box->findText(QLatin1String(text)) < 0) box->addItem(QLatin1String(text));
            box->setCurrentText(QLatin1String(text));
        }
        // Validation only asks and reports. The copy lets the checks below show that the driver
        // model and device type stay as they were, whether the selection is accepted or refused.
        const MainState before = st;
        p.prompts.clear();
        const bool accepted = ValidateModelSelection(ctx);
        EXPECT_EQ(accepted, c.refusal == nullptr);
        if (c.refusal) {
            ASSERT_EQ(p.prompts.size(), 1u);
            EXPECT_EQ(p.prompts[0].text, QLatin1String(c.refusal));
            EXPECT_EQ(p.prompts[0].title, QStringLiteral("Change Device"));
            EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
        } else {
            EXPECT_TRUE(p.prompts.empty());
        }
        EXPECT_EQ(st.mstrDriverModel, before.mstrDriverModel);
        EXPECT_EQ(st.mstrDeviceProtocolType, before.mstrDeviceProtocolType);
    }
}

TEST_F(ModelRules, BucTitleQueries) {
    st.mstrDeviceProtocolType = QStringLiteral("BUC");
    title.setText(QStringLiteral("HXT795 KU-Band BUC"));
    EXPECT_TRUE(IsKUBandBUCDisplayed(ctx));
    EXPECT_FALSE(IsCBandBUCDisplayed(ctx));
    title.setText(QStringLiteral("HXT754 C-Band BUC"));
    EXPECT_FALSE(IsKUBandBUCDisplayed(ctx));
    EXPECT_TRUE(IsCBandBUCDisplayed(ctx));
    // The band text in the title is matched with its letter case.
    title.setText(QStringLiteral("ku-band buc"));
    EXPECT_FALSE(IsKUBandBUCDisplayed(ctx));
    // The title fits again, so only the device type can make the answer false: both conditions
    // have to hold.
    title.setText(QStringLiteral("KU-Band BUC"));
    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    EXPECT_FALSE(IsKUBandBUCDisplayed(ctx));
    // The title label may be absent. The type is set back to BUC, so the query gets as far as the
    // label and must answer false without using it.
    ctx.TITLE = nullptr;
    st.mstrDeviceProtocolType = QStringLiteral("BUC");
    EXPECT_FALSE(IsKUBandBUCDisplayed(ctx));
}

TEST_F(ModelRules, SelectionListsHoldTheCatalogue) {
    FillSelectionLists(ctx);  // a second fill replaces, never appends
    auto items = [](QComboBox* c) {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    };
    const QStringList drivers = items(dlg.cmbDeviceModel);
    EXPECT_EQ(drivers.size(), 51);
    // A set drops duplicates, so equal sizes prove that no driver model is listed twice.
    EXPECT_EQ(std::set<QString>(drivers.begin(), drivers.end()).size(), 51u);
    for (const char* m : {"QTW5715005", "QTW5715030", "QTW5718015", "QTW5713012", "RUX95xx", "VEK851xxxxx"})
        EXPECT_TRUE(drivers.contains(QLatin1String(m))) << m;
    EXPECT_EQ(drivers.filter(QStringLiteral("QTW571")).size(), 25);
    for (QComboBox* c : {dlg.cmbDeviceModel, dlg.cmbBoostrModel, dlg.cmbLNBModel}) {
        EXPECT_FALSE(c->isEditable());
        const QStringList l = items(c);
        // Neighbours are compared without regard to letter case, and equal entries would pass.
        for (int i = 1; i < l.size(); ++i)
            EXPECT_LE(QString::compare(l[i - 1], l[i], Qt::CaseInsensitive), 0) << l[i - 1].toStdString();
    }
    EXPECT_EQ(items(dlg.cmbBoostrModel),
              (QStringList{"None", "QZVxxxxxxx", "QZVxxxxxxx-M", "QZVxxxxxxx-RM", "QZVxxxxxxx-S", "QZVxxxxxxx-SM"}));
    // None takes its place in the alphabetical order, third here but first in the booster list, so
    // index 0 cannot be used to mean that nothing is chosen.
    EXPECT_EQ(items(dlg.cmbLNBModel),
              (QStringList{"KPxxxxxxxx", "KPxxxxxxxx-M", "None", "WYP1114455-M", "WYPxxxxxxx", "WYPxxxxxxx-M"}));
    QStringList ports;
    // Ports and baud rates follow their numeric order. Sorted as text, port 10 would come before 2
    // and rate 1200 before 300.
    for (int i = 1; i <= 16; ++i) ports << QString::number(i);
    EXPECT_EQ(items(dlg.cmbCommPort), ports);
    EXPECT_EQ(items(dlg.cmbBaudRate), (QStringList{"300", "600", "1200", "2400", "4800", "9600"}));
}

TEST_F(ModelRules, DialogLoadSelectsTheMainWindowsValues) {
    st.mstrDriverModel = QStringLiteral("QTW5713012");
    st.mstrBoosterModel = QStringLiteral("QZVxxxxxxx-SM");
    // A text that the list does not hold must leave it with no selection, index -1, and not with
    // its first entry.
    st.mstrLNBModel = QStringLiteral("not listed");
    st.mnCommPort = 12;
    st.mstrBaudRate = QStringLiteral("1200");
    // Loading copies the state into the lists but does not show the dialog, which the next check
    // confirms.
    dlg.Form_Load();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.cmbDeviceModel->currentText(), QStringLiteral("QTW5713012"));
    EXPECT_EQ(dlg.cmbBoostrModel->currentText(), QStringLiteral("QZVxxxxxxx-SM"));
    EXPECT_EQ(dlg.cmbLNBModel->currentIndex(), -1);
    EXPECT_EQ(dlg.cmbCommPort->currentText(), QStringLiteral("12"));
    EXPECT_EQ(dlg.cmbBaudRate->currentText(), QStringLiteral("1200"));
}
