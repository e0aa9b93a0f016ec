#pragma once

#include "actors/scripting/Lua.h"

namespace Kovra {

class BaseComboPacket;

/// Hosts a mode's score script. Every call hands the script one table, in which a key keeps the
/// value that it was last given, and takes back a number, truncated and clamped to an `int`. A
/// call that fails or yields no number is logged and scores 0.
class GameScoreCalculatorBase : public Lua {
public:
    virtual int StartCombo();
    /// 0, without asking the script, for null and for a packet of another mode.
    virtual int FinishCombo(const BaseComboPacket* packet);
    virtual int FinishGame(int restTime);
    virtual int InverseTile(int tileCount);

    int NormalTileScore = 0;
    int ComboBaseScore = 0;

protected:
    explicit GameScoreCalculatorBase(std::string uniqueID);

    bool PostLoadFunction() override;
    /// Whether the packet is of this mode's kind.
    virtual bool Accepts(const BaseComboPacket&) const { return false; }
    /// Is only given packets that `Accepts` has passed.
    virtual void SetComboArgsParam(const BaseComboPacket& packet);
    void SetArgument(const std::string& key, int value);

private:
    int Call(int reference, std::string_view name);

    int _startCombo = NotLoaded;
    int _finishCombo = NotLoaded;
    int _finishGame = NotLoaded;
    int _inverseTile = NotLoaded;
    /// The one argument: the table.
    LuaArguments _functoinArgs;
    LuaReturnParam _returnParams;
};

}  // namespace Kovra
