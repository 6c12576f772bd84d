// The unit simulator against the program's own transceiver and reply check: every poll query of
// every family gets an answer the program takes, and each fault does to an exchange what it
// does on a real line, after which the next exchange goes through again. Also over a real pty,
// with the device vanishing behind its link.
#include "comm/frame.h"
#include "comm/serialline.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "panels/CommPanel.h"
#include "platform/QtPlatform.h"
#include "support/PollingLine.h"
#include "support/PtyUnitLine.h"
#include "support/SimPlatform.h"
#include "support/SimSerialPort.h"
#include "support/SimUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <thread>

using namespace vmc;
using namespace vmc::test;

namespace {

// The main window's line on the simulated platform, with the simulator as the device and the
// reply check run where the dispatcher will run it.
class SimulatedLine : public ::testing::Test {
protected:
    void build(UnitSimulator::Options o) {
        sim = std::make_unique<UnitSimulator>(o);
        line = std::make_unique<SimUnitLine>(p, *sim);
        ctx.platform = &p;
        ctx.st = &st;
        BuildCommPanel(panel, &host, p);
        ctx.comm = &panel;
        AttachSerialLine(ctx);
        ctx.ProcessRecvMsg = [this](const Reply& reply) {
            QByteArray code;
            checked = reply.received;
            const QString& type = st.mstrDeviceProtocolType;
            usable = type == QLatin1String("RCU_Status") || (type == QLatin1String("CKWF") && !st.mbSSPAProtocolMode)
                         ? true
                         : CheckTextReplyFrame(ctx, reply.sent, checked, code);
            return usable ? ReplyVerdict::Accepted : ReplyVerdict::Refused;
        };
        st.Source_Address_ID = QStringLiteral("999");
        st.mnCommPort = 1;
        st.mnCurrentDeviceIndex = 1;
        st.mnFirstPollIndex.fill(1);
        st.mnLastPollIndex.fill(8);
        setUnit(o.family, QString::fromLatin1(o.address));
    }
    void setUnit(const QString& family, const QString& address) {
        st.mstrDeviceProtocolType = family;
        st.Dest_Address_ID = address;
        st.mbSSPAProtocolMode = false;
    }
    // One exchange; true when a reply arrived that the program can use.
    bool exchange(const QByteArray& text, int16_t minLength, int16_t transmissions = 1) {
        usable = false;
        const bool ok = CmdTransceiver(ctx, text, minLength, transmissions, true);
        return ok && usable;
    }
    QByteArray frame(const QByteArray& to, const QByteArray& request) {
        return FinishFrame(st, "999" + to + request + '\r');
    }

    SimPlatform p;
    MainState st;
    Context ctx;
    QWidget host;
    CommPanel panel;
    std::unique_ptr<UnitSimulator> sim;
    std::unique_ptr<SimUnitLine> line;
    bool usable = false;
    QByteArray checked;  // the last reply handed on, in its stored form when it was checked
};

struct QueryCase {
    const char* family;
    const char* request;
    int16_t minLength;
};

class EveryPollQuery : public SimulatedLine, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(EveryPollQuery, GetsAnAnswerTheProgramTakes) {
    const QueryCase& c = GetParam();
    build({.family = QString::fromLatin1(c.family), .address = "007"});
    const QByteArray sent = frame("007", c.request);
    ASSERT_TRUE(exchange(sent, c.minLength)) << st.mstrRxMsg.toStdString();
    // Stored form: host, unit, the code echoed, at least the length asked for less the CR.
    EXPECT_EQ(checked.mid(1, 6), "999007");
    EXPECT_EQ(checked.mid(7, 2), QByteArray(c.request).left(2));
    EXPECT_GE(checked.size(), c.minLength - 1);
}

INSTANTIATE_TEST_SUITE_P(
    Families, EveryPollQuery,
    ::testing::Values(QueryCase{"KUKWF", "VE", 21}, QueryCase{"KUKWF", "RD4B660", 43},
                      QueryCase{"KUKWF", "RD4B680", 43}, QueryCase{"KUKWF", "AS", 31}, QueryCase{"KUKWF", "AF", 25},
                      QueryCase{"KUKWF", "AD", 35}, QueryCase{"KUKWF", "DA", 23}, QueryCase{"ECKWF", "DA", 35},
                      QueryCase{"FCKWF", "RD4B660", 43}, QueryCase{"JUV", "VE", 23}, QueryCase{"JUV", "AP", 37},
                      QueryCase{"JUV", "EQ", 45}, QueryCase{"JUV", "MS", 37}, QueryCase{"JUV", "AD", 29},
                      QueryCase{"JUV", "AS", 27}, QueryCase{"BUC", "VE", 20}, QueryCase{"BUC", "DA", 21},
                      QueryCase{"GOF", "AF", 17}, QueryCase{"RUX", "MN", 41}, QueryCase{"VEK1585", "SN", 40},
                      QueryCase{"VEK1585", "AS", 31}, QueryCase{"KUKWF", "SO", 12}, QueryCase{"JUV", "F2400A0", 12}),
    [](const auto& info) {
        return std::string(info.param.family) + "_" + std::string(info.param.request);
    });

TEST_F(SimulatedLine, TheBoosterAnswersAtItsOwnAddressAndTheUnitAtItsOwn) {
    build({.family = QStringLiteral("KUKWF"), .address = "002", .booster = true});
    EXPECT_EQ(sim->boosterAddress(), "802");
    st.mbSSPAProtocolMode = true;
    st.Dest_Address_ID = QStringLiteral("802");
    for (const auto& [code, length] : std::vector<std::pair<QByteArray, int16_t>>{
             {"BS", 17}, {"RF", 17}, {"RA", 17}, {"BD", 23}, {"BV", 19}, {"BT", 41}})
        EXPECT_TRUE(exchange(frame("802", code), length)) << code.toStdString();
    st.mbSSPAProtocolMode = false;
    st.Dest_Address_ID = QStringLiteral("002");
    EXPECT_TRUE(exchange(frame("002", "AS"), 31));
    // Nobody here is 003.
    st.Dest_Address_ID = QStringLiteral("003");
    EXPECT_FALSE(exchange(frame("003", "AS"), 31));
    EXPECT_EQ(sim->stats().unaddressed, 1);
}

TEST_F(SimulatedLine, ACkwfUnitAndItsBoosterAndTheRcu) {
    build({.family = QStringLiteral("CKWF"), .address = "B", .booster = true, .rcu = true});
    EXPECT_EQ(sim->boosterAddress(), "802");  // B is the second letter
    ASSERT_TRUE(exchange("QQQQB", 8));
    EXPECT_EQ(st.mabRxBytes.size(), 9);
    EXPECT_EQ(st.mabRxBytes.front(), 'S');
    EXPECT_EQ(st.mabRxBytes.back(), 'B');
    EXPECT_FALSE(exchange("QQQQA", 8));  // unit A is not on this line

    st.mbSSPAProtocolMode = true;
    st.Dest_Address_ID = QStringLiteral("802");
    EXPECT_TRUE(exchange(frame("802", "BS"), 17));

    setUnit(QStringLiteral("RCU_Status"), QStringLiteral("B"));
    ASSERT_TRUE(exchange("VVVVV", 8));
    EXPECT_TRUE(checked.startsWith('H'));
    EXPECT_TRUE(checked.endsWith("HHHH"));
}

TEST(UnitSimulatorData, HealthyDefaultsAndDataSetPerDeviceAndCode) {
    MainState st;
    auto frame = [&](const QByteArray& to, const QByteArray& request) { return FinishFrame(st, "999" + to + request + '\r'); };
    auto reply = [](const QByteArray& from, const QByteArray& code, const QByteArray& data) {
        return Checked(from + "999" + code + char('0' + data.size()) + data);
    };
    auto ask = [](UnitSimulator& sim, const QByteArray& bytes) {
        const auto answers = sim.feed(bytes);
        return answers.empty() ? QByteArray() : answers.front().bytes;
    };

    UnitSimulator unit({.family = QStringLiteral("KUKWF"), .address = "001", .booster = true, .rcu = true});
    EXPECT_EQ(ask(unit, frame("001", "AS")), reply("001", "AS", "00000000007C803228"));
    EXPECT_EQ(ask(unit, frame("801", "BS")), reply("801", "BS", "0080"));
    EXPECT_EQ(ask(unit, "VVVVV"), "H\x5F" "0\x21HHHH");
    unit.setData(Device::Unit, "AS", "00");  // exactly as given, not fitted to the family's length
    unit.setData(Device::Unit, "RD4B670", "4142");
    unit.setData(Device::Booster, "BS", "00C0");
    unit.setData(Device::Rcu, "H", "h\x5F" "0\x21HHHH");
    EXPECT_EQ(ask(unit, frame("001", "AS")), reply("001", "AS", "00"));
    EXPECT_EQ(ask(unit, frame("001", "RD4B670")), reply("001", "RD", "4142"));
    EXPECT_NE(ask(unit, frame("001", "RD4B680")), reply("001", "RD", "4142"));
    EXPECT_EQ(ask(unit, frame("801", "BS")), reply("801", "BS", "00C0"));
    EXPECT_EQ(ask(unit, "VVVVV"), "h\x5F" "0\x21HHHH");

    UnitSimulator ckwf({.family = QStringLiteral("CKWF"), .address = "A"});
    EXPECT_EQ(ask(ckwf, "QQQQA"), QByteArray("S\x7E\x2D\x06\x02\x08\x04\x00" "A", 9));
    ckwf.setData(Device::Unit, "S", QByteArray(7, '\x01'));
    EXPECT_EQ(ask(ckwf, "QQQQA"), "S" + QByteArray(7, '\x01') + "A");

    // An indoor SSPA pair: redundancy enabled, Unit A's on line, Unit B's standing by.
    UnitSimulator pair({.family = QStringLiteral("KUKWF"), .address = "001", .booster = true, .indoorSSPA = true,
                        .rcu = true, .unitB = "002"});
    EXPECT_EQ(ask(pair, frame("801", "BS")), reply("801", "BS", "7CC4C0C78003"));
    EXPECT_EQ(ask(pair, frame("802", "BS")), reply("802", "BS", "7CC4C0C38003"));

    for (const auto& [code, device] : std::vector<std::pair<QByteArray, Device>>{
             {"BS", Device::Booster}, {"RH", Device::Booster}, {"RO", Device::Booster}, {"H", Device::Rcu},
             {"AS", Device::Unit}, {"S", Device::Unit}, {"RD4B660", Device::Unit}})
        EXPECT_EQ(UnitSimulator::DeviceOfCode(code), device) << code.toStdString();
}

TEST_F(SimulatedLine, ANewAddressIsAnsweredFromItAndKept) {
    build({.family = QStringLiteral("KUKWF"), .address = "001"});
    st.mbReplyAddressOnly = true;
    ASSERT_TRUE(exchange(frame("001", "ID6303035"), 12));  // to "005"
    st.mbReplyAddressOnly = false;
    EXPECT_EQ(sim->address(), "005");
    EXPECT_EQ(sim->boosterAddress(), "801");  // the booster keeps its own until told
    st.Dest_Address_ID = QStringLiteral("005");
    EXPECT_TRUE(exchange(frame("005", "AS"), 31));
}

struct FaultCase {
    Fault fault;
    bool usableOnce;   // with one transmission
    bool usableThree;  // with three, the fault on the first only
};

class EachFault : public SimulatedLine, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(EachFault, SpoilsItsExchangeAndTheNextOneGoesThrough) {
    const FaultCase& c = GetParam();
    build({.family = QStringLiteral("KUKWF"), .address = "001", .vanishSeconds = 3});
    const QByteArray status = frame("001", "AS");
    const QByteArray firmware = frame("001", "VE");

    sim->queueFault(c.fault);
    EXPECT_EQ(exchange(status, 31, 1), c.usableOnce);
    p.advance(4);  // past a late answer and a vanished device's absence
    sim->queueFault(c.fault);
    EXPECT_EQ(exchange(status, 31, 3), c.usableThree);
    p.advance(4);

    // The line is sound again: the next exchanges go through, and the cycle moving on counts
    // as the recovery from both faults.
    EXPECT_TRUE(exchange(firmware, 21, 3)) << st.mstrRxMsg.toStdString();
    EXPECT_TRUE(exchange(status, 31, 3));
    EXPECT_EQ(sim->stats().byKind[int(c.fault)], 2);
    EXPECT_EQ(sim->stats().outstanding, 0);
    EXPECT_EQ(sim->stats().recoveredFaults, 2);
    EXPECT_FALSE(st.mbTransmitInProgress);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, EachFault,
    ::testing::Values(
        FaultCase{Fault::Silent, false, true}, FaultCase{Fault::Late, false, true},
        // The transceiver takes these whole-looking replies; the check then refuses them.
        FaultCase{Fault::WrongChecksum, false, false}, FaultCase{Fault::OtherAddress, false, false},
        FaultCase{Fault::WrongCode, false, true},
        // Stray characters before the start are dropped, not refused.
        FaultCase{Fault::NoiseBefore, true, true}, FaultCase{Fault::Truncated, false, true},
        FaultCase{Fault::RandomBurst, false, true},
        // Away for three seconds: every attempt of the exchange falls into the absence.
        FaultCase{Fault::Vanish, false, false}),
    [](const auto& info) { return std::string(FaultName(info.param.fault)); });

TEST_F(SimulatedLine, AVanishedDeviceDropsThePortWhichOpensAgain) {
    build({.family = QStringLiteral("KUKWF"), .address = "001", .vanishSeconds = 2});
    const QByteArray status = frame("001", "AS");
    ASSERT_TRUE(exchange(status, 31));
    const int opens = p.port().openCount;
    sim->queueFault(Fault::Vanish);
    EXPECT_FALSE(exchange(status, 31));
    EXPECT_FALSE(p.port().isOpen());
    EXPECT_TRUE(p.prompts.empty());  // the port itself was there all along
    p.advance(2.5);
    EXPECT_TRUE(exchange(status, 31));
    EXPECT_EQ(p.port().openCount, opens + 1);
}

TEST_F(SimulatedLine, WithThePortGoneTheProgramSaysSoUntilItIsBack) {
    build({.family = QStringLiteral("KUKWF"), .address = "001", .vanishSeconds = 2});
    line->portGoneWhileAway = true;
    const QByteArray status = frame("001", "AS");
    ASSERT_TRUE(exchange(status, 31));
    sim->queueFault(Fault::Vanish);
    EXPECT_FALSE(exchange(status, 31));
    EXPECT_FALSE(exchange(status, 31));
    ASSERT_EQ(p.prompts.size(), 1u);
    EXPECT_EQ(p.prompts[0].text, QStringLiteral("Com Port 1 Not available"));
    p.advance(2.5);
    EXPECT_TRUE(exchange(status, 31));
}

TEST_F(SimulatedLine, RandomFaultsComeEveryFewAnswersAndAreCounted) {
    build({.family = QStringLiteral("KUKWF"), .address = "001", .seed = 7});
    sim->setRandomFaults(2, 4, {Fault::Silent, Fault::WrongCode, Fault::Truncated});
    const QByteArray queries[] = {frame("001", "VE"), frame("001", "AS"), frame("001", "AF")};
    for (int i = 0; i < 60; ++i) {
        exchange(queries[i % 3], 21, 3);
        p.advance(2);
    }
    const auto& s = sim->stats();
    EXPECT_GE(s.faults, s.answered / 5);
    EXPECT_LE(s.faults, s.answered / 3 + 1);
    EXPECT_EQ(s.byKind[int(Fault::Silent)] + s.byKind[int(Fault::WrongCode)] + s.byKind[int(Fault::Truncated)],
              s.faults);
    EXPECT_EQ(s.clean + s.faults, s.answered);
    EXPECT_LE(s.outstanding, 1);
    EXPECT_EQ(s.recoveredFaults + s.outstanding, s.faults);
}

// What the program writes, as the simulator reads it: lead-ins, filler and the CKWF line's raw
// commands are passed over; a frame with a bad checksum is nobody's.
TEST(UnitSimulatorReading, FindsTheRequestsInTheStream) {
    UnitSimulator sim({.family = QStringLiteral("CKWF"), .address = "A", .booster = true, .rcu = true});
    const QByteArray stream = "\rxxxxxQQQQA" "\rxxxxxVVVVV" "\rG999801BSD9\r" "\rYYY" "\rPUUUA PUUUA"
                              "\rG999801BSD8\r" "\rG999000NOD8\r" "\rxxxxxQQQQB";
    std::vector<Answer> answers;
    for (char c : stream)  // one character at a time, as paced sending delivers them
        for (auto& a : sim.feed(QByteArray(1, c))) answers.push_back(a);
    ASSERT_EQ(sim.requests().size(), 6u);
    const Device expected[] = {Device::Unit, Device::Rcu, Device::Booster, Device::None, Device::None, Device::None};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(sim.requests()[i].device, expected[i]) << i;
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].bytes.size(), 9);
    EXPECT_EQ(answers[1].bytes.right(4), "HHHH");
    EXPECT_EQ(answers[2].bytes.left(7), "G801999");
}

// The program's side of a pty line in `folder`: its serial line on COM2, polling a KUKWF unit
// at "001" for its status.
struct PtyClient {
    explicit PtyClient(const QString& folder) : p(folder) {
        ctx.platform = &p;
        ctx.st = &st;
        AttachSerialLine(ctx);
        ctx.ProcessRecvMsg = [this](const Reply&) {
            ++dispatched;
            return ReplyVerdict::Accepted;
        };
        st.mnCommPort = 2;
        st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
        st.Dest_Address_ID = QStringLiteral("001");
        status = FinishFrame(st, "999001AS\r");
    }
    bool poll() { return CmdTransceiver(ctx, status, 31, 1, true); }
    void waitForClose() {
        for (int i = 0; i < 50 && p.serialPort().isOpen(); ++i) p.waitForEvents(0.02);
    }
    QtPlatform p;
    MainState st;
    Context ctx;
    QByteArray status;
    int dispatched = 0;
};

// The same device on a real pty: the program's port dies with the old pty and opens the new one
// behind the same link.
TEST(UnitSimulatorOverPty, TheDeviceVanishesAndComesBackBehindItsLink) {
    QTemporaryDir dir;
    UnitSimulator sim({.family = QStringLiteral("KUKWF"), .address = "001", .vanishSeconds = 0.5});
    PtyUnitLine line(sim, dir.path(), 2);
    ASSERT_TRUE(line.ok());
    line.start();
    PtyClient c(dir.path());
    const QString first = line.slavePath();

    ASSERT_TRUE(c.poll()) << c.st.mstrRxMsg.toStdString();
    line.withSimulator([](UnitSimulator& s) { s.queueFault(Fault::Vanish); });
    EXPECT_FALSE(c.poll());
    EXPECT_EQ(line.renewals(), 1);
    EXPECT_NE(line.slavePath(), first);
    // The old pty's end reaches the program as a lost port, which it closes.
    c.waitForClose();
    EXPECT_FALSE(c.p.serialPort().isOpen());

    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_TRUE(c.poll()) << c.st.mstrRxMsg.toStdString();
    EXPECT_EQ(c.dispatched, 2);
    c.p.serialPort().close();
    line.stop();
}

// Pulled out: the pty closes and the link points at nothing for the time away, then at a new pty.
TEST(UnitSimulatorOverPty, AnUnpluggedDeviceLeavesItsLinkPointingAtNothingUntilANewOneIsPluggedIn) {
    QTemporaryDir dir;
    UnitSimulator sim({.family = QStringLiteral("KUKWF"), .address = "001", .unplugSeconds = {3}});
    PtyUnitLine line(sim, dir.path(), 2);
    ASSERT_TRUE(line.ok());
    line.start();
    PtyClient c(dir.path());
    const QString link = QDir(dir.path()).filePath(QStringLiteral("COM2"));

    ASSERT_TRUE(c.poll()) << c.st.mstrRxMsg.toStdString();
    line.withSimulator([](UnitSimulator& s) { s.queueFault(Fault::Unplug); });
    EXPECT_FALSE(c.poll());
    c.waitForClose();
    EXPECT_FALSE(c.p.serialPort().isOpen());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(link));

    for (int i = 0; i < 40 && line.replugs() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(line.replugs(), 1);
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), line.slavePath());
    EXPECT_TRUE(c.poll()) << c.st.mstrRxMsg.toStdString();
    c.p.serialPort().close();
    line.stop();
}

}  // namespace
