/*
 * Lets a receive frequency be typed straight into the value box, with one button to open, finish
 * and reset the entry. Two things on the screen decide what a press does: whether the box is
 * enabled, which marks an open entry, and the text in txtFreqRef. With the internal reference the
 * second press confirms the frequency and sends it to the unit; with the external one it only
 * works out the matching reference and shows it. After that the reference text is neither of the
 * two, and the next press restores the idle display.
 */
#include "control/gofrxfreq.h"

#include "control/editors.h"
#include "comm/builder.h"
#include "comm/refresh.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/confirm.h"
#include "core/text.h"
#include "models/comboentry.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <optional>

namespace vmc {

namespace {

// This text and the next are compared with the box to choose the path, so a changed wording must
// also change wherever the box is filled.
const QString kInternal = QStringLiteral("Internal 10M Ref");
const QString kExternal = QStringLiteral("External 99~111M Ref");
const QString kRange = QStringLiteral("3600~4200");
// Just enough for four digits, the point and three decimals, as in "3600.125".
constexpr int kMaxChars = 8;
constexpr int16_t kKeyBackspace = 8;

bool Allowed(QChar c) { return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.'); }

// The typed frequency read in single precision: in range or not, and on whole channels.
struct Entry {
    // Stays false for text that is no number, which is therefore reported as out of range.
    bool inRange = false;
    bool wholeChannel = false;
    float rounded = 0;  // whole channels, 1/8 MHz
};

Entry Check(const QString& text) {
    Entry e;
    const auto d = CDbl(text);
    if (!d) return e;
    const float v = static_cast<float>(*d);
    if (!std::isfinite(v)) return e;
    // Tested before rounding, which cannot leave the range since both limits are whole channels:
    // 4199.99 becomes 4200.
    e.inRange = v >= 3600.0f && v <= 4200.0f;
    // Multiplying by 8 is exact in binary floating point, so plain equality can test for a whole
    // channel. 3700.125 gives 29601 and passes; 3700.3 gives about 29602.4, fails, and is rounded
    // to 29602, which is 3700.25.
    const float eighths = v * 8.0f;
    const float whole = std::nearbyint(eighths);  // the default rounding: halves to even
    e.wholeChannel = whole == eighths;
    e.rounded = whole / 8.0f;
    return e;
}

// Three decimals show any multiple of 1/8 exactly, and the result still fits kMaxChars.
QString Rounded(float f) { return QString::number(static_cast<double>(f), 'f', 3); }

void Message(Context& ctx, const QString& text) {
    if (ctx.platform) ctx.platform->msgBox(text, MsgButtons::OK, MsgIcon::None, QStringLiteral("Input err"));
}

bool ProceedAnyway(Context& ctx, const char* what) {
    // With nobody to ask, the answer is no.
    if (!ctx.platform) return false;
    return ctx.platform->msgBox(QLatin1String(what) + QStringLiteral(", input not an integer channel number\r\nProceed?"),
                                MsgButtons::YesNo, MsgIcon::None, QStringLiteral("Input Warning")) == MsgResult::Yes;
}

// The value boxes are read-only; this one takes typing while an entry is open.
void Typing(QLineEdit& box, bool on) {
    box.setReadOnly(!on);
    // The enabled state doubles as the mark of an open entry. It must be set before setFocus(),
    // which a disabled widget ignores.
    box.setEnabled(on);
    if (on) box.setFocus();
}

// The box back in its idle place, showing `text`.
void Idle(UnitScreenPanel& u, const QString& text) {
    u.cmdRxFreq->setText(QStringLiteral("Freq"));
    u.txtbxRxFreq->setText(text);
    Typing(*u.txtbxRxFreq, false);
    u.txtbxRxFreq->raise();
}

void Reset(Context& ctx) {
    UnitScreenPanel& u = *ctx.unit;
    // Without this the calculated text would remain, and each further press would only reset
    // again.
    u.txtFreqRef->setText(kExternal);
    Idle(u, kRange);
}

void Set(Context& ctx) {
    MainState& st = *ctx.st;
    UnitScreenPanel& u = *ctx.unit;
    const QString text = u.txtbxRxFreq->text();
    // Relies on the first press having saved the box's text.
    auto abandon = [&] { Idle(u, st.F_strRxFreqBak); };
    if (text.trimmed().isEmpty()) {
        Message(ctx, QStringLiteral("Input Rx value err!"));
        return abandon();
    }
    const Entry e = Check(text);
    if (!e.inRange) {
        Message(ctx, QStringLiteral("Input Rx Frequency out of range(3600~4200)!"));
        return abandon();
    }
    // One question is asked, not both; only the whole-channel one records its answer in
    // mnLastConfirmAnswer.
    bool confirmed = false;
    if (e.wholeChannel) {
        st.mnLastConfirmAnswer = Confirm_link(ctx, 7);
        confirmed = st.mnLastConfirmAnswer;
    } else {
        confirmed = ProceedAnyway(ctx, "Setting Rx Frequency");
    }
    if (!confirmed) return abandon();
    Idle(u, Rounded(e.rounded));
    const bool saved = st.mbSSPAProtocolMode;
    st.mbSSPAProtocolMode = false;
    // The call below is given only codes, so the frequency must be in the state before it.
    st.ODUA_RxFreq = static_cast<double>(e.rounded);
    const bool ok = GenerateAndTransmit_Codes(ctx, 7, 0);
    st.mbSSPAProtocolMode = saved;
    if (ok) RefreshStatus(ctx);
}

void Calculate(Context& ctx) {
    UnitScreenPanel& u = *ctx.unit;
    const Entry e = Check(u.txtbxRxFreq->text());
    if (!e.inRange) {
        Message(ctx, QStringLiteral("Input Rx Frequency out of range(3600~4200)!"));
        return Reset(ctx);
    }
    // Declining drops the typed value too and returns to the range text.
    if (!e.wholeChannel && !ProceedAnyway(ctx, "Calculating Rx Freq Reference")) return Reset(ctx);
    u.cmdRxFreq->setText(QStringLiteral("Rst"));
    u.txtbxRxFreq->setText(Rounded(e.rounded));
    u.txtFreqRef->setText(QStringLiteral("External ") + GofReferenceText(e.rounded) + QStringLiteral("M Ref"));
    u.txtFreqRef->setCursorPosition(0);  // the narrow box shows the start of the text
    Typing(*u.txtbxRxFreq, false);
    u.txtbxRxFreq->raise();
}

bool Ready(const Context& ctx) {
    const UnitScreenPanel* u = ctx.unit;
    return ctx.st && u && u->cmdRxFreq && u->txtbxRxFreq && u->txtFreqRef;
}

}  // namespace

QString GofReferenceText(float rounded) {
    // Each 0.125 step above 3600 adds 0.0025 to 99. 3700 is 800 steps and gives 101; 4200 is 4800
    // steps and gives 111.
    const float ref = (rounded - 3600.0f) / 0.125f * 0.0025f + 99.0f;
    return SngText(ref);
}

bool GofRxFreqPressSends(const Context& ctx) {
    // The same two conditions lead GofRxFreq_Click to Set, so the two must be changed together.
    return Ready(ctx) && ctx.unit->txtbxRxFreq->isEnabled() && ctx.unit->txtFreqRef->text() == kInternal;
}

void GofRxFreq_Click(Context& ctx) {
    if (!Ready(ctx)) return;
    MainState& st = *ctx.st;
    UnitScreenPanel& u = *ctx.unit;
    const QString ref = u.txtFreqRef->text();
    if (!u.txtbxRxFreq->isEnabled()) {
        if (ref == kInternal) {
            u.cmdRxFreq->setText(QStringLiteral("Set"));
            st.F_strRxFreqBak = u.txtbxRxFreq->text();
            Typing(*u.txtbxRxFreq, true);
        } else if (ref == kExternal) {
            u.cmdRxFreq->setText(QStringLiteral("Cal"));
            // The idle text is a range and not a number, so the entry starts from the lower limit.
            u.txtbxRxFreq->setText(QStringLiteral("3600"));
            Typing(*u.txtbxRxFreq, true);
        } else {
            Reset(ctx);
        }
        RestartEditTimeOut(ctx);
        EnableRefresh(ctx);
        return;
    }
    if (!st.mbFormInitialised) return;
    // Only the internal reference's second press sends to the unit.
    if (ref == kInternal && !RequireAccess(ctx, AccessLevel::User)) return;
    // Keeps polling from starting while the message boxes are open. Afterwards the timer follows
    // the Auto Polling setting, not its earlier state.
    StopPollTimer(ctx);
    if (ref == kInternal)
        Set(ctx);
    else if (ref == kExternal)
        Calculate(ctx);
    else
        Reset(ctx);
    if (Timer* t = PollTimer(ctx)) t->setEnabled(st.F_blnStatusPoll_Auto);
    EnableRefresh(ctx);
}

void GofCancelRxFreqEdit(Context& ctx) {
    if (!Ready(ctx) || RefusedInLocal(ctx, true)) return;
    UnitScreenPanel& u = *ctx.unit;
    // A calculated result sits in a disabled box, so cancelling leaves it on the screen.
    if (u.txtbxRxFreq->isEnabled()) {
        if (u.txtFreqRef->text() != kInternal) u.txtbxRxFreq->setText(kRange);
        u.cmdRxFreq->setText(QStringLiteral("Freq"));
        Typing(*u.txtbxRxFreq, false);
        u.txtbxRxFreq->raise();
    }
    EnableRefresh(ctx);
}

void txtbxRxFreq_KeyPress(Context& ctx, int16_t& KeyAscii) {
    if (!Ready(ctx)) return;
    if (KeyAscii == kKeyEnter) {
        // Cleared before the press is handled, so Enter goes no further as a key.
        KeyAscii = 0;
        GofRxFreq_Click(ctx);
        return;
    }
    // Let through ahead of the character test, which would refuse it.
    if (KeyAscii == kKeyBackspace) return;
    if (KeyAscii < 0 || KeyAscii > 255 || !Allowed(QChar(KeyAscii))) {
        if (ctx.platform) ctx.platform->beep();
        KeyAscii = 0;
        return;
    }
    const QLineEdit& box = *ctx.unit->txtbxRxFreq;
    // Selected text will be replaced by the key and does not count: a full box with three
    // characters selected counts as five.
    if (box.text().size() - box.selectedText().size() >= kMaxChars) KeyAscii = 0;
}

void txtbxRxFreq_Change(Context& ctx) {
    if (!Ready(ctx)) return;
    QLineEdit& box = *ctx.unit->txtbxRxFreq;
    const QString text = box.text();
    QString kept;
    bool refused = false;
    // Covers text that came in without key presses, such as a paste: "3,700.1250" loses its comma
    // with a beep, then its ninth character silently, leaving "3700.125".
    for (QChar c : text) {
        if (!Allowed(c)) {
            refused = true;
            continue;
        }
        if (kept.size() < kMaxChars) kept += c;
    }
    if (refused && ctx.platform) ctx.platform->beep();
    // Setting the text signals another change; that pass finds nothing left to alter, so it ends
    // there.
    if (kept != text) box.setText(kept);
}

}  // namespace vmc
