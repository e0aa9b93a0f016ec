/*
 * Packs a frame's input into the battle link's bytes, unpacks it again, and edits the record's
 * flags. CreateSendData and RestoreFromByteArray share one set of offsets and a matching pair of
 * byte helpers, so a change of layout has to reach both directions and the size of the wire
 * record. Touch positions and the button don't travel.
 */
#include "board/input/GamePadData.h"

#include "engine/core/Error.h"
#include "engine/core/Fields.h"

namespace Kovra {
namespace {

// Where the wire record's fields begin.
constexpr int FlagsAt = 0, CellXAt = 4, CellYAt = 6, FrameAt = 8, HolderAt = 10;

template <class Integer>
void Write(GamePadWireRecord& bytes, int at, int value) {
    // Lowest byte first, whatever the machine's own order: 300 in 16 bits becomes 44, then 1.
    for (size_t i = 0; i < sizeof(Integer); ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

template <class Integer>
Integer Read(std::span<const std::uint8_t> bytes, int at) {
    // The bytes are joined unsigned, and the final cast brings the sign back: 255, 255 gives
    // 65535, which is -1 as a 16-bit integer.
    std::uint32_t value = 0;
    for (size_t i = 0; i < sizeof(Integer); ++i) value |= std::uint32_t{bytes[at + i]} << (8 * i);
    return static_cast<Integer>(value);
}

}  // namespace

void Point2DData::Describe(Fields& fields) {
    fields("X", X);
    fields("Y", Y);
}

void GamePadData::Describe(Fields& fields) {
    fields("TouchScreenPosition", TouchScreenPosition);
    fields("TouchDownScreenPosition", TouchDownScreenPosition);
    fields("PadScreenPosition", PadScreenPosition);
    fields("FixFrame", FixFrame);
    fields("TileIndex", TileIndex);
    fields("TetriminoHolderID", TetriminoHolderID);
    fields("TouchButton", TouchButton);
    fields("StateFlag", StateFlag);
}

GamePadData GamePadData::Clone() const {
    // What isn't copied below has the defaults of a new record: a cell of -1, -1 and no slot.
    GamePadData clone;
    clone.TouchScreenPosition = TouchScreenPosition;
    clone.TouchDownScreenPosition = TouchDownScreenPosition;
    clone.FixFrame = FixFrame;
    clone.TouchButton = TouchButton;
    clone.StateFlag = StateFlag;
    return clone;
}

GamePadWireRecord GamePadData::CreateSendData() const {
    GamePadWireRecord bytes{};
    Write<std::int32_t>(bytes, FlagsAt, static_cast<int>(StateFlag));
    // The cell is held in ints but sent in 16 bits, so a coordinate has to lie within -32768 to
    // 32767 to arrive unchanged.
    Write<std::int16_t>(bytes, CellXAt, TileIndex.X);
    Write<std::int16_t>(bytes, CellYAt, TileIndex.Y);
    Write<std::int16_t>(bytes, FrameAt, FixFrame);
    Write<std::int16_t>(bytes, HolderAt, static_cast<int>(TetriminoHolderID));
    return bytes;
}

void GamePadData::RestoreFromByteArray(std::span<const std::uint8_t> orignalByte) {
    // A longer record is no more trusted than a short one: the sender has another layout.
    if (orignalByte.size() != sizeof(GamePadWireRecord)) {
        throw Error("A pad record has {} bytes, but {} arrived", sizeof(GamePadWireRecord),
                    orignalByte.size());
    }
    StateFlag = static_cast<GamePadFlag>(Read<std::int32_t>(orignalByte, FlagsAt));
    TileIndex.X = Read<std::int16_t>(orignalByte, CellXAt);
    TileIndex.Y = Read<std::int16_t>(orignalByte, CellYAt);
    FixFrame = Read<std::int16_t>(orignalByte, FrameAt);
    TetriminoHolderID = static_cast<HolderID>(Read<std::int16_t>(orignalByte, HolderAt));
}

void GamePadData::SetStateFlag(GamePadFlag state, bool enable) {
    const int bits = static_cast<int>(state);
    // The bits are cleared in both cases, then put back if wanted: from 6, turning 4 off leaves 2,
    // and turning 4 on gives 6 again.
    const int others = static_cast<int>(StateFlag) & ~bits;
    StateFlag = static_cast<GamePadFlag>(enable ? others | bits : others);
}

}  // namespace Kovra
