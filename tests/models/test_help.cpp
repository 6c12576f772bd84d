/*
 * Runs the help command, the text viewer behind it, the two dialog commands and the demonstration
 * clicks against a simulated platform that records opened files and message boxes. HelpFileFor
 * turns the device type, subtype and model text of the main state into a file name, and
 * mnuUsage_Click either has that file opened from the program folder or reports the failure in a
 * box. Several cases also follow F_blnTempDisregardTimer, the flag that holds the polls: it is up
 * while a box or dialog is open and must not stay up once that is over.
 */
#include "core/Context.h"
#include "core/MainState.h"
#include "core/democycles.h"
#include "models/help.h"
#include "core/menucommands.h"
#include "core/viewer.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

class Help : public ::testing::Test {
protected:
    Help() {
        ctx.platform = &p;
        ctx.st = &st;
    }
    // Writes all three inputs on every call, so nothing from an earlier row of a table carries
    // over. An omitted argument means an empty subtype or model text.
    QString chosen(const char* family, const char* sub = "", const char* modelType = "") {
        st.mstrDeviceProtocolType = QString::fromLatin1(family);
        st.F_subDeviceProtocolType = QString::fromLatin1(sub);
        st.F_strConfig_DeviceModel_Type = QString::fromLatin1(modelType);
        return HelpFileFor(st);
    }
    SimPlatform p;
    MainState st;
    Context ctx;
};

struct HelpCase {
    const char* family;
    const char* sub;
    const char* modelType;
    const char* file;  // empty: none
};

}  // namespace

TEST_F(Help, TheFileOfEachFamily) {
    // Only the KUKWF rows depend on the model text, and there its first six characters count:
    // VEK854-A is taken as VEK854 and VEK95x12 as VEK95x, while VEK950 matches nothing and gets
    // the general file. ECKWF goes by the subtype and falls back to its own file when that is
    // empty. JUV gets the same file even with the subtype XJUV.
    const HelpCase cases[] = {
        {"KUKWF", "", "QTW8954", "KUKWFHELP.txt"},
        {"KUKWF", "", "VEK95x12", "VEK95Help.txt"},
        {"KUKWF", "", "VEK154", "VEK95Help.txt"},
        {"KUKWF", "", "VEK854-A", "VEK95Help.txt"},
        {"KUKWF", "", "VEK859", "VEK95Help.txt"},
        {"KUKWF", "", "VEK851", "VEK95Help.txt"},
        {"KUKWF", "", "VEK85", "KUKWFHELP.txt"},    // shorter than six characters
        {"KUKWF", "", "vek854", "KUKWFHELP.txt"},   // letter case counts
        {"KUKWF", "", "VEK950", "KUKWFHELP.txt"},   // "x" is a character here, not a placeholder
        {"CKWF", "", "", "CKWFHELP.txt"},
        {"JUV", "XJUV", "", "JUVHELP.txt"},
        {"FCKWF", "", "", "FCKWFHELP.txt"},
        {"ECKWF", "ECKWF", "", "ECKWFHELP.txt"},
        {"ECKWF", "XKWF", "", "XKWFHELP.txt"},
        {"ECKWF", "ECJUV", "", "ECJUVHELP.txt"},
        {"ECKWF", "", "", "ECKWFHELP.txt"},
        {"BUC", "", "", "BUCTHelp.txt"},
        {"GOF", "", "", "GOFHELP.txt"},
        {"RUX", "", "", "RUXHELP.txt"},
        {"None", "", "", "SSPAHELP.txt"},
        {"VEK1585", "", "", ""},
        {"kukwf", "", "", ""},
        {"RCU_Status", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.family) + "/" + c.sub + "/" + c.modelType);
        EXPECT_EQ(chosen(c.family, c.sub, c.modelType), QString::fromLatin1(c.file));
    }
}

TEST_F(Help, TheRcuScreenHasItsOwnHelpWhateverTheFamily) {
    // The screen flag wins over the family, even for VEK1585, which has no help file of its own.
    st.mbRCUScreenShown = true;
    for (const char* family : {"KUKWF", "VEK1585", "None"}) EXPECT_EQ(chosen(family), QStringLiteral("RCUHelp.txt"));
}

TEST_F(Help, OpensTheFileInTheProgramFolder) {
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(QDir::tempPath());  // never where the file is looked for
    st.mstrDeviceProtocolType = QStringLiteral("GOF");
    mnuUsage_Click(ctx);
    // Put back before the checks, because the working directory belongs to the whole process and
    // would carry over into later cases.
    QDir::setCurrent(cwd);
    EXPECT_EQ(p.openedFiles, QStringList{QDir(p.programFolder()).filePath(QStringLiteral("GOFHELP.txt"))});
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

TEST_F(Help, AFamilyWithoutHelpStartsNothing) {
    st.mstrDeviceProtocolType = QStringLiteral("VEK1585");
    // Raised beforehand, so the last check proves that the command lowers the flag itself and does
    // not merely leave it alone.
    st.F_blnTempDisregardTimer = true;
    mnuUsage_Click(ctx);
    EXPECT_TRUE(p.openedFiles.isEmpty());
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("NotePad.exe cannot be run"));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Error"));
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

TEST_F(Help, AViewerThatFailsToStartIsReported) {
    p.viewerResult = ViewerResult::FailedToStart;
    bool heldUnderTheBox = false;
    // The hook runs while the simulated box is open. It is the only chance to see the flag up,
    // because the command has lowered it again by the time it returns.
    p.whileBoxOpen = [&] { heldUnderTheBox = st.F_blnTempDisregardTimer; };
    mnuUsage_Click(ctx);
    // The request is recorded even though the start fails, so one entry means one attempt.
    EXPECT_EQ(p.openedFiles.size(), 1);
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("NotePad.exe cannot be run"));
    EXPECT_TRUE(heldUnderTheBox);
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

TEST_F(Help, WithoutAViewerOnlyTheTextReaderBoxShows) {
    p.viewerResult = ViewerResult::NoViewer;
    // A family with a help file and one without get the same box, so a missing viewer is reported
    // ahead of a missing file.
    for (const char* family : {"KUKWF", "VEK1585"}) {
        p.prompts.clear();
        st.mstrDeviceProtocolType = QString::fromLatin1(family);
        mnuUsage_Click(ctx);
        EXPECT_TRUE(p.openedFiles.isEmpty());
        ASSERT_EQ(p.prompts.size(), 1u) << family;
        EXPECT_EQ(p.prompts[0].title, QStringLiteral("can`t Find TextReader"));
        EXPECT_EQ(p.prompts[0].text, QStringLiteral("Please copy NotePad.exe \n\rto directory: ") + p.programFolder());
        EXPECT_EQ(p.prompts[0].buttons, MsgButtons::OK);
        EXPECT_FALSE(st.F_blnTempDisregardTimer);
    }
}

TEST_F(Help, TheViewerTakesBareNamesFromTheProgramFolderOnly) {
    EXPECT_TRUE(StartTextViewer(ctx, QStringLiteral("RUXHELP.txt")));
    const QString elsewhere = QDir(QDir::tempPath()).filePath(QStringLiteral("x.txt"));
    EXPECT_TRUE(StartTextViewer(ctx, elsewhere));  // an absolute name stays as it is
    EXPECT_EQ(p.openedFiles, (QStringList{p.programFile(QStringLiteral("RUXHELP.txt")), elsewhere}));
}

TEST_F(Help, ConfigurationAndDeviceInformationHoldThePollsUntilTheDialogCloses) {
    QStringList opened;
    bool heldWhileOpen = false;
    ctx.ShowConfig = [&] {
        // These callbacks stand in for the dialogs and return without lowering the flag, which is
        // why it is still up after the command.
        opened << "config";
        heldWhileOpen = st.F_blnTempDisregardTimer;
    };
    ctx.ShowDeviceInfo = [&] { opened << "info"; };
    mnuConfigure_Click(ctx);
    EXPECT_TRUE(heldWhileOpen);
    EXPECT_TRUE(st.F_blnTempDisregardTimer);  // the dialog clears it when it closes
    // Done by hand in place of the closing dialog, so the next check shows that the second command
    // raises the flag too.
    st.F_blnTempDisregardTimer = false;
    mnuDevInfo_Click(ctx);
    EXPECT_TRUE(st.F_blnTempDisregardTimer);
    EXPECT_EQ(opened, (QStringList{"config", "info"}));

    // With no dialog to close, nothing is left holding the polls.
    ctx.ShowConfig = nullptr;
    st.F_blnTempDisregardTimer = false;
    mnuConfigure_Click(ctx);
    EXPECT_FALSE(st.F_blnTempDisregardTimer);
}

TEST_F(Help, DemonstrationClicksCycleTheColours) {
    st.tstDemoLogin = true;
    // Pairs the picture returned by each click with the status left in the state. The status
    // starts at 65280, goes to 255 and 33023, and is back at 65280 after the third click.
    std::vector<std::pair<std::optional<IndicatorPicture>, int>> sspa;
    for (int i = 0; i < 3; ++i) {
        const auto pic = lblSSPALabel_Click(ctx);
        sspa.push_back({pic, st.F_varSSPA_Status.toInt()});
    }
    using P = IndicatorPicture;
    EXPECT_EQ(sspa, (std::vector<std::pair<std::optional<P>, int>>{
                        {P::PIOffSSPA, 255}, {P::PIwarnSSPA, 33023}, {P::PIonSSPA, 65280}}));
    // A status that is not part of the cycle leads to the on picture, so the next click is back in
    // step.
    st.F_varSSPA_Status = QStringLiteral("garbage");
    EXPECT_EQ(lblSSPALabel_Click(ctx), P::PIonSSPA);
    EXPECT_EQ(st.F_varSSPA_Status.toInt(), 65280);

    // This label has only two states, so the second click already returns to the starting value.
    EXPECT_EQ(lblLNA_Click(ctx), P::picLNBred);
    EXPECT_EQ(st.F_varLNB_Status.toInt(), 255);
    EXPECT_EQ(lblLNA_Click(ctx), P::picLNBgreen);
    EXPECT_EQ(st.F_varLNB_Status.toInt(), 65280);
}

TEST_F(Help, OutsideDemonstrationModeTheClicksChangeNothing) {
    // An empty result tells the caller that there is no picture to change.
    EXPECT_EQ(lblSSPALabel_Click(ctx), std::nullopt);
    EXPECT_EQ(lblLNA_Click(ctx), std::nullopt);
    EXPECT_EQ(st.F_varSSPA_Status.toInt(), 65280);
    EXPECT_EQ(st.F_varLNB_Status.toInt(), 65280);
}
