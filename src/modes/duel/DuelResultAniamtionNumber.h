#pragma once

#include <memory>

#include "foundation/application/PlayerType.h"
#include "modes/duel/DuelSettings.h"

namespace Kovra {

/// One side's power as the result of a duel counts it up.
class DuelResultAniamtionNumber {
public:
    static constexpr const char* ParamPath = "Data/Duel/DuelResultAniamtionNumberParameter";

    explicit DuelResultAniamtionNumber(PlayerType player);

    /// The time of the last key; 9999 for a curve without any.
    static float GetLastTime(const Curve& curve);

    void Start();
    /// Moves on by the frame's time. It stands still while neither side has any power.
    void Update();

    float Current = 0;
    float Range = 0;
    bool IsUpdate = false;
    bool IsDirectionEnd = false;
    float ElapsedTime = 0;

private:
    PlayerType _player;
    std::shared_ptr<const DuelResultAniamtionNumberParameter> _param;
};

}  // namespace Kovra
