#pragma once
// A pseudo-terminal pair for end-to-end tests over a real serial device: the program opens the
// slave side (through a COMN link in its folder), the test plays the device on the master side.

#include <QByteArray>
#include <QString>

namespace vmc::test {

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0; }
    QString slavePath() const { return slavePath_; }
    // Makes <folder>/COM<n> a link to the slave, replacing an old link in one step.
    bool linkAs(const QString& folder, int number) const { return LinkPort(folder, number, slavePath_); }
    // The same for any target, one that is not there included.
    static bool LinkPort(const QString& folder, int number, const QString& target);
    void write(const QByteArray& bytes) const;
    // Reads what the program wrote, waiting up to `timeoutMs` for `count` bytes.
    QByteArray read(int count, int timeoutMs) const;
    QByteArray readAvailable() const;
    int masterFd() const { return master_; }

private:
    int master_ = -1;
    int slave_ = -1;  // kept open so the pair survives the program's close and reopen
    QString slavePath_;
};

}  // namespace vmc::test
