/*
 * Feeds stored model names to the start-up derivation functions and checks what they leave in
 * MainState. The fixture joins one state and one simulated platform in a Context; a case writes a
 * model string, calls the derivation and reads the derived fields back. Table rows reuse the same
 * state, so a row passes only if the derivation also overwrites what the row before it left.
 */
#include "models/startupmodels.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

using namespace vmc;
using vmc::test::SimPlatform;

class StartupModels : public ::testing::Test {
protected:
    StartupModels() {
        ctx.platform = &p;
        ctx.st = &st;
    }
    SimPlatform p;
    MainState st;
    Context ctx;
};

TEST_F(StartupModels, FamilyFromTheStoredDriverModel) {
    struct Case { const char* model; const char* type; };
    // An unknown or empty model must give the text "None", not an empty string.
    const Case cases[] = {
        {"QTW8954xxx", "KUKWF"}, {"QTW89", "None"}, {"HXT7950012", "BUC"}, {"HXT7540112", "BUC"},
        {"HXT7950212", "BUC"}, {"", "None"},
    };
    for (const auto& c : cases) {
        st.mstrDriverModel = QString::fromLatin1(c.model);
        DeriveFamilyFromStoredModel(ctx);
        EXPECT_EQ(st.mstrDeviceProtocolType, QString::fromLatin1(c.type)) << c.model;
    }
}

TEST_F(StartupModels, TheTransceiverFlagKeepsTheStoredValue) {
    st.mbIsKukwfNotVek95 = true;
    st.mstrDriverModel = QStringLiteral("VEK95xxxxx");
    DeriveFamilyFromStoredModel(ctx);
    EXPECT_TRUE(st.mbIsKukwfNotVek95);
}

TEST_F(StartupModels, BoosterAndLnbKinds) {
    struct Case { const char* booster; int kind; bool mc; const char* ext; };
    // An unknown suffix such as X is still kept as the extension, but it leaves kind 1 without MC.
    const Case cases[] = {
        {"QZVxxxxxxx-RM", 2, true, "RM"}, {"QZVxxxxxxx-M", 3, true, "M"}, {"QZV0100050-SM", 1, true, "SM"},
        {"QZV0100050", 1, false, ""}, {"None", 0, false, ""}, {"  ", 0, false, ""}, {"QZV0100050-X", 1, false, "X"},
    };
    for (const auto& c : cases) {
        st.mstrBoosterModel = QString::fromLatin1(c.booster);
        DeriveBoosterAndLnbFromStoredModels(ctx);
        EXPECT_EQ(st.menBoosterModel, c.kind) << c.booster;
        EXPECT_EQ(st.F_blnBoosterWithMC, c.mc) << c.booster;
        EXPECT_EQ(st.mstrBoosterModelExt, QString::fromLatin1(c.ext)) << c.booster;
    }
    st.mstrLNBModel = QStringLiteral("LNB123M");
    DeriveBoosterAndLnbFromStoredModels(ctx);
    EXPECT_TRUE(st.F_blnLNBWithMC);
    st.mstrLNBModel = QStringLiteral("None");
    DeriveBoosterAndLnbFromStoredModels(ctx);
    EXPECT_FALSE(st.F_blnLNBWithMC);
}
