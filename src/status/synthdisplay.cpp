// The reference text and the synthesizer and BUC pictures of the block diagram; on the RCU
// screen the agile, fixed and BUC alarms are logged per unit when their colour changes.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/indicatorpicture.h"
#include "core/text.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vmc {

namespace {

// Does nothing unless both the picture hook and the unit panel are set. The member pointer img is
// resolved against ctx.unit only after that test.
void Show(Context& ctx, QLabel* UnitScreenPanel::*img, IndicatorPicture pic) {
    if (ctx.ShowPicture && ctx.unit) ctx.ShowPicture(ctx.unit->*img, pic);
}

// One row of the alarm table: the flag in the status record, the picture it drives, a colour
// memory for each of the two units, and the log texts for going into and out of alarm.
struct SynthBlock {
    int16_t StatusRecord::*flag;
    QLabel* UnitScreenPanel::*image;
    QVariant MainState::*colourA;
    QVariant MainState::*colourB;
    const char* alarmOn;
    const char* alarmOff;
};

const SynthBlock kBlocks[] = {
    {&StatusRecord::blnDCAgileSynOK, &UnitScreenPanel::imgDCAgile, &MainState::F_varDCAgile_Status,
     &MainState::F_varDCAgile_Status2, " :  Downconverter Synthesizer Alarm ON ",
     " :  Downconverter Synthesizer Alarm OFF "},
    {&StatusRecord::blnUCAgileSynOK, &UnitScreenPanel::imgUCAgile, &MainState::F_varUCAgile_Status,
     &MainState::F_varUCAgile_Status2, " :  Upconverter Synthesizer Alarm ON ",
     " :  Upconverter Synthesizer Alarm OFF "},
    {&StatusRecord::blnFixedSynOK, &UnitScreenPanel::imgFixed, &MainState::F_varFixed_Status,
     &MainState::F_varFixed_Status2, " :  Fixed Synthesizer Alarm ON ", " :  Fixed Synthesizer Alarm OFF "},
    {&StatusRecord::blnBUCOK, &UnitScreenPanel::ImgBUC, &MainState::F_varBUC_Status, &MainState::F_varBUC_Status2,
     " :  BUC Alarm ON ", " :  BUC Alarm OFF "},
};

}  // namespace

void ShowFrequencyReference(Context& ctx, StatusRecord& r) {
    MainState& st = *ctx.st;
    const QString& R = r.strFreqRef;
    if (UnitScreenPanel* u = ctx.unit; u && u->txtFreqRef) {
        const QString T = u->txtFreqRef->text();
        const QString external = QStringLiteral("External");
        const bool ours = T.isEmpty() || T.contains(external) || T == QLatin1String("Internal 10M Ref");
        // Only an empty box, or one holding a reference text, is overwritten; any other text
        // stays. Two external texts count as equal: a box that contains "External" is not replaced
        // by "External 99~111M Ref", and the receive frequency is then not cleared either.
        if (ours && !(T.contains(external) && R.contains(external)) && T != R) {
            if (u->cmdRxFreq) u->cmdRxFreq->setText(QStringLiteral("Freq"));
            if (u->txtbxRxFreq) {
                u->txtbxRxFreq->clear();
                u->txtbxRxFreq->setEnabled(false);
            }
            u->txtFreqRef->setText(R);
        }
    }
    if (r.strDeviceType != DeviceType::GOF) return;
    // The reference is stored after the comparison, so a repeated one adds no line. While the
    // memory is Empty it reads as empty text, and any non-empty reference is logged.
    if (R != VarText(st.F_varFreqRef_Status)) LogUnitStatus(ctx, r, QStringLiteral(" :  Using ") + R);
    st.F_varFreqRef_Status = R;
}

void ShowAgileSynthAlarms(Context& ctx, StatusRecord& r) {
    MainState& st = *ctx.st;
    const QString dest = VarText(st.Dest_Address_ID);
    for (const SynthBlock& b : kBlocks) {
        const bool ok = r.*b.flag != 0;
        QVariant* colour = nullptr;
        // Without the RCU screen, or with an address that is neither unit's, colour stays null:
        // the picture still follows the flag, but nothing is logged or remembered.
        if (st.mbRCUScreenShown && dest == st.F_strODU_A_Addr) colour = &(st.*b.colourA);
        else if (st.mbRCUScreenShown && dest == st.F_strODU_B_Addr) colour = &(st.*b.colourB);
        if (colour) {
            // Only the opposite colour counts as a change. A memory that is neither red nor green
            // takes its first colour without a line, and an alarm that persists finds red again
            // and is not repeated.
            if (StatusColour(*colour) == (ok ? kRed : kGreen))
                LogUnitStatus(ctx, r, QLatin1String(ok ? b.alarmOff : b.alarmOn));
            *colour = ok ? kGreen : kRed;
        }
        Show(ctx, b.image, ok ? IndicatorPicture::picSynOK : IndicatorPicture::picSynAlarm);
    }
}

void ShowSynthesizerStatus(Context& ctx, StatusRecord& r) {
    MainState& st = *ctx.st;
    const bool dcOK = r.blnDCSynOK != 0;
    Show(ctx, &UnitScreenPanel::imgDCSyn, dcOK ? IndicatorPicture::picSynOK : IndicatorPicture::picSynAlarm);
    st.F_varDCSyn_Status = dcOK ? kGreen : kRed;
    // Only the amplifier's picture changes below; F_varSSPA_Status stays red, so other readers of
    // that memory still see the alarm.
    if (r.blnUCSynOK == 0) {
        Show(ctx, &UnitScreenPanel::imgUCSyn, IndicatorPicture::picSynAlarm);
        st.F_varUCSyn_Status = kRed;
        // The amplifier in alarm is drawn as on: the synthesizer is the cause.
        if (StatusColour(st.F_varSSPA_Status) == kRed) Show(ctx, &UnitScreenPanel::imgSSPA, IndicatorPicture::PIonSSPA);
    } else {
        Show(ctx, &UnitScreenPanel::imgUCSyn, IndicatorPicture::picSynOK);
        st.F_varUCSyn_Status = kGreen;
    }
}

}  // namespace vmc
