/*
 * Maps a value in an option's range to a slider's normalized position and back, or gives the
 * slider the range itself.
 */
#include "menus/options/SliderValueSetter.h"

#include "engine/ui/controls/Slider.h"

namespace Kovra::SliderValueSetter {

void SetSliderValueFromNormalizeValue(Slider& slider, float currentValue, float minValue,
                                      float maxValue) {
    const float distance = currentValue - minValue;
    // In a range of 2 to 6, a value of 3 gives 1 / 4 = 0.25. A value at the minimum skips the
    // division, so a range of no width doesn't divide zero by zero.
    slider.SetNormalizedValue(std::abs(distance) < 1e-6f ? distance
                                                         : distance / (maxValue - minValue));
}

float GetSliderValueToAbs(const Slider& slider, float minValue, float maxValue) {
    return Lerp(minValue, maxValue, slider.NormalizedValue());
}

void SetValue(Slider& silder, float min, float max, float value) {
    silder.MinValue = min;
    silder.MaxValue = max;
    silder.SetValue(value);
}

}  // namespace Kovra::SliderValueSetter
