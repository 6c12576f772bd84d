#pragma once
// The default content of the driver files, written when a file is missing or invalid.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vmc {

struct MainState;

QByteArray DefaultCkwfDriver();    // the 47 CKWF records
QByteArray DefaultEckwfDriver();   // the 4 ECKWF records
QByteArray DefaultFckwfDriver();   // the FCKWF record
QByteArray DefaultKukwfDriver();   // the 3 KUKWF records
QByteArray PlaceholderDriver();    // JUV, BUC, RUX, GOF: only the file's existence matters

// The content written for a driver file name; none for the VEK1585 family, which has no
// default records.
std::optional<QByteArray> DefaultDriverContent(const MainState& st, const QString& config);

}  // namespace vmc
