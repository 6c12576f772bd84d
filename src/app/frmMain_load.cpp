// The main window's load: every member gets its start value, the settings are read, the
// family and booster derived, the driver loaded, the screen laid out and the link started.

#include "app/frmMain.h"

#include "app/frmPicture.h"
#include "comm/pollcontrols.h"
#include "comm/pollplans.h"
#include "comm/scheduler.h"
#include "config/passwordfile.h"
#include "core/appinfo.h"
#include "core/eventlog.h"
#include "core/files.h"
#include "core/settingsfile.h"
#include "core/unattended.h"
#include "core/variant.h"
#include "layout/geometry.h"
#include "layout/screenaccess.h"
#include "layout/unitscreen.h"
#include "models/devicetypes.h"
#include "models/driverfiles.h"
#include "models/familycaps.h"
#include "models/freqstep.h"
#include "models/startupmodels.h"
#include "panels/CommPanel.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace vmc {

namespace {

// Every file the program writes in its folder, by name: the settings, the password, the log and
// its viewer copy, the driver files and the lookup tables.
QStringList WrittenFileNames(const MainState& st) {
    // Only bare file names go in, since the clean-up gets the folder as a separate argument. The
    // paths and driver names are read from the state as it stands at the call, so Form_Load builds
    // this list after reading the settings.
    QStringList names = {QFileInfo(st.F_strMainConfigFile).fileName(), PasswordFileName(),
                         QFileInfo(st.mstrLogFilePath).fileName(), QFileInfo(st.mstrLogViewFilePath).fileName(),
                         st.config.toString()};
    for (const QVariant* driver :
         {&st.C_strDefaultDriver_KUKWF, &st.C_strDefaultDriver_VEK95, &st.C_strDefaultDriver_CKWF,
          &st.C_strDefaultDriver_FCKWF, &st.C_strDefaultDriver_ECKWF, &st.C_strDefaultDriver_XKWF,
          &st.C_strDefaultDriver_ECJUV, &st.C_strDefaultDriver_JUV, &st.C_strDefaultDriver_BUC,
          &st.C_strDefaultDriver_GOF, &st.C_strDefaultDriver_RUX, &st.C_strDefaultDriver_VEK1585})
        names << driver->toString();
    // A family without a detector or without a type adds no table names; the type is tested before
    // it is dereferenced.
    for (const FamilyCaps& family : AllFamilies())
        if (family.hasDetector && family.type)
            names << IFInTableFileName(*family.type) << RFOutTableFileName(*family.type);
    // A driver setting that is blank gives an empty string, and two settings may give the same
    // file. Neither an empty name nor a repeat reaches the clean-up.
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

}  // namespace

// Start values come first, so whatever Read_ConfigFile leaves untouched still has a defined value.
// The derivations, the driver load and the screen layout then work on the settings as read, and
// the link is tried last of these. Moving a default below the read would overwrite the stored
// setting.
void frmMain::Form_Load() {
    MainState& st = st_;
    st.mnUnitTempDegC = st.mnBstrTempDegC = st.mnLastUnitTempDegC = 35;
    st.mstrBoosterCommand = QStringLiteral("BS");
    st.mnBoosterPollingIndex = 0;
    st.mnBoosterPollingIndex_B = 0;
    st.F_intNewDeviceID_Numeric = 1;
    st.mnCommPort = 1;
    st.mbDeviceUseRS485 = false;
    st.mstrBaudRate = QStringLiteral("9600");

    // The diagram moves right of the IF side once; the layout later puts back what it finds now.
    ShiftTaggedControls(panels_.unit.picODUFrame, 300);
    // Must follow the shift: the positions recorded here are the ones put back later, so they have
    // to include the 300 already added.
    RecordLoadGeometry(ctx_);
    st.mbConfigMode = false;

    // A missing or faulty description file is reported by the object itself; the load goes on
    // with the object holding what it could read rather than stopping half-way.
    for (int i = 0; i < 2; ++i) {
        // The window owns the object and the context gets only a plain pointer. The message
        // callback is set before that pointer is handed out, so code reaching the unit through the
        // context finds it able to report.
        mobjSSPAUnit[i] = std::make_unique<clsSSPA>(p_);
        mobjSSPAUnit[i]->tellOperator = [this](const QString& text) {
            TellOperator(ctx_, text, MsgIcon::None, AppTitle());
        };
        ctx_.mobjSSPAUnit[i] = mobjSSPAUnit[i].get();
    }
    for (int i = 0; i < 2; ++i) {
        mobjOduSSPAUnit[i] = std::make_unique<clsOduSSPA>(ctx_);
        ctx_.mobjOduSSPAUnit[i] = mobjOduSSPAUnit[i].get();
    }

    st.F_blnNeedUserConfirm_B4_ChangeConfig = true;
    st.F_strMainConfigFile = p_.programFile(QStringLiteral("config.txt"));
    st.mstrLogFilePath = p_.programFile(QStringLiteral("Logfile.txt"));
    st.mstrLogViewFilePath = p_.programFile(QStringLiteral("Logfile1.txt"));
    st.mbFreqListsValid = st.mbDeviceIDListFilled = st.mbRefreshAllInProgress = false;
    st.F_blnDialUpModem_InProcess = st.C_blnEnableNMS = false;
    st.mnStatusPollInterval = 2000;
    st.F_varFirmVer = QStringLiteral("00.0");
    st.F_varFreqRef = QStringLiteral("Internal 10M Ref");
    st.F_strBstrFirmVer = QStringLiteral("00.0");
    st.mnBstrMinRFOutThreshold = 30;
    st.mnBstrMinRFInThreshold = -20;
    st.mnIFInTblUpperLimit = -25;
    st.mnIFInTblPoints = 30;
    st.mnRFOutTblUpperLimit = 40;
    st.mnRFOutTblPoints = 21;

    st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
    st.mstrDriverModel = QStringLiteral("QTW8954xxx");
    st.mstrBoosterModel = QStringLiteral("None");
    st.mstrBoosterModelExt.clear();
    st.F_intBoostrModel_Gain = st.F_intBoostrModel_GainOfst = st.F_intBoostrModel_MaxdBm = 0;
    st.mstrLNBModel = QStringLiteral("None");
    st.F_blnLNBWithMC = false;
    st.mbShowBstrRFIn = true;
    st.Default_DestID = QStringLiteral("000");

    st.mbTerminateTX = false;
    st.F_blnKWF_UseRTS = st.F_blnInvertRTSBetwKwfRcu = st.F_blnToggleRTSEnBetwnTxRx = true;
    st.F_blnForce_RxBand_4Options = st.F_blnAsymmetric_TxOnly = st.mbIsKukwfNotVek95 = false;
    st.mbSSPAProtocolMode = st.mbNODFrameSent = st.mbRxFrameGarbled = st.F_blnRCUOper_Enabled = false;
    st.mnRCUPollIndex = 0;
    st.mbRCUScreenShown = st.mbForceCharPacing = st.mbLNAAlm_A = st.mbLNAAlm_B = false;
    st.mbRCU_RxA_OK = st.mbRCU_RxB_OK = st.mbRCU_TxA_OK = st.mbRCU_TxB_OK = true;
    st.mbActvRCUMon = st.mbActvRCUMonBusy = false;
    InitPollPlans(st);

    // Needs the protocol type set above; at this point that is still the start value KUKWF, not
    // the family of the stored model.
    SetLookupTableFiles(st, st.mstrDeviceProtocolType);
    st.mbECKWFRFOutAttnComp = true;
    st.tstByPassCommPort = st.F_blnTempDisregardTimer = false;
    st.F_blnStatusPoll_Auto = true;
    st.EstablishingLinkDone = 0;
    st.mnRetryCount = 3;
    st.mbSettingRFThrshldChk = st.mbTransmitInProgress = false;

    // The port is given its number and speed but not opened: the first exchange opens it.
    p_.serialPort().setCommPort(1);
    // 9600 baud, no parity, 8 data bits and 1 stop bit. Port and speed repeat the start values of
    // mnCommPort and mstrBaudRate, so a change to one belongs in the other too.
    p_.serialPort().setSettings(QStringLiteral("9600,n,8,1"));

    st.mbNeedReply = true;
    st.mbSSPAStateKnown = false;
    st.mbSSPAStateKnown_A = false;
    st.UCauto = st.DCauto = 1;
    st.F_varIF70or140MHz = 0;
    st.mvarLogRecordCount = 0;
    st.mnPollIndex = 1;
    st.mbReplyAddressOnly = st.F_blnMaintenanceLoginOK = st.F_blnUsrLoginOK = false;

    // Fills the combo lists and creates the SSPA windows before the settings are read and the
    // screen is laid out. It passes the context on, so the unit objects are already in place
    // there.
    Screen_Strtup_Initialise();

    Read_ConfigFile(ctx_);
    // What a save killed half-way left beside its file; nothing reads it.
    RemoveSaveTemporaries(p_.programFolder(), WrittenFileNames(st));
    // Copied after the read so that a default address from the settings counts. If the read leaves
    // it alone, the state and the text box both get "000".
    st.Dest_Address_ID = st.Default_DestID;
    panels_.unit.txtDeviceID->setText(VarText(st.Default_DestID));
    // The box's click handler runs as well; it leaves the poll timer at 2000 ms, the interval
    // link establishment goes back to.
    SetAutoPollingBox(ctx_, st.F_strStatusPoll_Auto == QLatin1String("1"));
    // Holds polling back while the family, the driver and the screen are still being set up. The
    // timer is switched on further down, if F_blnStatusPoll_Auto is then true.
    panels_.poll.tmrStatusPollTimer->setEnabled(false);
    NormaliseConfigBooleans(st);

    // The steps below depend on this order: the screen layout takes mstrDeviceProtocolType as its
    // argument, so the family has to be settled before it.
    DeriveFamilyFromStoredModel(ctx_);
    DeriveBoosterAndLnbFromStoredModels(ctx_);
    st.mnStatusPollInterval = 2000;  // the stored interval has no effect

    InitValues_RCU_ODUDrivers(ctx_, st.F_blnRCUOper_Enabled);
    Load_ODUConfigDriver(ctx_);

    Log1(ctx_, LogTestStartupText());
    Log1(ctx_, LogStartupBanner());
    Config_DeviceScreen(ctx_, st.mstrDeviceProtocolType, st.mbRCUScreenShown);
    // Screen_Strtup_Initialise has done this once already. The second call comes after the driver
    // load and the layout, so the indicators start out green whatever those steps did to them.
    ShowIndicatorsOK();
    st.F_varFreqRef_Status = QStringLiteral("External 99~111M Ref");
    Delete_log(ctx_);
    // A step size that does not read as a number counts as 0 here, so a faulty setting cannot stop
    // the load.
    UpdateMenu_FreqStep_Selection(ctx_, QVariant(static_cast<float>(VarNumber(st.F_varTx_Step_Size).value_or(0))));
    // Raised before the poll timer is enabled and the link is tried, so both find the form marked
    // as ready.
    st.mbFormInitialised = true;
    panels_.poll.tmrStatusPollTimer->setEnabled(st.F_blnStatusPoll_Auto);
    EstablishingLink(ctx_, true, false);

    // Comes after the link attempt because building a command can rewrite Dest_Address_ID with a
    // translated address. This puts the default address back in the state and in the text box.
    Reset_DemoFlags();
    // The frame is sized before the form is fitted, since the form takes its size from the frames.
    SizeRcuFrameToDiagram(ctx_);
    Fit_FormToFrames(ctx_);
}

// Sets pictures and status colours together so that they agree. Nothing is asked of the device:
// green here is a starting assumption, not a reading.
void frmMain::ShowIndicatorsOK() {
    UnitScreenPanel& u = panels_.unit;
    ctx_.ShowPicture(u.imgSSPA, IndicatorPicture::PIonSSPA);
    // The BUC, fixed and agile indicators share the synthesizer picture; only the SSPA and the LNB
    // have figures of their own.
    for (QLabel* img : {u.imgUCAgile, u.imgDCAgile, u.imgFixed, u.ImgBUC, u.imgDCSyn, u.imgUCSyn})
        ctx_.ShowPicture(img, IndicatorPicture::picSynOK);
    ctx_.ShowPicture(u.ImgLNB, IndicatorPicture::picLNBgreen);
    MainState& st = st_;
    for (QVariant* c : {&st.F_varSSPA_Status, &st.F_varUCAgile_Status, &st.F_varUCAgile_Status2, &st.F_varDCAgile_Status,
                       &st.F_varDCAgile_Status2, &st.F_varFixed_Status, &st.F_varFixed_Status2, &st.F_varBUC_Status,
                       &st.F_varBUC_Status2, &st.F_varDCSyn_Status, &st.F_varUCSyn_Status, &st.F_varLNB_Status,
                       &st.F_varLNB_A_Status, &st.F_varLNB_B_Status})
        *c = 65280;  // green
}

// Can run again without harm: the lists are cleared before they are filled, and windows that exist
// are kept.
void frmMain::Screen_Strtup_Initialise() {
    st_.mstrSpinner = {QStringLiteral("-"), QStringLiteral("\\"), QStringLiteral("|"), QStringLiteral("/")};
    ScreenAccess(ctx_, false, false);  // nobody logged in
    ShowIndicatorsOK();
    UnitScreenPanel& u = panels_.unit;
    u.cmbSSPA->clear();
    u.cmbSSPA->addItems({QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("DELAY ON")});
    u.cmbSSPAMute->clear();
    u.cmbSSPAMute->addItems({QStringLiteral("Mute On"), QStringLiteral("Mute Off")});
    // Adding entries to an empty combo box selects the first one. Index -1 takes that back, so the
    // box does not show "Mute On" before anything was chosen.
    u.cmbSSPAMute->setCurrentIndex(-1);
    u.cmbIF->clear();
    u.cmbIF->addItems({QStringLiteral("70"), QStringLiteral("140")});
    u.cmbFreqRef->clear();
    // Each window is created only if absent, because sspaWindows_ keeps plain pointers to them;
    // replacing one would leave its pointer dangling.
    if (!mfrmSSPAStatus1) mfrmSSPAStatus1 = std::make_unique<frmSSPAStatus>(ctx_);
    if (!mfrmSSPAStatus2) mfrmSSPAStatus2 = std::make_unique<frmSSPAStatus>(ctx_);
    if (!mfrmSSPAConfig1) mfrmSSPAConfig1 = std::make_unique<frmSSPAConfig>(ctx_);
    if (!mfrmSSPAConfig2) mfrmSSPAConfig2 = std::make_unique<frmSSPAConfig>(ctx_);
    if (!frmOduSSPAStatus1) frmOduSSPAStatus1 = std::make_unique<frmOduSSPAStatus>(ctx_);
    if (!frmOduSSPAStatus2) frmOduSSPAStatus2 = std::make_unique<frmOduSSPAStatus>(ctx_);
    // The first pointer stands for all six, which are filled in together. The test keeps a second
    // call from connecting the windows twice. In each pair the first is Unit A and the second Unit
    // B.
    if (!sspaWindows_.config[0]) {
        // The windows become the frame window's children when they first open.
        sspaWindows_ = {{mfrmSSPAConfig1.get(), mfrmSSPAConfig2.get()},
                        {mfrmSSPAStatus1.get(), mfrmSSPAStatus2.get()},
                        {frmOduSSPAStatus1.get(), frmOduSSPAStatus2.get()}};
        ConnectSSPAWindows(ctx_, sspaWindows_);
    }
    // 20000 ms is 20 seconds. Only the interval is set; the timer is not started here.
    panels_.poll.tmrUserScrollTime_B4_StatusPollTimer->setInterval(20000);
}

// The address in the state and the one in the text box are reset together so that the operator
// sees the address in use.
void frmMain::Reset_DemoFlags() {
    st_.tstByPassCommPort = false;
    st_.tstDemoLogin = false;
    st_.Dest_Address_ID = st_.Default_DestID;
    panels_.unit.txtDeviceID->setText(VarText(st_.Default_DestID));
}

}  // namespace vmc
