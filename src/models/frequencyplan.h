#pragma once
// Rules on the frequency and attenuation plan: the fixed plans of the families without a
// driver file, the band copies and the validity test of a loaded plan.

#include <QString>

namespace vmc {

struct MainState;

enum class FixedPlan { JUV, XJUV, BUC, RUX, GOF, VEK1585 };

// Sets the fixed plan of a family. VEK1585 keeps the attenuation ranges read from its record
// and uses no receive bands; every other plan copies band 1 into bands 2 to 4.
void SetFixedPlan(MainState& st, FixedPlan plan);

// Bands 2 to NumOf_RxFreqband become copies of band 1 (all five working arrays).
void CopyBand1ToBands(MainState& st);

// The number of receive bands when it is a whole number 0 to 4.
bool BandCount(const MainState& st, int& count);

// True when the transmit range and step, the attenuation steps and every band in use hold
// numbers other than 0 (steps above 0); each band that passes is copied into the backup
// arrays as it is examined.
bool PlanIsValid(MainState& st);

}  // namespace vmc
