#pragma once

#include <vector>

#include "engine/ui/events/PointerHandlers.h"
#include "presentation/sound/SoundManager.h"

namespace Kovra {

/// Sets a volume from the slider beside it, which snaps to set values, and writes out its number.
class VolumeControlSlider : public Component,
                            public IPointerHandler,
                            public IDragHandler,
                            public ISelectionHandler {
public:
    void Describe(Fields& fields) override;

    void ControlVolume();
    void TextUpdate();

    void OnPointerDown(const PointerEvent&) override { ControlVolume(); }
    void OnEndDrag(const PointerEvent&) override { ControlVolume(); }
    void OnUpdateSelected() override { TextUpdate(); }

protected:
    void Start() override;

private:
    SoundManager::TargetType _volumeType = SoundManager::TargetType::BGM;
    Ref<Slider> _slider;
    Ref<Text> _volumeText;
    /// The values to snap to, and how near one must be.
    std::vector<int> _phaseVolumes;
    int _phaseDifference = 0;
};

}  // namespace Kovra
