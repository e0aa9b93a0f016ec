/*
 * Holds the default versus weights, and the copying and printing of a weight set.
 */
#include "actors/ai/evaluator/EvaluteWeight.h"

#include <fmt/core.h>

namespace Kovra::GeneticAlgorism::Evalute {

// In the order of the accessors' indices. Only the pointer is const: a `MultiPlayEvaluteWeight`
// built on this array writes into it.
const EvaluteWeightBase::Array MultiPlayEvaluteWeight::DefaultWeight =
    std::make_shared<std::vector<float>>(std::vector{7.895899f, -5.401913f, 2.405754f, 8.962388f});

MultiPlayEvaluteWeight MultiPlayEvaluteWeight::Clone() const {
    return MultiPlayEvaluteWeight(std::make_shared<std::vector<float>>(*_weights));
}

std::string MultiPlayEvaluteWeight::ToString() const {
    return fmt::format(
        "ChangeEnemyTile : {} ConnectEmptyTile : {} Combo : {} BrokenEnemyCombo : {}",
        ChangeEnemyTile(), ConnectEmptyTile(), Combo(), BrokenEnemyCombo());
}

}  // namespace Kovra::GeneticAlgorism::Evalute
