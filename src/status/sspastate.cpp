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
          notGof_(r.unitLogLabel != DeviceType::GOF), first_(!st_.mbSSPAStateKnown), rcu_(st_.mbRCUScreenShown),
          unitA_(ReplyIsUnitA(ctx)) {}

    void run() {
        if (r_.blnSSPAOn != 1) return off();
        setText("ON");
        if (r_.blnSSPAOK == 0) alarm();
        else on();
    }

private:
    void log(const char* state) {
        const QString suffix = QStringLiteral(" : ") + word_ + QLatin1String(state);
        const QString label = booster_ ? QStringLiteral("Booster") : r_.unitLogLabel;
        Log1(ctx_, StatusLine(ctx_, StatusVerb::Update, label, suffix));
    }

    void alarm() {
        if (first_) {
            if (booster_ || notGof_) log(" Alarm");
            // Unit A's reports on the RCU screen never end the first-report phase.
            if (!(rcu_ && unitA_)) st_.mbSSPAStateKnown = true;
        } else if (notGof_ && !StoredColourIs(st_, kRed)) {
            log(booster_ ? " Alarm" : " Alarm ");
        }
        show(Amp::Alarm);
    }

    void on() {
        if (first_) {
            if (notGof_) log(" ON");
            remember(true);
        } else if (rcu_) {
            bool& last = unitA_ ? st_.mbLastSSPAOn_A : st_.mbLastSSPAOn_B;
            if (!last) {
                log(" ON");
                last = true;
            }
        } else if (!StoredColourIs(st_, kGreen) && notGof_) {
            log(" ON");
        }
        show(Amp::On);
    }

    void off() {
        if (first_) {
            if (notGof_) log(" OFF");
            remember(false);
        } else if (rcu_) {
            bool& last = unitA_ ? st_.mbLastSSPAOn_A : st_.mbLastSSPAOn_B;
            if (last) {
                log(" OFF");
                last = false;
            }
        } else if (text() == QLatin1String("ON") && notGof_) {
            log(" OFF");
        }
        show(Amp::Off);
    }

    // A first report on the RCU screen is kept per unit; Unit A's leaves the phase open.
    void remember(bool on) {
        if (rcu_ && unitA_) {
            st_.mbLastSSPAOn_A = on;
            return;
        }
        if (rcu_ && VarText(st_.Dest_Address_ID) == st_.F_strODU_B_Addr) st_.mbLastSSPAOn_B = on;
        st_.mbSSPAStateKnown = true;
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
    const bool first_;
    const bool rcu_;
    const bool unitA_;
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
