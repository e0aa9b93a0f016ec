/*
 * Passes numbers to a score script and brings its answer back as an int. PostLoadFunction looks up
 * the four entry points, which has to happen before a score is asked for. The public methods write
 * their keys, if they have some, and leave running the function and checking its result to Call.
 */
#include "modes/score/GameScoreCalculatorBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/combos/ComboPacket.h"
#include "engine/core/Log.h"

namespace Kovra {

GameScoreCalculatorBase::GameScoreCalculatorBase(std::string uniqueID)
    : Lua(std::move(uniqueID), {"StartCombo", "FinishCombo", "FinishGame", "InverseTile"}) {
    // SetArgument writes to the front element as a LuaTable, so the table has to be there, and
    // first, from the start.
    _functoinArgs.emplace_back(LuaTable{});
}

bool GameScoreCalculatorBase::PostLoadFunction() {
    _startCombo = EntryPoint("StartCombo");
    _finishCombo = EntryPoint("FinishCombo");
    _finishGame = EntryPoint("FinishGame");
    _inverseTile = EntryPoint("InverseTile");
    return true;
}

int GameScoreCalculatorBase::StartCombo() {
    return Call(_startCombo, "StartCombo");
}

int GameScoreCalculatorBase::FinishCombo(const BaseComboPacket* packet) {
    if (!packet || !Accepts(*packet)) return 0;
    SetComboArgsParam(*packet);
    return Call(_finishCombo, "FinishCombo");
}

int GameScoreCalculatorBase::FinishGame(int restTime) {
    SetArgument("RestTime", restTime);
    return Call(_finishGame, "FinishGame");
}

int GameScoreCalculatorBase::InverseTile(int tileCount) {
    SetArgument("InverseTileCount", tileCount);
    return Call(_inverseTile, "InverseTile");
}

void GameScoreCalculatorBase::SetComboArgsParam(const BaseComboPacket& packet) {
    SetArgument("ComboCount", packet.ComboCount);
    SetArgument("TileCount", packet.TileNumber);
    SetArgument("KovraLevel", packet.KovraLevel);
}

void GameScoreCalculatorBase::SetArgument(const std::string& key, int value) {
    std::get<LuaTable>(_functoinArgs.front())[key] = value;
}

int GameScoreCalculatorBase::Call(int reference, std::string_view name) {
    _returnParams.AllClear();
    CallFunction(reference, _functoinArgs, &_returnParams);
    // NaN is caught here because std::clamp would let it through, and converting it to int is
    // undefined.
    if (_returnParams.FloatList.empty() || std::isnan(_returnParams.FloatList.front())) {
        Log::Error("{}: {} returned no number, and scores 0", UniqueID, name);
        return 0;
    }
    using Limits = std::numeric_limits<int>;
    // Double holds both limits of int exactly, whereas a float would round 2147483647 up to
    // 2147483648, out of range. A result of 3e9 gives 2147483647, and 12.9 gives 12.
    return static_cast<int>(
        std::clamp<double>(_returnParams.FloatList.front(), Limits::min(), Limits::max()));
}

}  // namespace Kovra
