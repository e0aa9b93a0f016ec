#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "board/holders/HolderID.h"
#include "engine/core/Math.h"

namespace Kovra {

/// The buttons of a pad, as bits. No pad of the game has any.
enum class GamePadButton {
    NONE = 0,
    OK = 1,
    CANCEL = 2,
    PAUSE = 4,
    UP = 8,
    LEFT = 16,
    DOWN = 32,
    RIGHT = 64,
    MAX = 64,
};

enum class GamePadButtonState { NONE, HOLD, TRIGGER, PUSH, PULL };

/// A board cell as records store it.
struct Point2DData {
    int X = 0;
    int Y = 0;

    void Describe(Fields& fields);
    bool operator==(const Point2DData&) const = default;
};

/// A pad record as the battle link carries it, little-endian: the flags in 32 bits, then the
/// cell's x and y, the frame and the slot in 16 bits each.
using GamePadWireRecord = std::array<std::uint8_t, 12>;

/// One side's input in one frame. Play reads nothing else, so a log of these replays a game.
struct GamePadData {
    /// The flags that end in "Pad" are set only while the finger is inside the circle pad.
    enum class GamePadFlag : std::int32_t {
        None = 0,
        IsTap = 1,
        IsTouch = 2,
        IsTouchUp = 4,
        IsTouchDown = 8,
        IsTapPad = 16,
        IsTouchPad = 32,
        IsTouchUpPad = 64,
        IsTouchDownPad = 128,
        IsFingerOnPad = 256,
        IsSuccesTouchDownPad = 512,
        IsOnTile = 1024,
        IsOnTetriminoHolder = 2048,
        IsTouchDrag = 4096,
        IsRecivePadData = 1 << 30,
    };

    friend constexpr GamePadFlag operator|(GamePadFlag a, GamePadFlag b) {
        return static_cast<GamePadFlag>(static_cast<int>(a) | static_cast<int>(b));
    }

    /// In virtual touch coordinates.
    Vector3 TouchScreenPosition;
    Vector3 TouchDownScreenPosition;
    Vector3 PadScreenPosition;
    /// The lock-step frame of linked play.
    std::int16_t FixFrame = -1;
    /// Meaningful with `IsOnTile`.
    Point2DData TileIndex{-1, -1};
    /// Meaningful with `IsOnTetriminoHolder`.
    HolderID TetriminoHolderID = HolderID::None;
    GamePadButton TouchButton = GamePadButton::NONE;
    GamePadFlag StateFlag = GamePadFlag::None;

    void Describe(Fields& fields);
    bool operator==(const GamePadData&) const = default;

    /// A copy of what a pad fills in: without the pad position, the cell and the slot.
    GamePadData Clone() const;

    GamePadWireRecord CreateSendData() const;
    /// Sets the fields that the wire carries. Throws, changing nothing, unless it is exactly one
    /// record long.
    void RestoreFromByteArray(std::span<const std::uint8_t> orignalByte);

    /// Whether any bit of `check` is set.
    bool HasFlag(GamePadFlag check) const {
        return (static_cast<int>(StateFlag) & static_cast<int>(check)) != 0;
    }
    void SetStateFlag(GamePadFlag state, bool enable = true);
    void ResetStateFlag(GamePadFlag state) { SetStateFlag(state, false); }

    bool IsTap() const { return HasFlag(GamePadFlag::IsTap); }
    bool IsTouch() const { return HasFlag(GamePadFlag::IsTouch); }
    bool IsTouchUp() const { return HasFlag(GamePadFlag::IsTouchUp); }
    bool IsTouchDown() const { return HasFlag(GamePadFlag::IsTouchDown); }
    bool IsTouchDrag() const { return HasFlag(GamePadFlag::IsTouchDrag); }
    bool IsTapPad() const { return HasFlag(GamePadFlag::IsTapPad); }
    bool IsTouchPad() const { return HasFlag(GamePadFlag::IsTouchPad); }
    bool IsTouchUpPad() const { return HasFlag(GamePadFlag::IsTouchUpPad); }
    bool IsTouchDownPad() const { return HasFlag(GamePadFlag::IsTouchDownPad); }
    bool IsFingerOnPad() const { return HasFlag(GamePadFlag::IsFingerOnPad); }
    bool IsSuccesTouchDownPad() const { return HasFlag(GamePadFlag::IsSuccesTouchDownPad); }
    bool IsOnTile() const { return HasFlag(GamePadFlag::IsOnTile); }
    bool IsOnTetriminoHolder() const { return HasFlag(GamePadFlag::IsOnTetriminoHolder); }
    bool IsRecivePadData() const { return HasFlag(GamePadFlag::IsRecivePadData); }

    void SetIsTap(bool on) { SetStateFlag(GamePadFlag::IsTap, on); }
    void SetIsTouch(bool on) { SetStateFlag(GamePadFlag::IsTouch, on); }
    void SetIsTouchUp(bool on) { SetStateFlag(GamePadFlag::IsTouchUp, on); }
    void SetIsTouchDown(bool on) { SetStateFlag(GamePadFlag::IsTouchDown, on); }
    void SetIsTouchDrag(bool on) { SetStateFlag(GamePadFlag::IsTouchDrag, on); }
    void SetIsTapPad(bool on) { SetStateFlag(GamePadFlag::IsTapPad, on); }
    void SetIsTouchPad(bool on) { SetStateFlag(GamePadFlag::IsTouchPad, on); }
    void SetIsTouchUpPad(bool on) { SetStateFlag(GamePadFlag::IsTouchUpPad, on); }
    void SetIsTouchDownPad(bool on) { SetStateFlag(GamePadFlag::IsTouchDownPad, on); }
    void SetIsFingerOnPad(bool on) { SetStateFlag(GamePadFlag::IsFingerOnPad, on); }
    void SetIsSuccesTouchDownPad(bool on) { SetStateFlag(GamePadFlag::IsSuccesTouchDownPad, on); }
    void SetIsOnTile(bool on) { SetStateFlag(GamePadFlag::IsOnTile, on); }
    void SetIsOnTetriminoHolder(bool on) { SetStateFlag(GamePadFlag::IsOnTetriminoHolder, on); }
    void SetIsRecivePadData(bool on) { SetStateFlag(GamePadFlag::IsRecivePadData, on); }
};

}  // namespace Kovra
