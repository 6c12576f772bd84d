/*
 * Applies an access level to the unit screen and lays out what the current device type offers at
 * that level. The entry point stores the user login in the shared state, then hands over to the
 * converter screen or to the main layout, and refreshes menus and text fitting after either. The
 * main layout gathers the device family, both levels and the receive path in one record, which its
 * steps read in turn. The steps mostly set visibility, so an edit control and its read-only
 * counterpart need opposite conditions.
 */
#include "layout/screenaccess.h"

#include "config/loginmenus.h"
#include "control/calibrationmenus.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/variant.h"
#include "core/widgets/Designer.h"
#include "core/widgets/fittext.h"
#include "core/widgets/forecolor.h"
#include "layout/converterscreen.h"
#include "layout/screenfamily.h"
#include "layout/unitscreenparts.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "panels/BoosterPanel.h"
#include "panels/ConfigurePanel.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

namespace vmc {

namespace {

namespace T = DeviceType;

// Working record of one layout pass. The references reach the live state and panel, while f is a
// copy that may be adjusted without touching anything shared. M is the maintenance level and U the
// user login.
struct Layout {
    MainState& st;
    UnitScreenPanel& u;
    ScreenFamily f;
    bool M = false;
    bool U = false;
    bool rxPath = false;  // the unit has a receive path of its own
    bool single = false;  // a single converter: "GOF" or "RUX"
};

void placeTwips(QWidget* w, int left, int top) { w->move(TwipsToPixels(left), TwipsToPixels(top)); }

// Moves only the second end point. The recorded geometry is in fractional twips and is rounded
// before the conversion to pixels.
void setLineEnd(Line* l, float x2, float y2) {
    l->setPoints(l->x1(), l->y1(), TwipsToPixels(static_cast<int>(std::lround(x2))),
                 TwipsToPixels(static_cast<int>(std::lround(y2))));
}

// Step 3: without a login the edit combos close and the values show in their boxes.
void withoutLogin(Layout& l) {
    // The steps that follow do not open these combos again when a user logs in; they only hide
    // cmbFreqRef once more.
    UnitScreenPanel& u = l.u;
    const QString& t = l.f.type;
    SetVisible({u.cmbRxFreqBand, u.cmbTxFreqSet, u.cmbUCAttn, u.cmbRxFreqSet, u.cmbFreqRef, u.cmbDCAttn, u.cmbSSPA,
                u.cmbSetDeviceID, u.cmbIF},
               false);
    u.txtbxTxFreq->setVisible(Caps(t).hasTxFreqSetting);
    // The same condition guards cmdRxFreq in LayoutMainScreen, so a "RUX" unit gets neither the
    // box nor the button even if it has a receive path. Keep the two in step.
    u.txtbxRxFreq->setVisible(l.rxPath && t != T::RUX);
    u.txtbxRxFreq->setEnabled(false);
    u.txtRxFreqBand->setVisible(l.f.band);
}

// Step 5: transmit attenuation and the up-converter drawing.
void transmitAttenuation(Layout& l) {
    UnitScreenPanel& u = l.u;
    const MainState& st = l.st;
    const QString& t = l.f.type;
    const bool U = l.U;
    bool lineToUpConverter = true;
    if (t == T::None) {
        // Without a converter type, only an indoor rack booster keeps the gain setting. Its box
        // shows at both levels, its button only with a login.
        const bool kind2 = st.menBoosterModel == BoosterIndoorRackSSPA;
        u.cmdUCGainSet->setVisible(U && kind2);
        SetVisible({u.txtbxUCGain, u.lblUCGainSet}, kind2);
        u.lblUCGainSet_dB->setVisible(kind2 && U);
        u.cmdDCGainSet->hide();
        SetVisible({u.labUC, u.lblUpConvLabeL}, false);
        lineToUpConverter = false;  // the line runs on through the missing up-converter
    } else if (t == T::JUV) {
        // Transmit attenuation came with firmware 0.2.
        const bool attenuation = VarNumber(st.F_varFirmVer).value_or(0) >= 0.2;
        // A version that is missing or no number counts as 0 and hides the setting, while 0.2
        // itself shows it.
        u.cmdUCGainSet->setVisible(attenuation && U);
        SetVisible({u.txtbxUCGain, u.lblUCGainSet, u.lblUCGainSet_dB}, attenuation);
        u.cmdDCGainSet->hide();
    } else {
        u.cmdUCGainSet->setVisible(U && t != T::GOF);
        SetVisible({u.txtbxUCGain, u.lblUCGainSet, u.lblUCGainSet_dB}, t != T::GOF);
        // Needs a login and a receive path, and leaves out "RUX".
        u.cmdDCGainSet->setVisible(U && l.rxPath && t != T::RUX);
    }
    // Normally Txline1 gets back its own recorded end. With the up-converter hidden it runs to
    // Txline2's recorded end, which closes the gap in the drawing.
    if (lineToUpConverter)
        setLineEnd(u.Txline1, st.msngTxline1_X2, st.msngTxline1_Y2);
    else
        setLineEnd(u.Txline1, st.msngTxline2_X2, st.msngTxline2_Y2);
}

// Step 7: everything that depends on the user level only.
void userLevel(Context& ctx, Layout& l) {
    UnitScreenPanel& u = l.u;
    const MainState& st = l.st;
    const ScreenFamily& f = l.f;
    const QString& t = f.type;
    const bool U = l.U;
    const bool kind2 = st.menBoosterModel == BoosterIndoorRackSSPA;
    const bool ifSetting = Caps(t).hasIfSetting;

    u.lblIFInLabel->setVisible(t != T::GOF);
    u.txtbxIFFreq->setVisible(ifSetting);
    u.CmdIFFreq_Set->setVisible(U && ifSetting);
    u.lblRFIN->setVisible(t == T::GOF);
    if (t == T::GOF) {
        u.lblIFOut->setText(QStringLiteral("70MHz"));
        u.lblIFOut->show();
    } else if (st.F_blnLBandJUVSelected) {
        // Cleared but still shown, so that "70MHz" from an earlier "GOF" layout does not stay on
        // the screen.
        u.lblIFOut->clear();
        u.lblIFOut->show();
    } else {
        u.lblIFOut->hide();
    }
    SetVisible({u.lblRFOUT, u.txtSSPA}, !l.single);
    u.cmdSSPA->setVisible(U && !l.single);
    u.cmdSSPAConfig->setVisible(U && t == T::None && kind2);
    u.cmbSSPAMute->setVisible(t == T::None && kind2);
    u.cmbSSPAMute->setEnabled(t == T::None && kind2 && U);

    // The single converters carry the frequency reference where their missing stages were.
    if (t == T::RUX) {
        // The label and the button share one place because the login decides which of them shows.
        // Other types need no placing, since all four controls are hidden for them.
        placeTwips(u.lblFreqRef, 2700, 2385);
        placeTwips(u.cmdFreqRef, 2700, 2385);
        placeTwips(u.txtFreqRef, 2700, 2700);
        placeTwips(u.cmbFreqRef, 2700, 2700);
    } else if (t == T::GOF) {
        placeTwips(u.lblFreqRef, 3540, 2475);
        placeTwips(u.cmdFreqRef, 3540, 2475);
        placeTwips(u.txtFreqRef, 3540, 2790);
        placeTwips(u.cmbFreqRef, 3540, 2790);
    }
    u.lblFreqRef->setVisible(l.single && !U);
    u.cmdFreqRef->setVisible(l.single && U);
    u.txtFreqRef->setVisible(l.single);
    // Its edit combo, shown at design, must not stand alone on a unit without the reference.
    if (!l.single) u.cmbFreqRef->hide();

    u.cmdRxFqBd->setVisible(U && f.band);
    u.frmFreqStepSelect->setVisible(U && f.step);
    u.frmFreqStepSelect->setEnabled(U);
    // A CKWF unit without a booster under M&C takes no new address.
    const bool addresses =
        U && !(t == T::CKWF && (st.mstrBoosterModel == QLatin1String("None") || st.mstrBoosterModelExt.isEmpty()));
    // For example, a CKWF unit with an empty mstrBoosterModelExt gets no button even with a login.
    // The RCU panel's address button below follows the same flag.
    u.cmdSetDeviceID->setVisible(addresses);
    u.cmdCalIFInLookUpTable->setVisible(U && f.detector && !f.ecjuv);
    u.cmdCalRFOutLookUpTable->setVisible(U && f.step);

    if (RcuPanel* r = ctx.rcu) {
        r->cmdInit_ODU_AB_Addrs->setVisible(addresses);
        SetVisible({r->TxtSwitchMode, r->TxtTxActivePath, r->TxtRxActivePath}, !U);
        SetVisible({r->Fra_Mode, r->Opt_AutoMan_Mode_A, r->Opt_AutoMan_Mode_M, r->Fra_Tx_Activate, r->Opt_TxATxB_A,
                    r->Opt_TxATxB_B, r->Fra_Rx_Activate},
                   U);
        // The receive frame follows the login alone, but its two buttons also need a device type.
        SetVisible({r->Opt_RxARxB_A, r->Opt_RxARxB_B}, U && t != T::None);
    }
    if (BoosterPanel* b = ctx.booster) {
        // The title's own setting serves as the sign that the unit has a threshold. isHidden is
        // used because isVisible would also be false while the window around the title is not
        // shown.
        const bool threshold = !b->lblBstrRFThrshld_Title->isHidden();
        SetVisible({b->chkRFThrshldEnable, b->cmdBstr_RFThrshld_Set}, U && threshold);
        b->lblBstrThrshld->setVisible(!U && threshold);
    }
}

// Step 8: the maintenance level's engineering view replaces the combined synthesizer pictures
// by the fixed, agile and BUC synthesizers.
void maintenanceLevel(Context& ctx, Layout& l) {
    UnitScreenPanel& u = l.u;
    const ScreenFamily& f = l.f;
    const QString& t = f.type;
    const bool M = l.M;
    const bool rx = l.rxPath;
    const bool ckwf = t == T::CKWF;
    // Stores the maintenance level in the shared state, so this step does more than set up the
    // display.
    l.st.F_blnMaintenanceLoginOK = M;

    u.cmdTxAdvance->setVisible(M && !ckwf);
    u.cmdRxAdvance->setVisible(M && rx && !ckwf);
    if (ConfigurePanel* d = ctx.configure)
        SetVisible({d->chkUseRTS, d->chkInvertRTSBetwKwfRcu, d->chkToggleRTSEnBetwnTxRx}, M);
    const FamilyCaps& caps = Caps(t);
    SetVisible({u.imgFixed, u.Fixline1, u.Fixline2, u.Fixline3}, M && caps.hasFixedSynth);
    SetVisible({u.imgUCAgile, u.UCline1, u.UCline2, u.UCline3, u.labUCSyn, u.labFix}, M && caps.hasUcAgileSynth);
    SetVisible({u.imgDCAgile, u.Fixline4, u.Fixline5, u.Fixline6, u.DCline1, u.DCline2, u.DCline3, u.labDCSyn},
               M && rx && !ckwf);
    SetVisible({u.ImgBUC, u.BUCline1, u.BUCline2, u.BUCline3, u.labBUC}, M && f.detector);

    // Here the family's table entry and the level together decide, so a picture need not simply
    // disappear at the maintenance level.
    SetVisible({u.imgUCSyn, u.UCSynline1, u.UCSynline2, u.UCSynline3}, ShownAt(caps.ucSynPicture, M));
    u.imgDCSyn->setVisible(rx && ShownAt(caps.dcSynPicture, M));

    // The lines normally give way to the agile drawing at the maintenance level. CKWF keeps them
    // at both levels because its agile receive drawing is never shown, and "RUX" has none at
    // either.
    bool dcSynLines = rx && !M;
    if (t == T::RUX)
        dcSynLines = false;
    else if (ckwf)
        dcSynLines = rx;
    SetVisible({u.DCSynline1, u.DCSynline2, u.DCSynline3}, dcSynLines);

    u.labUCLO->setVisible(ShownAt(caps.ucLoLabel, M));
    u.labDCLO->setVisible(rx && ShownAt(caps.dcLoLabel, M));

    if (ctx.poll) ctx.poll->cmbPolling->setVisible(M);
}

}  // namespace

void ScreenAccess(Context& ctx, bool MaintenanceLogin, bool UsrLogin) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    // Both flags must be set before the layout, because the converter screen takes the login from
    // the state and not from an argument.
    st.mbConfigMode = UsrLogin;
    st.F_blnUsrLoginOK = UsrLogin;
    // The false asks for no reset, so the converter screen keeps its values. The maintenance level
    // is not passed on this route.
    if (Caps(st.mstrDeviceProtocolType).converterScreen)
        Config_ConverterScreen(ctx, st.mbRCUScreenShown, false);
    else
        LayoutMainScreen(ctx, MaintenanceLogin, UsrLogin);
    ShowLoginMenus(ctx, st.F_blnUsrLoginOK);
    EnableCalibrationMenus(ctx);
    // Texts are fitted last, once the layout and the menus have made their changes.
    FitTexts(ctx.mainForm);
}

void LayoutMainScreen(Context& ctx, bool MaintenanceLogin, bool UsrLogin) {
    if (!ctx.st || !ctx.unit) return;
    MainState& st = *ctx.st;

    // 1. During an exchange with the RCU the screen is that of the family behind it.
    if (st.mstrDeviceProtocolType.contains(QLatin1String("RCU")) || st.mstrDeviceProtocolType.isEmpty())
        st.mstrDeviceProtocolType = st.F_strRCUControlled_DeviceType;
    // Copied after the replacement above, so the steps below see the family's type and not the
    // RCU's. The replacement itself stays in the shared state.
    const QString t = st.mstrDeviceProtocolType;

    // 2. Family.
    Layout l{st, *ctx.unit, ClassifyScreenFamily(ctx, t)};
    l.M = MaintenanceLogin;
    l.U = UsrLogin;
    if (Caps(t).layoutSetsTitle) {
        st.mnCurrentDeviceIndex = Caps(t).deviceIndex;
        SetForeColor(l.u.TITLE, kTitleBlue);
    }
    if (t == T::VEK1585) {
        // Sets the flags in the local copy only. With a login, step opens the frequency step frame
        // and the RF output calibration button; detector brings the BUC drawing at the maintenance
        // level.
        l.f.detector = true;
        l.f.step = true;
    }
    // A transmit-only unit counts as having no receive path even if its type has one. This and
    // single must be set before the first step, which already reads rxPath.
    l.rxPath = !st.F_blnAsymmetric_TxOnly && Caps(t).hasRxPath;
    l.single = Caps(t).singleConverter;

    // 3-4. Values without a login; the transmit and receive buttons and NMS with one.
    if (!l.U) withoutLogin(l);
    UnitScreenPanel& u = l.u;
    u.cmdShowNMS->setVisible(l.U && st.C_blnEnableNMS);
    u.cmdTxFreq->setVisible(l.U && Caps(t).hasTxFreqSetting);
    u.cmdRxFreq->setVisible(l.U && l.rxPath && t != T::RUX);

    // 5-6. Attenuation.
    transmitAttenuation(l);
    // The values show at both levels. Only their button, handled in the step above, also needs a
    // login.
    SetVisible({u.txtbxDCGain, u.lblDCGainSet, u.lblDCGainSet_dB}, l.rxPath && Caps(t).hasRxAttnSetting);

    // 7-8.
    userLevel(ctx, l);
    maintenanceLevel(ctx, l);
}

}  // namespace vmc
