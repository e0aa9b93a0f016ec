#pragma once

#include <string>

#include "engine/core/Json.h"
#include "support/Dice.h"

namespace Kovra {

/// Spoils a good input at random.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : _dice(seed) {}

    /// Flips, inserts, drops or repeats some bytes, or cuts the end off.
    std::string SpoilBytes(std::string bytes);
    /// Keeps the text JSON, and mostly keeps each value's type, so that it gets past the parser.
    std::string SpoilValues(std::string_view json);
    /// One or the other.
    std::string Spoil(std::string_view json);

    /// Whether a spoiled input says something else than the good one: JSON that reads the same
    /// in another layout doesn't.
    static bool Changes(std::string_view good, std::string_view spoiled);

private:
    Json& ChooseValue(Json& root);
    void SpoilValue(Json& value);
    void SpoilNumber(Json& number);
    void SpoilList(Json& list);

    Dice _dice;
};

}  // namespace Kovra
