#pragma once

#include "engine/core/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Kovra::Engine {

/// Slides a tall child up and down in its own rectangle, by finger or wheel. A flick coasts on,
/// and the ends give and spring back.
class ScrollView : public Component,
                   public IPointerHandler,
                   public IDragHandler,
                   public IWheelHandler {
public:
    /// Anchored and pivoted at the top.
    Ref<RectTransform> Content;
    /// Optional: its anchors span the part of the content in view. Hidden while all is in view.
    Ref<RectTransform> Thumb;

    void Describe(Fields& fields) override;

    /// How far the top of the content lies above the top of the view.
    float Offset() const;
    float MaxOffset() const;
    /// Goes there at once, as far as the content reaches.
    void ScrollTo(float offset);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Coast(float deltaTime);
    void ShowThumb() const;

    bool _isDragged = false;
    /// The offset less the finger's height when the drag began.
    float _grip = 0;
    float _lastOffset = 0;
    float _velocity = 0;
};

}  // namespace Kovra::Engine
