#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Kovra::Engine {
class Graphic;
}

namespace Kovra {

/// Swaps two images whenever a toggle changes.
class ToggleImage : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;

private:
    Ref<Toggle> _toggle;
    Ref<Image> _onImage;
    Ref<Image> _offImage;
};

/// Pulls a slider onto set points that are near. It goes on the slider's object, after the slider.
class SnapSlider : public Component, public IPointerHandler, public IDragHandler {
public:
    void Describe(Fields& fields) override;

    void Vaccum();
    void OnPointerDown(const PointerEvent&) override { Vaccum(); }
    void OnEndDrag(const PointerEvent&) override { Vaccum(); }

private:
    Ref<Slider> _slider;
    /// The points and their reach, in percent of the slider's range.
    std::vector<float> _snapPosition;
    float _vacuumPercent = 0;
};

/// Writes a slider's value into a text.
class SliderText : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    Ref<Slider> _slider;
    Ref<Text> _text;
    /// Such as "{0:.1f} s"; empty for the plain number.
    std::string _formatText;
};

/// Gives graphics the tint of another, so that a label dims with its button.
class ColorGroup : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Update() override;

private:
    Ref<Graphic> _ownerCanvasRenderer;
    std::vector<Ref<Graphic>> _childCanvasRenderers;
};

/// Lets a button destroy a list of objects.
class CloseButtonUI : public Component {
public:
    void Describe(Fields& fields) override;
    void DestroySceneObjects();

private:
    std::vector<Ref<SceneObject>> _destroyTargetList;
};

}  // namespace Kovra
