// The main window's whole load: presets, the family and booster derived from the stored models,
// a missing or damaged settings file, the SSPA description files, and a picture of the result.
#include "app/frmMDI.h"
#include "app/frmMain.h"
#include "app/modStart.h"
#include "core/indicatorpicture.h"
#include "core/unattended.h"
#include "core/variant.h"
#include "panels/UnitScreenPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"
#include "support/ShippedTables.h"
#include "support/SimPlatform.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>

using namespace vmc;
using vmc::test::SimPlatform;

namespace {

// ASSERT_TRUE leaves just this helper when the open fails, not the test that called it. The
// failure is recorded, but the caller goes on with the old file or none. Truncate drops earlier
// content, so the file holds exactly the bytes given.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A stored record with the three models given, the rest as a default rewrite writes it.
QByteArray record(const char* driver, const char* booster, const char* lnb) {
    // The result has 29 fields. The driver model is field 22, the booster 23 and the LNB 28; the
    // address "007" is field 3. Field 14 says KUKWF whatever driver is passed, so a test can tell
    // a family derived from the driver model from one merely read back.
    return QByteArray("\"KUKWF_VEK95.txt\",\"999\",\"007\",1,#FALSE#,\"9600\",999,0,#2026-03-14#,1,\"QTW5718004\",\"1\",#FALSE#,"
                      "\"KUKWF\",#FALSE#,#FALSE#,#TRUE#,#TRUE#,#FALSE#,#TRUE#,\"QTW354x4xx\",\"") +
           driver + "\",\"" + booster + "\",-20,30,5000,0,\"" + lnb + "\",#FALSE#\r\n";
}

// The platform is declared before the program that holds on to it. Members are destroyed in
// reverse order, so the program goes first and its teardown still finds the platform alive;
// swapping the two would break that.
class Load : public ::testing::Test {
protected:
    void SetUp() override {
        // The data files the program ships with, as in a real program folder.
        const QDir bin(qEnvironmentVariable("VMC_BIN_DIR"));
        // QFile::copy refuses to overwrite, so this also fails if the program folder already holds
        // one of the files.
        for (const char* f : {"AUXPROTOCOL.CFG", "DEVIDUSSPA.CFG", "DEVODUSSPA.CFG"})
            ASSERT_TRUE(QFile::copy(bin.filePath(QLatin1String(f)), p.programFile(QLatin1String(f)))) << f;
        ShipLookupTables(p);
    }
    // Kept out of SetUp because the load reads config.txt: a test that needs its own record must
    // write it before calling this.
    void start() { s.Main(); }
    MainState& st() { return s.main()->st(); }
    SimPlatform p;
    modStart s{p};
};

}  // namespace

// No config.txt is written first, so these are the values of a load that finds no stored settings.
TEST_F(Load, PresetsThatLaterRoutinesRelyOn) {
    start();
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_TRUE(st().mbFormInitialised);
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("000"));
    EXPECT_EQ(s.main()->panels().unit.txtDeviceID->text(), QStringLiteral("000"));
    EXPECT_EQ(st().mnPollIndex, 1);
    EXPECT_EQ(st().mnRetryCount, 3);
    EXPECT_EQ(st().mnStatusPollInterval, 2000);
    EXPECT_EQ(st().mnUnitTempDegC, 35);
    EXPECT_EQ(VarText(st().F_varFirmVer), QStringLiteral("00.0"));
    EXPECT_EQ(VarText(st().F_varFreqRef_Status), QStringLiteral("External 99~111M Ref"));
    // 65280 is FF00 in hex: the high byte is full and the low byte is zero.
    EXPECT_EQ(st().F_varBUC_Status2.toInt(), 65280);
    EXPECT_EQ(st().mstrIFInTableFile, QStringLiteral("KUKWF IFInTable.txt"));
    EXPECT_FALSE(st().tstByPassCommPort);
    EXPECT_FALSE(p.serialPort().isOpen());  // the first exchange opens it
    EXPECT_EQ(st().mstrDeviceProtocolType, QStringLiteral("KUKWF"));
    EXPECT_TRUE(QFile::exists(p.programFile(QStringLiteral("KUKWF_VEK95.txt"))));
    EXPECT_TRUE(s.main()->isVisible());
    // Every indicator starts with its OK picture.
    const UnitScreenPanel& u = s.main()->panels().unit;
    EXPECT_EQ(PictureShown(u.imgSSPA), IndicatorPicture::PIonSSPA);
    for (const QLabel* img : {u.imgUCAgile, u.imgDCAgile, u.imgFixed, u.ImgBUC, u.imgDCSyn, u.imgUCSyn})
        EXPECT_EQ(PictureShown(img), IndicatorPicture::picSynOK) << img->objectName().toStdString();
    EXPECT_EQ(PictureShown(u.ImgLNB), IndicatorPicture::picLNBgreen);
    // The checks above tell which picture is shown; this one makes sure that the label really has
    // an image.
    EXPECT_FALSE(u.imgSSPA->pixmap().isNull());
}

// The driver HXT7950012 gives the family BUC although the record's own family field says KUKWF.
// The "-RM" ending of the booster becomes the extension "RM".
TEST_F(Load, TheStoredModelsGiveFamilyBoosterAndLnb) {
    write(p.programFile(QStringLiteral("config.txt")), record("HXT7950012", "QZVxxxxxxx-RM", "NJRxxxxM"));
    start();
    EXPECT_EQ(st().mstrDeviceProtocolType, QStringLiteral("BUC"));
    EXPECT_EQ(st().menBoosterModel, 2);
    EXPECT_TRUE(st().F_blnBoosterWithMC);
    EXPECT_EQ(st().mstrBoosterModelExt, QStringLiteral("RM"));
    EXPECT_TRUE(st().F_blnLNBWithMC);
    EXPECT_EQ(st().mnStatusPollInterval, 2000);  // whatever the file held
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("007"));
}

TEST_F(Load, ADamagedSettingsFileIsReplacedAndTheLoadGoesOn) {
    // Two commas make three fields where a whole record has 29, so the line cannot be read as
    // settings.
    write(p.programFile(QStringLiteral("config.txt")), "\"x\",,\r\n");
    start();
    EXPECT_EQ(st().mstrDriverModel, QStringLiteral("QTW8954xxx"));
    EXPECT_TRUE(st().mbFormInitialised);
    QFile f(p.programFile(QStringLiteral("config.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray line = f.readAll();
    // Counting commas gives the number of fields as long as no quoted text holds a comma: 28
    // commas mean 29 fields.
    EXPECT_EQ(line.count(',') + 1, 29);
    EXPECT_TRUE(line.contains(",\"QTW8954xxx\",\"None\",")) << line.toStdString();
}

TEST_F(Load, AMissingDescriptionFileIsReportedAndTheLoadGoesOn) {
    // Each pass builds its own platform and program, so the prompts and the folder start afresh.
    // The fixture's own program is not started here, and its folder already has all the files.
    for (const char* name : {"DEVIDUSSPA.CFG", "DEVODUSSPA.CFG"}) {
        SCOPED_TRACE(name);
        SimPlatform q;
        const QDir bin(qEnvironmentVariable("VMC_BIN_DIR"));
        // qstrcmp gives 0 for equal names, so the two other files are copied and the one under
        // test stays out.
        for (const char* f : {"AUXPROTOCOL.CFG", "DEVIDUSSPA.CFG", "DEVODUSSPA.CFG"})
            if (qstrcmp(f, name) != 0) QFile::copy(bin.filePath(QLatin1String(f)), q.programFile(QLatin1String(f)));
        ShipLookupTables(q);
        modStart m{q};
        m.Main();
        // One report for each unit's object, and nothing else.
        ASSERT_EQ(q.prompts.size(), 2u);
        for (const auto& pr : q.prompts) {
            EXPECT_EQ(pr.text, QStringLiteral("Config file [") + q.programFile(QLatin1String(name)) +
                                   QStringLiteral("] does not exists!"));
            EXPECT_EQ(pr.icon, MsgIcon::Critical);
        }
        EXPECT_TRUE(m.main()->st().mbFormInitialised);
        EXPECT_TRUE(m.main()->isVisible());
    }
}

// Index 0 is Unit A and index 1 is Unit B. The same command is asked of both, and the result
// depends on whether that unit's own model has taken in a status reply.
TEST_F(Load, TheFrameBuilderReachesTheSSPAModelsOfBothUnits) {
    start();
    Context& ctx = s.main()->ctx();
    ASSERT_NE(ctx.mobjSSPAUnit[0], nullptr);
    ASSERT_NE(ctx.mobjOduSSPAUnit[1], nullptr);
    EXPECT_EQ(ctx.mobjOduSSPAUnit[0]->FW_Ver, 2);
    // Unit B's indoor SSPA has read its status, Unit A's has not.
    ctx.mobjSSPAUnit[1]->ProcessRxData(QStringLiteral("GETSTATUS"), QStringLiteral("FFFFFFFFFFFF"));
    ASSERT_TRUE(ctx.sspaBuildRDMCmdMsg);
    EXPECT_EQ(ctx.sspaBuildRDMCmdMsg(1, QStringLiteral("AUTO")), QStringLiteral("RM40101"));
    EXPECT_TRUE(p.prompts.empty());
    // A refusal gives back an empty string and tells the user once. Unit B's status does not help
    // Unit A.
    EXPECT_EQ(ctx.sspaBuildRDMCmdMsg(0, QStringLiteral("AUTO")), QString());
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Please read status first, operation aborted!"));
    {
        // While this object lives, the same refusal is put among the notices instead of the
        // prompts. The prompt count after the block is therefore still 1, from the attended call
        // before it.
        UnattendedScope unattended(ctx);  // as the automatic switch-over builds it
        EXPECT_EQ(ctx.sspaBuildRDMCmdMsg(0, QStringLiteral("AUTO")), QString());
    }
    EXPECT_EQ(p.prompts.size(), 1u);
    ASSERT_EQ(p.notices.size(), 1u);
    EXPECT_EQ(p.notices[0].text, QStringLiteral("Please read status first, operation aborted!"));
    // Set payloads come from the model of the unit that replied last; none before that.
    ASSERT_TRUE(ctx.sspaCurSetData);
    // The hook gives an optional, so "no unit has replied yet" differs from an empty payload. The
    // value appears once mobjCurSSPA points at a model, which the test sets by hand in place of a
    // reply.
    EXPECT_FALSE(ctx.sspaCurSetData().has_value());
    ctx.mobjSSPAUnit[0]->SetData = QStringLiteral("40000");
    ctx.mobjCurSSPA = ctx.mobjSSPAUnit[0];
    EXPECT_EQ(ctx.sspaCurSetData(), QStringLiteral("40000"));
}

TEST_F(Load, APictureOfTheStartUpScreen) {
    start();
    const QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    // The skip comes after start(), so the load itself still runs without an output folder. Going
    // on with an empty name would aim the picture at the root folder.
    if (dir.isEmpty()) GTEST_SKIP() << "no output folder";
    QDir().mkpath(dir);
    EXPECT_TRUE(s.main()->grab().save(dir + QStringLiteral("/startup-kukwf.png")));
}
