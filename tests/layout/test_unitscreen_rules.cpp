// The rules of the general unit screen builder and of the access layout beyond the family
// matrix: titles, readings by booster and firmware, the RF-out order, transmit-only and L-band
// installations, the RCU picture, the address checks, what a rebuild resets, and the menus.

#include "UnitScreenFixture.h"

#include "core/appinfo.h"
#include "core/colors.h"
#include "core/twips.h"
#include "core/widgets/Designer.h"
#include "models/devicetypes.h"
#include "panels/CommPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>

using namespace vmc;
using vmc::test::Level;

namespace {

// These tests write the unit family, booster and flags into the main state, call build(), and then
// read back what the screen shows, where its items sit and what the state now holds. The helpers
// here only write state, so nothing on the screen follows until build() or login() runs. That
// state and the widgets live on through a whole test, so each case in a loop has to set again
// whatever it depends on. Several tests build twice on purpose, to show that a layout does not
// depend on the one before it.
class Screen : public vmc::test::UnitScreenRig {
protected:
    // Left-out arguments are written too: family("KUKWF") also puts the driver model back to
    // "QTW8954xxx" and empties the sub type. The booster fields and mbIsKukwfNotVek95 keep their
    // values from the case before.
    void family(const char* type, const char* driver = "QTW8954xxx", const char* sub = "") {
        st().mstrDeviceProtocolType = QLatin1String(type);
        st().mstrDriverModel = QLatin1String(driver);
        st().F_subDeviceProtocolType = QLatin1String(sub);
    }
    // The KUKWF type covers both the transceiver and the VEK95, and only the flag tells them
    // apart. A test that has cleared the flag must set it again, since family() does not.
    void kuTransceiver() {
        family("KUKWF");
        st().mbIsKukwfNotVek95 = true;
    }
    // The five fields are independent and nothing here checks that they agree: an "M" in the model
    // name sets neither the extension nor the M&C flag. The gain falls back to 0 when it is left
    // out.
    void booster(const char* model, int32_t kind, const char* ext, bool mc, int16_t gain = 0) {
        st().mstrBoosterModel = QLatin1String(model);
        st().menBoosterModel = kind;
        st().mstrBoosterModelExt = QLatin1String(ext);
        st().F_blnBoosterWithMC = mc;
        st().F_intBoostrModel_Gain = gain;
    }
    // The value is in pixels, counted from the widget's parent, so compare only widgets that share
    // a parent or the same widget at two times.
    int left(QWidget* w) { return w->x(); }
};

TEST_F(Screen, TitlesWithoutAUnitOfTheirOwn) {
    struct Case {
        const char* type;
        const char* driver;
        const char* booster;
        int32_t kind;
        const char* title;
    };
    // With no unit of its own, a driver model longer than six characters is joined to the
    // booster's name. A plain BUC uses the same length limit: "HXT7543xxx" gives the C-band title,
    // while the bare "HXT754" falls through to the KU-band one although its text matches.
    const Case cases[] = {
        {"None", "QTW8954xxx", "QZV7240447", 1, "QTW8954xxx + QZV7240447"},
        {"None", "QTW895", "QZV7240447", 1, "Outdoor Booster"},  // six characters
        {"None", "HXT7543xxx", "None", 0, "HXT754 C-Band BUC"},
        {"None", "HXT7953xxx", "None", 0, "HXT795 KU-Band BUC"},
        {"None", "HXT7953xxx", "QZVxxxxxxx-RM", 2, "Indoor SSPA"},
        {"None", "HXT7953xxx", "QZVxxxxxxx-M", 3, "Outdoor Booster"},
        {"BUC", "HXT7543xxx", "None", 0, "HXT754 C-Band BUC"},
        {"BUC", "HXT754", "None", 0, "HXT795 KU-Band BUC"},  // not longer than six
        {"BUC", "HXT7953xxx", "None", 0, "HXT795 KU-Band BUC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        family(c.type, c.driver);
        // The extension stays empty and M&C off in every row, so only the model names and the
        // booster kind can change the title.
        booster(c.booster, c.kind, "", false);
        build();
        EXPECT_EQ(u().TITLE->text(), QLatin1String(c.title));
        // The description kept in the state must match the label, because code without access to
        // the widget reads the title from there.
        EXPECT_EQ(st().F_strConfig_DeviceModel_Desc, QLatin1String(c.title));
    }
    // The title is what the BUC band tests read.
    family("BUC", "HXT7543xxx");
    build();
    // Both tests are asked, since a title that matched neither band would pass the second check
    // alone.
    EXPECT_TRUE(IsCBandBUCDisplayed(ctx()));
    EXPECT_FALSE(IsKUBandBUCDisplayed(ctx()));
}

TEST_F(Screen, TheSSPAObjectsOfTheBoosterKindGetTheirLayoutClass) {
    // The context is given the addresses of these locals, so they have to be declared before the
    // builds and outlive them.
    clsSSPA a{p}, b{p};
    clsOduSSPA oa{ctx()}, ob{ctx()};
    ctx().mobjSSPAUnit = {&a, &b};
    ctx().mobjOduSSPAUnit = {&oa, &ob};
    family("None", "None");
    booster("QZVxxxxxxx-RM", 2, "RM", true);
    build();
    EXPECT_EQ(a.specpower, 1);
    EXPECT_EQ(b.specpower, 1);
    // Kind 2 is the indoor case and must leave the outdoor objects at 0. That also makes the 5
    // expected after the second build a real change.
    EXPECT_EQ(oa.specpower, 0);
    booster("QZVxxxxxxx-M", 3, "M", true);
    build();
    EXPECT_EQ(oa.specpower, 5);
    EXPECT_EQ(ob.specpower, 5);
}

TEST_F(Screen, RFOutReadingsByBoosterAndBucModel) {
    struct Case {
        const char* name;
        const char* type;
        const char* driver;
        const char* booster;
        const char* ext;
        bool mc;
        bool driverShown;
        bool boosterShown;
    };
    // The first two rows differ in the last character of the driver model and in the result:
    // "HXT7543xx0" shows no reading, "HXT7543xx1" shows the driver's. An SM booster under M&C
    // swaps the driver's reading for its own. No row shows both.
    const Case cases[] = {
        {"BUC HXT754 ending in 0 never", "BUC", "HXT7543xx0", "QZV7240447", "", false, false, false},
        {"BUC with a booster", "BUC", "HXT7543xx1", "QZV7240447", "", false, true, false},
        {"BUC with an SM booster", "BUC", "HXT7543xx1", "QZV7240447-SM", "SM", true, false, true},
        {"BUC without a booster: the booster reading", "BUC", "HXT7543xx1", "None", "", false, false, true},
        {"Ku transceiver", "KUKWF", "QTW8954xxx", "None", "", false, true, false},
        {"Ku transceiver, SM booster", "KUKWF", "QTW8954xxx", "QZV7240447-SM", "SM", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        family(c.type, c.driver);
        // Set by hand because the family changes from row to row and family() does not touch the
        // flag, which the two KUKWF rows need.
        st().mbIsKukwfNotVek95 = true;
        booster(c.booster, 1, c.ext, c.mc);
        build();
        // A reading and its unit label are tested as a pair, so neither can be left on the screen
        // without the other.
        EXPECT_EQ(shown("lblDrvRFOut"), c.driverShown);
        EXPECT_EQ(shown("lblDrvRFOut_Unit"), c.driverShown);
        EXPECT_EQ(shown("lblBstrRFOut"), c.boosterShown);
        EXPECT_EQ(shown("lblBstrRFOut_Unit"), c.boosterShown);
    }
}

TEST_F(Screen, BoosterRFInByFirmware) {
    struct Case {
        const char* firmware;
        const char* ext;
        bool reported;  // mbShowBstrRFIn
        bool shown;
    };
    // Three things must agree before the reading shows: M&C, the unit's own report and the
    // firmware text. "1.234" with "M" passes all three; taking away either the report or the
    // extension hides it again.
    const Case cases[] = {
        {"00.0", "M", true, false},     // the default: four characters
        {"0.123", "M", true, false},    // five, but a first digit below 1
        {"0.123", "SM", true, true},    // unless an SM booster
        {"V2.30", "SM", true, false},   // no digit first, whatever the booster
        {"1.234", "M", true, true},
        {"1.234", "M", false, false},   // old firmware said it has no RF-in
        {"1.234", "", true, false},     // no M&C
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.firmware) + " " + c.ext);
        kuTransceiver();
        // M&C is derived from the extension, so the last row, with an empty one, is the case
        // without M&C although its firmware and report would do.
        booster("QZV7240447", 1, c.ext, QByteArray(c.ext).size() > 0);
        st().F_strBstrFirmVer = QLatin1String(c.firmware);
        st().mbShowBstrRFIn = c.reported;
        build();
        EXPECT_EQ(shown("lblBstrRFIn"), c.shown);
        EXPECT_EQ(shown("lblBstrRFIn_unit"), c.shown);
    }
}

// The driver's reading sits left of the booster's while the booster's shows; alone it takes the
// booster's place with the calibration button beside it, whatever an earlier build left.
TEST_F(Screen, RFOutOrderFollowsTheBoosterCase) {
    // These places are read before the first build, while the items still stand as designed. Every
    // later check compares with them, so a build placed above these lines would spoil the test.
    const int drvLeft = left(u().lblDrvRFOut);
    const int bstrLeft = left(u().lblBstrRFOut);
    const int bstrUnitLeft = left(u().lblBstrRFOut_Unit);
    const int calLeft = left(u().cmdCalRFOutLookUpTable);
    const int calTop = u().cmdCalRFOutLookUpTable->y();
    // If both labels began at the same place, the swap below could not be seen, so the test stops
    // here in that case.
    ASSERT_LT(drvLeft, bstrLeft);
    EXPECT_EQ(calLeft, TwipsToPixels(static_cast<int>(st().msngCalRFOutBtnLeft)));

    kuTransceiver();
    // The second round starts from the layout the first one left. Code that exchanged the two
    // positions instead of setting them would pass once and then put them back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        build();  // driver reading only
        // The two labels trade places even though the booster's is not showing. The driver's unit
        // label and the calibration button both take the left edge of the booster's unit label,
        // and the button keeps its height.
        EXPECT_EQ(left(u().lblDrvRFOut), bstrLeft);
        EXPECT_EQ(left(u().lblBstrRFOut), drvLeft);
        EXPECT_EQ(left(u().lblDrvRFOut_Unit), bstrUnitLeft);
        EXPECT_EQ(left(u().cmdCalRFOutLookUpTable), bstrUnitLeft);
        EXPECT_EQ(u().cmdCalRFOutLookUpTable->y(), calTop);
    }
    // This part begins with the labels already traded, so the first round proves that they return
    // to their design places and the second that they stay there.
    booster("QZV7240447-M", 1, "M", true);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        build();  // both readings
        EXPECT_EQ(left(u().lblDrvRFOut), drvLeft);
        EXPECT_EQ(left(u().lblBstrRFOut), bstrLeft);
        EXPECT_EQ(left(u().lblBstrRFOut_Unit), bstrUnitLeft);
        EXPECT_EQ(left(u().cmdCalRFOutLookUpTable), calLeft);
        EXPECT_EQ(u().cmdCalRFOutLookUpTable->y(), calTop);
    }
}

TEST_F(Screen, BoosterGainFrameForADetectorUnitWithAPlainBooster) {
    struct Case {
        const char* name;
        bool vek95;
        int32_t kind;
        bool rcu;
        bool frame;
        bool reading;
    };
    // Only the first row gets the gain frame. Kind 3 or the RCU picture takes the frame away but
    // keeps the reading, while a VEK95 loses both.
    const Case cases[] = {
        {"Ku transceiver", false, 1, false, true, true},
        {"outdoor SSPA", false, 3, false, false, true},
        {"VEK95", true, 1, false, false, false},
        {"RCU screen", false, 1, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        family("KUKWF");
        st().mbIsKukwfNotVek95 = !c.vek95;
        // The extension is empty and M&C is off, which makes this a plain booster; the gain of 40
        // is the same in all rows.
        booster("QZV7240447", c.kind, "", false, 40);
        build(c.rcu);
        EXPECT_EQ(shown("frmBstrGainSet"), c.frame);
        EXPECT_EQ(shown("lblBstrRFOut"), c.reading);
        // A gain of 40 by itself must not bring up this frame in any of the cases.
        EXPECT_FALSE(shown("frmBst40w"));
    }
}

TEST_F(Screen, TransmitOnlyAndLBandInstallations) {
    kuTransceiver();
    st().F_blnAsymmetric_TxOnly = true;
    // The login is at the maintenance level so that a receive control found hidden is hidden by
    // the transmit-only flag and not by missing rights.
    login(Level::Maintenance);
    build();
    for (const char* n : {"lblAsymModelDesc", "lblAsym_Lband_In_Desc", "lblAsym_Lband_Out_Desc"})
        EXPECT_TRUE(shown(QLatin1String(n))) << n;
    for (const char* n : {"txtbxRxFreq", "cmdRxFreq", "txtbxDCGain", "cmdDCGainSet", "labDC", "lblIFOutLabel",
                          "cmdRxAdvance", "imgDCAgile", "imgDCSyn", "labDCLO", "lblDCLO"})
        EXPECT_FALSE(shown(QLatin1String(n))) << n;

    // The flag outlives the first build, so it has to be cleared or the L-band unit would still
    // count as transmit-only.
    st().F_blnAsymmetric_TxOnly = false;
    family("JUV", "QTW3547449-C");
    st().F_blnLBandJUVSelected = true;
    login(Level::None);
    build();
    EXPECT_TRUE(shown("lblDCLO"));
    EXPECT_TRUE(shown("lblAsym_Lband_Out_Desc"));
    EXPECT_FALSE(shown("lblAsymModelDesc"));
    // The L-band description takes over from the ordinary IF-out label. The value field beside it
    // stays on the screen but must be empty.
    EXPECT_FALSE(shown("lblIFOutLabel"));
    EXPECT_TRUE(shown("lblIFOut"));
    EXPECT_TRUE(u().lblIFOut->text().isEmpty());
}

TEST_F(Screen, JuvTransmitAttenuationCameWithFirmware02) {
    family("JUV", "QTW354x4xx");
    // Logged in before the builds, so that only the firmware can be the reason for the hidden
    // controls.
    login(Level::User);
    // The version is compared as a decimal number: "0.19" is below 0.2 and hides the controls,
    // although 19 would beat 2 if the parts were compared one by one.
    for (const char* fw : {"00.0", "0.1", "0.19"}) {
        st().F_varFirmVer = QLatin1String(fw);
        build();
        for (const char* n : {"cmdUCGainSet", "txtbxUCGain", "lblUCGainSet", "lblUCGainSet_dB"})
            EXPECT_FALSE(shown(QLatin1String(n))) << n << " " << fw;
    }
    // The firmware field is a QVariant, so one case holds text and the other a double; both forms
    // have to be understood.
    for (const QVariant& fw : {QVariant(QStringLiteral("0.2")), QVariant(1.5)}) {
        st().F_varFirmVer = fw;
        build();
        for (const char* n : {"cmdUCGainSet", "txtbxUCGain", "lblUCGainSet", "lblUCGainSet_dB"})
            EXPECT_TRUE(shown(QLatin1String(n))) << n << " " << fw.toString().toStdString();
        // The newer firmware adds the transmit side only, so the receive attenuation button must
        // stay hidden.
        EXPECT_FALSE(shown("cmdDCGainSet"));
    }
}

TEST_F(Screen, WithoutAnUpConverterTheTransmitLineRunsToTheSSPA) {
    // The state keeps both possible line ends in twips, while the widget works in pixels, so they
    // are converted before comparing.
    const QPoint toUpConverter(TwipsToPixels(int(st().msngTxline1_X2)), TwipsToPixels(int(st().msngTxline1_Y2)));
    const QPoint toSSPA(TwipsToPixels(int(st().msngTxline2_X2)), TwipsToPixels(int(st().msngTxline2_Y2)));
    family("None", "None");
    build();
    EXPECT_EQ(QPoint(u().Txline1->x2(), u().Txline1->y2()), toSSPA);
    // Only the far end of the line moves; its start is the same with and without an up converter.
    EXPECT_EQ(u().Txline1->x1(), TwipsToPixels(int(st().msngTxline1_X1)));
    // Building a transceiver afterwards shows that the line's end is set in both cases and not
    // just moved once for the "None" family.
    kuTransceiver();
    build();
    EXPECT_EQ(QPoint(u().Txline1->x2(), u().Txline1->y2()), toUpConverter);
}

TEST_F(Screen, ReceiveChainOfBucAndRuxFollowsTheLnb) {
    for (const char* type : {"BUC", "RUX"}) {
        // The order matters a little: RUX without an LNB follows BUC with one, so its build has to
        // hide a receive chain that is already showing.
        for (bool lnb : {false, true}) {
            SCOPED_TRACE(std::string(type) + (lnb ? " with" : " without") + " an LNB under M&C");
            family(type, "HXT7953xxx");
            st().F_blnLNBWithMC = lnb;
            build();
            for (const char* n : {"Rxline1", "Rxline2", "Rxline3", "Rxline6", "Rxline7", "Rxline8", "Rxline9", "lblLNA",
                                  "ImgLNB"})
                EXPECT_EQ(shown(QLatin1String(n)), lnb) << n;
        }
    }
}

TEST_F(Screen, RangeLabelsOfBucAndRux) {
    family("BUC", "HXT7953xxx");
    // Both labels get old text first, so that the one that is cleared can be told from the one
    // that is merely hidden.
    u().lblIFIn_FreqRange->setText(QStringLiteral("950 ~ 1450MHz"));
    u().lblRFOut_FreqRange->setText(QStringLiteral("---"));
    build();
    EXPECT_TRUE(shown("lblIFIn_FreqRange"));
    EXPECT_TRUE(u().lblIFIn_FreqRange->text().isEmpty());  // the unit's model writes it again
    EXPECT_FALSE(shown("lblRFOut_FreqRange"));
    // The hidden label keeps its text; the build changes its visibility and nothing else.
    EXPECT_EQ(u().lblRFOut_FreqRange->text(), QStringLiteral("---"));
}

TEST_F(Screen, SingleConvertersMoveTheFrequencyReferenceForGood) {
    auto at = [](QWidget* w) { return w->pos(); };
    // pos() returns a copy, so the design place survives the moves that follow.
    const QPoint designLabel = at(u().lblFreqRef);
    family("RUX", "RUX95xxxxx");
    build();
    // The label shares one place with the button, and the text box shares another with the combo.
    // The second lies 315 twips lower in both families: 2385 to 2700 here, 2475 to 2790 for GOF.
    EXPECT_EQ(at(u().lblFreqRef), QPoint(TwipsToPixels(2700), TwipsToPixels(2385)));
    EXPECT_EQ(at(u().cmdFreqRef), QPoint(TwipsToPixels(2700), TwipsToPixels(2385)));
    EXPECT_EQ(at(u().txtFreqRef), QPoint(TwipsToPixels(2700), TwipsToPixels(2700)));
    EXPECT_EQ(at(u().cmbFreqRef), QPoint(TwipsToPixels(2700), TwipsToPixels(2700)));
    family("GOF", "GOF954xxxx");
    build();
    EXPECT_EQ(at(u().lblFreqRef), QPoint(TwipsToPixels(3540), TwipsToPixels(2475)));
    EXPECT_EQ(at(u().txtFreqRef), QPoint(TwipsToPixels(3540), TwipsToPixels(2790)));
    kuTransceiver();
    build();
    // The transceiver build does not move the items back: they stay where the GOF build put them,
    // so the order in which families are shown makes a difference here.
    EXPECT_EQ(at(u().lblFreqRef), QPoint(TwipsToPixels(3540), TwipsToPixels(2475)));
    EXPECT_NE(at(u().lblFreqRef), designLabel);
}

TEST_F(Screen, AnUnusableAddressIsToldAndTheScreenBuiltAnyway) {
    struct Case {
        const char* type;
        const char* address;
        bool told;
    };
    // Blanks around an address do not count: " 002 " passes as three characters, while "01" and
    // "0001" are refused for their length. CKWF accepts a single letter as well as the three-digit
    // form, but not two letters.
    const Case cases[] = {
        {"KUKWF", "01", true}, {"GOF", "", true}, {"None", "0001", true}, {"JUV", " 002 ", false},
        {"CKWF", "B", false},  {"CKWF", "AB", true}, {"CKWF", "001", false},
        {"XYZ", "", false},  // a type of no family: no check
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " '" + c.address + "'");
        family(c.type, "QTW8954xxx");
        st().Dest_Address_ID = QLatin1String(c.address);
        // 77 is a marker. Finding it afterwards shows that the build never reached the code that
        // sets the index.
        st().mnCurrentDeviceIndex = 77;
        p.prompts.clear();
        build();
        // This is an ASSERT because the checks below read prompts[0], which does not exist when
        // nothing was asked.
        ASSERT_EQ(p.prompts.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(p.prompts[0].text, QStringLiteral("Please Login and select a new Unit ID."));
            EXPECT_EQ(p.prompts[0].title, QStringLiteral("New Unit ID Required"));
        }
        // Two conditions are compared with each other: the marker must survive for "XYZ" and must
        // be gone for every other type, whether its address was accepted or refused.
        EXPECT_EQ(st().mnCurrentDeviceIndex == 77, QByteArray(c.type) == "XYZ");
        // The box shows the default in every row, even for an accepted address such as "B".
        EXPECT_EQ(u().txtDeviceID->text(), QStringLiteral("001"));  // Default_DestID
    }
}

TEST_F(Screen, ARebuildForgetsWhatTheLastScreenShowedAndLogged) {
    kuTransceiver();
    for (QLineEdit* t : {u().txtbxTxFreq, u().txtbxRxFreq, u().txtbxUCGain, u().txtbxDCGain, u().txtSSPA,
                         u().txtbxIFFreq, u().txtFreqRef})
        t->setText(QStringLiteral("9"));
    // Each value planted here differs from the one expected after the build, so a field that is
    // not reset fails its check.
    st().msngLastUCAttn_A = 3;
    st().msngLastDCAttn_B = 4;
    st().msngLastTxFreq_A = 14000;
    st().mbLastSSPAOn_B = false;
    st().mbLastTxLevel_A = false;
    st().mstrLastFanState_A = QStringLiteral("Fan Fail");
    st().mstrLastLocalRemote_B = QStringLiteral("Local");
    // The two alarm fields start at 0 and 1 and must both end at -1, a value apart from either.
    st().mnLastUCAlarm_A = 0;
    st().mnLastDCAlarm_B = 1;
    st().mbLNAAlm_A = st().mbLNAAlm_B = st().mbLNBPollInProgress = true;
    // The fill is planted on the major alarm shape only; the minor one is checked later as well,
    // and both must be white.
    w.panels().booster.shapeBstMajorAlm->setFillColor(kRed);
    // The combos are opened directly, without going through their buttons, so only the build can
    // have closed them.
    u().cmbRxFreqSet->show();
    u().cmbDCAttn->show();

    build();
    for (QLineEdit* t : {u().txtbxTxFreq, u().txtbxRxFreq, u().txtbxUCGain, u().txtbxDCGain, u().txtSSPA,
                         u().txtbxIFFreq, u().txtFreqRef})
        EXPECT_TRUE(t->text().isEmpty()) << t->objectName().toStdString();
    EXPECT_EQ(st().msngLastUCAttn_A, -1.0f);
    EXPECT_EQ(st().msngLastDCAttn_B, -1.0f);
    EXPECT_EQ(st().msngLastTxFreq_A, -1.0f);
    EXPECT_TRUE(st().mbLastSSPAOn_B);
    EXPECT_TRUE(st().mbLastTxLevel_A);
    EXPECT_EQ(st().mstrLastFanState_A, QStringLiteral("Fan OK"));
    EXPECT_EQ(st().mstrLastLocalRemote_B, QStringLiteral("Remote"));
    EXPECT_EQ(st().mnLastUCAlarm_A, -1);
    EXPECT_EQ(st().mnLastDCAlarm_B, -1);
    EXPECT_FALSE(st().mbLNAAlm_A || st().mbLNAAlm_B || st().mbLNBPollInProgress);
    EXPECT_EQ(w.panels().booster.shapeBstMajorAlm->FillColor(), kWhite);
    EXPECT_EQ(w.panels().booster.shapeBstMinorAlm->FillColor(), kWhite);
    EXPECT_FALSE(shown("cmbRxFreqSet"));
    EXPECT_FALSE(shown("cmbDCAttn"));
    // The table names are made from the family type: "KUKWF" plus " IFInTable.txt", with "Default
    // " in front for the factory copy. Another family therefore gets other files.
    EXPECT_EQ(st().mstrIFInTableFile, QStringLiteral("KUKWF IFInTable.txt"));
    EXPECT_EQ(st().mstrIFInTableDefaultFile, QStringLiteral("Default KUKWF IFInTable.txt"));
    EXPECT_EQ(st().mstrRFOutTableFile, QStringLiteral("KUKWF RFOutTable.txt"));
    EXPECT_EQ(st().mstrRFOutTableDefaultFile, QStringLiteral("Default KUKWF RFOutTable.txt"));
}

TEST_F(Screen, TheCountDownOfTheUnitShownComesBack) {
    struct Case {
        const char* slot1;
        bool active1;
        const char* slot2;
        bool active2;
        int16_t ticks;
        const char* caption;  // empty: hidden
    };
    // The captions fit ten seconds a tick with one tick added: 21 gives (21 + 1) * 10 = 220
    // seconds, or 3 min 40 sec, and 4 gives 50 seconds. The unit shown is 001, and it is found in
    // either slot.
    const Case cases[] = {
        {"002", true, "001", true, 21, "Delay Count Down:\r3 Min 40 Sec"},
        {"001", true, "002", true, 4, "Delay Count Down:\r50 Sec"},
        {"002", true, "003", true, 21, ""},   // the other unit's
        {"001", false, "", false, 21, ""},    // not active
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        kuTransceiver();
        u().lblDelayCountDown_Indicator->setText(QStringLiteral("Delay Count Down: 3.5min"));
        // Slots count from 1, so element 0 is filled with a blank.
        st().mstrSSPADelayAddr = {QString(), QLatin1String(c.slot1), QLatin1String(c.slot2)};
        st().mbSSPADelayActive = {false, c.active1, c.active2};
        // Both slots get the same ticks, so only the address and the active flag can decide
        // whether the label shows.
        st().mnSSPADelayTicks = {0, c.ticks, c.ticks};
        build();
        // An empty caption begins with the terminating zero, which marks the rows where the label
        // must be hidden; its text is then not looked at.
        const bool expected = *c.caption != 0;
        EXPECT_EQ(shown("lblDelayCountDown_Indicator"), expected);
        if (expected) {
            EXPECT_EQ(u().lblDelayCountDown_Indicator->text(), QLatin1String(c.caption));
        }
    }
}

TEST_F(Screen, CaptionsCarryTheProgramsVersion) {
    kuTransceiver();
    build();
    const QString caption = QStringLiteral("Veskar M&C Software Ver ") + VersionText();
    EXPECT_EQ(w.windowTitle(), caption);
    EXPECT_EQ(mdi.windowTitle(), caption);
    EXPECT_TRUE(VersionText().contains(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"))));
}

// On the RCU picture of the units behind the RCU: the receive paths by LNB, and for the "None"
// family no RCU box and no receive items, the PC joined straight to the units.
TEST_F(Screen, RcuPictureOfTheFamily) {
    struct Case {
        const char* type;
        bool lnb;
    };
    // The "None" row runs last, so its build must also remove the RCU items that the two rows
    // before it put up.
    for (const Case& c : {Case{"KUKWF", true}, Case{"KUKWF", false}, Case{"None", false}}) {
        SCOPED_TRACE(std::string(c.type) + (c.lnb ? " LNB M&C" : ""));
        family(c.type, "QTW8954xxx");
        st().F_blnRCUOper_Enabled = true;
        st().F_blnLNBWithMC = c.lnb;
        build(true);
        const bool box = QByteArray(c.type) != "None";
        for (const char* n : {"LinRxAPath_1", "LinRxBPath", "LinRx_2", "LblRxA", "LblRxB", "ShpReciever_Sw",
                              "lbl_PassFail_Led_RxA", "Lbl_Status_1", "lbl_PassFail_Led_RxB", "Lbl_Status_3",
                              "lblCtrl_Mode", "Lbl_Status_4", "Lbl_Status_5", "lblSwitch_Mode", "Fra_Ctrl_Buttons",
                              "TxtRxActivePath", "Lbl_Ctrl_Pnl_2", "LblRCU"})
            EXPECT_EQ(shown(QLatin1String(n)), box) << n;
        // Without the RCU box both connection lines are drawn longer, to 2460 instead of 1605 and
        // to 1590 instead of 810, so that they still reach the units.
        EXPECT_EQ(w.panels().comm.LinPC_Connection->x2(), TwipsToPixels(box ? 1605 : 2460));
        EXPECT_EQ(rcu().LinODU_A_Conn->y2(), TwipsToPixels(box ? 810 : 1590));
        const QPoint a(rcu().LinRxAPath_1->x1(), rcu().LinRxAPath_1->y1());
        const QPoint b(rcu().LinRxBPath->x1(), rcu().LinRxBPath->y1());
        // With an LNB under M&C the two receive paths start close together, at heights 975 and
        // 1260. Without one they start at 630 and 1590. The "None" family follows the same rule
        // although its paths are hidden.
        EXPECT_EQ(a, c.lnb ? QPoint(TwipsToPixels(3345), TwipsToPixels(975)) : QPoint(TwipsToPixels(3360), TwipsToPixels(630)));
        EXPECT_EQ(b, c.lnb ? QPoint(TwipsToPixels(3345), TwipsToPixels(1260)) : QPoint(TwipsToPixels(3315), TwipsToPixels(1590)));
        EXPECT_EQ(rcu().LblRxA->y(), TwipsToPixels(c.lnb ? 690 : 520));
        EXPECT_EQ(rcu().LblRxB->y(), TwipsToPixels(c.lnb ? 1290 : 1410));
        EXPECT_TRUE(shown("picRCUFrame"));
        EXPECT_TRUE(shown("lblCommDeviceDesc"));
        EXPECT_EQ(u().lblSysOperMode->text(), QStringLiteral("Redundancy Sys"));
        EXPECT_EQ(u().lblSysOperMode->palette().color(QPalette::WindowText), ToQColor(0xC0C000));
        EXPECT_FALSE(shown("cmdCloseODUScreen"));
        EXPECT_TRUE(mdi.menus().mnuExit->isEnabled());
    }
}

TEST_F(Screen, AUnitOfARedundantPairClosesBackToTheRcuPicture) {
    kuTransceiver();
    st().F_blnRCUOper_Enabled = true;
    // With false, build() shows the single unit even though the RCU is in use, which is what makes
    // a way back necessary.
    build(false);
    EXPECT_TRUE(shown("cmdCloseODUScreen"));
    EXPECT_FALSE(mdi.menus().mnuExit->isEnabled());  // the way out is the RCU picture
    EXPECT_FALSE(shown("picRCUFrame"));
    EXPECT_EQ(u().lblSysOperMode->text(), QStringLiteral("Stand Alone"));
    EXPECT_EQ(u().lblSysOperMode->palette().color(QPalette::WindowText), ToQColor(0xFF8080));
    // Without the RCU there is no picture to go back to, so the close button goes and the
    // program's own exit must work again.
    st().F_blnRCUOper_Enabled = false;
    build(false);
    EXPECT_FALSE(shown("cmdCloseODUScreen"));
    EXPECT_TRUE(mdi.menus().mnuExit->isEnabled());
}

TEST_F(Screen, AccessDetails) {
    // The NMS button needs the NMS login as well.
    kuTransceiver();
    build();
    st().C_blnEnableNMS = true;
    // No build follows this login: the login alone has to lay out the access items again, with the
    // NMS flag set just before.
    login(Level::User);
    EXPECT_TRUE(shown("cmdShowNMS"));
    login(Level::None);
    EXPECT_FALSE(shown("cmdShowNMS"));

    // The receive frequency box is disabled without a login.
    EXPECT_FALSE(u().txtbxRxFreq->isEnabled());

    // A VEK95 of model type "VEK95xKK" chooses receive bands.
    family("KUKWF", "VEK95xKK");
    st().mbIsKukwfNotVek95 = false;
    st().F_strConfig_DeviceModel_Type = QStringLiteral("VEK95xKK");
    login(Level::User);
    build();
    EXPECT_TRUE(shown("txtRxFreqBand"));
    EXPECT_TRUE(shown("cmdRxFqBd"));
    EXPECT_FALSE(shown("frmFreqStepSelect"));

    // The mute list of an indoor SSPA is there for everyone and works with a login.
    family("None", "None");
    booster("QZVxxxxxxx-RM", 2, "RM", true);
    build();
    // The user login from the step above is still in force here, which is why the list is enabled;
    // the logout that follows disables it without hiding it.
    EXPECT_TRUE(u().cmbSSPAMute->isEnabled());
    login(Level::None);
    EXPECT_TRUE(shown("cmbSSPAMute"));
    EXPECT_FALSE(u().cmbSSPAMute->isEnabled());

    // A CKWF unit takes a new address only with a booster under M&C.
    family("CKWF", "QTW5718004");
    // A single letter is a form of address that CKWF accepts, so these builds do not ask for a new
    // unit ID.
    st().Dest_Address_ID = QStringLiteral("A");
    booster("QZV7240447", 1, "", false);
    // The step before ended logged out. Without this login a hidden button would say nothing about
    // the booster.
    login(Level::User);
    build();
    EXPECT_FALSE(shown("cmdSetDeviceID"));
    booster("QZV7240447-M", 1, "M", true);
    build();
    EXPECT_TRUE(shown("cmdSetDeviceID"));
    EXPECT_TRUE(shown("cmdInit_ODU_AB_Addrs"));
}

// The RTS boxes write their settings at once, at the maintenance level only; a click without it
// shows the setting again.
TEST_F(Screen, RtsBoxesWriteAtOnceAtTheMaintenanceLevel) {
    // Member pointers tie each box to its click handler and its setting, so one loop can put all
    // three through the same steps.
    struct Box {
        QCheckBox* box;
        void (frmConfigure::*click)();
        bool MainState::*setting;
    };
    const Box boxes[] = {
        {cfg.chkUseRTS, &frmConfigure::chkUseRTS_Click, &MainState::F_blnKWF_UseRTS},
        {cfg.chkInvertRTSBetwKwfRcu, &frmConfigure::chkInvertRTSBetwKwfRcu_Click, &MainState::F_blnInvertRTSBetwKwfRcu},
        {cfg.chkToggleRTSEnBetwnTxRx, &frmConfigure::chkToggleRTSEnBetwnTxRx_Click, &MainState::F_blnToggleRTSEnBetwnTxRx},
    };
    kuTransceiver();
    build();
    for (Level level : {Level::None, Level::User, Level::Maintenance}) {
        login(level);
        const bool granted = level == Level::Maintenance;
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.box->objectName().toStdString() + " at level " + std::to_string(int(level)));
            // isHidden() tells the state of the box itself, whatever the visibility of the dialog
            // around it.
            EXPECT_EQ(!b.box->isHidden(), granted);
            // Setting and box are made to disagree, so the result shows which one won. At the
            // maintenance level the box does and both end false; at the other levels the setting
            // does and both end true.
            st().*b.setting = true;
            b.box->setChecked(false);
            (cfg.*b.click)();
            EXPECT_EQ(st().*b.setting, !granted);
            EXPECT_EQ(b.box->isChecked(), !granted);
        }
    }
}

TEST_F(Screen, ALogoutClosesAnOpenEditCombo) {
    kuTransceiver();
    login(Level::User);
    build();
    // The combos are opened after the build because a build closes edit combos itself, and then
    // the logout would have nothing left to do.
    for (QComboBox* c : {u().cmbTxFreqSet, u().cmbUCAttn, u().cmbRxFreqSet, u().cmbDCAttn, u().cmbRxFreqBand,
                         u().cmbFreqRef, u().cmbSSPA, u().cmbSetDeviceID, u().cmbIF})
        c->show();
    login(Level::None);
    for (const char* n : {"cmbTxFreqSet", "cmbUCAttn", "cmbRxFreqSet", "cmbDCAttn", "cmbRxFreqBand", "cmbFreqRef",
                          "cmbSSPA", "cmbSetDeviceID", "cmbIF"})
        EXPECT_FALSE(shown(QLatin1String(n))) << n;
}

// A login while the poll talks to the RCU lays out the family behind the RCU.
TEST_F(Screen, ALoginDuringAnRcuExchange) {
    kuTransceiver();
    build();
    st().F_strRCUControlled_DeviceType = QStringLiteral("GOF");
    // Both an RCU message name and an empty type have to be replaced by the family behind the RCU
    // when the login comes.
    for (const char* during : {"RCU_Status", ""}) {
        st().mstrDeviceProtocolType = QLatin1String(during);
        login(Level::User);
        EXPECT_EQ(st().mstrDeviceProtocolType, QStringLiteral("GOF"));
        // These two buttons tell the families apart: the screen was built for a transceiver, and
        // after the login it has to follow GOF.
        EXPECT_TRUE(shown("cmdFreqRef"));
        EXPECT_FALSE(shown("cmdTxFreq"));
    }
}

TEST_F(Screen, CalibrationMenusFollowTheCalButtons) {
    struct Case {
        const char* name;
        const char* type;
        bool transceiver;
        Level level;
        bool ifIn, rfOut, submenu;
    };
    // The submenu shows as soon as one of its entries can be used: the VEK95 has only the IF
    // calibration and still gets it, while GOF has neither and loses it despite the login.
    const Case cases[] = {
        {"Ku transceiver, user", "KUKWF", true, Level::User, true, true, true},
        {"VEK95, user", "KUKWF", false, Level::User, true, false, true},
        {"GOF, user", "GOF", false, Level::User, false, false, false},
        {"Ku transceiver, no login", "KUKWF", true, Level::None, false, false, false},
    };
    FrameMenus& m = mdi.menus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        family(c.type, "QTW8954xxx");
        st().mbIsKukwfNotVek95 = c.transceiver;
        login(c.level);
        build();
        EXPECT_EQ(m.mnuIFCal->isEnabled(), c.ifIn);
        EXPECT_EQ(m.mnuRFCal->isEnabled(), c.rfOut);
        // A QMenu's own isVisible() only tells whether it is popped up; whether its entry is
        // offered is known by its menuAction().
        EXPECT_EQ(m.mnuCalibrate->menuAction()->isVisible(), c.submenu);
        EXPECT_EQ(m.mnuConfigure->isVisible(), c.level != Level::None);
        EXPECT_EQ(m.mnuLogin->text(), c.level != Level::None ? QStringLiteral("&Logout") : QStringLiteral("&Login"));
    }
}

}  // namespace
