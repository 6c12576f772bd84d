// The down-converter's receive field on the simulated line, logged in: the typed frequency on
// the internal reference, the reference calculator on the external one, and the box's key filter.
#include "control/ControlLine.h"

#include "control/editors.h"
#include "core/variant.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <ostream>

using namespace vmc;
using namespace vmc::test;

namespace {

const QString kOutOfRange = QStringLiteral("Input Rx Frequency out of range(3600~4200)!");
// The reference text decides what the button does. On the internal reference the second press
// sends the frequency to the unit; on the external one it calculates the reference frequency and
// sends nothing.
const QString kInternal = QStringLiteral("Internal 10M Ref");
const QString kExternal = QStringLiteral("External 99~111M Ref");

class Gof : public ControlLine {
protected:
    void SetUp() override {
        start(ControlSettings({{14, "\"GOF\""}, {22, "\"GOF954xxxx\""}}),
              {.family = QStringLiteral("GOF"), .address = "001"});
        // Automatic polling is on from the start; the internal cases end by expecting the poll
        // timer to run.
        st().F_blnStatusPoll_Auto = true;
    }
    QLineEdit* box() { return u().txtbxRxFreq; }
    QPushButton* button() { return u().cmdRxFreq; }
    // The idle state of a reference, then the first press.
    void open(const QString& ref) {
        // The reference goes in before the click, because the press acts on it: the caption
        // changes from Freq to Set on the internal reference and to Cal on the external one. The
        // box text is the one each reference shows when idle, with the box disabled.
        u().txtFreqRef->setText(ref);
        button()->setText(QStringLiteral("Freq"));
        box()->setText(ref == kInternal ? QStringLiteral("3800.000") : QStringLiteral("3600~4200"));
        box()->setEnabled(false);
        button()->click();
        // A failed ASSERT leaves this helper but not the calling test, which then goes on with a
        // closed box.
        ASSERT_TRUE(box()->isEnabled());
        // Comes after the click, so that the tests count what happens from the open edit onwards.
        quiet();
        p.boxAnswers.clear();
    }
    QStringList texts() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.text;
        return out;
    }
};

// One typed frequency on the internal reference with its expected end. The test asks of sends just
// whether it is zero, because status requests follow a successful set and add to the codes.
struct InternalCase {
    const char* name;
    const char* typed;
    MsgResult answer;     // to the one question asked
    const char* message;  // the question or message shown
    const char* box;      // afterwards
    int sends;            // frames of the set command
};

void PrintTo(const InternalCase& c, std::ostream* os) { *os << c.name; }

const char* const kChannelQuestion = "Setting Rx Frequency, input not an integer channel number\r\nProceed?";

// Channels lie 0.125 apart: 3700.1 / 0.125 = 29600.8, so Yes rounds it to channel 29601, which is
// 3700.125. Single-precision numbers just below 3600 are about 0.00024 apart, so 3599.9999 is
// nearest to 3600 itself. Empty text has a message of its own, while a lone point and a text with
// two points count as out of range. Eight characters are the most the box takes.
const InternalCase kInternalCases[] = {
    {"OffChannelYes", "3700.1", MsgResult::Yes, kChannelQuestion, "3700.125", 1},
    {"OffChannelNo", "3700.1", MsgResult::No, kChannelQuestion, "3800.000", 0},
    {"TopEdge", "4200", MsgResult::OK, "Confirm Recieve Frequency.", "4200.000", 1},
    {"ConfirmCancelled", "4200", MsgResult::Cancel, "Confirm Recieve Frequency.", "3800.000", 0},
    {"AboveTop", "4200.125", MsgResult::OK, "Input Rx Frequency out of range(3600~4200)!", "3800.000", 0},
    {"BelowBottom", "3599.875", MsgResult::OK, "Input Rx Frequency out of range(3600~4200)!", "3800.000", 0},
    // In single precision this reads as 3600.
    {"JustBelowInSingle", "3599.9999", MsgResult::OK, "Confirm Recieve Frequency.", "3600.000", 1},
    {"Empty", "", MsgResult::OK, "Input Rx value err!", "3800.000", 0},
    {"OnlyADot", ".", MsgResult::OK, "Input Rx Frequency out of range(3600~4200)!", "3800.000", 0},
    {"TwoDots", "3600.1.2", MsgResult::OK, "Input Rx Frequency out of range(3600~4200)!", "3800.000", 0},
    {"EightNines", "99999999", MsgResult::OK, "Input Rx Frequency out of range(3600~4200)!", "3800.000", 0},
};

class GofInternal : public Gof, public ::testing::WithParamInterface<InternalCase> {};

TEST_P(GofInternal, ChecksConfirmsAndSends) {
    const InternalCase& c = GetParam();
    open(kInternal);
    EXPECT_EQ(button()->text(), QStringLiteral("Set"));
    box()->setText(QLatin1String(c.typed));
    // One answer is queued, for the first box. An accepted off-channel value may lead to more
    // boxes, so the test looks at the first and requires at least one.
    p.boxAnswers.push_back(c.answer);
    button()->click();
    ASSERT_GE(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QLatin1String(c.message));
    EXPECT_EQ(box()->text(), QLatin1String(c.box));
    // Whether sent, refused or cancelled, the edit ends idle. Where nothing was sent, the box is
    // back at the 3800.000 it had before.
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_EQ(button()->text(), QStringLiteral("Freq"));
    const QByteArrayList sent = codesSent();
    if (c.sends == 0) {
        EXPECT_TRUE(sent.isEmpty()) << sent.join(' ').toStdString();
        EXPECT_EQ(p.prompts.size(), 1u);
    } else {
        ASSERT_FALSE(sent.isEmpty());
        // Compared as numbers, so the count of decimals in the state does not matter.
        EXPECT_EQ(st().ODUA_RxFreq.toDouble(), QString::fromLatin1(c.box).toDouble());
        EXPECT_GT(sent.size(), 1) << "a successful set refreshes the status";
    }
    EXPECT_TRUE(pollTimerOn());
}

INSTANTIATE_TEST_SUITE_P(Table, GofInternal, ::testing::ValuesIn(kInternalCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gof, SilentUnitLeavesTheSentFrequencyAndRefreshesNothing) {
    open(kInternal);
    sim->setFaultForEver(Fault::Silent);
    box()->setText(QStringLiteral("3700"));
    button()->click();
    const QByteArrayList sent = codesSent();
    ASSERT_EQ(sent.size(), 3);  // the transceiver's tries, then no refresh
    // The first and last frames are equal: the same command is repeated.
    EXPECT_EQ(sent[0], sent[2]);
    // A failed send keeps the new value in the box, written with three decimals; it does not go
    // back to 3800.000 as a cancelled one does.
    EXPECT_EQ(box()->text(), QStringLiteral("3700.000"));
    EXPECT_EQ(button()->text(), QStringLiteral("Freq"));
}

TEST_F(Gof, NothingIsSentWithoutALogin) {
    open(kInternal);
    // Access is taken away after the edit was opened, so the check has to be made at the sending
    // press too.
    ctx().ScreenAccess(false, false);
    box()->setText(QStringLiteral("3700"));
    button()->click();
    EXPECT_TRUE(codesSent().isEmpty());
}

struct ExternalCase {
    const char* typed;
    MsgResult answer;
    const char* box;
    const char* ref;
};

TEST_F(Gof, ExternalReferenceCalculatesAndSendsNothing) {
    // The reference is 99 + (frequency - 3600) / 50: 3700 gives 101, 3700.125 gives 101.0025 and
    // 4200 gives 111. 3650.05 lies off the 0.125 grid; Yes rounds it to 3650 and so to 100M, No
    // puts the idle texts back.
    const ExternalCase cases[] = {
        {"3600", MsgResult::OK, "3600.000", "External 99M Ref"},
        {"4200", MsgResult::OK, "4200.000", "External 111M Ref"},
        {"3700", MsgResult::OK, "3700.000", "External 101M Ref"},
        {"3700.125", MsgResult::OK, "3700.125", "External 101.0025M Ref"},
        {"3650.05", MsgResult::Yes, "3650.000", "External 100M Ref"},
        {"3650.05", MsgResult::No, "3600~4200", "External 99~111M Ref"},
        {"4300", MsgResult::OK, "3600~4200", "External 99~111M Ref"},
        {"", MsgResult::OK, "3600~4200", "External 99~111M Ref"},
        {"3600.1.2", MsgResult::OK, "3600~4200", "External 99~111M Ref"},
    };
    for (const ExternalCase& c : cases) {
        SCOPED_TRACE(c.typed);
        open(kExternal);
        EXPECT_EQ(button()->text(), QStringLiteral("Cal"));
        // Opening replaces the idle range text by its lower end as a value to start from.
        EXPECT_EQ(box()->text(), QStringLiteral("3600"));
        box()->setText(QLatin1String(c.typed));
        p.boxAnswers.push_back(c.answer);
        button()->click();
        EXPECT_EQ(box()->text(), QLatin1String(c.box));
        EXPECT_EQ(u().txtFreqRef->text(), QLatin1String(c.ref));
        EXPECT_FALSE(box()->isEnabled());
        // The idle range text in the box means no calculation took place. After a calculation the
        // button reads Rst and needs a third press; otherwise it is already back at Freq.
        const bool calculated = QLatin1String(c.box) != QLatin1String("3600~4200");
        EXPECT_EQ(button()->text(), calculated ? QStringLiteral("Rst") : QStringLiteral("Freq"));
        EXPECT_TRUE(codesSent().isEmpty());
        if (calculated) {
            // The third press puts the idle external state back.
            button()->click();
            EXPECT_EQ(box()->text(), QStringLiteral("3600~4200"));
            EXPECT_EQ(u().txtFreqRef->text(), kExternal);
            EXPECT_EQ(button()->text(), QStringLiteral("Freq"));
        }
    }
}

TEST_F(Gof, CancelEndsTheEditAndTheTimeOutDoesNot) {
    open(kExternal);
    CloseSetPointEditors(ctx());  // what the edit time-out runs
    EXPECT_TRUE(box()->isEnabled());
    // On the external reference cancelling restores the range text, while on the internal one
    // below it leaves the box as typed and just ends the edit.
    Cancel_RxFreqEdit(ctx());
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_EQ(box()->text(), QStringLiteral("3600~4200"));
    open(kInternal);
    box()->setText(QStringLiteral("3700"));
    Cancel_RxFreqEdit(ctx());
    EXPECT_FALSE(box()->isEnabled());
    EXPECT_EQ(box()->text(), QStringLiteral("3700"));  // the typed text stays
    EXPECT_EQ(button()->text(), QStringLiteral("Freq"));
}

TEST_F(Gof, KeyFilterAndPaste) {
    open(kExternal);
    box()->setFocus();
    box()->clear();
    // The letter and the minus are refused with a beep each, which makes two.
    QTest::keyClicks(box(), QStringLiteral("3a7-00.5"));
    EXPECT_EQ(box()->text(), QStringLiteral("3700.5"));
    EXPECT_EQ(p.beeps, 2);
    // The box holds 6 characters, takes the 1 and the 2 and is full at 8. The 3 is dropped without
    // a beep, so the count is still two below.
    QTest::keyClicks(box(), QStringLiteral("123"));  // the ninth character is refused
    EXPECT_EQ(box()->text(), QStringLiteral("3700.512"));
    QTest::keyClick(box(), Qt::Key_Backspace);
    EXPECT_EQ(box()->text(), QStringLiteral("3700.51"));
    EXPECT_EQ(p.beeps, 2);

    box()->clear();
    // The letters must go before the length is cut. Cut to 8 first, the text would be 37x00.12 and
    // end as 3700.12 instead of 3700.125. The whole paste beeps once.
    QApplication::clipboard()->setText(QStringLiteral("37x00.125abcdefghijk"));  // 20 characters
    box()->paste();
    EXPECT_EQ(box()->text(), QStringLiteral("3700.125"));
    EXPECT_EQ(p.beeps, 3);

    // Enter is the button.
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(button()->text(), QStringLiteral("Rst"));
    EXPECT_EQ(u().txtFreqRef->text(), QStringLiteral("External 101.0025M Ref"));
    const QString out = qEnvironmentVariable("VMC_TEST_OUTPUT");
    // QPixmap::save() does not create folders, so the output folder is made first.
    QDir().mkpath(out);
    EXPECT_TRUE(w().grab().save(QDir(out).filePath(QStringLiteral("gof-reference.png"))));
}

}  // namespace
