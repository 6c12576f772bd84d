// The edit-in-place panel: the toggles by button, family and control mode, the receive-band
// gate and list, the keys and focus of the typed combos, the edit time-out, the "i" buttons.
#include "control/ControlLine.h"

#include "config/frmConfigure.h"
#include "control/editors.h"

#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <ostream>

using namespace vmc;
using namespace vmc::test;

namespace {

using U = UnitScreenPanel;

// One edit of the panel: the button that opens and closes it, the combo that takes the new value
// and the box that shows the current one. The widgets are held as pointers to members, so one
// static table serves whichever panel the fixture has built; a test reaches the widget with
// u().*t.combo.
struct Toggle {
    const char* caption;
    QPushButton* U::*button;
    QComboBox* U::*combo;
    QLineEdit* U::*box;
    bool swap;            // the combo takes the box's place (else it opens over it)
    bool refusedInLocal;  // a CKWF unit in Local refuses it
};

// The two flags are independent. The four typed set-points swap with their box and are refused in
// Local; RF Out opens over its box and is refused as well; the last three rows open over their box
// in either control mode.
const Toggle kToggles[] = {
    {"Freq (transmit)", &U::cmdTxFreq, &U::cmbTxFreqSet, &U::txtbxTxFreq, true, true},
    {"Attn (transmit)", &U::cmdUCGainSet, &U::cmbUCAttn, &U::txtbxUCGain, true, true},
    {"Freq (receive)", &U::cmdRxFreq, &U::cmbRxFreqSet, &U::txtbxRxFreq, true, true},
    {"Attn (receive)", &U::cmdDCGainSet, &U::cmbDCAttn, &U::txtbxDCGain, true, true},
    {"RF Out", &U::cmdSSPA, &U::cmbSSPA, &U::txtSSPA, false, true},
    {"IF Freq", &U::CmdIFFreq_Set, &U::cmbIF, &U::txtbxIFFreq, false, false},
    {"Freq Ref", &U::cmdFreqRef, &U::cmbFreqRef, &U::txtFreqRef, false, false},
    {"RF In", &U::cmdRxFqBd, &U::cmbRxFreqBand, &U::txtRxFreqBand, false, false},
};

// One unit to run the whole toggle table against. The mode is not a setting: the test writes it
// into the Local/Remote label of the panel.
struct Screen {
    const char* name;
    QByteArray type, model, address;
    const char* mode;  // the control mode the unit reports
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

// There is no SetUp here because the settings depend on the parameter; the test body calls start()
// itself, before it touches the panel.
class Toggles : public ControlLine, public ::testing::WithParamInterface<Screen> {};

TEST_P(Toggles, OpenAndCloseOrRefuse) {
    const Screen& c = GetParam();
    // The string settings carry their own quotation marks. The family and the address go both into
    // the settings and to the simulated unit, so the two sides agree.
    start(ControlSettings({{3, '"' + c.address + '"'}, {11, '"' + c.model + '"'}, {14, '"' + c.type + '"'},
                           {22, '"' + c.model + '"'}}),
          {.family = QString::fromLatin1(c.type), .address = c.address});
    // This overrides the model for the CKWF screens too. With a model that has no band list, the
    // RF In button would hide itself instead of opening, and that row would fail for a reason
    // unrelated to the toggle.
    st().F_strConfig_DeviceModel_Type = QStringLiteral("QTW8954xxx");  // a model with a band to choose
    u().lblODU_LocalRemoteLabel->setText(QLatin1String(c.mode));
    // Family and mode must both match. KukwfLocal is in the table to show that Local alone refuses
    // nothing.
    const bool local = c.type == "CKWF" && QByteArray(c.mode) == "Local";
    for (const Toggle& t : kToggles) {
        SCOPED_TRACE(t.caption);
        QComboBox* combo = u().*t.combo;
        QLineEdit* box = u().*t.box;
        QPushButton* refresh = poll().cmdRefreshAll;
        box->setText(QStringLiteral("12"));
        // isHidden() tells whether the widget itself was hidden, not whether it can be seen on the
        // display, so it gives an answer even if the window is not shown. The value is kept
        // because the rows without a swap must leave the box as they found it.
        const bool boxHidden = box->isHidden();  // the screen may not show it
        // Switched off by hand, so that finding the button enabled afterwards proves the click did
        // it, and finding it disabled proves a refused click changed nothing.
        refresh->setEnabled(false);
        poll().tmrUserScrollTime_B4_StatusPollTimer->setEnabled(false);
        // Drops the warnings of the rows before, so that the count of one below belongs to this
        // click.
        p.prompts.clear();
        (u().*t.button)->click();
        // A refusal gives one warning and leaves combo, box and refresh button as they were.
        // Nothing has opened, so the closing half of the loop is skipped.
        if (local && t.refusedInLocal) {
            ASSERT_EQ(p.prompts.size(), 1u);
            EXPECT_EQ(p.prompts[0].text, QStringLiteral("Need to set the device to \n\rRemote Mode."));
            EXPECT_EQ(p.prompts[0].title, QStringLiteral("Device Not In Remote Mode"));
            EXPECT_EQ(p.prompts[0].icon, MsgIcon::Exclamation);
            EXPECT_TRUE(combo->isHidden());
            EXPECT_EQ(box->isHidden(), boxHidden);
            EXPECT_FALSE(refresh->isEnabled());
            continue;
        }
        EXPECT_TRUE(p.prompts.empty());
        EXPECT_FALSE(combo->isHidden());
        // A swapped box is hidden while its combo is open. For the other rows the box keeps its
        // earlier state, hidden or not.
        EXPECT_EQ(box->isHidden(), t.swap || boxHidden);
        // A swapping combo starts from the text of its box, here the 12 set above.
        if (t.swap) {
            EXPECT_EQ(combo->currentText(), QStringLiteral("12"));
        }
        EXPECT_TRUE(refresh->isEnabled());
        EXPECT_TRUE(editTimeOutOn());
        // Off again, because closing has to enable the button by itself and not inherit the state
        // left by opening.
        refresh->setEnabled(false);
        (u().*t.button)->click();
        EXPECT_TRUE(combo->isHidden());
        // Closing a swap row shows its box even if it was hidden at the start: with boxHidden true
        // the expression gives false for Freq and true for RF Out.
        EXPECT_EQ(box->isHidden(), !t.swap && boxHidden);
        EXPECT_TRUE(refresh->isEnabled());
    }
    EXPECT_TRUE(codesSent().isEmpty());
}

// Crosses two families with two modes. The last argument turns each row's name into the end of the
// test name, which must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, Toggles,
                         ::testing::Values(Screen{"CkwfRemote", "CKWF", "QTW5715001", "A", "Remote"},
                                           Screen{"CkwfLocal", "CKWF", "QTW5715001", "A", "Local"},
                                           Screen{"KukwfRemote", "KUKWF", "QTW8954xxx", "001", "Remote"},
                                           Screen{"KukwfLocal", "KUKWF", "QTW8954xxx", "001", "Local"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Fixture for the tests on one fixed unit, a KUKWF one, which refuses no edit in Local. A test
// that needs the CKWF rule changes the protocol type in the state after the start.
class Panel : public ControlLine {
protected:
    void SetUp() override { start(ControlSettings({}), {.family = QStringLiteral("KUKWF"), .address = "001"}); }
    void press(QComboBox* combo, Qt::Key key) { QTest::keyClick(combo, key); }
    // Sends the focus-out event directly, so the test picks the reason and does not depend on
    // which window is active. sendEvent() returns after the event is handled, so an event on the
    // stack is enough.
    void leave(QComboBox* combo, Qt::FocusReason why) {
        QFocusEvent out(QEvent::FocusOut, why);
        QCoreApplication::sendEvent(combo, &out);
    }
};

TEST_F(Panel, BandButtonWorksOnlyForTheLnbBandModels) {
    for (const char* model : {"QTW8954xxx", "vek95xkk"}) {
        SCOPED_TRACE(model);
        st().F_strConfig_DeviceModel_Type = QLatin1String(model);
        u().cmdRxFqBd->click();
        EXPECT_FALSE(u().cmbRxFreqBand->isHidden());
        u().cmdRxFqBd->click();
    }
    // For another model the click takes the button itself away, opens no list and leaves the
    // refresh button alone.
    st().F_strConfig_DeviceModel_Type = QStringLiteral("QTW5718004");
    poll().cmdRefreshAll->setEnabled(false);
    u().cmdRxFqBd->click();
    EXPECT_TRUE(u().cmdRxFqBd->isHidden());
    EXPECT_TRUE(u().cmbRxFreqBand->isHidden());
    EXPECT_FALSE(poll().cmdRefreshAll->isEnabled());
}

TEST_F(Panel, BandListHasThreeEntriesAtLeast) {
    // Element 3 of the state arrays is expected as item 2 of the list: the bands count from 1, the
    // items from 0.
    st().F_varRx_Freq_Start[3] = 950;
    st().F_varRx_Freq_Stop[3] = 1450;
    st().NumOf_RxFreqband = 4;
    cmbRxFreqBand_DropDown(ctx());
    ASSERT_EQ(u().cmbRxFreqBand->count(), 4);
    EXPECT_EQ(u().cmbRxFreqBand->itemText(0), QStringLiteral("10950 - 11700"));
    EXPECT_EQ(u().cmbRxFreqBand->itemText(2), QStringLiteral("950 - 1450"));
    // Filling must replace the old entries, not add to them. Two bands are raised to the minimum
    // of three; a list that was only appended to would hold seven.
    st().NumOf_RxFreqband = 2;
    cmbRxFreqBand_DropDown(ctx());
    EXPECT_EQ(u().cmbRxFreqBand->count(), 3);
}

TEST_F(Panel, TypedCombosTakeDigitsPointAndBackspaceOnly) {
    u().txtbxTxFreq->setText(QStringLiteral("14100"));
    u().cmdTxFreq->click();
    QComboBox* c = u().cmbTxFreqSet;
    // The combo opened with 14100 from its box, so it is emptied before the keys are counted.
    c->setEditText(QString());
    // Of the eight keys the 1, 4, point and 5 get through, while A, minus, space and plus are
    // dropped, which leaves 14.5.
    for (Qt::Key k : {Qt::Key_1, Qt::Key_A, Qt::Key_4, Qt::Key_Minus, Qt::Key_Period, Qt::Key_5, Qt::Key_Space,
                      Qt::Key_Plus})
        press(c, k);
    EXPECT_EQ(c->currentText(), QStringLiteral("14.5"));
    press(c, Qt::Key_Backspace);
    EXPECT_EQ(c->currentText(), QStringLiteral("14."));
    // Typing alone neither sends nor asks. That waits for Enter or for the focus to leave.
    EXPECT_TRUE(codesSent().isEmpty());
    EXPECT_TRUE(p.prompts.empty());
}

// The edit's standard keys pass the key filter; what they type is still held to its check.
TEST_F(Panel, TypedCombosKeepTheEditsStandardKeys) {
    u().txtbxTxFreq->setText(QStringLiteral("14100"));
    u().cmdTxFreq->click();
    QComboBox* c = u().cmbTxFreqSet;
    QLineEdit* e = c->lineEdit();
    // The A key is refused as a letter but must pass with Ctrl, so the filter has to look at the
    // modifier as well as at the key.
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(e->selectedText(), QStringLiteral("14100"));
    QTest::keyClicks(c, QStringLiteral("14a25x0"));  // over the selection; letters still refused
    EXPECT_EQ(c->currentText(), QStringLiteral("14250"));
    // Puts a 9 in front and a point at the end. The result, 914250., is far above the band and
    // still raises no message, because the range is checked at the commit and not while typing.
    QTest::keyClick(c, Qt::Key_Home);
    QTest::keyClick(c, Qt::Key_9);
    QTest::keyClick(c, Qt::Key_End);
    QTest::keyClick(c, Qt::Key_Period);
    EXPECT_EQ(c->currentText(), QStringLiteral("914250."));
    // Undo takes back the point alone; the 9 typed before it stays.
    QTest::keyClick(c, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(c->currentText(), QStringLiteral("914250"));
    QTest::keyClick(c, Qt::Key_Home);
    QTest::keyClick(c, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(c, Qt::Key_X, Qt::ControlModifier);  // cut the 9
    EXPECT_EQ(c->currentText(), QStringLiteral("14250"));
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(c, Qt::Key_C, Qt::ControlModifier);
    // End drops the selection first. Pasting over the selected text would replace 14250 by itself
    // and prove nothing; pasted at the end it gives 1425014250.
    QTest::keyClick(c, Qt::Key_End);
    QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(c->currentText(), QStringLiteral("1425014250"));
    EXPECT_TRUE(p.prompts.empty());
    EXPECT_TRUE(codesSent().isEmpty());
    // Typed over in full, the new value commits.
    QTest::keyClick(c, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(c, QStringLiteral("14250"));
    // The answer must be queued before Return is pressed, since the confirmation box is asked and
    // answered inside that key press.
    p.boxAnswers = {MsgResult::OK};
    press(c, Qt::Key_Return);
    EXPECT_EQ(codesSent(), QByteArrayList{"F1"});
}

TEST_F(Panel, EnterCommitsAnEntryOfTheList) {
    enum Result { Nothing, Invalid, Sent };
    struct Row {
        const char* typed;
        Result result;
    };
    // The band edges 14000 and 14500 are accepted and their neighbours refused. A text that is no
    // number, such as one with two points, is passed over in silence, while a number outside the
    // band, such as .5 or the thirty digits, gets the message. Spaces are trimmed before the
    // comparison with the value shown, and 14250. counts as 14250.
    const Row rows[] = {
        {"", Nothing},           {"   ", Nothing},        {"14100", Nothing},  // the value shown
        {" 14100 ", Nothing},    {"14250.", Sent},        {".5", Invalid},
        {"14250.125.1", Nothing}, {"123456789012345678901234567890", Invalid},
        {"142a0", Nothing},  // pasted: no number, no message
        {"14000", Sent},         {"13999", Invalid},      {"14500", Sent},
        {"14501", Invalid},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        // Every row is compared with 14100 as the value shown, whatever the row before has left in
        // the box.
        u().txtbxTxFreq->setText(QStringLiteral("14100"));
        // A sent row closes the combo and the others leave it open. The button is a toggle, so
        // clicking it with the combo open would close the edit.
        if (u().cmbTxFreqSet->isHidden()) u().cmdTxFreq->click();
        quiet();
        u().cmbTxFreqSet->setEditText(QLatin1String(r.typed));
        press(u().cmbTxFreqSet, Qt::Key_Return);
        EXPECT_EQ(codesSent(), r.result == Sent ? QByteArrayList{"F1"} : QByteArrayList{});
        if (r.result == Invalid) {
            ASSERT_EQ(p.prompts.size(), 1u);
            // The message quotes the trimmed text as typed, not the number read from it: .5 stays
            // .5.
            EXPECT_EQ(p.prompts[0].text, QString::fromLatin1(r.typed).trimmed() + QStringLiteral(" is invalid value!"));
            EXPECT_EQ(p.prompts[0].icon, MsgIcon::Critical);
        } else {
            EXPECT_EQ(p.prompts.size(), r.result == Sent ? 1u : 0u);  // the confirmation
        }
        EXPECT_EQ(u().cmbTxFreqSet->isHidden(), r.result == Sent);
        // 501 fits whole steps from 14000 to 14500 with both ends. An editable QComboBox by
        // default adds the typed text to its list on Return, so the count would grow if that were
        // not prevented.
        EXPECT_EQ(u().cmbTxFreqSet->count(), 501);  // nothing typed becomes an entry
    }
}

TEST_F(Panel, LeavingTheComboCommitsButItsBoxesAndItsClosingDoNot) {
    u().txtbxTxFreq->setText(QStringLiteral("14100"));
    u().cmdTxFreq->click();
    QComboBox* c = u().cmbTxFreqSet;
    // Focus lost to another window (a box) or to the combo's own list: no leaving.
    c->setEditText(QStringLiteral("14200"));
    leave(c, Qt::ActiveWindowFocusReason);
    leave(c, Qt::PopupFocusReason);
    EXPECT_TRUE(p.prompts.empty());
    // The invalid-value box takes the focus while it is open: one box, nothing sent.
    c->setEditText(QStringLiteral("13999"));
    // Imitates the focus change a modal box causes, in the middle of handling Return. If the
    // leaving were checked again, 13999 would open a second box from inside the first.
    p.whileBoxOpen = [&] { leave(c, Qt::OtherFocusReason); };
    press(c, Qt::Key_Return);
    EXPECT_EQ(p.prompts.size(), 1u);
    // The hook refers to a local of this test and would run in later boxes too, such as the
    // confirmation of 14200, so it is removed here.
    p.whileBoxOpen = nullptr;
    // The operator moves to another control with a new value: it is sent.
    quiet();
    c->setEditText(QStringLiteral("14200"));
    leave(c, Qt::TabFocusReason);
    EXPECT_EQ(codesSent(), QByteArrayList{"F1"});
    EXPECT_TRUE(c->isHidden());

    // A failed receive send closes its edit; the focus it loses then commits nothing more.
    u().txtbxRxFreq->setText(QStringLiteral("11000"));
    u().cmdRxFreq->click();
    quiet();
    sim->setFaultForEver(Fault::Silent);
    u().cmbRxFreqSet->setEditText(QStringLiteral("11100"));
    press(u().cmbRxFreqSet, Qt::Key_Return);
    // The three codes are the tries at one command that gets no answer. The count must still be
    // three after the focus event below.
    EXPECT_EQ(codesSent().size(), 3);
    EXPECT_TRUE(u().cmbRxFreqSet->isHidden());
    leave(u().cmbRxFreqSet, Qt::OtherFocusReason);
    EXPECT_EQ(codesSent().size(), 3);
}

TEST_F(Panel, EditTimeOutClosesEveryOpenEditAndASecondOpeningRestartsIt) {
    u().cmdTxFreq->click();
    run(15);
    u().cmdRxFreq->click();
    // Without a restart the first edit would have closed by now.
    run(6);  // 21 s after the first opening, 6 s after the second
    EXPECT_FALSE(u().cmbTxFreqSet->isHidden());
    EXPECT_FALSE(u().cmbRxFreqSet->isHidden());
    poll().cmdRefreshAll->setEnabled(false);
    // Brings the second opening to 6 + 15 = 21 s, past the time-out, and both edits close
    // together.
    run(15);
    EXPECT_TRUE(u().cmbTxFreqSet->isHidden());
    EXPECT_TRUE(u().cmbRxFreqSet->isHidden());
    EXPECT_FALSE(u().txtbxTxFreq->isHidden());
    EXPECT_FALSE(u().txtbxRxFreq->isHidden());
    EXPECT_TRUE(poll().cmdRefreshAll->isEnabled());
    EXPECT_FALSE(editTimeOutOn());
    EXPECT_TRUE(codesSent().isEmpty());
}

// A CKWF unit in Local refuses to close its frequency, attenuation and RF edits: each stays
// open and says why, as its button does; on the time-out, which nobody may be there to answer,
// the warning is a notice that holds nothing up, logged once. The edits it may close it closes.
TEST_F(Panel, EditTimeOutKeepsALocalUnitsRefusedEditsOpenWithTheirWarning) {
    // The edits are opened while the label does not yet say Local; a CKWF unit in Local would
    // refuse the opening itself.
    st().mstrDeviceProtocolType = QStringLiteral("CKWF");
    for (QPushButton* b : {u().cmdTxFreq, u().cmdUCGainSet, u().cmdRxFreq, u().cmdDCGainSet, u().cmdSSPA,
                           u().CmdIFFreq_Set})
        b->click();
    u().lblODU_LocalRemoteLabel->setText(QStringLiteral("Local"));
    run(21);
    for (QComboBox* c : {u().cmbTxFreqSet, u().cmbUCAttn, u().cmbRxFreqSet, u().cmbDCAttn, u().cmbSSPA})
        EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
    // The IF edit is not among those Local refuses, so the time-out closes it beside the five that
    // stay.
    EXPECT_TRUE(u().cmbIF->isHidden());
    EXPECT_TRUE(p.prompts.empty());
    ASSERT_FALSE(p.notices.empty());
    for (const PromptRecord& n : p.notices) {
        EXPECT_EQ(n.text, QStringLiteral("Need to set the device to \n\rRemote Mode."));
        EXPECT_EQ(n.title, QStringLiteral("Device Not In Remote Mode"));
        EXPECT_EQ(n.icon, MsgIcon::Exclamation);
    }
    QFile log(p.programFile(QStringLiteral("Logfile.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromLatin1(log.readAll());
    // In the log the line break inside the message becomes one space, which with the space before
    // it gives the two in front of Remote. There may be several notices, but the log holds the
    // line once.
    EXPECT_EQ(logged.count(QStringLiteral(" Device Not In Remote Mode: Need to set the device to  Remote Mode.\r\n")), 1)
        << logged.toStdString();
    EXPECT_FALSE(editTimeOutOn());
    EXPECT_TRUE(codesSent().isEmpty());
    // Back in Remote, the next time-out closes them.
    u().lblODU_LocalRemoteLabel->setText(QStringLiteral("Remote"));
    // The time-out has run out and does not start again by itself, so it is started by hand here.
    RestartEditTimeOut(ctx());
    run(21);
    for (QComboBox* c : {u().cmbTxFreqSet, u().cmbUCAttn, u().cmbRxFreqSet, u().cmbDCAttn, u().cmbSSPA})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
}

TEST_F(Panel, InformationButtonsOpenTheDetailPanels) {
    // The detail frames belong to the configuration form, not to the unit panel. Opening them must
    // not send anything to the unit.
    u().cmdTxAdvance->click();
    EXPECT_FALSE(s.configure()->frmTxAdvance->isHidden());
    u().cmdRxAdvance->click();
    EXPECT_FALSE(s.configure()->frmRxAdvance->isHidden());
    EXPECT_TRUE(codesSent().isEmpty());
}

TEST_F(Panel, ButtonsCarryTheirToolTips) {
    // The widgets are held as QWidget, so that the RF Out box, which has a tip of its own, fits in
    // the same table as the buttons.
    const std::pair<QWidget*, const char*> tips[] = {
        {u().cmdTxFreq, "Click to change transmit frequency"},
        {u().cmdUCGainSet, "Click to change transmit attenuation"},
        {u().cmdRxFreq, "Click to change receive frequency"},
        {u().cmdDCGainSet, "Click to change receive attenuation"},
        {u().cmdRxFqBd, "Click to change receive frequency range of LNB"},
        {u().cmdSSPA, "Click to switch On/Off transmit power"},
        {u().txtSSPA, "User setting on Transmit On/Off"},
        {u().CmdIFFreq_Set, "Click to change IF frequency (70 / 140MHz)"},
        {u().cmdTxAdvance, "Click to see detail of trancmit path"},
        {u().cmdRxAdvance, "Click to see detail of receive path"},
    };
    for (const auto& [w, tip] : tips) EXPECT_EQ(w->toolTip(), QLatin1String(tip)) << w->objectName().toStdString();
}

}  // namespace
