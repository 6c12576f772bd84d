// The COMN link in the program folder is the port's device for as long as the link exists, over
// real ptys: a link repointed while the port is open moves the next exchange to the new device; a
// link pointing at nothing fails the exchange as a missing port does; and the machine's own port
// (a pty standing in for it) is never opened while the link exists.
#include "comm/frame.h"
#include "comm/transceiver.h"
#include "core/Context.h"
#include "core/MainState.h"
#include "core/unattended.h"
#include "panels/CommPanel.h"
#include "platform/QtPlatform.h"
#include "support/PtyPair.h"
#include "support/PtyUnitLine.h"
#include "support/UnitSimulator.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

using namespace vmc;
using namespace vmc::test;

namespace {

constexpr int kPort = 2;
const QString kMissing = QStringLiteral("Com Port 2 Not available");

class PortLink : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(machine.ok());
        // The machine's port 2 is <dev>/ttyS1, and it is there and answers nothing.
        ASSERT_TRUE(QFile::link(machine.slavePath(), QDir(dev.path()).filePath(QStringLiteral("ttyS1"))));
        p = std::make_unique<QtPlatform>(dir.path(), QDir(dev.path()).filePath(QStringLiteral("ttyS%1")));
        ctx.platform = p.get();
        ctx.st = &st;
        BuildCommPanel(comm, &host, *p);
        comm.chkAutoPollingEnable->setChecked(true);
        ctx.comm = &comm;
        AttachSerialLine(ctx);
        ctx.ProcessRecvMsg = [this](const Reply&) {
            ++dispatched;
            return ReplyVerdict::Accepted;
        };
        st.mnCommPort = kPort;
        st.mstrDeviceProtocolType = QStringLiteral("KUKWF");
        st.Dest_Address_ID = QStringLiteral("001");
        st.mstrLogFilePath = QDir(dir.path()).filePath(QStringLiteral("Logfile.txt"));
        status = FinishFrame(st, "999001AS\r");
    }
    void TearDown() override {
        if (p) p->serialPort().close();
    }

    // A unit behind the link, which now names its pty.
    std::unique_ptr<PtyUnitLine> plugIn(std::unique_ptr<UnitSimulator>& sim) {
        sim = std::make_unique<UnitSimulator>(
            UnitSimulator::Options{.family = QStringLiteral("KUKWF"), .address = "001"});
        auto line = std::make_unique<PtyUnitLine>(*sim, dir.path(), kPort);
        EXPECT_TRUE(line->ok());
        line->start();
        return line;
    }
    // The link left pointing at nothing.
    void dangle() {
        const QString link = QDir(dir.path()).filePath(QStringLiteral("COM%1").arg(kPort));
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(QDir(dir.path()).filePath(QStringLiteral("gone")), link));
    }
    // One poll, as the poll tick makes it.
    bool poll() {
        UnattendedScope unattended(ctx);
        return CmdTransceiver(ctx, status, 31, 1, true);
    }
    static size_t requestsOf(PtyUnitLine& line) {
        return line.withSimulator([](UnitSimulator& s) { return s.requests().size(); });
    }
    bool missingShown() const {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->text() == kMissing)
                return true;
        return false;
    }
    void dismissMessages() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w)) box->close();
        p->processEvents();
    }
    int loggedMissing() const {
        QFile f(st.mstrLogFilePath);
        return f.open(QIODevice::ReadOnly) ? int(f.readAll().count(kMissing.toLatin1())) : 0;
    }
    // Polls every two seconds while the link points nowhere, for `seconds`, then plugs in a new
    // unit: the very next poll reaches it.
    void awayFor(double seconds, std::unique_ptr<UnitSimulator>& sim, std::unique_ptr<PtyUnitLine>& line) {
        dismissMessages();
        const int logged = loggedMissing();
        using Clock = std::chrono::steady_clock;
        const Clock::time_point back =
            Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
        int polls = 0;
        do {
            EXPECT_FALSE(poll());
            EXPECT_TRUE(missingShown());
            ++polls;
            std::this_thread::sleep_until(std::min(back, Clock::now() + Clock::duration(std::chrono::seconds(2))));
        } while (Clock::now() < back);
        // Once on screen, once in the log, however many polls failed; the automatic poll stays
        // on, so it finds the device again by itself.
        EXPECT_EQ(loggedMissing(), logged + 1) << polls << " polls";
        EXPECT_TRUE(comm.chkAutoPollingEnable->isChecked());
        line = plugIn(sim);
        const int before = dispatched;
        EXPECT_TRUE(poll()) << st.mstrRxMsg.toStdString();
        EXPECT_EQ(dispatched, before + 1);
        EXPECT_EQ(requestsOf(*line), 1u);
    }

    QTemporaryDir dir;  // the program folder
    QTemporaryDir dev;  // the machine's serial ports
    PtyPair machine;
    std::unique_ptr<QtPlatform> p;
    QWidget host;
    CommPanel comm;
    MainState st;
    Context ctx;
    QByteArray status;
    int dispatched = 0;
};

TEST_F(PortLink, FollowsTheLinkWhereverItPointsAndNeverFallsBackWhileItExists) {
    std::unique_ptr<UnitSimulator> simA, simB, simC, simD;
    auto a = plugIn(simA);
    ASSERT_TRUE(poll()) << st.mstrRxMsg.toStdString();

    // Repointed while the port is open on the old device, which still works: the next poll goes
    // to the new one, the old one hears nothing more.
    auto b = plugIn(simB);
    ASSERT_TRUE(poll()) << st.mstrRxMsg.toStdString();
    EXPECT_EQ(requestsOf(*b), 1u);
    EXPECT_EQ(requestsOf(*a), 1u);

    // The link pointing nowhere while the port is still open on a live device: that device is
    // no longer the port's, and the poll fails as for a missing port.
    dangle();
    dismissMessages();
    EXPECT_FALSE(poll());
    EXPECT_TRUE(missingShown());
    EXPECT_EQ(requestsOf(*b), 1u);
    a.reset();
    b.reset();

    // Away for half a second, then for ten: each time the first poll after the link is repointed
    // reaches the new device.
    std::unique_ptr<PtyUnitLine> c, d;
    awayFor(0.5, simC, c);
    c.reset();
    dangle();
    awayFor(10, simD, d);
    ASSERT_TRUE(poll());
    EXPECT_EQ(requestsOf(*d), 2u);

    // The machine's own port never got a byte.
    EXPECT_TRUE(machine.readAvailable().isEmpty());
    d->stop();
}

}  // namespace
