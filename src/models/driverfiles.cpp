/*
 * Brings the frequency and attenuation plan of the selected unit into the state record and
 * rebuilds the set-point lists from it. InitValues_RCU_ODUDrivers chooses the driver file name
 * from the unit type; Load_ODUConfigDriver then maps that name to a family, reads the file,
 * replaces a missing or invalid one by its default, and falls back to built-in values when that
 * fails too. All steps work on the same MainState, so a failed pass can leave partly changed
 * fields behind for the next one to overwrite. Lookup tables and lists come last because they
 * depend on the final type and plan.
 */
#include "models/driverfiles.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/files.h"
#include "models/devicetypes.h"
#include "models/driverdefaults.h"
#include "models/driverrecords.h"
#include "models/frequencyplan.h"
#include "models/setpointlists.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace vmc {

namespace {

// A driver file holds a few records; anything this big is not one.
constexpr qint64 kMaxDriverFileBytes = 16 * 1024 * 1024;

// The timer flag is raised while the box is open and then put back to its earlier value instead of
// to false, so a caller that had already raised it keeps it raised. Without a platform the answer
// is OK at once.
MsgResult showBox(Context& ctx, const QString& text, const QString& title) {
    if (!ctx.platform) return MsgResult::OK;
    const bool old = ctx.st->F_blnTempDisregardTimer;
    ctx.st->F_blnTempDisregardTimer = true;
    const MsgResult r = ctx.platform->msgBox(text, MsgButtons::OK, MsgIcon::Exclamation, title);
    ctx.st->F_blnTempDisregardTimer = old;
    return r;
}

// The file lies in the program folder: a name that leaves it names no file.
std::optional<QString> driverPath(const Context& ctx, const QString& config) {
    // No path does not stop the load: it then neither reads nor writes a file and goes on to the
    // plan the family has without one.
    if (!ctx.platform || config.isEmpty() || config == QLatin1String(".") || config == QLatin1String("..") ||
        config.contains(QLatin1Char('/')) || config.contains(QLatin1Char('\\')))
        return std::nullopt;
    return ctx.platform->programFile(config);
}

std::optional<QString> readDriverFile(const std::optional<QString>& path) {
    // A folder of the same name counts as missing too.
    if (!path || !QFileInfo(*path).isFile()) return std::nullopt;
    QFile f(*path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    // Empty text differs from no file: the pass still runs. A family with records then finds none
    // and fails, while a family with a fixed plan can still succeed.
    if (f.size() > kMaxDriverFileBytes) return QString();  // read as holding no record
    return QString::fromLatin1(f.readAll());
}

QString typeForFamily(DriverFamily f, const QString& current) {
    switch (f) {
    case DriverFamily::CKWF: return DeviceType::CKWF;
    case DriverFamily::FCKWF: return DeviceType::FCKWF;
    case DriverFamily::KUKWF: return DeviceType::KUKWF;
    case DriverFamily::VEK1585: return DeviceType::VEK1585;
    case DriverFamily::JUV: return DeviceType::JUV;
    case DriverFamily::BUC: return DeviceType::BUC;
    case DriverFamily::RUX: return DeviceType::RUX;
    case DriverFamily::GOF: return DeviceType::GOF;
    // InitValues_RCU_ODUDrivers gives a unit of type None the ECKWF file name. Keeping None here
    // stops the load from turning a booster-only setup into an ECKWF unit.
    case DriverFamily::ECKWF: return current == DeviceType::None ? current : DeviceType::ECKWF;
    case DriverFamily::Unknown: break;
    }
    return current;
}

// The attenuation ranges in force before the load.
struct AttnRanges {
    // Slots 0 to 2 hold the UC range and 3 to 5 the DC range; restore relies on the same order.
    explicit AttnRanges(const MainState& st)
        : v{st.UC_Gain_Start, st.UC_Gain_Stop, st.UC_Step_Size, st.DC_Gain_Start, st.DC_Gain_Stop, st.DC_Step_Size} {}
    void restore(MainState& st) const {
        st.UC_Gain_Start = v[0];
        st.UC_Gain_Stop = v[1];
        st.UC_Step_Size = v[2];
        st.DC_Gain_Start = v[3];
        st.DC_Gain_Stop = v[4];
        st.DC_Step_Size = v[5];
    }
    QVariant v[6];
};

// Made once per load, before the first pass, so that attnBefore holds the ranges from before any
// record was read.
struct LoadState {
    explicit LoadState(const MainState& st) : attnBefore(st) {}
    bool ckwfWarned = false;  // the no-match box shows once per load
    AttnRanges attnBefore;
};

void ckwfNoMatch(Context& ctx, LoadState& ls) {
    // A load can run up to three passes, two over the file and one over the defaults, and each
    // could miss the model.
    if (ls.ckwfWarned) return;
    ls.ckwfWarned = true;
    const MainState& st = *ctx.st;
    const QString text = QStringLiteral("can`t find given model:") + st.F_strLastSelectedModel_CKWF +
                         QStringLiteral("\n\rPlease check driver file ") + st.config.toString() +
                         QStringLiteral(".\n\rLast Model is selected.");
    showBox(ctx, text, QStringLiteral("Config Retrieving Error"));
}

// The CKWF record gives base, channels, spacing and the two start frequencies; the rest of
// the plan follows from them.
bool deriveCkwf(MainState& st) {
    // The caller must have checked that the transmit start is a number, because it is used below
    // without a test. The other three may be missing.
    const auto txStart = PlanNumber(st.F_varTx_Freq_Start);
    const auto spacing = PlanNumber(st.Tx_Comm_Dem);
    const auto channels = PlanNumber(st.F_varConfig_Tx_TotalCH);
    const auto rxStart = PlanNumber(st.F_varRx_Freq_Start[1]);
    // The stop is the last channel's frequency, hence one spacing less than the channel count:
    // 5850 + 2.5 * (231 - 1) = 6425. If spacing or channels are missing it is left empty, so that
    // no stop from an earlier plan survives.
    st.F_varTx_Freq_Stop = spacing && channels ? QVariant(*txStart + *spacing * (*channels - 1)) : QVariant();
    st.F_varRx_Freq_Stop[1] =
        spacing && channels && rxStart ? QVariant(*rxStart + *spacing * (*channels - 1)) : QVariant();
    st.F_varTx_Step_Size = st.Tx_Comm_Dem;
    st.F_varRx_Step_Size[1] = st.Tx_Comm_Dem;
    // A CKWF record carries no attenuation values, so both ranges are fixed at 0 to 31 in steps of
    // 1.
    st.UC_Gain_Start = 0;
    st.UC_Gain_Stop = 31;
    st.UC_Step_Size = 1;
    st.DC_Gain_Start = 0;
    st.DC_Gain_Stop = 31;
    st.DC_Step_Size = 1;
    // All four bands get the values of band 1, so code that selects a band finds the same plan in
    // each. Band 1 has to be complete before this loop.
    for (int b = 1; b <= 4; ++b) {
        st.F_varRx_Freq_Start[b] = st.F_varRx_Freq_Start[1];
        st.F_varRx_Freq_Stop[b] = st.F_varRx_Freq_Stop[1];
        st.F_varRx_Step_Size[b] = st.F_varRx_Step_Size[1];
        st.RxFreq_ForChannlZero[b] = st.TxFreq_ForChannlZero;
        st.Rx_Comm_Dem[b] = st.Tx_Comm_Dem;
    }
    st.NumOf_RxFreqband = 4;
    return true;
}

// One pass over the content of an opened driver file; true when the plan it leaves is valid.
bool runPass(Context& ctx, DriverFamily family, const QString& content, LoadState& ls) {
    MainState& st = *ctx.st;
    // The type is set before any record is read and stays set even if the pass fails; code after
    // the load sees the family of the file, not the type from before.
    st.mstrDeviceProtocolType = typeForFamily(family, st.mstrDeviceProtocolType);
    DriverRecordReader in(content);
    RecordSearch found;
    switch (family) {
    case DriverFamily::CKWF: {
        found = ReadRecords(st, RecordKind::CKWF, in, st.F_strLastSelectedModel_CKWF);
        const auto txStart = PlanNumber(st.F_varTx_Freq_Start);
        // Tested before deriveCkwf, which needs a transmit start. A file without a record, or with
        // a start of 0, fails here and is then replaced by the default.
        if (found.records == 0 || !txStart || *txStart == 0) return false;
        // Shown only for a file that holds usable records, so a file about to be replaced does not
        // raise this box first. The pass goes on with the record that was read last.
        if (!found.matched) ckwfNoMatch(ctx, ls);
        deriveCkwf(st);
        break;
    }
    case DriverFamily::FCKWF:
        found = ReadRecords(st, RecordKind::FCKWF, in, {});
        break;
    case DriverFamily::KUKWF:
        found = ReadRecords(st, RecordKind::KUKWF, in, st.mstrDriverModel);
        break;
    case DriverFamily::VEK1585:
        found = ReadRecords(st, RecordKind::VEK1585, in, st.mstrDriverModel);
        // The fixed plan is set after the record is read, so it has the last word on any field
        // that both of them set.
        SetFixedPlan(st, FixedPlan::VEK1585);
        break;
    case DriverFamily::ECKWF:
        found = ReadRecords(st, RecordKind::ECKWF, in, st.mstrDriverModel);
        // The record fills band 1 only, so the other bands have to be copied before the plan is
        // checked.
        CopyBand1ToBands(st);
        break;
    case DriverFamily::JUV:
        // The content is not used for JUV, BUC, RUX and GOF; that is why a placeholder file is
        // enough for them.
        SetFixedPlan(st, st.F_subDeviceProtocolType == DeviceSubType::XJUV ? FixedPlan::XJUV : FixedPlan::JUV);
        return PlanIsValid(st);
    case DriverFamily::BUC:
        SetFixedPlan(st, FixedPlan::BUC);
        return PlanIsValid(st);
    case DriverFamily::RUX:
        SetFixedPlan(st, FixedPlan::RUX);
        return PlanIsValid(st);
    case DriverFamily::GOF:
        SetFixedPlan(st, FixedPlan::GOF);
        return PlanIsValid(st);
    case DriverFamily::Unknown:
        return PlanIsValid(st);
    }
    // A file of records that holds none would leave the plan of another family in force.
    if (found.records == 0) return false;
    return PlanIsValid(st);
}

// After the passes failed: the plan the family has without its file. Families with default
// records take them as they would have been written; the fixed plans are set, and VEK1585
// keeps the attenuation ranges in force before the load (a bad record may have replaced
// them). True when the plan is then valid.
bool fallBack(Context& ctx, DriverFamily family, LoadState& ls) {
    MainState& st = *ctx.st;
    switch (family) {
    // The default text goes through the same pass as a file would, so the checks and derived
    // values are the same with or without a writable folder.
    case DriverFamily::CKWF: return runPass(ctx, family, QString::fromLatin1(DefaultCkwfDriver()), ls);
    case DriverFamily::FCKWF: return runPass(ctx, family, QString::fromLatin1(DefaultFckwfDriver()), ls);
    case DriverFamily::KUKWF: return runPass(ctx, family, QString::fromLatin1(DefaultKukwfDriver()), ls);
    case DriverFamily::ECKWF: return runPass(ctx, family, QString::fromLatin1(DefaultEckwfDriver()), ls);
    case DriverFamily::VEK1585:
        st.mstrDeviceProtocolType = DeviceType::VEK1585;
        // Restored before the plan is checked, so the check sees the ranges that will stay in
        // force.
        ls.attnBefore.restore(st);
        SetFixedPlan(st, FixedPlan::VEK1585);
        return PlanIsValid(st);
    case DriverFamily::JUV:
    case DriverFamily::BUC:
    case DriverFamily::RUX:
    case DriverFamily::GOF:
        // Empty text is enough, because these families set their plan without looking at the
        // content.
        return runPass(ctx, family, QString(), ls);
    case DriverFamily::Unknown: break;
    }
    return PlanIsValid(st);
}

// Has to agree with the families for which fallBack runs default records, or the warning would
// tell the operator the wrong thing.
bool hasDefaultRecords(DriverFamily f) {
    return f == DriverFamily::CKWF || f == DriverFamily::FCKWF || f == DriverFamily::KUKWF ||
           f == DriverFamily::ECKWF;
}

void driverFileWarning(Context& ctx, DriverFamily family, bool defaultsInForce) {
    QString text = QStringLiteral("Driver file ") + ctx.st->config.toString() +
                   QStringLiteral(" is missing or invalid and can not be restored.\n\r");
    // The defaults are named only when the family has records and they gave a valid plan; in the
    // other cases the text speaks of fixed values and kept ranges.
    text += defaultsInForce && hasDefaultRecords(family)
                ? QStringLiteral("The default values are used.")
                : QStringLiteral("The fixed values and the attenuation ranges in force are kept.");
    showBox(ctx, text, QStringLiteral("Driver File Error"));
}

}  // namespace

// The first match wins, so the order of the tests is part of the rule. A name matches by
// containing a model part or by being equal to a default file name held in the state record.
// Unknown makes the load leave the file and the plan alone.
DriverFamily DriverFamilyForConfig(const MainState& st, const QString& config) {
    auto is = [&config](const QVariant& name) { return !config.isEmpty() && config == name.toString(); };
    auto has = [&config](const char* part) { return config.contains(QLatin1String(part)); };
    if (has("QTW554") || is(st.C_strDefaultDriver_CKWF)) return DriverFamily::CKWF;
    if (has("QTW576") || is(st.C_strDefaultDriver_FCKWF)) return DriverFamily::FCKWF;
    if (has("QTW8957") || has("VEK95") || is(st.C_strDefaultDriver_KUKWF) || is(st.C_strDefaultDriver_VEK95))
        return DriverFamily::KUKWF;
    if (has("VEK1585") || is(st.C_strDefaultDriver_VEK1585)) return DriverFamily::VEK1585;
    if (has("QTW354") || is(st.C_strDefaultDriver_JUV)) return DriverFamily::JUV;
    if (has("HXT") || is(st.C_strDefaultDriver_BUC)) return DriverFamily::BUC;
    if (has("RUX") || is(st.C_strDefaultDriver_RUX)) return DriverFamily::RUX;
    if (has("GOF") || is(st.C_strDefaultDriver_GOF)) return DriverFamily::GOF;
    if (has("QTW854") || has("QTW35443") || has("QTW35473") || has("QTW892") || is(st.C_strDefaultDriver_ECKWF) ||
        is(st.C_strDefaultDriver_ECJUV) || is(st.C_strDefaultDriver_XKWF))
        return DriverFamily::ECKWF;
    return DriverFamily::Unknown;
}

void InitValues_RCU_ODUDrivers(Context& ctx, bool L_blnEnable_RedundancyOper) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    // Keeps the type as it is at this call; a later load may set mstrDeviceProtocolType anew from
    // the file name.
    st.F_strRCUControlled_DeviceType = st.mstrDeviceProtocolType;
    const QString& type = st.mstrDeviceProtocolType;
    // The address pair for most types; only CKWF and a None unit with a rack or outdoor SSPA
    // replace it below.
    QString a = QStringLiteral("001");
    QString b = QStringLiteral("002");
    if (type == DeviceType::CKWF) {
        st.config = st.C_strDefaultDriver_CKWF;
        a = QStringLiteral("A");
        b = QStringLiteral("B");
    } else if (type == DeviceType::JUV) {
        st.config = st.C_strDefaultDriver_JUV;
    } else if (type == DeviceType::FCKWF) {
        st.config = st.C_strDefaultDriver_FCKWF;
    } else if (type == DeviceType::VEK1585) {
        st.config = st.C_strDefaultDriver_VEK1585;
    } else if (type == DeviceType::ECKWF) {
        st.config = st.C_strDefaultDriver_ECKWF;
    } else if (type == DeviceType::None) {
        // A unit without a driver module still needs a file name for the load. It borrows the
        // ECKWF one, and typeForFamily keeps the type at None.
        st.config = st.C_strDefaultDriver_ECKWF;
        if (st.menBoosterModel == BoosterIndoorRackSSPA || st.menBoosterModel == BoosterOutdoorSSPA) {
            a = QStringLiteral("801");
            b = QStringLiteral("802");
        }
    } else if (type == DeviceType::BUC) {
        st.config = st.C_strDefaultDriver_BUC;
    } else if (type == DeviceType::GOF) {
        st.config = st.C_strDefaultDriver_GOF;
    } else if (type == DeviceType::RUX) {
        st.config = st.C_strDefaultDriver_RUX;
    } else {
        // KUKWF and any type not named above end here, and the flag chooses between the two
        // variants' files.
        st.config = st.mbIsKukwfNotVek95 ? st.C_strDefaultDriver_KUKWF : st.C_strDefaultDriver_VEK95;
    }
    st.F_strODU_A_Addr = a;
    st.F_strODU_B_Addr = b;

    // Turning redundancy on starts from a clean poll state with unit A as destination, so the
    // addresses above have to be set first. Turning it off clears just two flags and leaves the
    // alarms, the poll index and the destination as they were.
    if (L_blnEnable_RedundancyOper) {
        st.mbLNAAlm_A = false;
        st.mbLNAAlm_B = false;
        st.mnRCUPollIndex = 0;
        st.mbRCUReplySeen = false;
        st.F_blnRCUOper_Enabled = true;
        st.mbRCUScreenShown = true;
        st.Dest_Address_ID = st.F_strODU_A_Addr;
        st.Default_DestID = st.F_strODU_A_Addr;
    } else {
        st.F_blnRCUOper_Enabled = false;
        st.mbRCUScreenShown = false;
    }
}

bool WriteDriverFile(const QString& path, const QByteArray& content) { return WriteWholeFile(path, content); }

void Load_ODUConfigDriver(Context& ctx) {
    if (!ctx.st) return;
    MainState& st = *ctx.st;
    const QString config = st.config.toString();
    const std::optional<QString> path = driverPath(ctx, config);
    // Reset before the file is touched, so readings of the previous unit do not stay on when the
    // load fails.
    st.F_strTotalAttn = QStringLiteral("0");
    st.mstrLastIFInVolt = QStringLiteral("0");
    st.mstrLastRFOutVolt = QStringLiteral("0");

    // Read, and when the file is missing or invalid write its default and read once more. A
    // family without default records, or a folder that takes no file, ends the loop early; the
    // plan the family has without its file is then put in force and the operator told.
    const DriverFamily family = DriverFamilyForConfig(st, config);
    if (family == DriverFamily::Unknown) {
        // A name no family stands for: nothing to read or write, the plan stays as it is.
        if (!PlanIsValid(st)) driverFileWarning(ctx, family, false);
    } else {
        // Outside the loop, so that the once-only warning and the saved ranges last over both
        // passes and the fallback.
        LoadState ls(st);
        bool valid = false;
        // With a missing file, pass 1 reads nothing and writes the default, and pass 2 reads it
        // back. An invalid file goes the same way and is overwritten. If pass 2 fails as well,
        // nothing more is written.
        for (int pass = 1; pass <= 2; ++pass) {
            if (const std::optional<QString> content = readDriverFile(path)) {
                valid = runPass(ctx, family, *content, ls);
                if (valid) break;
            }
            if (pass == 2) break;
            const std::optional<QByteArray> defaults = DefaultDriverContent(st, config);
            if (!defaults || !path || !WriteDriverFile(*path, *defaults)) break;
        }
        // fallBack runs while the arguments are being worked out, so the substitute plan is
        // already in force when the box opens and waits for the operator.
        if (!valid) driverFileWarning(ctx, family, fallBack(ctx, family, ls));
    }

    // Read only now, because the passes and the fallback may have changed the type. It refers to
    // the state field and does not copy it.
    const QString& type = st.mstrDeviceProtocolType;
    SetLookupTableFiles(st, type);
    // The loaders are optional hooks; without them only the table names are stored.
    if (ctx.LoadIFInLookupTable) ctx.LoadIFInLookupTable(st.mstrIFInTableFile);
    if (ctx.LoadRFOutLookupTable) ctx.LoadRFOutLookupTable(st.mstrRFOutTableFile);

    if (type != DeviceType::None) {
        // A unit that only transmits has no receive range to show, so this step is left out for
        // it; the transmit and attenuation lists are built either way.
        if (!st.F_blnAsymmetric_TxOnly) Update_RxFreqRangeDisplay(ctx, st.RxFreqBand, true);
        Generate_TxFreq(ctx);
        Generate_Attn(ctx);
        FillFreqRefOptions(ctx);
    } else if (st.menBoosterModel == BoosterIndoorRackSSPA) {
        // Replaces the UC range the load left behind, so it has to follow the load and come before
        // the list is built. A None unit with any other booster gets no lists here.
        st.UC_Gain_Start = 0;
        st.UC_Gain_Stop = 20;
        st.UC_Step_Size = 0.1;
        Generate_Attn(ctx);
    }
}

}  // namespace vmc
