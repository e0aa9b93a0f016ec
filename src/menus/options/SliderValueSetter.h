#pragma once

#include "engine/core/Fwd.h"

/// Converts between an option's value in its own range and a slider's position.
namespace Kovra::SliderValueSetter {

void SetSliderValueFromNormalizeValue(Slider& slider, float currentValue, float minValue,
                                      float maxValue);
float GetSliderValueToAbs(const Slider& slider, float minValue, float maxValue);
/// Gives the slider the range itself.
void SetValue(Slider& silder, float min, float max, float value);

}  // namespace Kovra::SliderValueSetter
