// The booster frames' mute choice and gain offset.
#include "sspa/boosterpanel.h"

#include "comm/refresh.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/appinfo.h"
#include "core/text.h"
#include "panels/BoosterPanel.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"
#include "sspa/boostercommand.h"
#include "sspa/clsSSPA.h"

#include <QComboBox>
#include <QLabel>

#include <cmath>
#include <limits>
#include <optional>

namespace vmc {

namespace {

const QString kGainTitle = QStringLiteral("Set Booster Gain");

// ReadGain's verdict. Only New comes with a value; for Keep and Invalid the caller's `gain` is
// left untouched.
enum class GainAnswer { Keep, Invalid, New };

// The operator's gain: empty, 0 or no number keeps the gain; a negative number, a fraction and
// a gain too large to hold are invalid.
GainAnswer ReadGain(const QString& text, int16_t& gain) {
    const std::optional<double> v = CDbl(text);
    if (!v || *v == 0) return GainAnswer::Keep;
    // All three tests come before the cast, so it can't overflow: "12" gives New with 12, while
    // "-3", "2.5" and "40000" (above 32767) are Invalid.
    if (*v < 0 || *v != std::floor(*v) || *v > std::numeric_limits<int16_t>::max()) return GainAnswer::Invalid;
    gain = static_cast<int16_t>(*v);
    return GainAnswer::New;
}

}  // namespace

void cmbSSPAMute_Click(Context& ctx) {
    if (!ctx.st || !ctx.unit || !ctx.platform) return;
    MainState& st = *ctx.st;
    if (!st.mbConfigMode) return;
    const int picked = ctx.unit->cmbSSPAMute->currentIndex();
    // Qt gives -1 when no row is selected, and then there is nothing to send.
    if (picked < 0) return;
    // Row 0 of the list stands for mute, which sends code 44; any other row sends 45.
    const bool wanted = picked == 0;
    // Before the SSPA's first status there is no state to match: the choice is sent.
    if (ctx.mobjCurSSPA && ctx.mobjCurSSPA->MuteOnOff == wanted) return;
    if (SendBoosterCommand(ctx, wanted ? 44 : 45, true))
        RefreshStatus(ctx);
    else
        ctx.platform->msgBox(QStringLiteral("Failed"), MsgButtons::OK, MsgIcon::None, AppTitle());
}

void cmdBstrGainSet_Click(Context& ctx) {
    if (!ctx.st || !ctx.platform) return;
    if (!RequireAccess(ctx, AccessLevel::User, Refusal::Tell)) return;
    MainState& st = *ctx.st;
    Platform& p = *ctx.platform;
    // Set after the access check, because the early returns above would otherwise leave poll ticks
    // disregarded.
    st.F_blnTempDisregardTimer = true;
    const int16_t g = st.F_intBoostrModel_Gain;
    const QString dB = QString::number(g) + QStringLiteral("dB");
    // Stays empty when the present gain is kept, and then neither the offset nor the label
    // changes.
    std::optional<int16_t> newGain;
    if (p.msgBox(QStringLiteral("Change the Booster Gain to default ") + dB + QStringLiteral("?"), MsgButtons::YesNo,
                 MsgIcon::None, kGainTitle) == MsgResult::Yes) {
        // Taking the default makes the offset below 0.
        newGain = g;
    } else {
        const QString answer = p.inputBox(QStringLiteral("Enter the New Booster Gain (in 1dB step)\r\n(Default: ") + dB +
                                              QStringLiteral(")."),
                                          QStringLiteral("Set New Booster Gain"),
                                          QString::number(int(g) + st.F_intBoostrModel_GainOfst));
        // Only read after GainAnswer::New, so this 0 never becomes a gain.
        int16_t gain = 0;
        switch (ReadGain(answer, gain)) {
        case GainAnswer::Keep:
            p.msgBox(QStringLiteral("Keep existing gain."), MsgButtons::OK, MsgIcon::None, kGainTitle);
            break;
        case GainAnswer::Invalid:
            p.msgBox(QStringLiteral("Invalid value. Keep existing gain."), MsgButtons::OK, MsgIcon::None, kGainTitle);
            break;
        case GainAnswer::New: newGain = gain; break;
        }
    }
    if (newGain) {
        // The gain is held as a difference from the model's default: with a default of 60, an
        // entry of 55 stores -5 and the label shows 60 - 5 = 55. The next input box offers that
        // same sum.
        st.F_intBoostrModel_GainOfst = static_cast<int16_t>(*newGain - g);
        if (ctx.booster && ctx.booster->lblBstrGainSet_PresentGain)
            ctx.booster->lblBstrGainSet_PresentGain->setText(QString::number(int(g) + st.F_intBoostrModel_GainOfst));
    }
    st.F_blnTempDisregardTimer = false;
}

}  // namespace vmc
