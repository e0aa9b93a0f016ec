#include "presentation/effects/OzonRangeBlick.h"

#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"

namespace Kovra {

namespace {

constexpr std::string_view IdleState = "Idel";

}  // namespace

void OzonRangeBlick::Describe(Fields& fields) {
    fields("_blickAnimator", _blickAnimator);
    fields("_failedPercent", _failedPercent);
    fields("_failedSpeedUpPercent", _failedSpeedUpPercent);
    fields("_clearPercent", _clearPercent);
    fields("_failedMaxSpeed", _failedMaxSpeed);
}

auto OzonRangeBlick::BlinkFor(int ozon, int gameOverLine, int clearLine, int cellCount) const
    -> Blink {
    if (cellCount <= 0) return {IdleState};
    const auto share = [&](int cells) { return static_cast<float>(cells) / cellCount; };
    // A line below 0 is none, and a stage may put it anywhere: the gaps are taken only to a line
    // that is there, where the ozone's count, from 0 to the cells, can't overflow them.
    if (gameOverLine >= 0) {
        if (const float margin = share(ozon - gameOverLine); margin <= _failedPercent)
            return {"Failed", Lerp(1.0f, _failedMaxSpeed, 1 - margin / _failedSpeedUpPercent)};
    }
    return {clearLine >= 0 && share(clearLine - ozon) <= _clearPercent ? "Clear" : IdleState};
}

void OzonRangeBlick::Start() {
    _blickAnimator->Play(IdleState);
}

void OzonRangeBlick::Update() {
    const BaseGameData* game = CurrentGame::Data();
    if (!game) return;
    const Blink blink = BlinkFor(game->GetOzonCount(), game->GetGameOverOzonCount(),
                                 game->GetGameClearOzonCount(), game->GetFieldSizeCount());
    if (_blickAnimator->Speed != 0) _blickAnimator->Speed = blink.Speed;
    if (!_blickAnimator->CurrentState().IsName(blink.State)) _blickAnimator->Play(blink.State);
}

}  // namespace Kovra
