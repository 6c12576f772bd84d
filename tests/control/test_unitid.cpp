// Unit addresses on the simulated line, logged in: the "Set ID" pick list with its broadcast
// and retry questions, and the guided Unit A / Unit B set-up of a redundant pair.
#include "control/ControlLine.h"

#include "comm/builder.h"
#include "comm/refresh.h"
#include "control/editors.h"
#include "control/unitid.h"
#include "core/variant.h"
#include "models/devicetypes.h"
#include "panels/RcuPanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace vmc;
using namespace vmc::test;

namespace {

// Both texts are compared whole with the recorded prompts, so they must follow the program's
// wording to the letter.
const QString kBroadcast = QStringLiteral("Broadcast mode to set ID (recommented)?");
const QString kConfirm = QStringLiteral("Confirm Change Device ID.");

class UnitId : public ControlLine {
protected:
    // The address goes both into the stored settings and to the simulated unit, so the two agree
    // at the start. Type "None" also gives a unit model of "None", leaving at most a booster on
    // the line.
    void startAt(const QByteArray& type, const QByteArray& address, bool booster, bool login = true) {
        start(ControlSettings({{3, '"' + address + '"'}, {14, '"' + type + '"'},
                               {22, type == "None" ? QByteArray("\"None\"") : QByteArray("\"QTW8954xxx\"")},
                               {23, booster ? QByteArray("\"QZVxxxxxxx-SM\"") : QByteArray("\"None\"")}}),
              {.family = QString::fromLatin1(type), .address = address, .booster = booster}, login);
        st().F_blnStatusPoll_Auto = true;
        // A retry question answered by default (Yes) would go round for ever: stop it.
        p.whileBoxOpen = [this] {
            // The No comes in only once the scripted answers are used up, from the thirteenth
            // prompt on, so it never displaces an answer a test has planned.
            if (p.prompts.size() > 12 && p.boxAnswers.empty()) p.boxAnswers.push_back(MsgResult::No);
        };
    }
    // A CKWF unit at letter "A"; its raw set command wants no answer.
    void startCkwf() {
        // The line is started as a KUKWF unit at 003 and only the program's state is then turned
        // to CKWF at "A"; the simulated unit itself stays what it was. The label must read Remote,
        // since in Local the "Set ID" button refuses to open its list.
        startAt("KUKWF", "003", true);
        st().mstrDeviceProtocolType = QStringLiteral("CKWF");
        st().Dest_Address_ID = QStringLiteral("A");
        u().lblODU_LocalRemoteLabel->setText(QStringLiteral("Remote"));
    }
    // Goes the operator's way: open the list, then pick. A failed assertion leaves only this
    // helper, not the calling test, so later expectations may fail as a consequence.
    void choose(const QString& id) {
        u().cmdSetDeviceID->click();
        ASSERT_FALSE(u().cmbSetDeviceID->isHidden());
        pick(u().cmbSetDeviceID, id);
    }
    QStringList texts() const {
        QStringList out;
        for (const PromptRecord& r : p.prompts) out << r.text;
        return out;
    }
    // Destinations in the order sent, counted from requestsSeen. Every try is listed, so a
    // repeated send shows up as a repeated address.
    QByteArrayList destsSent() const {
        QByteArrayList out;
        for (size_t i = requestsSeen; i < sim->requests().size(); ++i) out << sim->requests()[i].dest;
        return out;
    }
};

TEST_F(UnitId, BroadcastChangeTakesTheNewAddress) {
    startAt("KUKWF", "003", false);
    // Answers are used in the order the boxes appear: OK for the confirmation, Yes for the
    // broadcast. That Yes is why the frame below goes to 000 and not to the unit's old address
    // 003.
    p.boxAnswers = {MsgResult::OK, MsgResult::Yes};
    choose(QStringLiteral("007"));
    EXPECT_EQ(texts(), (QStringList{kConfirm, kBroadcast}));
    EXPECT_EQ(p.prompts[1].title, QStringLiteral("Setting KUKWF ID"));
    EXPECT_EQ(codesSent(), QByteArrayList{"ID"});
    EXPECT_EQ(destsSent(), QByteArrayList{"000"});
    EXPECT_EQ(st().F_intNewDeviceID_Numeric, 7);
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("007"));
    EXPECT_EQ(VarText(st().Default_DestID), QStringLiteral("007"));
    EXPECT_EQ(u().txtDeviceID->text(), QStringLiteral("007"));
    EXPECT_TRUE(u().cmbSetDeviceID->isHidden());
    EXPECT_TRUE(pollTimerOn());
    EXPECT_FALSE(editTimeOutOn());
    // Clears the two prompts of the change, so that the empty check at the end speaks for the
    // refresh alone. The refresh is the real proof of the move: it is sent to 007 and gets its
    // answer without a question.
    quiet();
    RefreshStatus(ctx());
    ASSERT_FALSE(destsSent().isEmpty());
    EXPECT_EQ(destsSent()[0], QByteArray("007"));
    EXPECT_TRUE(p.prompts.empty()) << "the unit answers at its new address";
}

TEST_F(UnitId, FailureDeclinedKeepsTheOldAddress) {
    startAt("KUKWF", "003", false);
    sim->setFaultForEver(Fault::Silent);
    // Confirmation, broadcast, then No to the retry. The new address may be taken over only after
    // an answer, so with a silent unit the state and the text box both stay at 003.
    p.boxAnswers = {MsgResult::OK, MsgResult::Yes, MsgResult::No};
    choose(QStringLiteral("007"));
    EXPECT_EQ(texts(), (QStringList{kConfirm, kBroadcast, QStringLiteral("Setting of KUKWF ID failed. Retry?")}));
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("003"));
    EXPECT_EQ(u().txtDeviceID->text(), QStringLiteral("003"));
    EXPECT_TRUE(pollTimerOn());
}

// With the broadcast any unit's echo passes the frame check; only the new address counts.
TEST_F(UnitId, AnAnswerFromAnotherAddressIsAFailure) {
    startAt("KUKWF", "003", false);
    // Only one answer is falsified. The first send therefore fails and brings the retry question,
    // and the Yes to it sends again and succeeds.
    sim->queueFault(Fault::OtherAddress);
    p.boxAnswers = {MsgResult::OK, MsgResult::Yes, MsgResult::Yes};
    choose(QStringLiteral("007"));
    EXPECT_EQ(texts(), (QStringList{kConfirm, kBroadcast, QStringLiteral("Setting of KUKWF ID failed. Retry?")}));
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("007"));  // the retry was answered from 007
}

TEST_F(UnitId, BoosterFollowsOnlyAUnitThatMoved) {
    startAt("KUKWF", "003", true);
    // No to the broadcast sends the command to the unit's own address. The booster's address is
    // the unit's plus 800: unit 003 is followed by booster 803, and after the change 007 by 807.
    // The unit's command has to come first, because the booster moves only if the unit did.
    p.boxAnswers = {MsgResult::OK, MsgResult::No};
    choose(QStringLiteral("007"));
    EXPECT_EQ(codesSent(), (QByteArrayList{"ID", "BI"}));
    EXPECT_EQ(destsSent(), (QByteArrayList{"003", "803"}));
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("007"));
    EXPECT_EQ(sim->boosterAddress(), QByteArray("807"));
    EXPECT_FALSE(st().mbSSPAProtocolMode);

    // A unit that does not take its new address keeps its booster where it is.
    quiet();
    sim->setFaultForEver(Fault::Silent);
    p.boxAnswers = {MsgResult::OK, MsgResult::No, MsgResult::No};
    choose(QStringLiteral("009"));
    // The unit may be tried several times, so the number of sends is left open; what matters is
    // that no "BI" is among them.
    for (const QByteArray& code : codesSent()) EXPECT_EQ(code, QByteArray("ID"));
    EXPECT_EQ(texts().size(), 3);
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("007"));
}

// With no unit on the line there is no "ID" to wait for: the booster's command alone decides, and
// the program's address still becomes 007.
TEST_F(UnitId, TypeNoneSendsOnlyToTheBooster) {
    startAt("None", "003", true);
    st().F_blnBoosterWithMC = true;
    p.boxAnswers = {MsgResult::OK, MsgResult::No};
    choose(QStringLiteral("007"));
    EXPECT_EQ(codesSent(), QByteArrayList{"BI"});
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("007"));
}

TEST_F(UnitId, CkwfLetterIsItsPlaceAndAsksNoBroadcast) {
    startCkwf();
    p.boxAnswers = {MsgResult::OK};
    choose(QStringLiteral("B"));
    // Letters count from 1, so "B" gives 2. The letter itself is kept beside the number.
    EXPECT_EQ(st().F_intNewDeviceID_Numeric, 2);
    EXPECT_EQ(st().F_strNewDeviceID_Alpha, QStringLiteral("B"));
    EXPECT_FALSE(texts().contains(kBroadcast));
    EXPECT_EQ(texts().value(0), kConfirm);
}

TEST_F(UnitId, EntriesThatAreNoAddressSendNothing) {
    startAt("KUKWF", "003", false);
    struct Case {
        const char* id;
        bool asked;  // the confirmation comes up (and is cancelled)
    };
    // A KUKWF address is a number from 0 to 999. 1000 and -1 fall just outside, and a letter,
    // valid for CKWF, is refused here; these four stop before any question. 999 and 000 are the
    // limits that pass and reach the confirmation.
    for (const Case& c : {Case{"1000", false}, Case{"-1", false}, Case{"abc", false}, Case{"A", false},
                          Case{"999", true}, Case{"000", true}}) {
        SCOPED_TRACE(c.id);
        quiet();
        // Assigned afresh on each round, because an entry refused without a question leaves its
        // Cancel unused.
        p.boxAnswers = {MsgResult::Cancel};
        choose(QLatin1String(c.id));
        EXPECT_TRUE(codesSent().isEmpty());
        EXPECT_EQ(texts(), c.asked ? QStringList{kConfirm} : QStringList{});
        EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("003"));
        EXPECT_TRUE(pollTimerOn());
        EXPECT_FALSE(editTimeOutOn());
    }
}

TEST_F(UnitId, NothingIsSentWithoutALogin) {
    startAt("KUKWF", "003", true, false);
    // Picks directly instead of through choose(), which insists that the list has opened first.
    // The guided set-up is the second way to change addresses and must be just as silent.
    pick(u().cmbSetDeviceID, QStringLiteral("007"));
    cmdInit_ODU_AB_Addrs_Click(ctx());
    EXPECT_TRUE(codesSent().isEmpty());
    EXPECT_TRUE(p.prompts.empty());
}

TEST_F(UnitId, ListOpensOverTheBoxAndRefusesInLocal) {
    startCkwf();
    u().lblODU_LocalRemoteLabel->setText(QStringLiteral("Local"));
    u().cmdSetDeviceID->click();
    EXPECT_TRUE(u().cmbSetDeviceID->isHidden());
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Need to set the device to \n\rRemote Mode.")});
    u().lblODU_LocalRemoteLabel->setText(QStringLiteral("Remote"));
    u().cmdSetDeviceID->click();
    ASSERT_FALSE(u().cmbSetDeviceID->isHidden());
    // One character per entry shows that the CKWF list holds letters, not three-digit numbers.
    EXPECT_EQ(u().cmbSetDeviceID->itemText(0).size(), 1);
    EXPECT_TRUE(editTimeOutOn());
    CloseSetPointEditors(ctx());
    EXPECT_TRUE(u().cmbSetDeviceID->isHidden());
}

}  // namespace

namespace {

// --- The guided set-up of a redundant pair ---------------------------------------------------

const QString kPromptA = QStringLiteral(
    "Connect Unit A to Status A of RCU.\r\nDisconnect the other ODU from RCU.\r\nPress OK when done or Cancel to abort.");
const QString kPromptB = QStringLiteral(
    "Connect Unit B to Status B of RCU.\r\nDisconnect the other ODU from RCU.\r\nPress OK when done or Cancel to abort.");
const QString kDone = QStringLiteral("Address Initialization Completed.");
const QString kUnitAFailed = QStringLiteral("Setting of Unit A`s KWF ID failed. Retry?");

class Pair : public UnitId {
protected:
    void startPair(bool booster) {
        // The units start at 005 and 006, away from the targets 001 and 002 set below, so a change
        // can be told from no change. 005 is also the address the program must return to when the
        // set-up ends.
        start(ControlSettings({{3, "\"005\""}, {23, booster ? QByteArray("\"QZVxxxxxxx-SM\"") : QByteArray("\"None\"")}}),
              {.family = QStringLiteral("KUKWF"), .address = "005", .booster = booster, .unitB = "006"});
        st().F_strRCUControlled_DeviceType = QStringLiteral("KUKWF");
        st().F_strODU_A_Addr = QStringLiteral("001");
        st().F_strODU_B_Addr = QStringLiteral("002");
        p.whileBoxOpen = [this] {
            if (p.prompts.size() > 20 && p.boxAnswers.empty()) p.boxAnswers.push_back(MsgResult::Cancel);
        };
    }
};

TEST_F(Pair, EachUnitTakesItsAddressAtItsPrompt) {
    startPair(true);
    // Unit A is connected for its prompt, Unit B for its own.
    p.whileBoxOpen = [this] {
        // The hearers are switched while the prompt is still open, so they are in force before the
        // broadcast that follows its OK.
        const QString& t = p.prompts.back().text;
        if (t == kPromptA) sim->setBroadcastHearers(true, false);
        if (t == kPromptB) sim->setBroadcastHearers(false, true);
    };
    sim->queueFault(Fault::OtherAddress);  // Unit A's first answer comes from elsewhere
    cmdInit_ODU_AB_Addrs_Click(ctx());
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Set address of Unit A to 001 and\r\nUnit B to 002 ?"), kPromptA,
                                    kPromptB, kDone}));
    EXPECT_EQ(sim->address(), QByteArray("001"));
    EXPECT_EQ(sim->boosterAddress(), QByteArray("801"));
    EXPECT_EQ(sim->boosterAddressB(), QByteArray("802"));
    // Unit A takes two "ID" sends, the first spoilt by the queued fault, then its "BI"; Unit B
    // needs one of each. Unlike the "Set ID" list, the set-up repeats a wrongly answered send
    // without asking.
    EXPECT_EQ(codesSent(), (QByteArrayList{"ID", "ID", "BI", "ID", "BI"}));
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("005"));
    EXPECT_FALSE(st().mbSSPAProtocolMode);
}

TEST_F(Pair, TwoUnitsAnsweringAtOnceBringTheQuestion) {
    startPair(false);
    sim->setBroadcastHearers(true, true);
    // In order: OK to Unit A's prompt, Yes to the retry, which brings that prompt back, OK again,
    // No to give Unit A up, and Cancel at Unit B's. Unit A's prompt is thus confirmed twice, and 2
    // x 3 x 3 gives the 18 sends counted below.
    p.boxAnswers = {MsgResult::OK, MsgResult::Yes, MsgResult::OK, MsgResult::No, MsgResult::Cancel};
    AutoInit_JUV_AB_Addrs(ctx());
    EXPECT_EQ(texts().join('|'), (QStringList{kPromptA, kUnitAFailed, kPromptA, kUnitAFailed, kPromptB, kDone}).join('|'));
    // Three sends per prompt, each with the transceiver's three tries at a garbled reply.
    EXPECT_EQ(codesSent().count("ID"), 18);
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("005"));
}

TEST_F(Pair, SilentUnitsAndCancelledPrompts) {
    startPair(false);
    sim->setFaultForEver(Fault::Silent);
    // Giving up Unit A does not end the set-up: Unit B's prompt still follows, and the closing
    // message appears even though neither unit was set.
    p.boxAnswers = {MsgResult::OK, MsgResult::No, MsgResult::Cancel};
    AutoInit_JUV_AB_Addrs(ctx());
    EXPECT_EQ(texts(), (QStringList{kPromptA, kUnitAFailed, kPromptB, kDone}));
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("005"));
}

TEST_F(Pair, CkwfFrontPanelCancelSendsNothing) {
    startPair(true);
    st().mstrDeviceProtocolType = QStringLiteral("CKWF");
    // A single Cancel ends the CKWF way: the closing message is the very next box, with no
    // separate prompt for Unit B.
    p.boxAnswers = {MsgResult::Cancel};
    AutoInit_JUV_AB_Addrs(ctx());
    ASSERT_EQ(texts().size(), 2);
    EXPECT_EQ(texts()[1], kDone);
    EXPECT_TRUE(codesSent().isEmpty());
}

TEST_F(Pair, IndoorSspaPairGetsItsRedundancyCommands) {
    startPair(true);
    st().menBoosterModel = BoosterIndoorRackSSPA;
    // This replaces the handler from startPair(), and its guard with it, so the limit of 20
    // prompts is repeated here, answering No.
    p.whileBoxOpen = [this] {
        const QString& t = p.prompts.back().text;
        if (t == kPromptA) sim->setBroadcastHearers(true, false);
        if (t == kPromptB) sim->setBroadcastHearers(false, true);
        if (p.prompts.size() > 20 && p.boxAnswers.empty()) p.boxAnswers.push_back(MsgResult::No);
    };
    AutoInit_JUV_AB_Addrs(ctx());
    const QByteArrayList sent = codesSent();
    ASSERT_GE(sent.size(), 3);
    // Only the first three codes are pinned: the unit's address, its booster's address, then the
    // first of the commands that follow for this booster model.
    EXPECT_EQ(sent.mid(0, 3), (QByteArrayList{"ID", "BI", "BS"})) << sent.join(' ').toStdString();  // then code 43
    EXPECT_EQ(VarText(st().Dest_Address_ID), QStringLiteral("005"));
}

}  // namespace
