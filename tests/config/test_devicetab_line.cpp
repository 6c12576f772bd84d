// A new device model chosen on the "Device" tab, end to end on the simulated line: the whole
// program polls a KUKWF unit; the operator swaps it for a GOF unit while the question is open,
// and after "&OK" the line carries the GOF unit's frames.
#include "control/ControlLine.h"

#include "config/frmConfigure.h"
#include "core/Context.h"
#include "core/menucommands.h"
#include "core/variant.h"

#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace vmc;
using namespace vmc::test;

namespace {

class DeviceTabLine : public ControlLine {
protected:
    void pick(QComboBox* c, const char* text) {
        const int at = FindComboIndex(c, QString::fromLatin1(text));
        ASSERT_GE(at, 0) << text;
        c->setCurrentIndex(at);
    }
    // The codes of the frames the unit on the line was sent since quiet().
    std::set<QByteArray> codes() const {
        std::set<QByteArray> out;
        for (const QByteArray& c : codesSent()) out.insert(c);
        return out;
    }
    int answeredSince(size_t from) const {
        int n = 0;
        for (size_t i = from; i < sim->requests().size(); ++i) n += sim->requests()[i].device == Device::Unit;
        return n;
    }
};

TEST_F(DeviceTabLine, ANewModelIsLoadedLinkedOnceAndPolledWithItsOwnFrames) {
    start(ControlSettings({{12, "\"1\""}}), {.family = QStringLiteral("KUKWF"), .address = "001"});
    run(10);
    ASSERT_TRUE(codes().count("RD") && codes().count("AD")) << "the KUKWF unit is polled";
    const QString driverFile = VarText(st().config);

    mnuConfigure_Click(ctx());
    frmConfigure& d = *s.configure();
    ASSERT_FALSE(d.isHidden());
    d.TabStrip1->setCurrentIndex(2);
    pick(d.cmbBoostrModel, "None");
    pick(d.cmbDeviceModel, "GOF954xxxx");
    pick(d.cmbDeviceID, "001");
    quiet();
    run(5);
    EXPECT_TRUE(codesSent().isEmpty()) << "polling rests while the dialog is open";

    // The operator puts the GOF unit on the line while the question is open.
    p.whileBoxOpen = [this] {
        if (p.prompts.back().text != QLatin1String("Change to new Device Selection?")) return;
        line.reset();
        sim = std::make_unique<UnitSimulator>(UnitSimulator::Options{.family = QStringLiteral("GOF"), .address = "001"});
        line = std::make_unique<SimUnitLine>(p, *sim);
        requestsSeen = 0;
    };
    // Every link start and end is counted on its way.
    std::vector<std::pair<bool, bool>> links;
    auto link = ctx().EstablishingLink;
    ctx().EstablishingLink = [&links, link](bool enabling, bool replace) {
        links.push_back({enabling, replace});
        link(enabling, replace);
    };
    p.boxAnswers = {MsgResult::OK};
    d.cmdConfigOK->click();
    run(20);

    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Change to new Device Selection?"));
    EXPECT_TRUE(d.isHidden());
    EXPECT_EQ(st().mstrDeviceProtocolType, QStringLiteral("GOF"));
    EXPECT_NE(VarText(st().config), driverFile);
    EXPECT_EQ(ctx().TITLE->text(), st().F_strConfig_DeviceModel_Desc);

    // The link made once, then polling on: only the GOF unit's own queries, every one
    // answered by it.
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links[0], std::make_pair(true, false));
    EXPECT_EQ(std::count(links.begin(), links.end(), std::make_pair(true, false)), 1);
    EXPECT_EQ(st().EstablishingLinkDone, 1);
    EXPECT_FALSE(st().mbEstablishingLinkMode);
    EXPECT_EQ(codes(), (std::set<QByteArray>{"AF", "AS", "VE"})) << codesSent().join(' ').toStdString();
    EXPECT_GE(answeredSince(0), 6);
    EXPECT_EQ(sim->stats().faults, 0);
}

}  // namespace
