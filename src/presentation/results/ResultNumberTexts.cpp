/*
 * Gives each number on a result screen its target. On `Start` a text reads the record of its game
 * mode, picks one value by its `_pointKind`, and stores it in `_currentPoint` as an integer scaled
 * by its decimal places. The counting itself is left to `NumberTextUI`. The record is read once,
 * so a later change to it does not reach the text.
 */
#include "presentation/results/ResultNumberTexts.h"

#include <algorithm>
#include <cmath>

#include "board/records/ResultData.h"
#include "engine/core/Fields.h"
#include "presentation/results/CurrentResult.h"

namespace Kovra {

// The factor between a value and its stored integer: 100 for two decimal places, 1 for a text
// without decimals.
int ResultNumberTextUI::Scale() const {
    return _isDecimal ? static_cast<int>(std::pow(10, _decimalPlace)) : 1;
}

// The scaled product must fit an int. With two places that allows values up to 21,474,836.
void ResultNumberTextUI::CountTo(int value) {
    _currentPoint = value * Scale();
}

// The cast cuts off what the scale does not keep: 12.75 becomes 1275 with two places, and 12
// without decimals.
void ResultNumberTextUI::CountTo(float value) {
    _currentPoint = static_cast<int>(value * static_cast<float>(Scale()));
}

// Start and target are both scaled, so they compare in the same unit. With a high score of 900, a
// score of 1200 counts from 900 to 1200, while a score of 700 makes the target 900 as well and
// nothing moves.
void ResultNumberTextUI::CountHighScore(const BaseResultData& result) {
    _prePoint = result.HighScore * Scale();
    CountTo(std::max(result.HighScore, result.SumScore));
}

// Works from the displayed point, so the percent climbs with the count. Two places are needed for
// single percent steps: 0.48 is kept as 48 of 100 and gives 48%, but with one place it is 4 of 10
// and gives 40%. The wider type keeps the product by 100 from overflowing.
std::string ResultNumberTextUI::PercentString() const {
    return fmt::format("{}%", static_cast<long long>(_displayPoint) * 100 / Scale());
}

// A template because each class has its own `Kind`; the cases match by name, so the enums may
// order them differently. A `Kind` must have all the names below to compile, which the endless one
// does not. On false the target is untouched, and the caller handles the kinds of its own.
template <class Kind>
bool ResultNumberTextUI::CountToShared(Kind kind, const BaseResultData& result) {
    // clang-format off
    switch (kind) {
        case Kind::SumScore:     CountTo(result.SumScore); return true;
        case Kind::OzonResult:   CountTo(result.Ozon);     return true;
        case Kind::SkillResult:  CountTo(result.Skill);    return true;
        case Kind::BoostResult:  CountTo(result.Boost);    return true;
        case Kind::PlayerResult: CountTo(result.Player);   return true;
        case Kind::ItemResult:   CountTo(result.Item);     return true;
        case Kind::Exp:          CountTo(result.Exp);      return true;
        case Kind::Cabas:        CountTo(result.Cabas);    return true;
        default:                 return false;
    }
    // clang-format on
}

void SinglePlayResultNumberTextUI::Describe(Fields& fields) {
    NumberTextUI::Describe(fields);
    fields("_pointKind", _pointKind);
}

void SinglePlayResultNumberTextUI::Start() {
    NumberTextUI::Start();
    const BaseResultData& result = CurrentResult::OfMenu();
    if (CountToShared(_pointKind, result)) return;
    // clang-format off
    switch (_pointKind) {
        case Kind::DesiredScore: return CountTo(result.DesiredScore);
        case Kind::TimeResult:   return CountTo(result.Time);
        // The target is the stored record alone; unlike `CountHighScore`, this neither compares it
        // with the score nor moves the start of the count.
        case Kind::HighScore:    return CountTo(result.HighScore);
        default:                 return;
    }
    // clang-format on
}

std::string SinglePlayResultNumberTextUI::CreateString() const {
    return _pointKind == Kind::OzonResult ? PercentString() : ResultNumberTextUI::CreateString();
}

void MultiPlayResultNumberTextUI::Describe(Fields& fields) {
    NumberTextUI::Describe(fields);
    fields("_pointKind", _pointKind);
}

void MultiPlayResultNumberTextUI::Start() {
    NumberTextUI::Start();
    const MultiPlayResultData& result = CurrentResult::OfVersus();
    if (CountToShared(_pointKind, result)) return;
    // clang-format off
    switch (_pointKind) {
        case Kind::PlayerScore: return CountTo(result.PlayerScore);
        case Kind::EnemyScore:  return CountTo(result.EnemyScore);
        // A lost game shows 0, not a negative lead: 500 against 800 gives 0.
        case Kind::DiffScore:   return CountTo(std::max(result.PlayerScore - result.EnemyScore, 0));
        case Kind::HighScore:   return CountHighScore(result);
        default:                return;
    }
    // clang-format on
}

std::string MultiPlayResultNumberTextUI::CreateString() const {
    return _pointKind == Kind::OzonResult ? PercentString() : ResultNumberTextUI::CreateString();
}

void EndlessPlayResultNumberTextUI::Describe(Fields& fields) {
    NumberTextUI::Describe(fields);
    fields("_pointKind", _pointKind);
}

void EndlessPlayResultNumberTextUI::Start() {
    NumberTextUI::Start();
    const BaseResultData& result = CurrentResult::OfEndless();
    // clang-format off
    switch (_pointKind) {
        case Kind::SumScore:  return CountTo(result.SumScore);
        case Kind::Time:      return CountTo(result.Time);
        case Kind::HighScore: return CountHighScore(result);
    }
    // clang-format on
}

}  // namespace Kovra
