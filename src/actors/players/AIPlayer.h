#pragma once

#include "actors/players/AIActorStatus.h"
#include "actors/players/ActorPlayer.h"

namespace Kovra {

namespace GeneticAlgorism::Evalute {
class EvaluteWeightBase;
}

/// The side that the computer plays. Without a status it gets a new one.
class AIPlayer : public ActorPlayer {
public:
    /// It doesn't hesitate: its piece lands almost as soon as it lets go.
    static constexpr float MaxLandingTime = 0.05f;

    explicit AIPlayer(std::unique_ptr<AIActorStatus> status = nullptr)
        : AIPlayer(Kovra::PlayerType::Other, std::move(status)) {}
    explicit AIPlayer(Kovra::PlayerType playerType, std::unique_ptr<AIActorStatus> status = nullptr)
        : ActorPlayer(playerType, status ? std::move(status) : std::make_unique<AIActorStatus>()) {
        Status().MaxLandingTime = MaxLandingTime;
    }

    AIActorStatus* AIStatus() const { return dynamic_cast<AIActorStatus*>(&Status()); }

    /// The weights of its search.
    std::shared_ptr<GeneticAlgorism::Evalute::EvaluteWeightBase> EvaluteWeight;
};

}  // namespace Kovra
