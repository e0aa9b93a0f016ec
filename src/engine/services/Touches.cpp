/*
 * Gathers input reports as they come and turns them into one steady picture per frame. Reports
 * only join queues; `BeginFrame` moves them into the state that is read, so nothing changes within
 * a frame. Finger events are applied in order until one has to wait, which lets a quick tap show
 * its landing and its lifting in separate frames.
 */
#include "engine/services/Touches.h"

#include <algorithm>
#include <utility>

namespace Kovra::Engine {

Touch Touches::At(int index) {
    if (index < 0 || index >= Count()) throw Error("There is no touch {} of {}", index, Count());
    return Get()._fingers[index].Now;
}

void Touches::Press(Vector2 position, FingerId finger) {
    Get().Report({TouchPhase::Began, finger, position});
}

void Touches::Move(Vector2 position, FingerId finger) {
    Get().Report({TouchPhase::Moved, finger, position});
}

void Touches::Release(FingerId finger) {
    Get().Report({TouchPhase::Ended, finger});
}

void Touches::CancelAll() {
    Get().Report({TouchPhase::Canceled});
}

void Touches::Report(FingerEvent event) {
    // Numbers the reports in the order of their arrival; a touch keeps the number of the report
    // that began it.
    event.Report = _reportCount++;
    _pendingEvents.push_back(event);
}

void Touches::TurnWheel(float notches) {
    Get()._pendingWheel += notches;
}

void Touches::Type(std::string text) {
    Get()._pendingKeystrokes.push_back({EditKey::Insert, std::move(text)});
}

void Touches::PressKey(EditKey key) {
    Get()._pendingKeystrokes.push_back({key});
}

void Touches::BeginFrame() {
    // Fingers that lifted were shown for the whole last frame and go only now, before new events
    // may take their places.
    std::erase_if(_fingers, [](const Finger& finger) { return !finger.Now.IsDown(); });
    for (Finger& finger : _fingers) finger.Now.Phase = TouchPhase::Stationary;

    // The first event that must wait holds back all behind it, so order is kept. A press and a
    // release reported together show as Began in this frame and Ended in the next, and the finger
    // is gone in the one after.
    while (!_pendingEvents.empty() && !MustWait(_pendingEvents.front())) {
        Apply(_pendingEvents.front());
        _pendingEvents.pop_front();
    }
    if (!_fingers.empty()) _pointer = _fingers.front().Now.Position;

    _wheel = std::exchange(_pendingWheel, 0.0f);
    // The swap takes over the waiting keystrokes, and clearing then discards those of the last
    // frame.
    _keystrokes.swap(_pendingKeystrokes);
    _pendingKeystrokes.clear();
}

// An event waits for the next frame when it would hide a landing or a lifting shown in this one, or
// when it needs the place of a finger that is just lifting.
bool Touches::MustWait(const FingerEvent& event) const {
    // A landing waits for a place only if some finger is lifting. With all places held by fingers
    // that are down, it goes on to `Apply`, which drops it.
    const bool needsPlace = event.Phase == TouchPhase::Began && _fingers.size() == MaxCount;
    return std::ranges::any_of(_fingers, [&](const Finger& finger) {
        const bool isAffected = finger.Id == event.Id || event.Phase == TouchPhase::Canceled;
        if (!finger.Now.IsDown()) return isAffected || needsPlace;
        return isAffected && finger.Now.Phase == TouchPhase::Began;
    });
}

void Touches::Apply(const FingerEvent& event) {
    const auto found = std::ranges::find(_fingers, event.Id, &Finger::Id);
    Touch* touch = found == _fingers.end() ? nullptr : &found->Now;
    switch (event.Phase) {
        case TouchPhase::Began:
            if (!touch && _fingers.size() < MaxCount) {
                _fingers.push_back({event.Id, {event.Position, TouchPhase::Began, event.Report}});
            }
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            // Several moves in one frame merge into the last position. A report of the same
            // position changes nothing, so a resting finger stays Stationary.
            if (touch && touch->Position != event.Position) {
                touch->Position = event.Position;
                touch->Phase = TouchPhase::Moved;
            }
            // The mouse moves the pointer even when no button holds a touch.
            if (event.Id == Mouse) _pointer = event.Position;
            break;
        case TouchPhase::Ended:
            if (touch) touch->Phase = TouchPhase::Ended;
            break;
        case TouchPhase::Canceled:
            // Cancels every finger, whatever id the event carries.
            for (Finger& finger : _fingers) finger.Now.Phase = TouchPhase::Canceled;
            break;
    }
}

}  // namespace Kovra::Engine
