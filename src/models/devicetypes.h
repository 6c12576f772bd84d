#pragma once
// The device-family vocabulary: protocol types, sub-types, device indexes and booster kinds,
// and the rule that names the family of a driver model.

#include <QString>

#include <cstdint>
#include <optional>

namespace vmc {

struct Context;
struct MainState;

namespace DeviceType {
inline const QString KUKWF = QStringLiteral("KUKWF");
inline const QString JUV = QStringLiteral("JUV");
inline const QString CKWF = QStringLiteral("CKWF");
inline const QString FCKWF = QStringLiteral("FCKWF");
inline const QString ECKWF = QStringLiteral("ECKWF");
inline const QString None = QStringLiteral("None");
inline const QString BUC = QStringLiteral("BUC");
inline const QString GOF = QStringLiteral("GOF");
inline const QString RUX = QStringLiteral("RUX");
inline const QString VEK1585 = QStringLiteral("VEK1585");
inline const QString RCU_Status = QStringLiteral("RCU_Status");  // only during an RCU exchange
}  // namespace DeviceType

namespace DeviceSubType {
inline const QString ECKWF = QStringLiteral("ECKWF");
inline const QString XKWF = QStringLiteral("XKWF");
inline const QString ECJUV = QStringLiteral("ECJUV");
inline const QString XJUV = QStringLiteral("XJUV");
}  // namespace DeviceSubType

// Entry of a family in the per-family tables (poll plans ...); 0 belongs to no family.
int32_t DeviceIndexForType(const QString& type);

// The family's detector lookup tables in the program folder.
QString IFInTableFileName(const QString& type);
QString RFOutTableFileName(const QString& type);
// Names the family's tables and their default copies in the state record.
void SetLookupTableFiles(MainState& st, const QString& type);

// Booster kinds (menBoosterModel).
enum BoosterKind : int32_t { BoosterNone = 0, BoosterPlain = 1, BoosterIndoorRackSSPA = 2, BoosterOutdoorSSPA = 3 };
int32_t BoosterKindForModel(const QString& boosterModel);

// What the family rule derives from a driver model. The flags are set only by the rules that
// name them; an empty optional means "left as it was".
struct ModelFamily {
    QString type;
    QString subType;
    std::optional<bool> kukwfNotVek95;  // rules "QTW895" (true) and "VEK95x" (false)
    std::optional<bool> lBandJUV;       // the JUV branch of "QTW354"
    std::optional<int32_t> vek1585Kind; // 0 VEK154, 1 VEK854, 2 VEK859, 3 VEK851
};
ModelFamily FamilyForDriverModel(const QString& driverModel);

// False only for type "KUKWF" with the transceiver flag set: the main window's flag when
// L_blnCheckFrmMain, else the configuration dialog's.
bool SelectedVEK95_Not_KUKWF(const Context& ctx, bool L_blnCheckFrmMain, const QString& L_strFormSelectedDeviceType);

// The unit's name in the decoders' status log lines, first rule that matches: "VEK95" for a
// "KUKWF" unit that is the converter variant; "VEK15", "VEK854", "VEK859", "VEK851" for the
// "VEK1585" kinds 0 to 3; the sub-type "XKWF" or "ECJUV" of an "ECKWF" unit; else the family.
// (The command log names units by a rule of its own.)
QString UnitLogLabel(const Context& ctx);

// Type "BUC" and the title label showing "KU-Band BUC" / "C-Band BUC" (case-sensitive).
bool IsKUBandBUCDisplayed(const Context& ctx);
bool IsCBandBUCDisplayed(const Context& ctx);

}  // namespace vmc
