#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Fwd.h"

namespace Kovra {

struct LuaValue;
using LuaTable = std::map<std::string, LuaValue>;
using LuaIntTable = std::map<int, LuaValue>;

/// What the game can hand to a script. A pointer arrives as light userdata, which a script can
/// only hand back.
struct LuaValue
    : std::variant<std::monostate, bool, int, float, std::string, LuaIntTable, LuaTable, void*> {
    using variant::variant;
};

using LuaArguments = std::vector<LuaValue>;

/// Script values sorted by kind, each list in their order. Every number is a float.
struct LuaValueLists {
    std::vector<bool> BoolList;
    std::vector<int> IntList;
    std::vector<float> FloatList;
    std::vector<std::string> StringList;

    void AllClear() {
        BoolList.clear();
        IntList.clear();
        FloatList.clear();
        StringList.clear();
    }
};

/// The arguments of a call from a script to a native function; a nil is the integer 0.
struct LuaArgesParam : LuaValueLists {};

/// The results of a call to a script; nils are dropped.
struct LuaReturnParam : LuaValueLists {
    /// How many results the call asks for.
    int ReturnNumber = 1;
};

}  // namespace Kovra
