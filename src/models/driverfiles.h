#pragma once
// The driver file of the device family and the load of the frequency and attenuation plan.

#include <QByteArray>
#include <QString>

namespace vmc {

struct Context;
struct MainState;

// The family a driver file name stands for, by the reading tests in their order.
enum class DriverFamily { Unknown, CKWF, FCKWF, KUKWF, VEK1585, JUV, BUC, RUX, GOF, ECKWF };
DriverFamily DriverFamilyForConfig(const MainState& st, const QString& config);

// Chooses `config` and the Unit A / Unit B addresses for mstrDeviceProtocolType, and switches
// redundancy (RCU) operation on or off.
void InitValues_RCU_ODUDrivers(Context& ctx, bool L_blnEnable_RedundancyOper);

// Loads the plan from the driver file named by `config`, rewriting a missing or invalid file
// with its default content; then loads the lookup tables and rebuilds the set-point lists.
void Load_ODUConfigDriver(Context& ctx);

// Writes a driver file whole: the old file stays when the write fails.
bool WriteDriverFile(const QString& path, const QByteArray& content);

}  // namespace vmc
