// The real serial port class over a pty pair: COMN links, settings, modem lines on a device
// without them, reading and writing bytes above 127, and a vanished device.
#include "platform/QtPlatform.h"
#include "platform/QtSerialPort.h"
#include "support/PtyPair.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace vmc;
using vmc::test::PtyPair;

class QtSerial : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(pty.linkAs(dir.path(), 3));
    }
    QTemporaryDir dir;
    PtyPair pty;
};

TEST_F(QtSerial, PortNumberSelectsTheLinkElseTtyS) {
    EXPECT_EQ(QtSerialPort::devicePath(dir.path(), 3), dir.filePath(QStringLiteral("COM3")));
    EXPECT_EQ(QtSerialPort::devicePath(dir.path(), 1), QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(QtSerialPort::devicePath(dir.path(), 1, QStringLiteral("/x/tty%1")), QStringLiteral("/x/tty0"));
    // A link that points at nothing is still the port's device, absent for the moment.
    const QString com4 = dir.filePath(QStringLiteral("COM4"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nothing")), com4));
    EXPECT_EQ(QtSerialPort::devicePath(dir.path(), 4), com4);
    QtSerialPort port(dir.path());
    EXPECT_FALSE(port.setCommPort(4));
    EXPECT_TRUE(port.deviceAway());
    EXPECT_TRUE(port.setCommPort(3));
    EXPECT_FALSE(port.deviceAway());
    EXPECT_FALSE(port.setCommPort(5));  // no entry, no ttyS4 here: not there at all
    EXPECT_FALSE(port.deviceAway());
    EXPECT_FALSE(port.setCommPort(0));
    EXPECT_FALSE(port.setCommPort(17));
}

TEST_F(QtSerial, SettingsTextIsParsed) {
    QtSerialPort port(dir.path());
    EXPECT_TRUE(port.setSettings(QStringLiteral("9600,n,8,1")));
    EXPECT_TRUE(port.setSettings(QStringLiteral("300,N,8,1")));
    for (const char* bad : {"", "fast,n,8,1", "9600,e,8,1", "9600,n,7,1", "9600,n,8", "0,n,8,1"}) {
        EXPECT_FALSE(port.setSettings(QString::fromLatin1(bad))) << bad;
        EXPECT_FALSE(port.lastError().isEmpty());
    }
    EXPECT_EQ(port.settings(), QStringLiteral("300,N,8,1"));
}

TEST_F(QtSerial, ExchangesBytesOverAPtyWithoutModemLines) {
    QtPlatform p(dir.path());
    auto& port = p.serialPort();
    ASSERT_TRUE(port.setCommPort(3));
    ASSERT_TRUE(port.setSettings(QStringLiteral("9600,n,8,1")));
    port.setRThreshold(5);
    port.setSThreshold(1);
    port.setDTR(true);
    port.setRTS(true);  // a pty refuses these; the port must still open and work
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    EXPECT_TRUE(port.rts());

    int receiveEvents = 0;
    port.setHandler([&](CommEvent e) { receiveEvents += e == CommEvent::Receive; });
    const QByteArray frame("G999001SO\xc8\r", 11);
    port.output(frame);
    for (int i = 0; i < 50 && port.outBufferCount() > 0; ++i) p.waitForEvents(0.02);
    EXPECT_EQ(pty.read(frame.size(), 1000), frame);

    pty.write(QByteArray("G001999SOAB\r"));
    QByteArray got;
    for (int i = 0; i < 100 && got.size() < 12; ++i) {
        p.waitForEvents(0.05);
        got += port.input();
    }
    EXPECT_EQ(got, QByteArray("G001999SOAB\r"));
    EXPECT_GE(receiveEvents, 1);
    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.open());  // reopen on the same link
}

// Raised, the input wake keeps the port quiet until that many characters are there; the part
// of a reply that stays below it is still taken in when it goes back to 1.
TEST_F(QtSerial, TheInputWakeHoldsBackUntilItsCountAndLetsTheRestInWhenLowered) {
    QtPlatform p(dir.path());
    auto& port = p.serialPort();
    ASSERT_TRUE(port.setCommPort(3));
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    int receiveEvents = 0;
    port.setHandler([&](CommEvent e) { receiveEvents += e == CommEvent::Receive; });

    port.setInputWake(12);
    pty.write(QByteArray("G0019"));
    for (int i = 0; i < 5; ++i) p.waitForEvents(0.02);
    EXPECT_EQ(receiveEvents, 0);
    EXPECT_TRUE(port.input().isEmpty());
    pty.write(QByteArray("99SOAB\r"));
    QByteArray got;
    for (int i = 0; i < 100 && got.size() < 12; ++i) {
        p.waitForEvents(0.05);
        got += port.input();
    }
    EXPECT_EQ(got, QByteArray("G001999SOAB\r"));
    EXPECT_EQ(receiveEvents, 1);  // one wake for the whole reply

    pty.write(QByteArray("G00"));  // a short reply: it never reaches the count
    for (int i = 0; i < 5; ++i) p.waitForEvents(0.02);
    EXPECT_TRUE(port.input().isEmpty());
    port.setInputWake(1);
    EXPECT_EQ(port.input(), QByteArray("G00"));
}

// A pty whose other end closes, as a USB adapter pulled out: reads on the port end at once with
// nothing, which Qt reports as a read error again and again. That is the device lost: the port
// says so once and closes, so the program reopens it at its next exchange instead of spinning.
TEST(QtSerialVanish, ThePortClosesWhenItsDeviceEnds) {
    QTemporaryDir dir;
    auto gone = std::make_unique<PtyPair>();
    ASSERT_TRUE(gone->linkAs(dir.path(), 4));
    QtPlatform p(dir.path());
    auto& port = p.serialPort();
    ASSERT_TRUE(port.setCommPort(4));
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    int lost = 0;
    port.setHandler([&](CommEvent e) { lost += e == CommEvent::DeviceLost; });

    PtyPair fresh;
    ASSERT_TRUE(fresh.linkAs(dir.path(), 4));
    gone.reset();
    for (int i = 0; i < 50 && port.isOpen(); ++i) p.waitForEvents(0.02);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(lost, 1);

    // Behind the same link the new device is there.
    ASSERT_TRUE(port.open()) << port.lastError().toStdString();
    fresh.write("G001999SOAB\r");
    QByteArray got;
    for (int i = 0; i < 50 && got.size() < 12; ++i) {
        p.waitForEvents(0.02);
        got += port.input();
    }
    EXPECT_EQ(got, QByteArray("G001999SOAB\r"));
    port.close();
}
