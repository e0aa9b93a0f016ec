/*
 * Turns a JSON payload into one call on the server. Deliver looks the name up in a fixed table,
 * checks the number of arguments and runs the entry's function, which converts the arguments
 * strictly before it calls the server. A failure at any of these steps is thrown to the caller.
 */
#include "modes/battle/BattleLinkMessage.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Counted.h"
#include "engine/core/Json.h"
#include "modes/battle/Server.h"

namespace Kovra {

namespace {

/// The library would round a fraction and wrap a number that is out of range.
template <class Integer>
Integer Unsigned(const Json& value) {
    constexpr std::uint64_t Most = std::numeric_limits<Integer>::max();
    // Compared in 64 bits before narrowing. For std::uint8_t, 255 passes, while 256, -1 and 1.5
    // throw.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() > Most) {
        throw Error("a whole number from 0 to {} was expected", Most);
    }
    return value.get<Integer>();
}

template <class Integer>
std::vector<Integer> UnsignedList(const Json& list) {
    if (!list.is_array()) throw Error("an array of numbers was expected");
    std::vector<Integer> numbers;
    for (const Json& value : list) numbers.push_back(Unsigned<Integer>(value));
    return numbers;
}

RandomSeeds Seeds(const Json& list) {
    const auto numbers = UnsignedList<std::uint64_t>(list);
    RandomSeeds seeds;
    // The copy below doesn't check its target's size, so the count must match first.
    if (numbers.size() != seeds.size())
        throw Error("a side has {} seeds, not {}", seeds.size(), numbers.size());
    std::ranges::copy(numbers, seeds.begin());
    return seeds;
}

struct Operation {
    std::string_view Name;
    std::size_t ArgumentCount;
    void (*Call)(Server& server, const Json& args);
};

// Each count must cover the indexes its function uses, because operator[] on a const Json array
// doesn't check the range. The lambdas capture nothing, so they convert to plain function
// pointers.
constexpr Operation Operations[] = {
    {"_RecieveEnemyGamePadData", 1,
     [](Server& server, const Json& args) {
         server._RecieveEnemyGamePadData(UnsignedList<std::uint8_t>(args[0]));
     }},
    {"_RecieveGameTime", 1,
     [](Server& server, const Json& args) { server._RecieveGameTime(args[0].get<float>()); }},
    {"_RecieveGameFieldData", 1,
     [](Server& server, const Json& args) {
         server._RecieveGameFieldData(args[0].get<std::string>());
     }},
    {"_RecieveRandomSeed", 2,
     [](Server& server, const Json& args) {
         server._RecieveRandomSeed(Seeds(args[0]), Seeds(args[1]));
     }},
    {"_SetStartGame", 0, [](Server& server, const Json&) { server._SetStartGame(); }},
    {"_SetFinishLoadBattlePlayScene", 1,
     [](Server& server, const Json& args) {
         server._SetFinishLoadBattlePlayScene(Unsigned<int>(args[0]));
     }},
    {"_LoadBattlePlayScene", 0, [](Server& server, const Json&) { server._LoadBattlePlayScene(); }},
};

}  // namespace

void BattleLinkMessage::Deliver(std::string_view payload, Server& server) {
    Json message = ParseJson(payload);
    const auto name = message.at("Call").get<std::string>();
    const Operation* operation = std::ranges::find(Operations, name, &Operation::Name);
    // The name comes from the partner, so at most 64 characters of it are quoted.
    if (operation == std::end(Operations)) throw Error("there is no call \"{:.64}\"", name);

    const Json& args = message["Args"];  // null, and so empty, where it is left out
    // The type is tested as well as the size, since a bare number or string also has size 1 and
    // would pass for one argument.
    if (!(args.is_array() || args.is_null()) || args.size() != operation->ArgumentCount) {
        throw Error("{} takes {}", name,
                    Counted(operation->ArgumentCount, "argument", "arguments"));
    }
    try {
        operation->Call(server, args);
    } catch (const std::exception& error) {
        // Adds the call's name, which the conversion errors don't know.
        throw Error("{}: {}", name, error.what());
    }
}

}  // namespace Kovra
