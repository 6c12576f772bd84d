/*
 * Turns a message code into its question and asks it, unless confirmations are switched off.
 * Callers pass the code of the action they are about to take and go on only when Confirm_link
 * returns true.
 */
#include "core/confirm.h"

#include "core/Context.h"
#include "core/MainState.h"
#include "platform/Platform.h"

#include <array>
#include <utility>

namespace vmc {

namespace {

// The codes have gaps, and a code not listed gives an empty text, so a new confirmation needs its
// entry here.
constexpr std::pair<int16_t, const char*> kMessages[] = {
    {1, "Confirm ODU ID."},
    {2, "Confirm SSPA ON."},
    {3, "Confirm SSPA OFF."},
    {4, "Confirm Up Attenuation Setting."},
    {5, "Confirm Down Attenuation Setting."},
    {6, "Confirm Transmit Frequency."},
    {7, "Confirm Recieve Frequency."},
    {9, "Confirm Transmit Temperature Compensation ON."},
    {10, "Confirm Transmit Temperature Compensation OFF."},
    {11, "Confirm Receive Temperature Compensation ON."},
    {12, "Confirm Recieve Temperature Compensation OFF."},
    {13, "Confirm 70MHz as IF Frequency."},
    {14, "Confirm 140 MHz as IF Frequency."},
    {15, "Confirm Receive Frequency Band."},
    {16, "Confirm LOGOUT."},
    {17, "Confirm EXIT."},
    {18, "Warning! ODU must be 1M design. Continue?"},
    {19, "Warning! ODU must be 1.25M design. Continue?"},
    {20, "Confirm Change Device ID."},
    {21, "Confirm Change to Manual Switching."},
    {22, "Confirm Change to Auto Switching."},
    {23, "Confirm Change Tx Path to A."},
    {24, "Confirm Change Tx Path to B."},
    {25, "Confirm Change Rx Path to A."},
    {26, "Confirm Change Rx Path to B."},
    {27, "This May Disrupt Transmission."},
    {37, "Confirm Change to use Internal Freq Ref."},
    {38, "Confirm Change to use External Freq Ref."},
    {44, "Confirm Mute ON."},
    {45, "Confirm Mute OFF."},
    {49, "Confirm Set Threshold value?"},
    {52, "Confirm Clear Alarm History?"},
    {53, "Confirm Lamp Test?"},
    {54, "Confirm Set To Default Thresh Limit?"},
    {56, "Confirm Mask Alarm?"},
};

}  // namespace

QString ConfirmMessage(const MainState& st, int16_t code) {
    // Tested before the table, because code 17 has an entry there too and the plain exit question
    // would hide the countdown warning.
    if (code == 17 && st.F_blnSSPA_DelayOn_CountDown_InProgress)
        return QStringLiteral("Exit will stop all Delay On SSPA process.\r\nConfirm EXIT?");
    for (const auto& [c, text] : kMessages)
        if (c == code) return QString::fromLatin1(text);
    return {};
}

bool Confirm_link(Context& ctx, int16_t F_intConfirmMsgChoice) {
    MainState& st = *ctx.st;
    // Returns before the text is looked up or the platform used, so no box appears.
    if (!st.F_blnNeedUserConfirm_B4_ChangeConfig) return true;
    const QString text = ConfirmMessage(st, F_intConfirmMsgChoice);
    // Holds off timer work while the box waits for its answer; cleared as soon as it closes,
    // before the repaint.
    st.F_blnTempDisregardTimer = true;
    const MsgResult answer =
        ctx.platform->msgBox(text, MsgButtons::OKCancel, MsgIcon::Question, QStringLiteral("Confirmation"));
    st.F_blnTempDisregardTimer = false;
    if (ctx.repaintMain) ctx.repaintMain();
    // An answer other than OK counts as a refusal.
    return answer == MsgResult::OK;
}

}  // namespace vmc
