/*
 * Defines the records that travel with game events from sender to listeners. The sender picks an
 * `EventType`, builds the matching record with `Create` and hands both to the `EventExecutor`.
 * `CanExec` sees only the side and the kind of event, so a listener that cares about the record's
 * own `Type` has to test it in `OnExecute`.
 */
#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace Kovra {

class ITile;
class TetriminoBase;
// The fixed underlying type lets a record hold this enum by value without its list of values.
enum class AttackLevelType : int;

/// The kinds of game event. Each carries the parameter record of its name.
enum class EventType { None = -1, Sequence, Tile, Combo, Tetrimino, Roulette, Holder, Score };

/// The details of one event. It lives only for the dispatch, so a listener copies what it keeps.
struct IEventParam {
    // Makes the records polymorphic, so a listener can use `dynamic_cast` on the base pointer it
    // receives. It also rules out aggregate initialization, which is why `Create` assigns the
    // fields one by one.
    virtual ~IEventParam() = default;
};

/// A parameter record whose `Type` says which event of its kind happened.
template <class Self, auto DefaultType>
struct TypedEventParam : IEventParam {
    // `DefaultType` supplies both the enum type and the starting value.
    decltype(DefaultType) Type = DefaultType;

    // Returns the derived record by value, so nothing is sliced off and it can be passed straight
    // to `Exec` as a temporary.
    static Self Create(decltype(DefaultType) type) {
        Self param;
        param.Type = type;
        return param;
    }
};

enum class SequenceEventType {
    EarlyStart,
    Start,
    EarlyEnd,
    Continue,
    PreDoContinue,
    DoContinue,
    End,
    ExtraStart,
    ExtraEnd,
    kMax,
};

struct SequenceEventParam : TypedEventParam<SequenceEventParam, SequenceEventType::EarlyStart> {};

enum class TileEventType { Delete, None, kMax };

struct TileEventParam : TypedEventParam<TileEventParam, TileEventType::None> {
    AttackLevelType AttackLevel{};
};

enum class ComboEventType { Create, Delete };

struct ComboEventParam : TypedEventParam<ComboEventParam, ComboEventType::Create> {
    int ComboCount = 0;
    // Plain pointers that own nothing and do not keep the tiles alive.
    std::vector<ITile*> TileList;
    int TileGroupID = -1;

    static ComboEventParam Create(int comboCount, ComboEventType type, std::vector<ITile*> tiles,
                                  int tileGroupID) {
        // The qualifier is needed because this `Create` hides the inherited one.
        ComboEventParam param = TypedEventParam::Create(type);
        param.ComboCount = comboCount;
        param.TileList = std::move(tiles);
        param.TileGroupID = tileGroupID;
        return param;
    }
};

enum class TetriminoEventType { Put, Cancel, Rotate, None, kMax };

struct TetriminoEventParam : TypedEventParam<TetriminoEventParam, TetriminoEventType::None> {
    Ref<TetriminoBase> Tetrimino;

    static TetriminoEventParam Create(TetriminoEventType type, Ref<TetriminoBase> tetrimino) {
        TetriminoEventParam param = TypedEventParam::Create(type);
        param.Tetrimino = tetrimino;
        return param;
    }
};

enum class RouletteEventType { Start, Stop, None };

struct RouletteEventParam : TypedEventParam<RouletteEventParam, RouletteEventType::None> {};

enum class HolderErventType { CreateHolderItem, kMax };

struct HolderEventParam : TypedEventParam<HolderEventParam, HolderErventType::CreateHolderItem> {};

enum class ScoreEventType { None, ComboResult, kMax };

struct ScoreEventParam : TypedEventParam<ScoreEventParam, ScoreEventType::None> {
    int Score = 0;

    static ScoreEventParam Create(ScoreEventType type, int score) {
        ScoreEventParam param = TypedEventParam::Create(type);
        param.Score = score;
        return param;
    }
};

}  // namespace Kovra
