/*
 * Spoil takes one input in five as raw bytes and the rest as parsed JSON. For the latter,
 * ChooseValue walks to some value in the tree and SpoilValue changes it in place by its type,
 * handing numbers and lists to their own methods; the tree is then written out again. A round may
 * leave things as they were, for instance at an empty list, so a caller that needs a real
 * difference has to ask Changes.
 */
#include "support/Mutator.h"

#include <nlohmann/json.hpp>

namespace Kovra {
namespace {

// Numbers are kept as JSON text so that parsing settles their type: "0" becomes an integer, "0.0"
// a float.
constexpr const char* Integers[] = {"0",         "1",          "2",          "3",   "4",
                                    "-1",        "-2",         "50",         "255", "65536",
                                    "999999999", "2147483647", "-2147483648"};
constexpr const char* Fractions[] = {"0.0", "0.5",  "-1.5",  "1e-30", "1e9",
                                     "3e9", "1e38", "-1e38", "1e300", "-1e300"};
constexpr const char* Strangers[] = {"null", "true", "7", R"("7")", "[]", "{}", "[[]]", "[{}]"};
constexpr const char* Texts[] = {"",          "0",         "None", "Puff",   "Storm",
                                 "1000",      "400001",    "-1",   "999999", "../../a",
                                 "/dev/null", "{} %s <b>", "そら🌈"};

}  // namespace

std::string Mutator::SpoilBytes(std::string bytes) {
    do {
        // Cutting at 0 leaves nothing, and Below can't throw for a size of 0. The break leaves the
        // loop.
        if (bytes.empty()) break;
        const std::size_t at = _dice.Below(bytes.size());
        // May reach past the end, where substr and erase stop by themselves: at 10 of 12 bytes, a
        // length of 16 drops 2.
        const std::size_t length = _dice.Between(1, 16);
        switch (_dice.Below(6)) {
            case 0:
                bytes[at] ^= static_cast<char>(1 << _dice.Below(8));
                break;
            case 1:
                bytes[at] = _dice.AnyOf(std::string_view("0123456789-:,\"[]{}\\"));
                break;
            case 2:
                bytes.insert(at, length, static_cast<char>(_dice.Below(256)));
                break;
            case 3:
                bytes.insert(at, bytes.substr(at, length));
                break;
            case 4:
                bytes.erase(at, length);
                break;
            default:
                // `at` is below the size, so at least one byte goes.
                bytes.resize(at);
        }
    } while (_dice.OneIn(2));
    return bytes;
}

std::string Mutator::SpoilValues(std::string_view json) {
    Json root = ParseJson(json);
    do {
        // Each round starts from the root again and may hit a value that is spoiled already. With
        // a one in three chance to stop, there are 3 rounds on average.
        SpoilValue(ChooseValue(root));
    } while (!_dice.OneIn(3));
    return root.dump();
}

std::string Mutator::Spoil(std::string_view json) {
    return _dice.OneIn(5) ? SpoilBytes(std::string(json)) : SpoilValues(json);
}

bool Mutator::Changes(std::string_view good, std::string_view spoiled) {
    if (good == spoiled) return false;
    // With exceptions off, bad JSON gives a discarded value, which counts as a change below.
    // Numbers compare by value, so 1 turned into 1.0 is none.
    const Json before = Json::parse(good, nullptr, false);
    const Json after = Json::parse(spoiled, nullptr, false);
    return before.is_discarded() || after.is_discarded() || before != after;
}

// A walk down from the root, so that a long list is no likelier than a single field.
Json& Mutator::ChooseValue(Json& root) {
    Json* value = &root;
    while (value->is_structured() && !value->empty()) {
        value = &*std::next(value->begin(), _dice.Below(value->size()));
        // Tests the value just stepped to: a list is taken whole one time in four, an object one
        // in twelve. In {"a":5,"b":[...]} with 100 plain entries, "a" is chosen half the time and
        // each entry 0.375% of it. The root itself is returned only when it is plain or empty.
        if (_dice.OneIn(value->is_array() ? 4 : 12)) break;
    }
    return *value;
}

void Mutator::SpoilValue(Json& value) {
    // A null has no type to keep, so it always gets a stranger.
    if (value.is_null() || _dice.OneIn(16)) {
        value = ParseJson(_dice.AnyOf(Strangers));
    } else if (value.is_number()) {
        SpoilNumber(value);
    } else if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = _dice.OneIn(10) ? std::string(5000, 'W') : _dice.AnyOf(Texts);
    } else if (value.is_array()) {
        SpoilList(value);
    } else if (!value.empty()) {
        // An object loses one field; an empty one stays as it is.
        value.erase(std::next(value.begin(), _dice.Below(value.size())));
    }
}

// A float is written without a point when it is whole, so any number may get a fraction.
void Mutator::SpoilNumber(Json& number) {
    if (_dice.OneIn(4)) {
        number = _dice.Between(-10, 120);
    } else if (_dice.OneIn(number.is_number_float() ? 2 : 4)) {
        // Past the first throw, a float gets a fraction half the time, 3/8 overall, and an integer
        // a quarter of the time, 3/16 overall.
        number = ParseJson(_dice.AnyOf(Fractions));
    } else {
        number = ParseJson(_dice.AnyOf(Integers));
    }
}

void Mutator::SpoilList(Json& list) {
    if (list.empty()) return;
    // A copy, since the cases below change the list that it comes from.
    Json entry = list[_dice.Below(list.size())];
    switch (_dice.Below(4)) {
        case 0:
            list.clear();
            break;
        case 1:
            list.erase(_dice.Below(list.size()));
            break;
        case 2:
            list.insert(list.end(), _dice.OneIn(2) ? 1 : 120, entry);
            break;
        default:
            // Spoils something inside the copy, or the copy itself when it is plain or empty, then
            // puts it in place of every entry. Nested lists may come back here, one level deeper
            // each time.
            SpoilValue(ChooseValue(entry));
            std::fill(list.begin(), list.end(), entry);
    }
}

}  // namespace Kovra
