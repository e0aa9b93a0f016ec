#pragma once

#include "modes/duel/DuelSettings.h"
#include "modes/duel/DuelStateManager.h"

namespace Kovra {

/// One round of a duel. Once the animation has reached the clash, the power gauge swings until the
/// player touches the screen or its time is up.
class DuelGamePlayState : public DuelStateBase {
public:
    enum class DuelGamePlayStateType { GameStart, PlayerInputWaiting };

    /// The gauge: it fills, stays full, empties, and starts again.
    struct GaugeStopDuelGame {
        Curve FullGaugeCurve;
        Curve EmptyGaugeCurve;
        float ToFullTime = 1;
        float ToEmptyTime = 1;
        float ServiceTime = 0.5f;
        float GameTime = 1.5f;
        float PowerRate = 0;
        float ElapsedTime = 0;

        void Init(const DuelGameSettingParameter& settings);
        void Update(float deltaTime);
        bool IsOver() const { return ElapsedTime >= GameTime; }
        float CalcPowerRate() const;
    };

    void Init(StateManager& manager) override;
    std::shared_ptr<StateBase> Update(StateManager& manager, float deltaTime) override;

private:
    DuelGamePlayStateType _state = DuelGamePlayStateType::GameStart;
    GaugeStopDuelGame _game;
};

}  // namespace Kovra
