/*
 * Turns the hex text of a firmware reply into stored state, screen fields and log lines.
 * Decode_FirmBytes sends a booster payload to BoosterReply and a unit payload to a short-lived
 * UnitReply object, whose run() chooses a reader by the family's layout. That reader splits the
 * configuration byte with Dec_to_Bin and leaves at140_ and ifShown_ for ifDisplay(), so it has to
 * run first. The version caption comes last and may start a reconfiguration. Changes are found by
 * comparing with the text still on screen, so the old text is read before it is overwritten.
 */
#include "decode/firmreply.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "core/eventlog.h"
#include "core/text.h"
#include "core/variant.h"
#include "decode/boosterpower.h"
#include "decode/exchanges.h"
#include "models/devicetypes.h"
#include "models/familycaps.h"
#include "models/reconfig.h"
#include "panels/ConfigurePanel.h"
#include "panels/UnitScreenPanel.h"

#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace vmc {

namespace {

const QString kCaptionPrefix = QStringLiteral("Driver Firmware Ver: ");  // 21 characters
// The leading blanks count: compensation() compares the box's whole text with kOn and kOff to
// detect a change.
const QString kOn = QStringLiteral("  ON");
const QString kOff = QStringLiteral("  OFF");

// A reported "00.0" and an unreadable reply give the same text; only `readable` tells them apart.
struct Version {
    QString text;           // c1 c2 "." c3
    bool readable = false;  // at least one of its pairs is hexadecimal
};

// Three bytes from `first` on; a byte that is not an ASCII digit, or cannot be read, gives "0".
Version VersionFrom(const QString& payload, int first) {
    // Pair k starts at character 2 * (first + k) - 1. With first = 2 the pairs start at 3, 5 and
    // 7, so "90323135" gives '2', '1' and '5', hence "21.5".
    Version v;
    for (int k = 0; k < 3; ++k) {
        const auto b = HexByteAt(payload, 2 * (first + k) - 1);
        // Any hex pair counts here, digit or not: "41" sets the flag although it adds "0" to the
        // text.
        if (b) v.readable = true;
        if (k == 2) v.text += QLatin1Char('.');
        v.text += b && *b >= '0' && *b <= '9' ? QChar(*b) : QLatin1Char('0');
    }
    return v;
}

// A missing box reads as empty, which equals none of the texts compared, so no change is logged
// for it.
QString Shown(const QLineEdit* box) { return box ? box->text() : QString(); }

void Show(std::initializer_list<QLineEdit*> boxes, const QString& text) {
    for (QLineEdit* b : boxes)
        if (b) b->setText(text);
}

class UnitReply {
public:
    // ctx.st must not be null; Decode_FirmBytes tests it before building the object.
    UnitReply(Context& ctx, const QString& payload)
        : ctx_(ctx), st_(*ctx.st), p_(payload), label_(UnitLogLabel(ctx)), type_(st_.mstrDeviceProtocolType) {}

    void run() {
        const ReplyLayout layout = Caps(type_).firmware;
        if (layout == ReplyLayout::KukwfGroup)
            converterGroup();
        else if (layout == ReplyLayout::Juv)
            juv();
        else if (layout == ReplyLayout::Rux)
            rux();
        else if (layout != ReplyLayout::Plain)
            return;  // no "VE" reading for this family
        // A reply without one readable version pair says nothing about the firmware.
        const Version v = VersionFrom(p_, 2);
        // Without a readable pair the earlier version stays in force and caption() is not called,
        // so a garbled reply starts no reconfiguration.
        if (v.readable) st_.F_varFirmVer = v.text;
        // Each step is guarded separately, so a failing IF display does not keep the version from
        // caption().
        if (ifShown_) Guarded([&] { ifDisplay(); });
        if (v.readable) Guarded([&] { caption(v.text); });
    }

private:
    void log(StatusVerb verb, const char* suffix) { Log1(ctx_, StatusLine(ctx_, verb, label_, QLatin1String(suffix))); }

    // Null while there is no configuration dialog; Shown() and Show() both accept that.
    QLineEdit* configureBox(QLineEdit* ConfigurePanel::*box) const { return ctx_.configure ? ctx_.configure->*box : nullptr; }

    // One side's temperature compensation: its box (JUV: both, the change test reading the
    // first), its first-report marker and member, its texts.
    struct Side {
        QLineEdit* box;
        QLineEdit* alsoBox;
        // References into MainState: the marker outlives this reply, which is how a later one
        // knows that the first report has been logged.
        bool& marker;
        int16_t& member;
        const char* onText;
        const char* offText;
        StatusVerb offFirstVerb;
    };
    void compensation(bool on, const Side& s) {
        // Taken before Show() replaces it. An empty box is neither kOn nor kOff, so it counts as
        // no change and only the marker below causes a log line.
        const QString shown = Shown(s.box);
        if (on) {
            if (shown == kOff) log(StatusVerb::Update, s.onText);
            Show({s.box, s.alsoBox}, kOn);
            if (!s.marker) {
                s.marker = true;
                // The member is written on the first report only; later reports change the box and
                // the log, not the member.
                s.member = 1;
                log(StatusVerb::Update, s.onText);
            }
        } else {
            if (shown == kOn) log(StatusVerb::Update, s.offText);
            Show({s.box, s.alsoBox}, kOff);
            if (!s.marker) {
                s.marker = true;
                s.member = 0;
                log(s.offFirstVerb, s.offText);
            }
        }
    }

    static constexpr const char* kUpOn = " :  Upconverter Temperature Compensation On.";
    static constexpr const char* kUpOff = " :  Upconverter Temperature Compensation Off.";

    void converterGroup() {
        const auto byte = HexByteAt(p_, 1);
        // Only the configuration is given up here: run() still reads and shows the version.
        if (!byte) {
            // The bits of an earlier byte are not this unit's state: no compensation, no IF.
            ifShown_ = false;
            return;
        }
        // A copy, because Dec_to_Bin uses up its argument. 0xB0, for example, sets bits 7, 5 and
        // 4: both compensations on and the IF at 140 MHz.
        int16_t b = *byte;
        Dec_to_Bin(st_, b);
        // The IF command sends these bits back to the unit, so they follow every report.
        st_.UCauto = st_.mnBits[7];
        st_.DCauto = st_.mnBits[5];
        // The boxes and their log lines need the maintenance login; the kept bits above and the IF
        // choice below do not.
        if (st_.F_blnMaintenanceLoginOK) {
            Guarded([&] {
                compensation(st_.mnBits[7] == 1, {configureBox(&ConfigurePanel::txtTxTempComp), nullptr,
                                                  st_.MarkUCauto, st_.UCauto, kUpOn, kUpOff, StatusVerb::Update});
            });
            // Guarded apart from the upconverter, so that a failure in one side still leaves the
            // other side and at140_ to be set.
            Guarded([&] {
                compensation(st_.mnBits[5] == 1, {configureBox(&ConfigurePanel::txtRxTempComp), nullptr,
                                                  st_.MarkDCauto, st_.DCauto,
                                                  " :  Downconverter Temperature Compensation On.",
                                                  " :  Downverter Temperature Compensation Off.", StatusVerb::Blank});
            });
        }
        at140_ = st_.mnBits[4] == 1;
    }

    void juv() {
        const auto byte = HexByteAt(p_, 1);
        if (!byte) {
            // As for the converter group: an unreadable byte is no configuration, and the IF
            // command sends the kept one back.
            ifShown_ = false;
            // The step comes from another byte, so it is still worked out when the configuration
            // byte is unreadable.
            juvStep();
            return;
        }
        st_.F_strJUV_Config = Mid(p_, 1, 2);
        int16_t b = *byte;
        Dec_to_Bin(st_, b);
        if (st_.F_blnMaintenanceLoginOK)
            Guarded([&] {
                // Bit 7 alone drives both boxes, but only the first is compared, so a change is
                // logged once.
                compensation(st_.mnBits[7] == 1, {configureBox(&ConfigurePanel::txtTxTempComp),
                                                  configureBox(&ConfigurePanel::txtRxTempComp),
                                                  st_.MarkUCauto, st_.UCauto, kUpOn, kUpOff, StatusVerb::Update});
            });
        at140_ = st_.mnBits[4] == 1;
        // Bit 3 selects the rating: 0x08 gives 5W, 0x00 gives 2W. The text is kept even when there
        // is no label to show it.
        st_.F_intODUPowerRating = st_.mnBits[3] == 1 ? QStringLiteral("Power : 5W") : QStringLiteral("Power : 2W");
        if (ctx_.configure && ctx_.configure->labPower) ctx_.configure->labPower->setText(st_.F_intODUPowerRating);
        juvStep();
    }

    void juvStep() {
        // The fifth byte, at characters 9 and 10, holds a divisor less one: "0B" is 11 and gives
        // 30 / 12 = 2.5, the same as the fallback for an unreadable byte. Adding one keeps the
        // divisor from being zero.
        const auto n = HexByteAt(p_, 9);
        const double step = n ? 30.0 / (*n + 1) : 2.5;
        const QVariant v = NumberVariant(step);
        st_.F_varTx_Step_Size = v;
        // A band count that is no number becomes 0 and leaves the receive arrays untouched. Bands
        // count from 1 and stop at 4, whatever the count says; the transmit steps are set in
        // either case.
        const double bands = VarNumber(st_.NumOf_RxFreqband).value_or(0);
        for (int band = 1; band <= 4 && band <= bands; ++band) {
            st_.Rx_Comm_Dem[band] = v;
            st_.F_varRx_Step_Size[band] = v;
            st_.F_varRx_Step_Size_Default[band] = v;
            st_.Rx_Comm_Dem_Default[band] = v;
        }
        st_.Tx_Comm_Dem = v;
    }

    void rux() {
        const auto byte = HexByteAt(p_, 1);
        // Only the top bit matters: 0x80 and above is external, anything lower or unreadable is
        // internal.
        st_.F_varFreqRef = byte && *byte >= 128 ? QStringLiteral("External 10M Ref") : QStringLiteral("Internal 10M Ref");
        if (ctx_.unit && ctx_.unit->txtFreqRef) ctx_.unit->txtFreqRef->setText(VarText(st_.F_varFreqRef));
    }

    void ifDisplay() {
        QLineEdit* box = ctx_.unit ? ctx_.unit->txtbxIFFreq : nullptr;
        // Read before Show() changes the box, since the old value decides whether a change is
        // logged.
        const QString shown = Shown(box);
        const bool gof = type_ == DeviceType::GOF;
        static constexpr const char* k140 = " :  IF Frequency set to 140 MHz.";
        static constexpr const char* k70 = " :  IF Frequency set to 70 MHz.";
        if (at140_) {
            if (shown == QLatin1String("70")) log(StatusVerb::Blank, k140);
            Show({box}, QStringLiteral("140"));
            if (!st_.F_blnMarkIF) {
                st_.F_blnMarkIF = true;
                log(StatusVerb::Update, k140);
            }
            st_.F_varIF70or140MHz = 1;
        } else {
            if (shown == QLatin1String("140") && !gof) log(StatusVerb::Update, k70);
            Show({box}, QStringLiteral("70"));
            if (!st_.F_blnMarkIF) {
                // For "GOF" the marker is set and 70 is shown as for the others, but no 70 MHz
                // line is logged.
                st_.F_blnMarkIF = true;
                if (!gof) log(StatusVerb::Update, k70);
            }
            st_.F_varIF70or140MHz = 0;
        }
    }

    // labFirmware remembers the version last handled; a new one reconfigures the screen.
    void caption(const QString& version) {
        QLabel* label = ctx_.configure ? ctx_.configure->labFirmware : nullptr;
        // The label is the only memory of the version last handled, so without it nothing is
        // compared, logged or reconfigured.
        if (!label) return;
        const QString fresh = kCaptionPrefix + version;
        const QString current = label->text();
        if (fresh != current) {
            // Mid counts from 1, so character 21 is the prefix's closing blank, which trimmed()
            // removes. A caption without a version yields "00.0" as the old one.
            QString old = Mid(current, 21).trimmed();
            if (old.isEmpty()) old = QStringLiteral("00.0");
            Guarded([&] {
                if (FirmwareReconfigInForce()) FirmwareReconfigInForce()(ctx_, version.trimmed(), old);
            });
            Log1(ctx_, StatusLine(ctx_, StatusVerb::Update, label_, QStringLiteral(" :  FirmWare Version ") + version +
                                                                      QLatin1Char('.')));
        }
        // Set even when the guarded reconfiguration threw, so the same version in the next reply
        // does not start it again.
        label->setText(fresh);
    }

    Context& ctx_;
    MainState& st_;
    // A reference: the payload must outlive the object, which holds as Decode_FirmBytes runs it as
    // a temporary.
    const QString& p_;
    const QString label_;
    // A copy, so the family stays the same throughout run() even if the state changes. st_ must
    // stay declared above it, because its initializer reads st_.
    const QString type_;
    bool at140_ = false;   // families without an IF bit show 70
    bool ifShown_ = true;
};

// Overloads the dispatcher's branch of the same name; the QString argument selects this one.
void BoosterReply(Context& ctx, const QString& payload) {
    MainState& st = *ctx.st;
    const auto first = HexByteAt(payload, 1);
    const bool leadingDigit = first && *first >= '0' && *first <= '9';
    // A leading digit means that the version starts at once: "313233" gives "12.3". Otherwise, and
    // for "SM" whatever its first byte, one byte is skipped: "80313233" also gives "12.3".
    const int start = st.mstrBoosterModelExt != QLatin1String("SM") && leadingDigit ? 1 : 2;
    // Stored without testing `readable`, so an unreadable booster reply leaves "00.0", unlike a
    // unit's.
    st.F_strBstrFirmVer = VersionFrom(payload, start).text;
    if (!ctx.unit) return;
    const bool shown = BoosterFirmwareReportsRFIn(st) && st.F_blnBoosterWithMC && st.mbShowBstrRFIn;
    for (QLabel* l : {ctx.unit->lblBstrRFIn, ctx.unit->lblBstrRFIn_unit})
        if (l) l->setVisible(shown);
}

}  // namespace

// The callers here pass 0 to 255, so each element becomes 0 or 1 and b ends at 0. mnBits is shared
// and holds only the latest split, so read it before the next call.
void Dec_to_Bin(MainState& st, int16_t& b) {
    for (int i = 0; i < 8; ++i) {
        st.mnBits[i] = static_cast<int16_t>(b % 2);
        b = static_cast<int16_t>(b >> 1);  // halved, rounded down
    }
}

// Returns a reference to one static object, so an assignment holds for all later calls. An empty
// function is allowed: caption() then skips the reconfiguration.
FirmwareReconfig& FirmwareReconfigInForce() {
    static FirmwareReconfig reconfig = [](Context& ctx, const QString& New_Firmware, const QString& Old_FirmVer) {
        ReConfig_DependFirmVer(ctx, New_Firmware, Old_FirmVer);
    };
    return reconfig;
}

void Decode_FirmBytes(Context& ctx, const QString& FirmBytes) {
    if (!ctx.st) return;
    Guarded([&] {
        ctx.st->C_blnPresent_ProcName = QStringLiteral("Decode_FirmBytes ") + FirmBytes;
        if (ctx.st->mbSSPAProtocolMode)
            BoosterReply(ctx, FirmBytes);
        else
            UnitReply(ctx, FirmBytes).run();
    });
}

}  // namespace vmc
