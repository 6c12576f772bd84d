#pragma once
// The presentation steps' fixture with the RCU picture as well: the RCU display and the
// downlink alarm display on their own, the log read back line by line.

#include "control/rcustatus.h"
#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"
#include "panels/RcuPanel.h"
#include "status/StepFixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>

namespace vmc::test {

class RcuFixture : public StepFixture {
public:
    // What the picture shows of one path: lamp caption and colour, label colour, line colour.
    struct PathShown {
        QString lamp;
        int32_t colour;
        int32_t line;
        bool operator==(const PathShown&) const = default;
    };

protected:
    RcuFixture() {
        BuildRcuPanel(rcu, &host);
        ctx.rcu = &rcu;
        st.mbRCUScreenShown = true;
    }

    PathShown txA() const { return {rcu.lbl_PassFail_Led_TxA->text(), ForeColor(rcu.LblTxA), rcu.LinTxAPath->BorderColor()}; }
    PathShown txB() const { return {rcu.lbl_PassFail_Led_TxB->text(), ForeColor(rcu.LblTxB), rcu.LinTxBPath_0->BorderColor()}; }
    PathShown rxA() const { return {rcu.lbl_PassFail_Led_RxA->text(), ForeColor(rcu.LblRxA), rcu.LinRxAPath_0->BorderColor()}; }
    PathShown rxB() const { return {rcu.lbl_PassFail_Led_RxB->text(), ForeColor(rcu.LblRxB), rcu.LinRxBPath->BorderColor()}; }

    // The lines logged since the last call, without their date and time.
    QStringList logged() {
        QStringList out;
        static const QRegularExpression stamp(QStringLiteral("^\\??Date: \\S+ Time: \\S+"));
        for (QString line : newLines()) out << line.remove(stamp);
        return out;
    }

    RcuPanel rcu;
};

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << '"' << s.toStdString() << '"'; }

}  // namespace vmc::test
