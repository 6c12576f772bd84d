#pragma once
// What the tests of the two SSPA status windows share: reading a control back (its text, its
// colour, whether it is hidden by its own state) and the folder for the grabs.

#include "core/colors.h"
#include "core/widgets/Shape.h"
#include "core/widgets/forecolor.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace vmc::test {

// Shown as its own state, whatever its window is.
inline bool Shown(const QWidget* w) { return !w->isHidden(); }

inline QString GrabFolder() {
    QString dir = qEnvironmentVariable("VMC_TEST_OUTPUT");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vmc-test-output"));
    QDir().mkpath(dir);
    return dir;
}

// The names of the window's identity requests, in the order raised.
template <class W>
struct IdentityRequests {
    explicit IdentityRequests(W& w) {
        QObject::connect(&w, &W::GetPartNo, [this] { raised << QStringLiteral("GetPartNo"); });
        QObject::connect(&w, &W::GetSerialNo, [this] { raised << QStringLiteral("GetSerialNo"); });
        QObject::connect(&w, &W::GetFirmwareVersion, [this] { raised << QStringLiteral("GetFirmwareVersion"); });
    }
    QStringList raised;
};

}  // namespace vmc::test
