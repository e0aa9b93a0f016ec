#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Kovra::GeneticAlgorism::Evalute {

/// The factors by which a search weighs what it counts. Copies share their array.
class EvaluteWeightBase {
public:
    using Array = std::shared_ptr<std::vector<float>>;

    /// That many zeros.
    explicit EvaluteWeightBase(int size) : _weights(std::make_shared<std::vector<float>>(size)) {}
    /// Works on the given array itself.
    explicit EvaluteWeightBase(Array weights) : _weights(std::move(weights)) {}
    virtual ~EvaluteWeightBase() = default;

    virtual std::string ToString() const { return {}; }

protected:
    Array _weights;
};

/// The four weights of versus play.
class MultiPlayEvaluteWeight : public EvaluteWeightBase {
public:
    static constexpr int WeightCount = 4;
    static const Array DefaultWeight;

    MultiPlayEvaluteWeight() : EvaluteWeightBase(WeightCount) {}
    explicit MultiPlayEvaluteWeight(Array weights) : EvaluteWeightBase(std::move(weights)) {}

    /// The same numbers in an array of their own.
    MultiPlayEvaluteWeight Clone() const;
    std::string ToString() const override;

    /// For each of the opponent's tiles that the piece turns.
    float& ChangeEnemyTile() const { return _weights->at(0); }
    /// For each cell around the piece that neither side owns.
    float& ConnectEmptyTile() const { return _weights->at(1); }
    /// For each square group gained.
    float& Combo() const { return _weights->at(2); }
    /// For each square group that the opponent loses.
    float& BrokenEnemyCombo() const { return _weights->at(3); }
};

}  // namespace Kovra::GeneticAlgorism::Evalute
