#pragma once
// The poll plans of every family, the query of each step, the booster queries and the
// RCU sub-cycle. Nothing here sends; the poll step (pollstep.h) does.

#include "core/state/PollMembers.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace vmc {

struct Context;
struct MainState;

// Fills the plan arrays and each family's first and last step from the family table
// (models/familycaps.h); entry 0 stays 0.
void InitPollPlans(MainState& st);

// The entry of `plan` for the current family (mnCurrentDeviceIndex); 0 outside the table.
int16_t PlanStep(const MainState& st, const PollPlanArray& plan);
int16_t FirstPollStep(const MainState& st);
int16_t LastPollStep(const MainState& st);

// What one exchange asks: command code with its length character and data (empty for none),
// the line added to the status box, and the shortest reply that counts.
struct PollQuery {
    QByteArray request;
    QString line;
    int16_t minReply = 0;
};

// The family branch of the query table: the type, or for "None" with a booster model the
// booster kind's branch ("IndoorSSPA", "OduSSPA", "Booster").
QString PollBranch(const MainState& st);
bool IsBoosterBranch(const QString& branch);

// The unit's query at `step` for a family branch, testing the step against the family's poll
// groups in the table's order; empty for a branch that is no family. CKWF's request is "QQQQ"
// and the letter address `ckwfLetter`. `freqRefText` is what txtFreqRef shows (GOF).
std::optional<PollQuery> UnitQuery(const MainState& st, const QString& branch, int16_t step,
                                   const QString& freqRefText, const QString& ckwfLetter);

// The booster query of booster kind menBoosterModel for mstrBoosterCommand, sent to
// `boosterAddress`: the named command sets the rotating index; afterwards the index stands one
// past the query and the command is empty.
PollQuery BoosterQuery(MainState& st, const QString& boosterAddress);

// A position of the RCU sub-cycle.
struct RcuPollPosition {
    bool rcuStatus = true;   // "VVVVV" to the RCU; otherwise a unit's query:
    bool firmware = false;   // the family's firmware step (else its status step)
    int unit = 0;            // 0 Unit A, 1 Unit B
    QString caption;         // for lblCommDeviceDesc; empty leaves it as it is
    QString nameSuffix;      // added to the display name in the status box
};
RcuPollPosition RcuPosition(int16_t position);

// The polled device's name in the status box: the booster's in a booster exchange, else the
// family's display name.
QString PollDisplayName(const Context& ctx, bool boosterExchange);

}  // namespace vmc
