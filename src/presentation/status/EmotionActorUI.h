#pragma once

#include "actors/emotion/EmotionActor.h"
#include "foundation/application/PlayerType.h"

namespace Kovra {

/// Directs the figures beside the board: whenever one has played its emotion, it gets another at
/// random from those that fit the game.
class EmotionActorUI : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void Start() override;
    void Update() override;

private:
    void CollectFittingEmotions();

    PlayerType _userType = PlayerType::Unknown;
    std::vector<Ref<EmotionActor>> _emotionActorList;
    /// How near an ending has to be to show: in seconds, and as shares of the board.
    float _beforeTimeUpTime = 15;
    float _beforeGameClearOzonPercent = 0.1f;
    float _beforeGameOverOzonPercent = 0.1f;
    /// Where the figures may drift, in their parent's space.
    Rect _playGround;

    std::vector<EmotionActor::EmotionType> _validSelectEmotionType;
};

}  // namespace Kovra
