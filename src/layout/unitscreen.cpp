#include "layout/unitscreen.h"

#include "comm/channels.h"
#include "control/lookuptables.h"
#include "control/sspadelay.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/appinfo.h"
#include "core/colors.h"
#include "core/text.h"
#include "core/variant.h"
#include "core/widgets/Designer.h"
#include "core/widgets/fittext.h"
#include "core/widgets/forecolor.h"
#include "decode/boosterpower.h"
#include "layout/converterscreen.h"
#include "layout/geometry.h"
#include "layout/screenaccess.h"
#include "layout/screenfamily.h"
#include "layout/unitscreenparts.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "panels/BoosterPanel.h"
#include "panels/CommPanel.h"
#include "panels/RcuPanel.h"
#include "panels/UnitScreenPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace vmc {

namespace {

namespace T = DeviceType;

// What the later steps need of the earlier ones.
struct Build {
    MainState& st;
    UnitScreenPanel& u;
    ScreenFamily f;
    bool user = false;         // user login at entry
    bool maintenance = false;  // maintenance login at entry
    bool rcu = false;          // the RCU picture is shown
    bool driverRFOutShown = false;
    bool boosterRFOutShown = false;
};

void loadLookupTables(Context& ctx, MainState& st) {
    SetLookupTableFiles(st, st.mstrDeviceProtocolType);
    LoadIFInLookupTable(ctx, st.mstrIFInTableFile);  // a missing table leaves its readings hidden
    LoadRFOutLookupTable(ctx, st.mstrRFOutTableFile);
}

// Title of the "None" family: what stands in place of a unit.
QString boosterTitle(const MainState& st) {
    if (st.menBoosterModel == BoosterIndoorRackSSPA) return QStringLiteral("Indoor SSPA");
    if (st.menBoosterModel == BoosterOutdoorSSPA) return QStringLiteral("Outdoor Booster");
    const QString& m = st.mstrDriverModel;
    if (m.size() <= 6) return QStringLiteral("Outdoor Booster");
    if (m.startsWith(QLatin1String("HXT754"))) return QStringLiteral("HXT754 C-Band BUC");
    if (m.startsWith(QLatin1String("HXT795"))) return QStringLiteral("HXT795 KU-Band BUC");
    return m + QStringLiteral(" + ") + st.mstrBoosterModel;
}

void setSpecPower(Context& ctx, int32_t kind) {
    if (kind == BoosterIndoorRackSSPA)
        for (clsSSPA* o : ctx.mobjSSPAUnit)
            if (o) o->specpower = 1;
    if (kind == BoosterOutdoorSSPA)
        for (clsOduSSPA* o : ctx.mobjOduSSPAUnit)
            if (o) o->specpower = 5;
}

// Step 2: device index, title and its colour; false when the unit's address is unusable.
bool familyStep(Context& ctx, Build& b, const QString& type) {
    MainState& st = b.st;
    const FamilyCaps& caps = Caps(type);
    // An unknown type, and one with a screen of its own, keeps index, title and colour.
    if (!caps.type || caps.converterScreen) return true;

    bool valid = true;
    if (type == T::CKWF) {
        QString translated;
        valid = TranslateDeviceID(VarText(st.Dest_Address_ID), st.mbSSPAProtocolMode, type, translated);
        st.Dest_Address_ID = translated;
    } else {
        valid = AddressHasThreeCharacters(st);
    }

    if (type == T::JUV)
        st.F_strConfig_DeviceModel_Desc = st.F_subDeviceProtocolType == DeviceSubType::XJUV
                                              ? QStringLiteral("QTW324 X-JUV")
                                              : QStringLiteral("QTW354 JUV (2.5MHz)");
    else if (type == T::CKWF)
        st.F_strConfig_DeviceModel_Desc = QStringLiteral("VESKAR QTW571 CKWF");
    else if (type == T::FCKWF)
        st.F_strConfig_DeviceModel_Desc = QStringLiteral("QTW576 FC-KWF");
    else if (type == T::None) {
        st.F_strConfig_DeviceModel_Desc = boosterTitle(st);
        setSpecPower(ctx, st.menBoosterModel);
    } else if (type == T::BUC)
        st.F_strConfig_DeviceModel_Desc = st.mstrDriverModel.size() > 6 && st.mstrDriverModel.startsWith(QLatin1String("HXT754"))
                                              ? QStringLiteral("HXT754 C-Band BUC")
                                              : QStringLiteral("HXT795 KU-Band BUC");
    else if (type == T::GOF)
        st.F_strConfig_DeviceModel_Desc = QStringLiteral("GOF954 C-Bd Down Converter");
    else if (type == T::RUX)
        st.F_strConfig_DeviceModel_Desc = QStringLiteral("RUX95 C-Bd Up Converter");

    st.mnCurrentDeviceIndex = caps.deviceIndex;
    b.u.TITLE->setText(st.F_strConfig_DeviceModel_Desc);
    SetForeColor(b.u.TITLE, caps.titlePurple ? kTitlePurple : kTitleBlue);
    return valid;
}

// Step 5: which parts of the diagram and which readings the family has.
void visibilityByFamily(Build& b) {
    const MainState& st = b.st;
    UnitScreenPanel& u = b.u;
    const ScreenFamily& f = b.f;
    const QString& t = f.type;
    const bool U = b.user;
    const bool kind2 = st.menBoosterModel == BoosterIndoorRackSSPA;
    const FamilyCaps& caps = Caps(t);
    const bool noTxFreq = !caps.hasTxFreqSetting;
    const bool noIF = !caps.hasIfSetting;
    const bool noRxChain =
        caps.rxChain == RxChain::Nothing || (caps.rxChain == RxChain::WithLnb && !st.F_blnLNBWithMC);
    const bool noRxSetting = st.F_blnAsymmetric_TxOnly || !caps.hasRxFreqSetting;
    const bool bucDetector = t == T::BUC && !(st.mstrDriverModel.startsWith(QLatin1String("HXT754")) &&
                                              st.mstrDriverModel.endsWith(QLatin1Char('0')));
    const bool gof = t == T::GOF;

    SetVisible({u.lblIFFreqLabel, u.txtbxIFFreq}, !noIF);
    SetVisible({u.lblSetIDLabel, u.txtDeviceID}, true);
    SetVisible({u.lblRxFqBdLabel, u.txtRxFreqBand}, f.band);
    SetVisible({u.txtbxTxFreq, u.lblUCFreqSet_MHz, u.lblUCFreqSet}, !noTxFreq);
    SetVisible({u.Rxline1, u.Rxline2, u.Rxline3, u.Rxline6, u.Rxline7, u.Rxline8, u.Rxline9, u.lblLNA, u.ImgLNB},
               !noRxChain);
    u.cmdSSPAStatus->setVisible(t == T::None && kind2);
    SetVisible({u.Shape1[1], u.Shape1[2]}, !(t == T::None && kind2));
    SetVisible({u.Txline1, u.Txline2, u.Txline4, u.Txline8, u.Txline9, u.Txline10, u.Txline11, u.lblSSPALabel,
                u.imgSSPA, u.labUC, u.lblUpConvLabeL},
               !gof);
    SetVisible({u.lblSSPATempLabel, u.lblSSPATemp},
               !kind2 && (st.F_blnBoosterWithMC || (!f.vek95 && caps.showsSspaTemp)));
    SetVisible({u.lblUCDCTempLabel, u.lblUCDCTemp}, caps.showsConverterTemp && !f.ecjuv);
    u.frmFreqStepSelect->setVisible(f.step && U);
    u.cmdRxFqBd->setVisible(f.band && U);
    u.CmdIFFreq_Set->setVisible(!noIF && U);
    if (t == T::None) {
        SetVisible({u.txtbxUCGain, u.cmdUCGainSet, u.lblUCGainSet, u.lblUCGainSet_dB}, kind2);
    } else {
        u.txtbxUCGain->setVisible(true);
        u.cmdUCGainSet->setVisible(U);
        SetVisible({u.lblUCGainSet, u.lblUCGainSet_dB}, !gof);
    }
    SetVisible({u.txtbxDCGain, u.lblDCGainSet, u.lblDCGainSet_dB}, !noRxSetting && caps.hasRxAttnSetting);
    SetVisible({u.txtbxRxFreq, u.lblDCFreqSet, u.lblDCFreqSet_MHz, u.lblDnConvLabel, u.labDC}, !noRxSetting);
    u.lblIFOutLabel->setVisible(!noRxSetting && !st.F_blnLBandJUVSelected);
    SetVisible({u.lblAsymModelDesc, u.lblAsym_Lband_In_Desc}, st.F_blnAsymmetric_TxOnly);
    u.lblAsym_Lband_Out_Desc->setVisible(st.F_blnAsymmetric_TxOnly || st.F_blnLBandJUVSelected);
    u.lblDCLO->setVisible(st.F_blnLBandJUVSelected);
    SetVisible({u.lblDrvIFIn, u.lblDrvIFIn_unit}, f.detector && !f.ecjuv);
    u.cmdCalIFInLookUpTable->setVisible(f.detector && U);
    u.cmdCalRFOutLookUpTable->setVisible(f.detector && !f.vek95 && U);
    b.driverRFOutShown = st.mstrBoosterModelExt != QLatin1String("SM") &&
                         ((st.mstrBoosterModel != QLatin1String("None") && bucDetector) ||
                          (f.detector && !f.vek95 && !f.ecjuv));
    SetVisible({u.lblDrvRFOut, u.lblDrvRFOut_Unit}, b.driverRFOutShown);
}

// Step 6: the input and output range labels belong to the BUC and RUX units, which report
// their own range.
void rangeLabels(Build& b) {
    const bool own = Caps(b.f.type).reportsOwnRange;
    for (QLabel* l : {b.u.lblIFIn_FreqRange, b.u.lblRFOut_FreqRange}) {
        const bool visible = l->text() != QLatin1String("---") && own;
        l->setVisible(visible);
        if (visible) l->clear();
    }
}

// Step 8: edit combos closed, unit states of the family, the count-down of the unit shown.
void unitStates(Context& ctx, Build& b) {
    UnitScreenPanel& u = b.u;
    SetVisible({u.cmbRxFreqSet, u.cmbDCAttn}, false);
    u.lblODU_LocalRemoteLabel->setVisible(b.f.type == T::CKWF);
    if (b.f.type != T::CKWF) u.lblFanStatusLabel->hide();
    ShowSSPADelayOfUnitShown(ctx);
}

// Step 10: the RCU picture for the family behind the RCU.
void rcuPicture(Context& ctx, Build& b) {
    if (!b.rcu || !ctx.rcu || !ctx.comm) return;
    RcuPanel& r = *ctx.rcu;
    PlaceRcuReceivePaths(ctx);
    const bool rcuBox = b.f.type != T::None;  // without one the PC talks to the units directly
    SetVisible({r.LinRxAPath_1, r.LinRxBPath, r.LinRx_2, r.LblRxA, r.LblRxB, r.ShpReciever_Sw, r.lbl_PassFail_Led_RxA,
                r.Lbl_Status_1, r.lbl_PassFail_Led_RxB, r.Lbl_Status_3, r.lblCtrl_Mode, r.Lbl_Status_4, r.Lbl_Status_5,
                r.lblSwitch_Mode, r.Fra_Ctrl_Buttons, r.Lbl_Ctrl_Pnl_2, r.LblRCU},
               rcuBox);
    // The receive path's read-only box goes with the RCU box, but shows only where the access
    // rules above showed it: a login puts the switching controls in its place.
    if (!rcuBox) r.TxtRxActivePath->hide();
    Line* pc = ctx.comm->LinPC_Connection;
    pc->setPoints(pc->x1(), pc->y1(), TwipsToPixels(rcuBox ? 1605 : 2460), pc->y2());
    Line* a = r.LinODU_A_Conn;
    a->setPoints(a->x1(), a->y1(), a->x2(), TwipsToPixels(rcuBox ? 810 : 1590));
}

// Step 13: the booster frames and the booster's RF-out reading.
void boosterFrames(Context& ctx, Build& b) {
    const MainState& st = b.st;
    const ScreenFamily& f = b.f;
    const bool kind2 = st.menBoosterModel == BoosterIndoorRackSSPA;
    const bool mc = st.F_blnBoosterWithMC;
    const bool gain = st.F_intBoostrModel_Gain != 0;
    if (ctx.booster) {
        SetVisible({ctx.booster->frmBstr_Thrshld, ctx.booster->frmBst40w}, !kind2 && mc && !b.rcu);
        ctx.booster->frmBstrGainSet->setVisible(gain && st.menBoosterModel != BoosterOutdoorSSPA && !f.vek95 && !mc &&
                                                f.detector && !b.rcu);
    }
    b.boosterRFOutShown = (st.mstrBoosterModel == QLatin1String("None") && f.type == T::BUC) ||
                          (gain && !f.vek95 && !mc && f.detector) || mc;
    SetVisible({b.u.lblBstrRFOut, b.u.lblBstrRFOut_Unit}, b.boosterRFOutShown);
}

// Step 14: old booster firmware reports no RF-in.
void boosterRFIn(Build& b) {
    const MainState& st = b.st;
    SetVisible({b.u.lblBstrRFIn, b.u.lblBstrRFIn_unit},
               BoosterFirmwareReportsRFIn(st) && st.mbShowBstrRFIn && st.F_blnBoosterWithMC);
}

void captions(Context& ctx) {
    const QString caption = AppTitle() + QStringLiteral(" Ver ") + VersionText();
    if (ctx.mainForm) ctx.mainForm->setWindowTitle(caption);
    if (ctx.frameForm) ctx.frameForm->setWindowTitle(caption);
}

// Step 16: the driver's RF-out reading left of the booster's while both may show; alone it
// takes the right-hand place, the calibration button following it.
void rfOutOrder(Build& b) {
    UnitScreenPanel& u = b.u;
    QPushButton* cal = u.cmdCalRFOutLookUpTable;
    if (b.boosterRFOutShown) {
        if (u.lblBstrRFOut->x() < u.lblDrvRFOut->x()) {
            SwapLabelPositions(u.lblDrvRFOut, u.lblBstrRFOut);
            SwapLabelPositions(u.lblDrvRFOut_Unit, u.lblBstrRFOut_Unit);
            cal->move(TwipsToPixels(static_cast<int>(std::lround(b.st.msngCalRFOutBtnLeft))), cal->y());
        }
    } else if (b.driverRFOutShown && u.lblDrvRFOut->x() < u.lblBstrRFOut->x()) {
        cal->move(u.lblBstrRFOut_Unit->x(), cal->y());
        SwapLabelPositions(u.lblDrvRFOut, u.lblBstrRFOut);
        SwapLabelPositions(u.lblDrvRFOut_Unit, u.lblBstrRFOut_Unit);
    }
}

}  // namespace

void Config_DeviceScreen(Context& ctx, QString L_strDeviceType, bool L_blnDisplayRCU) {
    if (L_strDeviceType == T::VEK1585) {
        Config_ConverterScreen(ctx, L_blnDisplayRCU, true);
    } else {
        if (ctx.unit) SetVisible({ctx.unit->lblLBandIn, ctx.unit->lblIFInVek}, false);
        Config_UnitScreen(ctx, L_strDeviceType, L_blnDisplayRCU);
    }
    FitTexts(ctx.mainForm);  // the lists and captions of the family are in place
}

void Config_UnitScreen(Context& ctx, QString L_strDeviceType, bool L_blnDisplayRCU) {
    if (!ctx.st || !ctx.unit) return;
    MainState& st = *ctx.st;
    Build b{st, *ctx.unit, {}};
    b.rcu = L_blnDisplayRCU;

    // 1. The access level in force; the lookup tables of the family.
    b.maintenance = st.F_blnMaintenanceLoginOK;
    b.user = st.F_blnUsrLoginOK;
    loadLookupTables(ctx, st);

    // 2-4. Family, title, address.
    const bool addressValid = familyStep(ctx, b, L_strDeviceType);
    if (!addressValid) TellNewUnitIdRequired(ctx);
    b.u.txtDeviceID->setText(VarText(st.Default_DestID));

    // 5-6. The diagram of the family.
    b.f = ClassifyScreenFamily(ctx, st.mstrDeviceProtocolType);
    visibilityByFamily(b);
    if (ctx.booster) {
        ctx.booster->shapeBstMajorAlm->setFillColor(kWhite);
        ctx.booster->shapeBstMinorAlm->setFillColor(kWhite);
    }
    rangeLabels(b);

    // 7. The access rules of the level in force.
    ScreenAccess(ctx, b.maintenance, b.user);
    b.f = ClassifyScreenFamily(ctx, st.mstrDeviceProtocolType);

    // 8-9. Unit states; nothing shown or logged is carried over from the previous screen.
    unitStates(ctx, b);
    st.mbLNAAlm_A = false;
    st.mbLNAAlm_B = false;
    st.mbLNBPollInProgress = false;
    EmptyValueBoxes(b.u);
    ResetLastLoggedValues(st);

    // 10-12. RCU picture, mode label, close button.
    rcuPicture(ctx, b);
    ShowRcuFrameAndMode(ctx, b.rcu);
    ShowCloseButton(ctx, b.rcu);

    // 13-16. Booster frames and readings, captions, RF-out order.
    boosterFrames(ctx, b);
    boosterRFIn(b);
    captions(ctx);
    rfOutOrder(b);
}

}  // namespace vmc
