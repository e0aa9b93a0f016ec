/*
 * Moves the content by writing its local y, where 0 shows the top and MaxOffset the bottom. A drag
 * places the content from the finger while LateUpdate measures its speed. After the release,
 * LateUpdate coasts on at that speed and pulls the content back from beyond an end. The wheel and
 * ScrollTo jump within the range and stop the coasting.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/core/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Kovra::Engine {

namespace {

constexpr float UnitsPerNotch = 90;
/// The part of the finger's movement that the content follows beyond an end.
constexpr float Give = 0.35f;
/// Rates of exponential decay, per second.
constexpr float Friction = 3;
constexpr float SpringBack = 14;
constexpr float VelocitySmoothing = 20;
/// Units a second below which coasting ends.
constexpr float MinVelocity = 8;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", Content);
    fields("thumb", Thumb);
}

float ScrollView::Offset() const {
    return Content->Object().LocalPosition.y;
}

float ScrollView::MaxOffset() const {
    return std::max(Content->Height() - RectTransform::Beside(*this).Height(), 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    Content->Object().LocalPosition.y = std::clamp(offset, 0.0f, MaxOffset());
    _velocity = 0;
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    _velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _isDragged = true;
    // Taken from the press, not from where the drag was recognised, so the content catches up with
    // the finger.
    _grip = Offset() - Canvas::ScreenToLocal(Object(), event.PressPosition).y;
    _lastOffset = Offset();
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float wanted = _grip + Canvas::ScreenToLocal(Object(), event.Position).y;
    const float allowed = std::clamp(wanted, 0.0f, MaxOffset());
    // With a MaxOffset of 600, a wanted 700 gives 600 + 100 * 0.35 = 635.
    Content->Object().LocalPosition.y = allowed + (wanted - allowed) * Give;
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _isDragged = false;
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * UnitsPerNotch);
}

void ScrollView::OnDisable() {
    _isDragged = false;
    _velocity = 0;
}

void ScrollView::LateUpdate() {
    const float deltaTime = Time::DeltaTime();
    if (!_isDragged) {
        Coast(deltaTime);
    } else if (deltaTime > 0) {
        const float speed = (Offset() - _lastOffset) / deltaTime;
        // The old velocity's weight depends on time, not on frames: about 0.72 after 1/60 s. While
        // the finger rests the velocity fades, so letting go then doesn't flick.
        _velocity = Lerp(speed, _velocity, std::exp(-VelocitySmoothing * deltaTime));
        _lastOffset = Offset();
    }
    if (Thumb) ShowThumb();
}

void ScrollView::Coast(float deltaTime) {
    const float offset = Offset() + _velocity * deltaTime;
    const float allowed = std::clamp(offset, 0.0f, MaxOffset());
    const float excess = (offset - allowed) * std::exp(-SpringBack * deltaTime);
    Content->Object().LocalPosition.y = std::abs(excess) < 0.5f ? allowed : allowed + excess;

    // Beyond an end the speed decays at 28 a second instead of 3, so the spring soon overcomes a
    // flick.
    _velocity *= std::exp(-(excess == 0 ? Friction : 2 * SpringBack) * deltaTime);
    if (std::abs(_velocity) < MinVelocity) _velocity = 0;
}

void ScrollView::ShowThumb() const {
    Thumb->Object().SetActive(MaxOffset() > 0);
    const float height = Content->Height();
    // Content 1000 high in a view of 400, at offset 150, gives anchors 0.85 and 0.45, a thumb of
    // 400 / 1000. Past an end one anchor is clamped and the thumb shrinks.
    Thumb->AnchorMax.y = 1 - Clamp01(Offset() / height);
    Thumb->AnchorMin.y = Clamp01((MaxOffset() - Offset()) / height);
}

}  // namespace Kovra::Engine
