/*
 * Opens a raw pseudo-terminal and moves bytes through its master end, with reads bounded by a time
 * budget. A failed open leaves both descriptors at -1, which ok() tests and the destructor skips.
 * The slave path taken at construction is what linkAs() hands to LinkPort().
 */
#include "support/PtyPair.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace vmc::test {

PtyPair::PtyPair() {
    char name[256] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    termios t{};
    tcgetattr(slave_, &t);
    // Raw mode stops the terminal layer from echoing, translating CR and NL or holding input back
    // until a line ends, so binary frames pass unchanged.
    cfmakeraw(&t);
    tcsetattr(slave_, TCSANOW, &t);
    slavePath_ = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
}

bool PtyPair::LinkPort(const QString& folder, int number, const QString& target) {
    // Made beside and renamed over the old one, so the link is never missing.
    const QString link = QDir(folder).filePath(QStringLiteral("COM%1").arg(number));
    const QString fresh = link + QStringLiteral(".new");
    // QFile::link does not overwrite, so a leftover .new would make it fail.
    QFile::remove(fresh);
    if (!QFile::link(target, fresh)) return false;
    return ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(link).constData()) == 0;
}

void PtyPair::write(const QByteArray& bytes) const {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += n;
    }
}

QByteArray PtyPair::read(int count, int timeoutMs) const {
    QByteArray out;
    int left = timeoutMs;
    while (out.size() < count && left > 0) {
        pollfd p{master_, POLLIN, 0};
        const int step = left < 20 ? left : 20;
        if (::poll(&p, 1, step) > 0 && (p.revents & POLLIN)) {
            char buf[512];
            const ssize_t n = ::read(master_, buf, sizeof buf);
            if (n > 0) out.append(buf, n);
        }
        // The whole slice is charged even when poll returns early: 50 ms gives at most three
        // rounds, of 20, 20 and 10.
        left -= step;
    }
    return out;
}

QByteArray PtyPair::readAvailable() const { return read(1 << 20, 1); }

}  // namespace vmc::test
