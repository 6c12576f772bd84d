#pragma once
// A driver rig with the unit screen's controls and a recorded status box.

#include "DriverFixture.h"

#include "panels/UnitScreenPanel.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>

#include <ostream>

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vmc::test {

class SetPointRig : public DriverRig {
public:
    SetPointRig() {
        BuildUnitScreenPanel(unit, &form, p);
        ctx.unit = &unit;
        ctx.setStatusText = [this](const QString& s) { statusTexts << s; };
        ctx.showStatus = [this](bool on) { statusShown = on; ++showCalls; };
        st.RxFreqBand = 1;
    }

    static QStringList items(const QComboBox* c) {
        QStringList out;
        for (int i = 0; c && i < c->count(); ++i) out << c->itemText(i);
        return out;
    }

    QWidget form;
    UnitScreenPanel unit;
    QStringList statusTexts;
    bool statusShown = false;
    int showCalls = 0;
};

class SetPointFixture : public ::testing::Test, public SetPointRig {};

}  // namespace vmc::test
