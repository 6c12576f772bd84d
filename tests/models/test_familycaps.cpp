/*
 * Checks the table of family capabilities through its lookup functions. The cases cover what an
 * unknown text gets, that the known families stand in the table in the order of their device
 * index, and that each family's poll plan stays inside its own cycle. A last case checks the rule
 * that decides whether a part shows in or outside maintenance. Nothing here writes to the table,
 * so the cases need no fixture and can run in any order.
 */
#include "models/devicetypes.h"
#include "models/familycaps.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace vmc;

namespace {

// Texts that name no family get the row of no family, whose answers are the defaults.
TEST(FamilyCaps, ATextThatIsNoFamilyGetsTheRowOfNoFamily) {
    // The near misses matter most: lower case, a trailing blank and a device type without a row
    // must all miss, so the lookup neither folds case nor trims.
    for (const QString& text : {QString(), QStringLiteral(""), DeviceType::RCU_Status, QStringLiteral("kukwf"),
                                QStringLiteral("KUKWF "), QStringLiteral("IndoorSSPA"), QStringLiteral("RCU")}) {
        SCOPED_TRACE(text.toStdString());
        const FamilyCaps& c = Caps(text);
        EXPECT_EQ(c.type, nullptr);
        EXPECT_EQ(c.deviceIndex, 0);
        EXPECT_EQ(DeviceIndexForType(text), 0);
        EXPECT_EQ(c.framing, Framing::Nothing);
        EXPECT_EQ(c.reader, ReplyReader::Nothing);
        EXPECT_EQ(c.queries, QueryTable::Nothing);
        EXPECT_EQ(c.plan.first, 0);
        EXPECT_EQ(c.plan.last, 0);
        EXPECT_TRUE(c.refreshOrder.empty());
        EXPECT_EQ(c.helpFile, nullptr);
        EXPECT_EQ(c.label, LabelRule::Family);
        EXPECT_FALSE(c.converterScreen);
        // Compares addresses, so unknown texts must share a single row and not get equal copies.
        EXPECT_EQ(&c, &Caps(QStringLiteral("no such family")));
    }
}

TEST(FamilyCaps, EveryFamilyHasOneRowAtItsDeviceIndex) {
    // The order of this list is the expectation: position plus one is the device index, so KUKWF
    // is 1, None is 6 and VEK1585 is 10. A new family goes in at the place of its row. None is a
    // family with a row of its own, unlike a text that names no family.
    const QString* families[] = {&DeviceType::KUKWF, &DeviceType::JUV,  &DeviceType::CKWF,
                                 &DeviceType::FCKWF, &DeviceType::ECKWF, &DeviceType::None,
                                 &DeviceType::BUC,   &DeviceType::GOF,  &DeviceType::RUX,
                                 &DeviceType::VEK1585};
    ASSERT_EQ(AllFamilies().size(), std::size(families));
    for (size_t i = 0; i < std::size(families); ++i) {
        const QString& name = *families[i];
        SCOPED_TRACE(name.toStdString());
        const FamilyCaps& c = Caps(name);
        ASSERT_NE(c.type, nullptr);
        EXPECT_EQ(*c.type, name);
        // The per-family arrays of the poll plans are indexed by this number.
        EXPECT_EQ(c.deviceIndex, static_cast<int32_t>(i + 1));
        EXPECT_EQ(&AllFamilies()[i], &c);
        // A lookup by an equal text made elsewhere finds the same row.
        EXPECT_EQ(&Caps(QString::fromLatin1(name.toLatin1())), &c);
    }
}

TEST(FamilyCaps, EveryFamilysPlanLiesWithinItsCycle) {
    for (const FamilyCaps& c : AllFamilies()) {
        SCOPED_TRACE(c.type->toStdString());
        const PlanSteps& p = c.plan;
        EXPECT_GE(p.first, 1);
        EXPECT_LE(p.first, p.last);
        // A step of 0 passes although the cycle starts at 1 or later, so 0 lies outside the cycle.
        // The status step alone is required to be above it.
        for (int16_t step : {p.firmVer, p.fParam, p.pCoeff, p.freq, p.model, p.modelNum, p.serialNum, p.status,
                             p.attn, p.adc}) {
            EXPECT_GE(step, 0);
            EXPECT_LE(step, p.last);
        }
        EXPECT_GT(p.status, 0) << "every family polls its status";
        EXPECT_FALSE(c.refreshOrder.empty()) << "Refresh All asks something of every family";
    }
}

TEST(FamilyCaps, APartShowsAtTheLevelsItsRuleNames) {
    struct Case {
        AtLevel rule;
        bool maintenance;
        bool shown;
    };
    const Case cases[] = {
        {AtLevel::Never, false, false},
        {AtLevel::Never, true, false},
        {AtLevel::Always, false, true},
        {AtLevel::Always, true, true},
        {AtLevel::OutsideMaintenance, false, true},
        {AtLevel::OutsideMaintenance, true, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ShownAt(c.rule, c.maintenance), c.shown);
}

}  // namespace
