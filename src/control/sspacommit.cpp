// The SSPA choice of the unit screen: on, off, or on after a delay.
#include "control/setpoints.h"

#include "control/editors.h"
#include "control/sspadelay.h"
#include "comm/refresh.h"
#include "comm/scheduler.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/access.h"
#include "core/confirm.h"
#include "core/text.h"
#include "models/devicetypes.h"
#include "panels/UnitScreenPanel.h"
#include "platform/Platform.h"

#include <QComboBox>

namespace vmc {

namespace {

const QString kDelayTitle = QStringLiteral("SSPA Delay Switch On");

// The answer as whole minutes, halves to the even number; anything else, and any number of
// minutes the count-down cannot hold, is 0.
int16_t DelayMinutes(const QString& answer) {
    const auto value = CDbl(answer);
    if (!value) return 0;
    const auto minutes = CInt(*value);
    if (!minutes || *minutes < 1 || *minutes > kMaxSSPADelayMinutes) return 0;
    return *minutes;
}

void CloseSSPAEdit(Context& ctx) {
    if (!ctx.unit->cmbSSPA->isHidden()) cmdSSPA_Click(ctx);
}

// Asks for the minutes and then whether to go ahead; nothing is sent now.
void DelayedEntry(Context& ctx) {
    const QString answer =
        ctx.platform->inputBox(QStringLiteral("Please enter delay time desired(Min)."), kDelayTitle, QString());
    const int16_t minutes = DelayMinutes(answer);
    if (minutes == 0) {
        CloseSSPAEdit(ctx);
        return;
    }
    const MsgResult go =
        ctx.platform->msgBox(QStringLiteral("Switch On SSPA after ") + QString::number(minutes) + QStringLiteral(" min ?"),
                             MsgButtons::OKCancel, MsgIcon::Question, kDelayTitle);
    CloseSSPAEdit(ctx);
    if (go == MsgResult::OK) StartStopSSPADelayOn(ctx, true, minutes);
}

}  // namespace

void cmbSSPA_Click(Context& ctx) {
    if (!RequireAccess(ctx, AccessLevel::User)) return;
    if (!ctx.st || !ctx.unit || !ctx.platform) return;
    MainState& st = *ctx.st;
    QComboBox* combo = ctx.unit->cmbSSPA;
    if (!st.mbFormInitialised || combo->currentText().trimmed().isEmpty()) return;
    StopPollTimer(ctx);
    st.F_blnTempDisregardTimer = true;  // no poll and no edit time-out under the prompts
    try {
        const QString picked = combo->currentText();
        if (picked.contains(QLatin1String("DELAY"), Qt::CaseInsensitive)) {
            DelayedEntry(ctx);
        } else {
            const int16_t code = picked.trimmed() == QLatin1String("ON") ? 2 : 3;
            st.mnLastConfirmAnswer = Confirm_link(ctx, code);
            if (!st.mnLastConfirmAnswer) {
                combo->setFocus();
            } else {
                if (code == 3) StartStopSSPADelayOn(ctx, false, 0);
                // The edit stays open; the box shows what the unit reports.
                if (SwitchSSPA(ctx, code)) RefreshStatus(ctx);
            }
        }
    } catch (...) {
    }
    if (Timer* t = PollTimer(ctx)) t->setEnabled(st.F_blnStatusPoll_Auto);
    st.F_blnTempDisregardTimer = false;
}

}  // namespace vmc
