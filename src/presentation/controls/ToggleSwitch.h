#pragma once

#include <array>

#include "engine/ui/controls/Toggle.h"

namespace Kovra {

/// A toggle whose handle slides from end to end while its icons fade and its background changes
/// colour. It takes no taps on the way.
class ToggleSwitch : public Toggle {
public:
    enum class HandlePosType { Left, Right, kMax };

    void Describe(Fields& fields) override;
    void OnPointerClick(const PointerEvent& event) override;

    /// Sets the value without the animation.
    void SetValueOnDirect(bool isOn);
    /// Measures the handle's way and lays the switch out for its value.
    void Inialize();
    /// Starts the animation towards the current value.
    void Switch();

    /// Activates the icon. False when it is missing, or has no `CanvasGroup` to fade it by.
    static bool SetIconAlpha(SceneObject* icon, float alpha);
    static float GetIconAlpha(const SceneObject* icon);
    static void SetImageColor(Image* image, Color color);
    static Color GetImageColor(const Image* image);

protected:
    void Awake() override;
    /// Hiding the switch ends its animation wherever it is.
    void OnEnable() override { Inialize(); }

private:
    struct Look {
        Vector3 HandlePosition;
        float OnAlpha;
        float OffAlpha;
        Color Background;
    };

    Look RestingLook() const;
    void Show(const Look& look) const;
    Routine Transtion();

    Color _offColorBackGround{0.5f, 0.5f, 0.5f, 1};
    Color _onColorBackGround{0, 1, 0, 1};
    Ref<Image> _backGroundImage;
    /// Animations a second.
    float _transitionSpeed = 1;
    Ref<RectTransform> _handleRectTransform;
    Ref<SceneObject> _onIconObject;
    Ref<SceneObject> _offIconObject;

    /// When on, and when off.
    std::array<Vector3, static_cast<int>(HandlePosType::kMax)> _handlePositionArray;
    bool _disableTransition = false;
    Ref<RunningRoutine> _transition;
};

}  // namespace Kovra
