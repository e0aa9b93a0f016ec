#pragma once

#include "modes/score/GameScoreCalculatorBase.h"

namespace Kovra {

/// Also tells its script of the holes, gas and blocks that a combo mends and the enemies it beats.
class SinglePlayScoreCalculator : public GameScoreCalculatorBase {
public:
    SinglePlayScoreCalculator() : GameScoreCalculatorBase("SinglePlayScoreCalculator") {}

    int ZevirScore = 1000;

protected:
    bool Accepts(const BaseComboPacket& packet) const override;
    void SetComboArgsParam(const BaseComboPacket& packet) override;
};

/// Also tells its script of the holes that a combo mends.
class EndlessPlayScoreCalculator : public GameScoreCalculatorBase {
public:
    EndlessPlayScoreCalculator() : GameScoreCalculatorBase("EndlessPlayScoreCalculator") {}

protected:
    bool Accepts(const BaseComboPacket& packet) const override;
    void SetComboArgsParam(const BaseComboPacket& packet) override;
};

/// Scores versus and battle play.
class MultiPlayScoreCalculator : public GameScoreCalculatorBase {
public:
    MultiPlayScoreCalculator() : GameScoreCalculatorBase("MultiPlayScoreCalculator") {}

    int ChangeTileScore = 0;

protected:
    bool Accepts(const BaseComboPacket& packet) const override;
};

}  // namespace Kovra
