#pragma once
// The RCU screen's switching commands: mode (Auto / Manual), transmit path and receive path,
// sent to the RCU itself, to both units of the converter family, or to an indoor SSPA pair.

#include <QByteArray>

#include <cstdint>

namespace vmc {

struct Context;

// The RCU's own command texts, sent raw: a five-letter token twice, each after a blank; the
// mode texts end with a blank too.
inline constexpr const char* kRcuAutoText = " CAAAA CAAAA ";
inline constexpr const char* kRcuManualText = " CMMMM CMMMM ";
inline constexpr const char* kRcuTxAText = " TAAAA TAAAA";
inline constexpr const char* kRcuTxBText = " TBBBB TBBBB";
inline constexpr const char* kRcuRxAText = " RAAAA RAAAA";
inline constexpr const char* kRcuRxBText = " RBBBB RBBBB";

// 0 automatic or Unit A, 1 manual or Unit B. Each confirms, checks the reported control and
// switching mode, sends, and then polls the RCU so that its picture shows the result.
void SendRCUSwitchMode(Context& ctx, int16_t choice);
void SendRCUTxSelect(Context& ctx, int16_t choice);
void SendRCURxSelect(Context& ctx, int16_t choice);

// The option buttons' handlers (on their clicks).
void Opt_AutoMan_Mode_A_Click(Context& ctx);
void Opt_AutoMan_Mode_M_Click(Context& ctx);
void Opt_TxATxB_A_Click(Context& ctx);
void Opt_TxATxB_B_Click(Context& ctx);
void Opt_RxARxB_A_Click(Context& ctx);
void Opt_RxARxB_B_Click(Context& ctx);

}  // namespace vmc
