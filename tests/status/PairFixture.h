#pragma once
// The steps of a redundant pair's replies: the step fixture with the RCU picture, the booster
// frames, the poll timer and the SSPA objects of the addressed unit; the option buttons tell
// whether they were changed while their guard was down.

#include "StepFixture.h"

#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "models/devicetypes.h"
#include "panels/BoosterPanel.h"
#include "panels/PollPanel.h"
#include "panels/RcuPanel.h"
#include "sspa/clsOduSSPA.h"
#include "sspa/clsSSPA.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <initializer_list>
#include <memory>

namespace vmc::test {

// A payload of hex pairs from bytes.
inline QString Pairs(std::initializer_list<int> bytes) {
    QString s;
    for (int b : bytes) s += QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return s;
}

class PairFixture : public StepFixture {
protected:
    PairFixture() {
        BuildRcuPanel(rcu, &host);
        BuildBoosterPanel(booster, &host);
        BuildPollPanel(poll, &host, p);
        ctx.rcu = &rcu;
        ctx.booster = &booster;
        ctx.poll = &poll;
        unit.cmbSSPAMute->addItems({QStringLiteral("Mute On"), QStringLiteral("Mute Off")});
        sspa = std::make_unique<clsSSPA>(p);
        odu = std::make_unique<clsOduSSPA>(ctx);
        ctx.mobjCurSSPA = sspa.get();
        ctx.mobjCurOduSSPA = odu.get();
        p.prompts.clear();  // the description files are not in the folder
        st.F_blnRCUOper_Enabled = true;
        // A change of a button from code with its guard down would make its handler send.
        for (auto [b, guard] : {std::pair{rcu.Opt_AutoMan_Mode_A, &st.mbRCUModeOptBusy},
                                {rcu.Opt_AutoMan_Mode_M, &st.mbRCUModeOptBusy},
                                {rcu.Opt_TxATxB_A, &st.mbRCUTxOptBusy},
                                {rcu.Opt_TxATxB_B, &st.mbRCUTxOptBusy}})
            QObject::connect(b, &QRadioButton::toggled, [this, g = guard] { unguarded += !*g; });
        QObject::connect(booster.chkRFThrshldEnable, &QCheckBox::toggled,
                         [this] { unguarded += !st.mbSettingRFThrshldChk; });
    }

    Timer& timer() { return *poll.tmrStatusPollTimer; }
    QStringList promptTexts() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.text;
        return out;
    }
    static int32_t fore(const QWidget* w) { return ForeColor(w); }

    RcuPanel rcu;
    BoosterPanel booster;
    PollPanel poll;
    std::unique_ptr<clsSSPA> sspa;
    std::unique_ptr<clsOduSSPA> odu;
    int unguarded = 0;
};

}  // namespace vmc::test
