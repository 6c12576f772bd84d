// The key and focus check of the edit combos.
#include "SetPointRig.h"

#include "models/comboentry.h"

#include <QComboBox>
#include <QLineEdit>

using namespace vmc;
using vmc::test::SetPointFixture;

namespace {

// The text box holds the present value, 14000, which is also the first list entry, so a value that
// is to be accepted has to differ from it.
class ComboEntry : public SetPointFixture {
protected:
    void SetUp() override {
        unit.cmbTxFreqSet->addItems({"14000", "14000.5", "14001"});
        unit.txtbxTxFreq->setText(QStringLiteral("14000"));
    }
    // Takes the key by value: ValidateComboEntry may overwrite the key it is given, and here the
    // verdict alone counts.
    bool check(const QString& typed, int16_t key = kKeyEnter) {
        unit.cmbTxFreqSet->setEditText(typed);
        return ValidateComboEntry(ctx, unit.cmbTxFreqSet, unit.txtbxTxFreq, key);
    }
};

}  // namespace

TEST_F(ComboEntry, OnlyDigitsPointAndBackspaceAreKept) {
    struct Case {
        int16_t key, after;
    };
    const Case cases[] = {{'5', '5'}, {'0', '0'}, {'9', '9'}, {'.', '.'}, {8, 8},
                          {'a', 0},   {'-', 0},   {' ', 0},   {',', 0},   {27, 0}};
    for (const Case& c : cases) {
        int16_t key = c.key;
        // A typing key returns false even when it is kept; the filter's answer is the key itself,
        // left alone or set to 0.
        EXPECT_FALSE(ValidateComboEntry(ctx, unit.cmbTxFreqSet, unit.txtbxTxFreq, key)) << c.key;
        EXPECT_EQ(key, c.after) << c.key;
    }
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(ComboEntry, EnterOrLeavingAcceptsAValueOfTheList) {
    // 14000.50 passes although the list spells it 14000.5, so the texts need not be identical.
    EXPECT_TRUE(check(QStringLiteral("14000.50")));
    EXPECT_TRUE(check(QStringLiteral(" 14001 "), kKeyFocusLost));
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(ComboEntry, AValueNotInTheListIsRefused) {
    EXPECT_FALSE(check(QStringLiteral("14000.25")));
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("14000.25 is invalid value!"));
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::Critical);
    EXPECT_FALSE(check(QStringLiteral("13999"), kKeyFocusLost));
    EXPECT_EQ(p.prompts.size(), 2u);
}

TEST_F(ComboEntry, NothingNewOrNoNumberEndsQuietly) {
    EXPECT_FALSE(check(QStringLiteral("14000")));  // the present value
    EXPECT_FALSE(check(QStringLiteral(" 14000 ")));
    EXPECT_FALSE(check(QString()));
    EXPECT_FALSE(check(QStringLiteral("14x")));  // not a number: no message
    // Comes after the other typed cases because it empties the box they depend on; 14001 is in the
    // list and would otherwise be accepted.
    unit.txtbxTxFreq->clear();                   // no present value yet
    EXPECT_FALSE(check(QStringLiteral("14001")));
    EXPECT_TRUE(p.prompts.empty());
    int16_t enter = kKeyEnter;
    EXPECT_FALSE(ValidateComboEntry(ctx, nullptr, unit.txtbxTxFreq, enter));
}
