/*
 * Turns elapsed time into the number shown for one side's duel power. Start resets the count and
 * raises IsUpdate, without which Update does nothing. Each Update places the value on two curves
 * played one after the other, then adds the frame's time.
 */
#include "modes/duel/DuelResultAniamtionNumber.h"

#include "actors/players/ActorPlayer.h"
#include "board/game/CurrentGame.h"
#include "engine/core/Fields.h"
#include "engine/core/Time.h"

namespace Kovra {

namespace {

float PowerOf(PlayerType side) {
    const Ref<ActorPlayer> player = CurrentGame::User(side);
    return player ? player->Status().DuelPower : 0;
}

}  // namespace

DuelResultAniamtionNumber::DuelResultAniamtionNumber(PlayerType player)
    : _player(player), _param(Resources::Load<DuelResultAniamtionNumberParameter>(ParamPath)) {}

float DuelResultAniamtionNumber::GetLastTime(const Curve& curve) {
    return curve.Keys.empty() ? 9999 : curve.EndTime();
}

void DuelResultAniamtionNumber::Start() {
    Current = Range = ElapsedTime = 0;
    IsDirectionEnd = false;
    IsUpdate = true;
}

void DuelResultAniamtionNumber::Update() {
    const float total = PowerOf(PlayerType::I) + PowerOf(PlayerType::Other);
    if (!IsUpdate || total == 0) return;

    const Curve& opening = _param->OpeningMoveCurve();
    const Curve& result = _param->FixResultMoveCurve();
    const float resultBegins = GetLastTime(opening);
    // Judged before this frame's time is added, so the end shows one call after the time has
    // passed it.
    IsDirectionEnd = ElapsedTime > resultBegins + GetLastTime(result);
    // With powers 30 and 10, the side with 30 adds 0.75 of the result curve and the other 0.25.
    // The max holds that curve at its time 0 while the opening runs.
    Current =
        opening.Evaluate(ElapsedTime) +
        result.Evaluate(std::max(0.0f, ElapsedTime - resultBegins)) * PowerOf(_player) / total;
    Range = 1;
    ElapsedTime += Time::DeltaTime();
}

}  // namespace Kovra
