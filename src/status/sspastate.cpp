// The transmit amplifier of the unit addressed: on, on with an alarm, or off, in the SSPA box,
// its picture and the stored colour the later steps read, and a line when the state changes.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/colors.h"
#include "core/eventlog.h"
#include "core/text.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "panels/UnitScreenPanel.h"
#include "status/statbytes.h"

#include <QLineEdit>

namespace vmc {

namespace {

enum class Amp { On, Alarm, Off };

struct Show {
    const char* text;  // txtSSPA
    IndicatorPicture picture;
    int32_t colour;    // F_varSSPA_Status
};

Show ShowOf(Amp a) {
    switch (a) {
    case Amp::On: return {"ON", IndicatorPicture::PIonSSPA, kGreen};
    case Amp::Alarm: return {"ON", IndicatorPicture::PIOffSSPA, kRed};
    case Amp::Off: break;
    }
    return {"OFF", IndicatorPicture::PIwarnSSPA, kOrange};
}

bool StoredColourIs(const MainState& st, int32_t colour) {
    const auto n = VarNumber(st.F_varSSPA_Status);
    const auto asLong = n ? CLng(*n) : std::nullopt;
    return asLong && *asLong == colour;
}

class SSPAState {
public:
    SSPAState(Context& ctx, const StatusRecord& r)
        : ctx_(ctx), r_(r), st_(*ctx.st), booster_(st_.mbSSPAProtocolMode),
          word_(r.unitLogLabel == QLatin1String("VEK95") ? QStringLiteral("BUC") : QStringLiteral("SSPA")),
          notGof_(r.unitLogLabel != DeviceType::GOF), rcu_(st_.mbRCUScreenShown), unitA_(ReplyIsUnitA(ctx)),
          // Unit A's reports on the RCU screen leave the first-report phase open for Unit B's;
          // its own first report is taken once.
          first_(!st_.mbSSPAStateKnown && !(rcu_ && unitA_ && st_.mbSSPAStateKnown_A)) {}

    void run() {
        const Amp a = r_.blnSSPAOn != 1 ? Amp::Off : r_.blnSSPAOK == 0 ? Amp::Alarm : Amp::On;
        if (first_)
            firstReport(a);
        else if (rcu_)
            unitChange(a);
        else
            screenChange(a);
        show(a);
    }

private:
    void log(const char* state) {
        const QString suffix = QStringLiteral(" : ") + word_ + QLatin1String(state);
        const QString label = booster_ ? QStringLiteral("Booster") : r_.unitLogLabel;
        Log1(ctx_, StatusLine(ctx_, StatusVerb::Update, label, suffix));
    }
    const char* laterAlarmText() const { return booster_ ? " Alarm" : " Alarm "; }

    void firstReport(Amp a) {
        if (a == Amp::Alarm) {
            if (booster_ || notGof_) log(" Alarm");
        } else if (notGof_) {
            log(a == Amp::On ? " ON" : " OFF");
        }
        if (rcu_) remember(a);
        if (rcu_ && unitA_) st_.mbSSPAStateKnown_A = true;
        else st_.mbSSPAStateKnown = true;
    }

    // The RCU screen: each unit's amplifier against what was last logged for it, so that the
    // two units' replies in turn log only their own changes.
    void unitChange(Amp a) {
        bool& lastOn = unitA_ ? st_.mbLastSSPAOn_A : st_.mbLastSSPAOn_B;
        bool& lastAlarm = unitA_ ? st_.mbLastSSPAAlarm_A : st_.mbLastSSPAAlarm_B;
        if (a == Amp::Alarm && !lastAlarm && notGof_) log(laterAlarmText());
        if (a == Amp::On && (!lastOn || lastAlarm)) log(" ON");
        if (a == Amp::Off && lastOn) log(" OFF");
        remember(a);
    }

    // The single-unit screen: the display is the memory.
    void screenChange(Amp a) {
        if (a == Amp::Alarm && notGof_ && !StoredColourIs(st_, kRed)) log(laterAlarmText());
        if (a == Amp::On && notGof_ && !StoredColourIs(st_, kGreen)) log(" ON");
        if (a == Amp::Off && notGof_ && text() == QLatin1String("ON")) log(" OFF");
    }

    void remember(Amp a) {
        (unitA_ ? st_.mbLastSSPAOn_A : st_.mbLastSSPAOn_B) = a != Amp::Off;
        (unitA_ ? st_.mbLastSSPAAlarm_A : st_.mbLastSSPAAlarm_B) = a == Amp::Alarm;
    }

    void show(Amp a) {
        const Show s = ShowOf(a);
        setText(s.text);
        if (ctx_.ShowPicture && ctx_.unit) ctx_.ShowPicture(ctx_.unit->imgSSPA, s.picture);
        st_.F_varSSPA_Status = s.colour;
    }

    QLineEdit* box() const { return ctx_.unit ? ctx_.unit->txtSSPA : nullptr; }
    QString text() const { return box() ? box()->text() : QString(); }
    void setText(const char* t) {
        if (QLineEdit* b = box()) b->setText(QLatin1String(t));
    }

    Context& ctx_;
    const StatusRecord& r_;
    MainState& st_;
    const bool booster_;   // the booster's or SSPA's own reply: lines in the booster form
    const QString word_;
    const bool notGof_;    // a GOF unit's amplifier is always reported on: it logs nothing
    const bool rcu_;
    const bool unitA_;
    const bool first_;
};

}  // namespace

void ShowSSPAState(Context& ctx, StatusRecord& r) {
    const MainState& st = *ctx.st;
    // A booster with M&C reports the amplifier itself; the indoor SSPA has a display of its own.
    if (!st.mbSSPAProtocolMode && st.F_blnBoosterWithMC) return;
    if (st.menBoosterModel == BoosterIndoorRackSSPA) return;
    SSPAState(ctx, r).run();
}

}  // namespace vmc
