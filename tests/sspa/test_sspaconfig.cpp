// "SSPA Configuration" on its own, against an indoor SSPA model read from a description of the
// test's: the limits its rows load, what "Set" and the mask boxes leave in SetData and raise,
// the checks of typed values and the refreshes from the model.
#include "core/Context.h"
#include "core/MainState.h"
#include "core/utility.h"
#include "sspa/clsSSPA.h"
#include "sspa/frmSSPAConfig.h"
#include "sspa/sspafixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace vmc;
using namespace vmc::test;

namespace {

// The fourth field matches the hex digits of the replies the tests feed in: 12 for the 6 bytes of
// GETSTATUS, 14 for 7 bytes, 34 for 17.
const QByteArray kCommands =
    "COMMAND=GETSTATUS,BS,0,12,Y\nCOMMAND=GETALARMCOUNT,RH,0,14,Y\nCOMMAND=GETTHRESH,RO,0,34,Y\n";
// The first two items become a row's low and high limit. The third is the value the row shows
// before any reply has come, so these give 30.00 in row 3 and 40.00 in row 4.
const QByteArray kRanges = "MinRFOutPower=0,60,30\nMaxRFRefPower=0,60,40\n";
// The lists the model reads besides those of the shown rows.
const QByteArray kOtherLists =
    "MaxTemperature=40,90,70\nShutdownTemp=50,100,85\nShutdownRecoverTemp=30,90,60\nShutdownRFRefPower=0,60,45\n"
    "MaxRFCurrent=0,40,25\nMinRFCurrent=0,40,2\nMaxFanCurrent=0,5,2.5\nMinFanCurrent=0,5,0.2\nTxAttn=0,1,2\n";

// Falls back to a folder under the system's temporary one when the variable is unset, and creates
// the folder first because saving a picture does not.
QString OutputFolder() {
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    return dir;
}

// Each test calls make() with the lists it needs, then open(). Replies go straight into the model,
// whose updates reach the window within the call, and whatever the window raises lands in one
// list, so its order can be checked without a device.
class SSPAConfig : public ::testing::Test {
protected:
    SSPAConfig() {
        InitBitMasks();
        InitHexDigits();
    }
    // The window on a model whose description holds `lists` after its commands (and the
    // model's other lists unless `bare`).
    void make(const QByteArray& lists = kRanges, bool bare = false) {
        // The model reads its description while it is constructed, so the file has to be written
        // before the model is made.
        WriteProgramFile(p, QStringLiteral("DEVIDUSSPA.CFG"), kCommands + (bare ? QByteArray() : kOtherLists) + lists);
        ctx.platform = &p;
        ctx.st = &st;
        model = std::make_unique<clsSSPA>(p);
        w = std::make_unique<frmSSPAConfig>(ctx);
        // Both signals carry a payload and share one handler, which puts the signal's name in
        // front. They are connected before the model is attached, so a raise during attaching
        // would be recorded too.
        for (auto signal : {&frmSSPAConfig::SetThreshValues, &frmSSPAConfig::SetAlarmMask})
            QObject::connect(w.get(), signal, [this, signal](const QString& v) {
                raised << (signal == &frmSSPAConfig::SetThreshValues ? "SetThreshValues " : "SetAlarmMask ") + v;
            });
        QObject::connect(w.get(), &frmSSPAConfig::GetThreshValues, [this] { raised << QStringLiteral("GetThreshValues"); });
        // Cleared between construction and attaching: what remains in the prompts afterwards comes
        // from SetSSPA, which loads the limits.
        p.prompts.clear();
        w->SetSSPA(model.get());
    }
    // ShowThresh copies the model's values into both the current and the new column. The record is
    // emptied last, so a test sees only what its own steps raise.
    void open() {
        w->Show();
        w->ShowThresh();
        raised.clear();
    }
    // The operator types `text` into a row's new value and presses "Set".
    void set(int row, const QString& text) {
        // setText goes past the key filter, so texts that could not be typed, such as "1e5", still
        // reach the check behind "Set".
        w->txtNewValue[row]->setText(text);
        w->cmdSetThresh_Click(row);
    }
    QStringList promptTexts() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.text;
        return out;
    }
    // Stands in for the device: the payload is a string of hex pairs, decoded at once.
    void receive(const char* cmd, const QString& payload) { model->ProcessRxData(QLatin1String(cmd), payload); }

    // Members are destroyed in reverse order: the window goes before the model it watches, and the
    // model before the platform it was made with.
    SimPlatform p;
    MainState st;
    Context ctx;
    std::unique_ptr<clsSSPA> model;
    std::unique_ptr<frmSSPAConfig> w;
    QStringList raised;
};

// The payload is a 6, the row in two digits and the value times 100 as four hex digits. 12.5 in
// row 3 gives 1250, which is 04E2, hence 60304E2. 10.125 gives 1012.5, which rounds to 1012, or
// 03F4. The read-back request must follow the send.
TEST_F(SSPAConfig, SetSendsTheScaledValueAsAWordAndReadsBack) {
    make();
    open();
    EXPECT_EQ(w->txtCurValue[3]->text(), QStringLiteral("30.00"));
    EXPECT_EQ(w->txtNewValue[4]->text(), QStringLiteral("40.00"));
    struct Case {
        int row;
        const char* typed;
        const char* payload;
    };
    const Case cases[] = {
        {3, "12.5", "60304E2"}, {4, "45.5", "60411C6"}, {3, "10.125", "60303F4"},  // halves to even
        {3, "0", "6030000"},    {4, "60", "6041770"},   {3, " 59.99 ", "603176F"},
    };
    for (const Case& c : cases) {
        // No reply arrives between the cases, so the current values stay at 30.00 and 40.00 and
        // every typed value counts as a change.
        raised.clear();
        set(c.row, QLatin1String(c.typed));
        EXPECT_EQ(raised, QStringList({QStringLiteral("SetThreshValues ") + QLatin1String(c.payload),
                                       QStringLiteral("GetThreshValues")}))
            << c.typed;
        EXPECT_EQ(model->SetData, QLatin1String(c.payload));
    }
    EXPECT_TRUE(p.prompts.empty());
}

// The comparison is by number against the current value, not by text: 30.000 equals 30.00. Sending
// 41 does not move row 4's current value, since no GETTHRESH reply follows, so 40 is still
// unchanged there.
TEST_F(SSPAConfig, AnUnchangedValueSendsNothing) {
    make();
    open();
    set(3, QStringLiteral("30"));  // the current 30.00
    set(4, QStringLiteral("41"));
    raised.clear();
    set(3, QStringLiteral("30.000"));
    w->txtNewValue[4]->setText(QStringLiteral("45"));
    w->txtNewValue[4]->setText(QStringLiteral("40"));  // typed back
    w->cmdSetThresh_Click(4);
    EXPECT_TRUE(raised.isEmpty());
    EXPECT_TRUE(p.prompts.empty());
}

// Text that cannot be read as a number is refused without a message, while a number outside the
// limits brings one. A comma is not taken as a decimal point and hex notation is not a number.
TEST_F(SSPAConfig, TypedTextThatIsNoPlainNumberFailsSilently) {
    make();
    open();
    for (const char* typed : {"", "-", "12,5", ".", "1.2.3", "12 5", "0x10"}) {
        set(3, QLatin1String(typed));
        EXPECT_FALSE(w->ValidateNewValue(3)) << typed;
    }
    set(3, QString(50, QLatin1Char('9')));  // a number, far outside
    set(3, QStringLiteral("1e5"));
    EXPECT_TRUE(raised.isEmpty());
    // Exactly two prompts, for the fifty nines and for 1e5, which also shows that the seven texts
    // before them brought none.
    EXPECT_EQ(promptTexts(), QStringList(2, QStringLiteral("Min RF Out Power level(dBm): value must be between 0 and 60")));
    EXPECT_EQ(p.prompts[0].title, QStringLiteral("Indoor SSPA Configuration"));
    EXPECT_EQ(p.prompts[0].icon, MsgIcon::None);
}

// The value travels as a hundredfold word of at most 7FFF, which is 32767, so limits of -10 and
// 400 are narrowed to 0 and 327.67. Row 4's limits already fit and are kept as described.
TEST_F(SSPAConfig, RowsAcceptOnlyWhatTheirPayloadCarries) {
    make("MinRFOutPower=-10,400,30\nMaxRFRefPower=0.5,45.5,40\n");
    EXPECT_FLOAT_EQ(w->lowLimit(3), 0);
    EXPECT_FLOAT_EQ(w->highLimit(3), 327.67f);
    open();
    set(3, QStringLiteral("327.67"));
    EXPECT_EQ(model->SetData, QStringLiteral("6037FFF"));
    set(3, QStringLiteral("327.68"));
    set(3, QStringLiteral("-1"));
    set(4, QStringLiteral("0.4"));
    EXPECT_EQ(promptTexts(), QStringList({QStringLiteral("Min RF Out Power level(dBm): value must be between 0 and 327.67"),
                                          QStringLiteral("Min RF Out Power level(dBm): value must be between 0 and 327.67"),
                                          QStringLiteral("Max RF Reflection Power level(dBm): value must be between 0.5 and 45.5")}));
}

// Loading goes row by row and stops at the first list that is missing or too short, so row 4 keeps
// 0 and 0 even when its own list is good. Items that are no numbers load as 0, and a low limit
// above the high one, as in 50,10, is kept and admits nothing.
TEST_F(SSPAConfig, FaultyRangeListsAreReportedAndRefuseEveryEntryButTheirOwn) {
    struct Case {
        const char* lists;
        const char* message;  // "" for none
        float low3, high3, low4, high4;
    };
    const Case cases[] = {
        {"MaxRFRefPower=0,60,40\n", "Error(processing threshold limits): MinRFOutPower is not in the description", 0, 0, 0, 0},
        {"MinRFOutPower=5\nMaxRFRefPower=0,60,40\n", "Error(processing threshold limits): MinRFOutPower has fewer than two items", 0, 0, 0, 0},
        {"MinRFOutPower=0,60,30\nMaxRFRefPower=\n", "", 0, 60, 0, 0},  // an empty list leaves its row
        {"MinRFOutPower=abc,xyz\nMaxRFRefPower=50,10,40\n", "", 0, 0, 50, 10},
        {"Other=1,2\n", "Error(processing threshold limits): MinRFOutPower is not in the description", 0, 0, 0, 0},
        {"", "SSPA config file missing threshold range settings", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The fixture serves several models in one test, and make() leaves this record alone.
        raised.clear();
        make(c.lists, !*c.lists);
        EXPECT_EQ(promptTexts(), *c.message ? QStringList(QLatin1String(c.message)) : QStringList()) << c.lists;
        EXPECT_FLOAT_EQ(w->lowLimit(3), c.low3);
        EXPECT_FLOAT_EQ(w->highLimit(3), c.high3);
        EXPECT_FLOAT_EQ(w->lowLimit(4), c.low4);
        EXPECT_FLOAT_EQ(w->highLimit(4), c.high4);
        open();
        // Drops the message from loading, so that the one prompt counted next is the refusal of
        // 20.
        p.prompts.clear();
        set(4, QStringLiteral("20"));  // inside no range here
        EXPECT_EQ(p.prompts.size(), 1u) << c.lists;
        EXPECT_TRUE(raised.isEmpty());
    }
    // Limits of 0 and 0 still take 0.
    make("", true);
    open();
    // An unchanged value is never sent, so the current one is moved away from 0 to let the typed 0
    // through.
    w->txtCurValue[3]->setText(QStringLiteral("5.00"));
    set(3, QStringLiteral("0"));
    EXPECT_EQ(model->SetData, QStringLiteral("6030000"));
}

// The last status byte has a bit per box, and a set bit means not masked: 1 clears box 0 and
// checks box 1. The payload is a 4, the box in two digits, then 00 for masked or 01 for enabled,
// so unchecking box 1 gives 40101.
TEST_F(SSPAConfig, OnlyAnOperatorsClickOnAMaskBoxSends) {
    make();
    open();
    receive("GETSTATUS", Pairs({255, 255, 255, 255, 255, 1}));  // RF out enabled, fan masked
    EXPECT_FALSE(w->chkMaskAlarm[0]->isChecked());
    EXPECT_TRUE(w->chkMaskAlarm[1]->isChecked());
    EXPECT_TRUE(raised.isEmpty());  // the refresh changed a box

    QTest::mouseClick(w->chkMaskAlarm[0], Qt::LeftButton);
    EXPECT_EQ(raised, QStringList(QStringLiteral("SetAlarmMask 40000")));
    EXPECT_EQ(model->SetData, QStringLiteral("40000"));
    w->chkMaskAlarm[1]->setChecked(false);  // by the keyboard, after a click
    EXPECT_EQ(raised.last(), QStringLiteral("SetAlarmMask 40101"));

    raised.clear();
    // A refresh ends the effect of the earlier click: box 1 becomes checked here, and unchecking
    // it from code on the next line is a real change that still sends nothing.
    receive("GETSTATUS", Pairs({255, 255, 255, 255, 255, 0}));
    w->chkMaskAlarm[1]->setChecked(false);
    EXPECT_TRUE(w->chkMaskAlarm[0]->isChecked());
    EXPECT_TRUE(raised.isEmpty());
}

// The filter only drops letters. Commas, signs and spaces pass it and are left to the check made
// on Enter or "Set".
TEST_F(SSPAConfig, TypingKeepsDigitsAndEnterMovesOn) {
    make();
    open();
    // A field can report the focus only while its window is the active one, and activation takes
    // effect once events are processed.
    w->activateWindow();
    QApplication::processEvents();
    QLineEdit* row3 = w->txtNewValue[3];
    row3->setFocus();
    row3->clear();
    QTest::keyClicks(row3, QStringLiteral("1a2,.5eE-+ x"));
    EXPECT_EQ(row3->text(), QStringLiteral("12,.5-+ "));
    row3->clear();
    QTest::keyClick(row3, Qt::Key_Return);  // empty: nothing, the focus stays
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_TRUE(row3->hasFocus());
    QTest::keyClicks(row3, QStringLiteral("12.5"));
    QTest::keyClick(row3, Qt::Key_Return);
    EXPECT_TRUE(w->txtNewValue[4]->hasFocus());
    EXPECT_TRUE(raised.isEmpty());  // Enter checks, "Set" sends
    // Row 4 is the last row shown, so Enter moves to its "Set" button instead of another field.
    QTest::keyClick(w->txtNewValue[4], Qt::Key_Return);
    EXPECT_TRUE(w->cmdSetThresh[4]->hasFocus());
    w->txtNewValue[4]->setText(QStringLiteral("99"));
    // 13 is the carriage return. The focus is on the button at this point, so the refused 99 has
    // to bring it back to the field.
    w->txtNewValue_KeyPress(4, 13);
    EXPECT_EQ(p.prompts.size(), 1u);
    EXPECT_TRUE(w->txtNewValue[4]->hasFocus());
}

// An update may rewrite the current column but must not overwrite what the operator is typing.
// Only ShowThresh copies the reported values into the new column.
TEST_F(SSPAConfig, RefreshesFollowTheModelOnlyWhileOnScreen) {
    make();
    open();
    EXPECT_TRUE(w->OnScreen);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("SSPA Configuration"));
    for (int row = 0; row < frmSSPAConfig::kRows; ++row)
        EXPECT_EQ(w->txtNewValue[row]->isVisibleTo(w.get()), row == 3 || row == 4) << row;
    w->txtNewValue[3]->setText(QStringLiteral("7"));
    // The thresholds the SSPA reports: the current values change, the typed one stays.
    receive("GETTHRESH", Pairs({70, 85, 60, 0x04, 0xE2, 0x11, 0xC6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(w->txtCurValue[3]->text(), QStringLiteral("12.50"));
    EXPECT_EQ(w->txtCurValue[4]->text(), QStringLiteral("45.50"));
    EXPECT_EQ(w->txtNewValue[3]->text(), QStringLiteral("7"));
    receive("GETALARMCOUNT", Pairs({0, 0, 0, 0, 0, 0, 0}));
    receive("GETSTATUS", Pairs({255, 255, 255, 255, 255, 3}));
    // With all seven alarm counts at 0 there is no history to clear.
    EXPECT_FALSE(w->cmdClearAlarmHist->isEnabled());
    w->ShowThresh();
    EXPECT_EQ(w->txtNewValue[4]->text(), QStringLiteral("45.50"));

    // Closing: the controls go back to their design; updates change nothing and open nothing.
    w->setWindowTitle(QStringLiteral("SSPA Configuration - ID: 801"));
    w->cmdCancel_Click();
    EXPECT_FALSE(w->OnScreen);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->txtCurValue[3]->text(), QString());
    EXPECT_TRUE(w->cmdClearAlarmHist->isEnabled());
    // On screen this would show 2.56 in row 3, from 0x0100, and the status after it would check
    // both boxes, so the unchanged controls prove that the updates were ignored.
    receive("GETTHRESH", Pairs({70, 85, 60, 0x01, 0x00, 0x11, 0xC6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    receive("GETSTATUS", Pairs({255, 255, 255, 255, 255, 0}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->txtCurValue[3]->text(), QString());
    EXPECT_FALSE(w->chkMaskAlarm[0]->isChecked());
    w->Show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("SSPA Configuration"));
    EXPECT_TRUE(raised.isEmpty());
}

// Only the saving is checked; the picture is for looking at, with a typed 12.5 beside the current
// 30.00 and the fan box checked.
TEST_F(SSPAConfig, Grab) {
    make();
    open();
    w->setWindowTitle(QStringLiteral("SSPA Configuration - ID: 801"));
    receive("GETSTATUS", Pairs({255, 255, 255, 255, 255, 1}));
    w->txtNewValue[3]->setText(QStringLiteral("12.5"));
    EXPECT_TRUE(w->grab().save(OutputFolder() + QStringLiteral("/sspa-configuration.png")));
}

}  // namespace
