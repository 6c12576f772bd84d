/*
 * Rebuilds the unit screen for a converter with an up path, a down path or both. The entry point
 * checks the state and the unit panel and turns an exception into a message box. The build then
 * checks model and address before it changes a control, hides the stages these converters lack,
 * and shows each path with edit controls or read-only boxes, depending on the login flag in the
 * shared state. The switch-over picture is arranged only for the RCU screen, and values are
 * cleared only on a reset.
 */
#include "layout/converterscreen.h"

#include "control/sspadelay.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/variant.h"
#include "core/widgets/Designer.h"
#include "core/widgets/forecolor.h"
#include "layout/unitscreenparts.h"
#include "models/setpointlists.h"
#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>

namespace vmc {

namespace {

// Filled from menVEK1585. Both members are false only until that switch has run, because a model
// number outside 0 to 3 ends the build.
struct Paths {
    bool up = false;    // IF in to RF out
    bool down = false;  // RF in to IF out
};

// Everything the converters do not have.
void hideOtherStages(Context& ctx, UnitScreenPanel& u) {
    SetVisible({u.cmdSSPAStatus, u.cmdSSPAConfig, u.lblDelayCountDown_Indicator, u.frmAntPic, u.frmFreqStepSelect,
                u.cmdTxFreq, u.lblUCFreqSet, u.lblUCFreqSet_MHz, u.cmbSSPAMute, u.cmbTxFreqSet, u.txtbxTxFreq,
                u.cmdSSPA, u.lblRFOUT, u.cmbSSPA, u.txtSSPA, u.CmdIFFreq_Set, u.lblIFFreqLabel, u.cmbIF,
                u.txtbxIFFreq, u.lblDrvIFIn, u.lblDrvIFIn_unit, u.cmdCalIFInLookUpTable, u.lblIFInLabel,
                u.lblUCDCTemp, u.lblUCDCTempLabel, u.lblFanStatusLabel, u.lblODU_LocalRemoteLabel, u.cmdTxAdvance,
                u.cmdRxAdvance},
               false);
    // The fixed, agile and BUC synthesizer drawings of the engineering view.
    SetVisible({u.labFix, u.labUCSyn, u.labDCSyn, u.labBUC, u.imgFixed, u.imgUCAgile, u.imgDCAgile, u.ImgBUC,
                u.Fixline1, u.Fixline2, u.Fixline3, u.Fixline4, u.Fixline5, u.Fixline6, u.UCline1, u.UCline2,
                u.UCline3, u.BUCline1, u.BUCline2, u.BUCline3, u.DCline1, u.DCline2, u.DCline3},
               false);
    SetVisible({u.cmdCalRFOutLookUpTable, u.lblDrvRFOut, u.lblDrvRFOut_Unit, u.lblBstrRFIn, u.lblBstrRFIn_unit,
                u.lblBstrRFOut, u.lblBstrRFOut_Unit, u.lblSSPATemp, u.lblSSPATempLabel, u.cmdFreqRef, u.lblFreqRef,
                u.cmbFreqRef, u.txtFreqRef, u.lblIFOutLabel, u.lblAsymModelDesc, u.lblAsym_Lband_In_Desc, u.lblDCLO,
                u.lblRFIN, u.cmdRxFreq, u.lblDCFreqSet, u.cmbRxFreqSet, u.txtbxRxFreq, u.lblDCFreqSet_MHz,
                u.cmdRxFqBd, u.cmbRxFreqBand, u.txtRxFreqBand, u.lblRxFqBdLabel, u.lblLNA, u.Shape1[1], u.Shape1[2]},
               false);
    // The booster panel is optional here, whereas the unit panel has already been checked by the
    // entry point.
    if (BoosterPanel* b = ctx.booster) SetVisible({b->frmBstr_Thrshld, b->frmBstrGainSet, b->frmBst40w}, false);
}

// The drawing follows the path alone, while the gain setting also follows the login: button and
// combo with one, label and box without. So one pair shows while the path exists, and neither when
// it does not.
void upPath(const MainState& st, UnitScreenPanel& u, bool up, bool login) {
    u.lblIFIn_FreqRange->setText(st.mstrConvUpInRange);
    u.lblRFOut_FreqRange->setText(st.mstrConvUpOutRange);
    SetVisible({u.lblLBandIn, u.lblIFIn_FreqRange, u.lblRFOut_FreqRange, u.Txline1, u.Txline2, u.Txline4, u.Txline8,
                u.Txline9, u.Txline10, u.Txline11, u.labUC, u.lblUpConvLabeL, u.imgUCSyn, u.labUCLO, u.UCSynline1,
                u.UCSynline2, u.UCSynline3, u.imgSSPA, u.lblSSPALabel, u.lblUCGainSet_dB},
               up);
    SetVisible({u.cmdUCGainSet, u.cmbUCAttn}, up && login);
    SetVisible({u.lblUCGainSet, u.txtbxUCGain}, up && !login);
}

// Splits the gain setting as the up path does. With down true and login false, lblDCGainSet and
// txtbxDCGain show while cmdDCGainSet and cmbDCAttn hide. The range texts are written even for a
// hidden path.
void downPath(const MainState& st, UnitScreenPanel& u, bool down, bool login) {
    u.lblIFInVek->setText(st.mstrConvDownInRange);
    u.lblIFOut->setText(st.mstrConvDownOutRange);
    SetVisible({u.lblIFInVek, u.lblIFOut, u.lblAsym_Lband_Out_Desc, u.Rxline1, u.Rxline2, u.Rxline3, u.Rxline6,
                u.Rxline7, u.Rxline8, u.Rxline9, u.labDC, u.lblDnConvLabel, u.imgDCSyn, u.DCSynline1, u.DCSynline2,
                u.DCSynline3, u.labDCLO, u.ImgLNB, u.lblDCGainSet_dB},
               down);
    SetVisible({u.cmdDCGainSet, u.cmbDCAttn}, down && login);
    SetVisible({u.lblDCGainSet, u.txtbxDCGain}, down && !login);
}

// The converter's own redundancy function, operated from the RCU picture.
void rcuPicture(Context& ctx, Paths p, bool login) {
    // Both panels are needed, since the picture also adjusts the PC connection line, which belongs
    // to the communication panel.
    if (!ctx.rcu || !ctx.comm) return;
    RcuPanel& r = *ctx.rcu;
    PlaceRcuReceivePaths(ctx);
    r.LblRCU->hide();
    Line* pc = ctx.comm->LinPC_Connection;
    // Only x2 changes, to 2460 twips. The other coordinates go back in the pixels they were read
    // in, so they must not be converted.
    pc->setPoints(pc->x1(), pc->y1(), TwipsToPixels(2460), pc->y2());
    Line* a = r.LinODU_A_Conn;
    a->setPoints(a->x1(), a->y1(), a->x2(), TwipsToPixels(1590));
    SetVisible({r.LinTxAPath, r.LinTxBPath_0, r.LinTxBPath_1, r.LinTx_0, r.Line1, r.Line2, r.ShpTransmitter_Sw,
                r.LblTxA, r.LblTxB, r.Lbl_Status_0, r.lbl_PassFail_Led_TxA, r.Lbl_Status_2, r.lbl_PassFail_Led_TxB,
                r.Lbl_Ctrl_Pnl_1},
               p.up);
    SetVisible({r.LinRxAPath_1, r.LinRxBPath, r.LinRx_2, r.ShpReciever_Sw, r.LblRxA, r.LblRxB, r.Lbl_Status_1,
                r.lbl_PassFail_Led_RxA, r.Lbl_Status_3, r.lbl_PassFail_Led_RxB, r.Lbl_Status_5, r.lblSwitch_Mode,
                r.Lbl_Ctrl_Pnl_2},
               p.down);
    r.lblCtrl_Mode->hide();
    r.lblCtrl_Mode->setText(QStringLiteral("Remote"));
    r.Lbl_Status_4->hide();
    // Each setting below has a read-only box for no login and a frame with option buttons for a
    // login. The two conditions must stay opposite, or both would show or neither would.
    r.TxtSwitchMode->setVisible(!login);
    SetVisible({r.Fra_Mode, r.Opt_AutoMan_Mode_A, r.Opt_AutoMan_Mode_M}, login);
    r.TxtTxActivePath->setVisible(p.up && !login);
    SetVisible({r.Fra_Tx_Activate, r.Opt_TxATxB_A, r.Opt_TxATxB_B}, p.up && login);
    r.TxtRxActivePath->setVisible(p.down && !login);
    SetVisible({r.Fra_Rx_Activate, r.Opt_RxARxB_A, r.Opt_RxARxB_B}, p.down && login);
    r.Fra_Ctrl_Buttons->setVisible(login);
    // Shown at either access level on this picture, unlike the button frame above, which needs a
    // login.
    r.cmdInit_ODU_AB_Addrs->show();
    SetVisible({r.cmdActvRCUMon, r.CmdEstablish_Link}, false);
}

// The order of steps matters: the two checks come first, so that a refused model or address
// changes neither the device index nor a control. The login is read from the state, so a caller
// must store the new level before calling.
void build(Context& ctx, bool rcuScreen, bool reset) {
    MainState& st = *ctx.st;
    UnitScreenPanel& u = *ctx.unit;

    // 1-2. The model's paths and the unit's address; either wrong leaves the screen as it was.
    Paths p;
    switch (st.menVEK1585) {
    case 0:
    case 1: p = {true, true}; break;
    case 2: p = {false, true}; break;
    case 3: p = {true, false}; break;
    default:
        if (ctx.platform)
            ctx.platform->msgBox(QStringLiteral("Invalid VEK15 or VEK85 model"), MsgButtons::OK, MsgIcon::None,
                                 QString());
        return;
    }
    if (!AddressHasThreeCharacters(st)) {
        TellNewUnitIdRequired(ctx);
        return;
    }

    // 3-4.
    st.mnCurrentDeviceIndex = 10;
    u.TITLE->setText(st.F_strConfig_DeviceModel_Desc);
    SetForeColor(u.TITLE, kTitleBlue);
    hideOtherStages(ctx, u);

    // 5. Address: a login sets it.
    const bool login = st.F_blnUsrLoginOK;
    SetVisible({u.cmdSetDeviceID, u.cmbSetDeviceID}, login);
    u.lblSetIDLabel->setVisible(!login);
    u.txtDeviceID->show();
    // Without a reset the text in the box is left alone here, even if Default_DestID has changed
    // since it was written.
    if (reset) u.txtDeviceID->setText(VarText(st.Default_DestID));

    // 6-8.
    upPath(st, u, p.up, login);
    downPath(st, u, p.down, login);
    ShowCloseButton(ctx, rcuScreen);
    ShowSSPADelayOfUnitShown(ctx);

    // 9. A rebuild forgets the values shown; a change of access level keeps them.
    if (reset) {
        // ScreenAccess calls with reset false and so skips this step. The boxes and the last
        // logged values are reset together, so a rebuild starts both afresh.
        EmptyValueBoxes(u);
        ResetLastLoggedValues(st);
    }

    // 10-12.
    if (rcuScreen) rcuPicture(ctx, p, login);
    // Runs for both screens, and after the picture has been arranged. It is told by rcuScreen
    // which of the two is wanted.
    ShowRcuFrameAndMode(ctx, rcuScreen);
    Generate_DeviceID(ctx);
}

}  // namespace

void Config_ConverterScreen(Context& ctx, bool L_blnDisplayRCU, bool L_blnReset) {
    if (!ctx.st || !ctx.unit) return;
    try {
        build(ctx, L_blnDisplayRCU, L_blnReset);
    } catch (const std::exception& e) {
        // Without a platform the exception ends here with no message. In either case it does not
        // reach the caller.
        if (ctx.platform)
            ctx.platform->msgBox(QStringLiteral("Error when config VEK15(85)screen") + QString::fromLocal8Bit(e.what()),
                                 MsgButtons::OK, MsgIcon::None, QString());
    }
}

}  // namespace vmc
