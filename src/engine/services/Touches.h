#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Service.h"

namespace Kovra::Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame.
struct Touch {
    Vector2 Position;  ///< Screen pixels from the bottom left.
    TouchPhase Phase = TouchPhase::Began;
    /// Where the landing stands among all the events reported: see `Touches::ReportCount`.
    std::uint64_t LandingReport = 0;

    bool IsDown() const { return Phase != TouchPhase::Ended && Phase != TouchPhase::Canceled; }
};

/// What a keystroke does to an input field; `Insert` comes with text.
enum class EditKey { Insert, Backspace, Delete, Left, Right, Home, End, SelectAll, Enter, Escape };

struct Keystroke {
    EditKey Key = EditKey::Insert;
    std::string Text;  ///< UTF-8.
};

/// The fingers on the screen and the keys typed, as they stand for the whole of this frame.
///
/// The window or the driver reports events whenever they happen and `BeginFrame` turns them into
/// the next frame's view. A finger lands or lifts at most once per frame, so every touch is seen to
/// begin and to end however short it was.
class Touches : public Service<Touches> {
public:
    static constexpr int MaxCount = 2;

    /// Tells the fingers apart for as long as they are down.
    using FingerId = std::int64_t;
    /// The finger that the left mouse button and the driver stand for.
    static constexpr FingerId Mouse = -1;

    /// The touches of this frame, those that end in it included.
    static int Count() { return static_cast<int>(Get()._fingers.size()); }
    /// Touches are numbered in the order in which they landed. Throws when there is no such touch.
    static Touch At(int index);
    /// Where the mouse is, or where touch 0 last was.
    static Vector2 PointerPosition() { return Get()._pointer; }
    /// Notches that the mouse wheel turned for this frame; away from the user is positive.
    static float Wheel() { return Get()._wheel; }
    static std::span<const Keystroke> Keystrokes() { return Get()._keystrokes; }
    /// The finger events reported so far. A busy frame can hold a landing back for several frames,
    /// so this, and not the frame in which it is seen, tells whether it came before something else.
    static std::uint64_t ReportCount() { return Get()._reportCount; }

    /// A finger that lands while `MaxCount` others are down is ignored until it lifts.
    static void Press(Vector2 position, FingerId finger = Mouse);
    /// Moves the finger, or only the pointer when that finger is not down.
    static void Move(Vector2 position, FingerId finger = Mouse);
    /// Lifts the finger where it last was.
    static void Release(FingerId finger = Mouse);
    /// Takes every finger off the screen without lifting it, as when the application leaves.
    static void CancelAll();
    static void TurnWheel(float notches);
    static void Type(std::string text);
    static void PressKey(EditKey key);

    void BeginFrame();

private:
    struct Finger {
        FingerId Id;
        Touch Now;
    };

    /// What happened to a finger, named by the phase that it leads to.
    struct FingerEvent {
        TouchPhase Phase;
        FingerId Id;
        Vector2 Position;
        std::uint64_t Report = 0;
    };

    void Report(FingerEvent event);
    bool MustWait(const FingerEvent& event) const;
    void Apply(const FingerEvent& event);

    std::vector<Finger> _fingers;
    Vector2 _pointer;
    float _wheel = 0;
    std::vector<Keystroke> _keystrokes;

    std::deque<FingerEvent> _pendingEvents;
    std::uint64_t _reportCount = 0;
    float _pendingWheel = 0;
    std::vector<Keystroke> _pendingKeystrokes;
};

}  // namespace Kovra::Engine
