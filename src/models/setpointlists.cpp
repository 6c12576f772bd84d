/*
 * Fills the main window's combo boxes from the plan values in MainState. Each generator records
 * its name, clears its list, asks listbuild for entries and adds them; the frequency and
 * attenuation builds may instead be refused, which puts the reason in the status box and leaves
 * the list empty. Generate_RxFreqs first checks the band number and its values, and may replace
 * them with band 1's defaults. Update_RxFreqRangeDisplay writes the band's range text and can then
 * start that build.
 */
#include "models/setpointlists.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/delay.h"
#include "core/unattended.h"
#include "models/busystatus.h"
#include "models/devicetypes.h"
#include "models/driverrecords.h"
#include "models/listbuild.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QComboBox>
#include <QLineEdit>

namespace vmc {

namespace {

// Gives null when there is no unit panel; clear and fill accept that, so a generator still runs
// its checks and sets its flags without one.
QComboBox* control(const Context& ctx, QComboBox* UnitScreenPanel::*member) {
    return ctx.unit ? ctx.unit->*member : nullptr;
}

void clear(QComboBox* c) {
    if (c) c->clear();
}

void fill(QComboBox* c, const QStringList& entries) {
    if (c) c->addItems(entries);
}

// The texts the status box gives for a list it does not build; `what` names the list.
QString refusalText(ListFault f, const QString& what, const QVariant& start, const QVariant& stop,
                    const QVariant& step) {
    switch (f) {
    case ListFault::NotNumber:
        return QStringLiteral("Invalid ") + what + QStringLiteral(" Range: ") + FieldText(start) +
               QStringLiteral(" - ") + FieldText(stop);
    case ListFault::BadStep: return QStringLiteral("Invalid ") + what + QStringLiteral(" Step: ") + FieldText(step);
    case ListFault::TooLong:
        return what + QStringLiteral(" List too long: more than ") + QString::number(kMaxListEntries) +
               QStringLiteral(" entries");
    // Equal ends get no text here, because the transmit and receive generators word that case
    // themselves.
    case ListFault::EqualEnds:
    case ListFault::None: break;
    }
    return {};
}

// A refusal stays in the status box long enough to be read.
void refuse(Context& ctx, BusyStatus& busy, const QString& text) {
    busy.say(text);
    if (ctx.platform) delay(*ctx.platform, 2);
}

// Text that is neither blank nor a number returns false here; in a start, stop or step,
// FreqEntries refuses it later.
bool blankOrZero(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return true;
    if (v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty()) return true;
    const auto d = PlanNumber(v);
    return d && *d == 0;
}

// All five values of the band must be usable, although the list itself needs only start, stop and
// step.
bool bandIsInvalid(const MainState& st, int b) {
    return blankOrZero(st.F_varRx_Freq_Start[b]) || blankOrZero(st.F_varRx_Freq_Stop[b]) ||
           blankOrZero(st.F_varRx_Step_Size[b]) || blankOrZero(st.RxFreq_ForChannlZero[b]) ||
           blankOrZero(st.Rx_Comm_Dem[b]);
}

void rxBandBox(Context& ctx, int b, const char* ending) {
    const QString text = QStringLiteral("One of the RxFreq spec of FreqBand ") + QString::number(b) +
                         QStringLiteral(" is invalid.\r\n") + QLatin1String(ending);
    // A poll tick's reply decoder may reach this, with nobody to answer a box.
    TellOperator(ctx, text, MsgIcon::Critical, QStringLiteral("Error at Gen RxFreqs"));
}

void attnList(Context& ctx, BusyStatus& busy, QComboBox* list, const QString& what, const QVariant& start,
              const QVariant& stop, const QVariant& step, double bias) {
    // Cleared before the build, so a refused plan leaves an empty list instead of entries from the
    // old plan.
    clear(list);
    const ListBuild r = AttnEntries(start, stop, step, bias, busy.ticker());
    if (r.fault != ListFault::None) {
        refuse(ctx, busy, refusalText(r.fault, what, start, stop, step));
        return;
    }
    fill(list, r.entries);
}

}  // namespace

void Generate_TxFreq(Context& ctx) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("Generate_TxFreq");
    // With the configuration dialog open the status texts are shorter and the last BusyStatus
    // argument is false.
    const bool dialog = ConfigureDialogShown(ctx);
    BusyStatus busy(ctx, dialog ? QStringLiteral("Gen TxFreq ") : QStringLiteral("Generating Tx Freq List "), !dialog);
    QComboBox* list = control(ctx, &UnitScreenPanel::cmbTxFreqSet);
    clear(list);
    // A GOF unit is tuned by its own controls: its list stays empty.
    const bool keep = st.mstrDeviceProtocolType != DeviceType::GOF;
    // With keep false the range is still checked and counted, so a GOF unit also gets a correct
    // mbFreqListsValid although no entries are added.
    const ListBuild r = FreqEntries(st.F_varTx_Freq_Start, st.F_varTx_Freq_Stop, st.F_varTx_Step_Size, keep, busy.ticker());
    if (r.fault != ListFault::None) {
        refuse(ctx, busy,
               r.fault == ListFault::EqualEnds
                   ? QStringLiteral("Invalid Start & Stop Tx Freq")
                   : refusalText(r.fault, QStringLiteral("Tx Freq"), st.F_varTx_Freq_Start, st.F_varTx_Freq_Stop,
                                 st.F_varTx_Step_Size));
        st.mbFreqListsValid = false;
        return;
    }
    fill(list, r.entries);
    // Reached only when the plan was accepted; a refusal stores false above. The receive generator
    // does not touch this flag.
    st.mbFreqListsValid = true;
}

void Generate_RxFreqs(Context& ctx) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("Generate_RxFreqs");
    const bool dialog = ConfigureDialogShown(ctx);
    const QString phase = dialog ? QStringLiteral("Gen RxFreq ") : QStringLiteral("Generating Rx Freq List ");
    // b indexes the band arrays from here on, so anything but a whole number from 1 to 4 has to
    // leave before they are read.
    const int b = BandIndex(st.RxFreqBand);
    if (b == 0) {
        // The band arrays have entries 1 to 4 only.
        BusyStatus busy(ctx, phase, !dialog);
        refuse(ctx, busy, QStringLiteral("Invalid Rx Freq Band: ") + FieldText(st.RxFreqBand));
        return;
    }
    if (bandIsInvalid(st, b)) {
        // Band 1 has no other band to fall back to. This return comes before the list is cleared,
        // so the old entries stay.
        if (b == 1) {
            rxBandBox(ctx, b, "Rx Freq generation terminated.");
            return;
        }
        rxBandBox(ctx, b, "The default option 1 spec will be used.");
        // The defaults are written into the band's own entries, so RxBandText shows the replaced
        // range from now on. Only start, stop and step are replaced.
        st.F_varRx_Freq_Start[b] = st.F_varRx_Freq_Start_Default[1];
        st.F_varRx_Freq_Stop[b] = st.F_varRx_Freq_Stop_Default[1];
        st.F_varRx_Step_Size[b] = st.F_varRx_Step_Size_Default[1];
    }

    BusyStatus busy(ctx, phase, !dialog);
    QComboBox* list = control(ctx, &UnitScreenPanel::cmbRxFreqSet);
    clear(list);
    // Read after the fallback, so a refusal text names the values really used.
    const QVariant& start = st.F_varRx_Freq_Start[b];
    const QVariant& stop = st.F_varRx_Freq_Stop[b];
    const QVariant& step = st.F_varRx_Step_Size[b];
    const ListBuild r = FreqEntries(start, stop, step, true, busy.ticker());
    if (r.fault != ListFault::None) {
        refuse(ctx, busy,
               r.fault == ListFault::EqualEnds ? QStringLiteral("Invalid Start & Stop Rx Freq: ") + FieldText(start)
                                               : refusalText(r.fault, QStringLiteral("Rx Freq"), start, stop, step));
        // The list was cleared above and stays empty after a refusal.
        return;
    }
    fill(list, r.entries);
}

QString RxBandText(const MainState& st, int band) {
    // Guards the array access; a band outside 1 to 4 gives an empty text.
    if (band < 1 || band > 4) return {};
    return FieldText(st.F_varRx_Freq_Start[band]) + QStringLiteral(" - ") + FieldText(st.F_varRx_Freq_Stop[band]);
}

void Update_RxFreqRangeDisplay(Context& ctx, const QVariant& band, bool rebuild) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("Update_RxFreqRangeDisplay");
    // An invalid band leaves the range text as it was.
    if (const int b = BandIndex(band); b != 0 && ctx.unit && ctx.unit->txtRxFreqBand)
        ctx.unit->txtRxFreqBand->setText(RxBandText(st, b));
    // The rebuild uses RxFreqBand from the state, not the band parameter, so a caller that wants
    // both to match must store the band first.
    if (rebuild) Generate_RxFreqs(ctx);
}

void Generate_Attn(Context& ctx) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("Generate_Attn");
    BusyStatus busy(ctx, QStringLiteral("Generating UC Attn List "), true);
    // A refused up-converter plan does not stop the down-converter list below; the two are built
    // independently.
    attnList(ctx, busy, control(ctx, &UnitScreenPanel::cmbUCAttn), QStringLiteral("UC Attn"), st.UC_Gain_Start,
             st.UC_Gain_Stop, st.UC_Step_Size, kUCAttnBias);
    // Reuses the same busy object under a new text, so both builds count through one ticker.
    busy.phase(QStringLiteral("Generating DC Attn List "), true);
    attnList(ctx, busy, control(ctx, &UnitScreenPanel::cmbDCAttn), QStringLiteral("DC Attn"), st.DC_Gain_Start,
             st.DC_Gain_Stop, st.DC_Step_Size, kDCAttnBias);
}

void Generate_DeviceID(Context& ctx) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    st.C_blnPresent_ProcName = QStringLiteral("Generate_DeviceID");
    BusyStatus busy(ctx, QStringLiteral("Generating Device ID List "), true);
    QComboBox* list = control(ctx, &UnitScreenPanel::cmbSetDeviceID);
    clear(list);
    // The addresses depend on the device type, so the list needs a rebuild when the type changes.
    fill(list, DeviceIdEntries(st.mstrDeviceProtocolType));
    st.mbDeviceIDListFilled = true;
}

void FillFreqRefOptions(Context& ctx) {
    if (!ctx.st) return;
    ctx.st->C_blnPresent_ProcName = QStringLiteral("FillFreqRefOptions");
    QComboBox* list = control(ctx, &UnitScreenPanel::cmbFreqRef);
    // Cleared even for a family without reference choices, so those of an earlier family do not
    // remain.
    clear(list);
    fill(list, FreqRefEntries(ctx.st->mstrDeviceProtocolType));
}

}  // namespace vmc
