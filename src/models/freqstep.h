#pragma once
// The tuning step: the "1  MHz" / "1.25 MHz" options of the frame "Freq Step". A step change
// lives only in the plan in memory; the next driver-file load brings back the file's steps.

#include <QVariant>

#include <cstdint>

namespace vmc {

struct Context;

void optFreqStep_1_Click(Context& ctx);
void optFreqStep_125_Click(Context& ctx);
// Index 0 asks for 1 MHz, index 1 for 1.25 MHz; after a confirmation the step is applied.
void mnuFreqStep_Change_Click(Context& ctx, int16_t index);
// Selects the option of the step (1.25 MHz, else 1 MHz) without running the step change.
void UpdateMenu_FreqStep_Selection(Context& ctx, const QVariant& step);
// The transmit step and spacing and those of the four receive bands take the step; then the
// receive (unless transmit-only) and transmit lists are rebuilt.
void ApplyFrequencyStep(Context& ctx, const QVariant& step);

}  // namespace vmc
