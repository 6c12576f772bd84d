/*
 * Fills the detector tables held in MainState from files in the program folder and decides whether
 * their labels show. Both public loaders run LoadLookupTable, which gets the chosen table's
 * members from TableRefs, restores a missing file, then reads it. The refs are references into
 * MainState, so storing through them changes the shared table at once.
 */
#include "control/lookuptables.h"

#include "control/lookuptablefile.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/files.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace vmc {

namespace {

void TellMissing(Context& ctx, const QString& defaultFile) {
    MainState& st = *ctx.st;
    // The earlier value is put back instead of false, so a caller already holding the timer off
    // keeps it off.
    const bool old = st.F_blnTempDisregardTimer;
    st.F_blnTempDisregardTimer = true;  // no poll pass while the box is open
    ctx.platform->msgBox(QStringLiteral("Please copy ") + defaultFile + QStringLiteral("\n\rto directory: ") +
                             QDir::toNativeSeparators(ctx.platform->programFolder()),
                         MsgButtons::OK, MsgIcon::None, QStringLiteral("can`t Find Lookup Table"));
    st.F_blnTempDisregardTimer = old;
}

// True also covers having nothing to do: no state, no platform or a family without a detector.
bool LoadLookupTable(Context& ctx, DetectorTable which, const QString& tableFile) {
    if (!ctx.st || !ctx.platform) return true;
    if (!Caps(ctx.st->mstrDeviceProtocolType).hasDetector) return true;
    const DetectorTableRefs t = TableRefs(ctx, which);
    const QString path = ctx.platform->programFile(tableFile);
    bool ok = true;
    if (!QFileInfo::exists(path)) {
        const QString defaultPath = ctx.platform->programFile(t.defaultFile);
        // With neither file present the function leaves before the table is touched, so the old
        // rows, limit and labels stay.
        if (!QFileInfo::exists(defaultPath)) {
            TellMissing(ctx, t.defaultFile);
            return false;
        }
        // A failed copy does not end the load: the file is still tried, but the result stays
        // false.
        ok = CopyWholeFile(defaultPath, path);
    }

    // What was read replaces the table, even when the read failed part-way: the count never
    // claims a row that is not there.
    LookupTableRead read;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) read = ReadLookupTable(f, t.capacity);
    ok = ok && read.ok;
    // An unreadable limit keeps the previous one, although the rows below are replaced regardless.
    // If the file cannot be opened, the table becomes empty.
    if (read.upperLimit) t.upperLimit = *read.upperLimit;
    t.rows = std::move(read.rows);
    // Taken after the move, so it counts the stored rows; the capacity of 31 or 22 keeps it within
    // 16 bits.
    t.points = static_cast<int16_t>(t.rows.size());

    // The labels are hidden only when the default file itself was asked for and failed; a failed
    // working file still shows them.
    ShowTableLabels(t, ok || tableFile != t.defaultFile);
    return ok;
}

}  // namespace

// Needs ctx.st to be set, as it is dereferenced unchecked; the result must not outlive that
// MainState.
DetectorTableRefs TableRefs(Context& ctx, DetectorTable which) {
    MainState& st = *ctx.st;
    UnitScreenPanel* u = ctx.unit;
    if (which == DetectorTable::IFIn)
        return {st.mvarIFInTbl,
                st.mnIFInTblPoints,
                st.mnIFInTblUpperLimit,
                st.mstrIFInTableFile,
                st.mstrIFInTableDefaultFile,
                u ? u->lblDrvIFIn : nullptr,
                u ? u->lblDrvIFIn_unit : nullptr,
                kIFInTableCapacity};
    return {st.mvarRFOutTbl,
            st.mnRFOutTblPoints,
            st.mnRFOutTblUpperLimit,
            st.mstrRFOutTableFile,
            st.mstrRFOutTableDefaultFile,
            u ? u->lblDrvRFOut : nullptr,
            u ? u->lblDrvRFOut_Unit : nullptr,
            kRFOutTableCapacity};
}

void ShowTableLabels(const DetectorTableRefs& t, bool shown) {
    for (QLabel* l : {t.level, t.unit})
        if (l) l->setVisible(shown);
}

bool LoadIFInLookupTable(Context& ctx, const QString& tableFile) {
    return LoadLookupTable(ctx, DetectorTable::IFIn, tableFile);
}

bool LoadRFOutLookupTable(Context& ctx, const QString& tableFile) {
    return LoadLookupTable(ctx, DetectorTable::RFOut, tableFile);
}

}  // namespace vmc
