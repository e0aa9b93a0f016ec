/*
 * Starts the slider from the sound manager's volume, then sends its position back on a press and
 * at the end of a drag. The number is refreshed separately, while the slider is selected.
 */
#include "menus/options/VolumeControlSlider.h"

#include "engine/core/Fields.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"

namespace Kovra {

void VolumeControlSlider::Describe(Fields& fields) {
    fields("_volumeType", _volumeType);
    fields("_slider", _slider);
    fields("_volumeText", _volumeText);
    fields("_phaseVolumes", _phaseVolumes);
    fields("_phaseDifference", _phaseDifference);
    fields.Method("ControlVolume", this, &VolumeControlSlider::ControlVolume);
    fields.Method("TextUpdate", this, &VolumeControlSlider::TextUpdate);
}

void VolumeControlSlider::Start() {
    // The volume is a fraction of the slider's maximum: 0.5 with a maximum of 10 sets 5.
    _slider->SetValue(SoundManager::Instance()->GetVolume(_volumeType) * _slider->MaxValue);
    TextUpdate();
}

void VolumeControlSlider::ControlVolume() {
    for (const int snap : _phaseVolumes) {
        // With a snap value of 50 and a difference of 3, anything from 47 to 53 becomes 50.
        if (std::abs(_slider->Value() - snap) <= _phaseDifference) _slider->SetValue(snap);
    }
    // Sent after the snapping, so the volume matches the position shown.
    SoundManager::Instance()->SetVolumeData(_volumeType, _slider->NormalizedValue());
}

void VolumeControlSlider::TextUpdate() {
    _volumeText->Value = fmt::format("{}", _slider->Value());
}

}  // namespace Kovra
