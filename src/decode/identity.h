#pragma once
// The replies that carry a unit's model and serial number: "MN", "SN", "MS" and the KUKWF
// line's memory reads of its model and serial number. Device text is taken byte for byte
// (Latin-1) and never shown as markup.

#include <QString>

#include <functional>

namespace vmc {

struct Context;

// The model-dependent displays a BUC's "MS" reply re-derives (ReConfig_DependODUModel).
using ModelReconfig = std::function<void(Context& ctx, const QString& New_Model, const QString& Old_ODUModel)>;

void Decode_Model(Context& ctx, const QString& ModelBytes);
void Decode_Serial(Context& ctx, const QString& SerialBytes);
void Decode_KUKWFModelNumber(Context& ctx, const QString& ModelBytes);
void Decode_KUKWFSerialNumber(Context& ctx, const QString& SerialBytes);
// `reconfig` is ReConfig_DependODUModel unless a test puts a recorder in its place.
void Decode_ModelSerial(Context& ctx, const QString& L_strModelSerial, const ModelReconfig& reconfig = {});

}  // namespace vmc
