/*
 * Runs one board enemy as a state machine, with its drawing kept apart from its rules. The timed
 * Update waits until the animator shows the current state, lets Advance run that state's timer,
 * walk or motion, and then has ChooseNextState draw a follower, which Enter sets up. The other
 * Update places the figure between the current and the target cell by the progress that Walk left
 * behind. Hits come in through TrySetDamage, and RecoverFromDamage decides what follows them.
 * Start has to run first, since it finds the board and the random stream that the rest use.
 */
#include "actors/enemies/Zevir.h"

#include <algorithm>

#include "board/cells/Tile.h"
#include "board/game/BaseGameData.h"
#include "board/game/CurrentGame.h"
#include "board/view/GameFieldUI.h"
#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/World.h"

namespace Kovra {
namespace {

constexpr const char* DefaultName = "default";
constexpr float RunOut = -1;
constexpr float Halfway = 0.5f;

/// True, and the timer is marked as run out, once nothing is left of it at the start of a step.
bool CountDown(float& timer, float deltaTime) {
    // The step that uses up the time still reports false. With 0.1 left and a step of 0.25 the
    // timer becomes -0.15, and the next step returns true and writes -1.
    const bool isOver = timer <= 0;
    timer = isOver ? RunOut : timer - deltaTime;
    return isOver;
}

/// A gap is never torn: its hole would cost ozone, unseen and out of an ordinary piece's reach.
bool CanTear(const ITile& cell) {
    return !cell.HasHole() && !cell.HasReadyHole() && !cell.HasState(TileStateFlag::Empty);
}

}  // namespace

void Zevir::Describe(Fields& fields) {
    ActorBehaviourCharactor::Describe(fields);
    fields("_animator", _animator);
    fields("_playFieldUI", _playFieldUI);
    fields("_moveCurve", _moveCurve);
}

void Zevir::Start() {
    BaseGameData* game = CurrentGame::Data();
    if (!game) throw Error("A Zevir needs a game to be in");
    _gameFieldDataController = &game->FieldDataController;
    _random = &game->GetRandomProvider().GetThreadRandom();
    if (!_playFieldUI) _playFieldUI = World::FindFirst<GameFieldUI>();
    _status.SetOnwer(this);

    // A cell set before the start skips this draw, which shifts the HP and idle time drawn below
    // to earlier places in the stream.
    if (_currentTileIndex == -1) {
        SetTilePosition(_random->Range(0, _gameFieldDataController->TileCount()));
    }
    PlaceAt(0);
    if (_enemyData) {
        _status.SetScore(Row().Score);
        _status.HP = _random->Range(Row().MinHP, Row().MaxHP);
        _status.IdelTime = _random->Range(Row().MinIdelTime, Row().MaxIdelTime);
    }
    // Plays the animation by name, without a trigger, so the animator needs no transition to reach
    // the first state.
    SetState(State::Idel, true, false);
}

void Zevir::Update() {
    if (_finishDeathAnimationState) return Object().SetActive(false);
    if (_currentStatus == State::None) return;

    _animator->Speed = _status.AnimationSpeed;
    PlaceAt(_lerpCurvePosition);
    const float cellSize = _playFieldUI->ShownTileSize();
    Object().LocalScale = {cellSize, cellSize, 1};
}

// Both cell positions are read afresh on each call, so the figure stays on its cells when the
// board moves. Its own z is kept.
void Zevir::PlaceAt(float progress) {
    const auto centreOf = [&](int index) {
        return Vector2(_gameFieldDataController->GetActorTile(index).Object().Position());
    };
    const Vector2 place = Lerp(centreOf(_currentTileIndex), centreOf(_targetTileIndex), progress);
    Object().SetPosition({place, Object().Position().z});
}

// Time counts only while the animator shows the current state. Without that check a timer would
// run during the transition, and a motion state could end at once on the finished time of the
// animation before it.
void Zevir::Update(float delatTime) {
    if (IsIn(_currentStatus) && Advance(delatTime)) ChooseNextState();
}

bool Zevir::Advance(float deltaTime) {
    switch (_currentStatus) {
        case State::None:
            return false;
        case State::Idel:
            return CountDown(_status.IdelTime, deltaTime);
        case State::Sleep:
            return CountDown(_status.SleepTime, deltaTime);
        case State::Stun:
            return CountDown(_status.StunTime, deltaTime);
        case State::Wait: {
            // The wait time is reached through a getter and a setter, so a local copy is counted
            // down and has to be written back.
            float timer = _status.WaitTime();
            const bool isOver = CountDown(timer, deltaTime);
            _status.SetWaitTime(timer);
            return isOver;
        }
        case State::Move:
        case State::DiveMove:
        case State::Jump:
            return Walk(deltaTime);
        default:
            return IsFinishMotion();
    }
}

bool Zevir::Walk(float deltaTime) {
    if (_lerpPosition >= 1) return true;

    const float before = _lerpPosition;
    _lerpPosition += _status.MoveSpeed * deltaTime;
    // Comparing the progress before and after the step shakes the target cell once per walk,
    // whatever the step size. TilePosition switches to that cell at the same point.
    if (before < Halfway && _lerpPosition >= Halfway) {
        _gameFieldDataController->GetActorTile(_targetTileIndex).SetTileVibration();
    }
    // A step can overshoot, say from 0.9 to 1.15, so the progress is clamped before the curve
    // reads it. The walk is reported as over on the step after that.
    _lerpCurvePosition = _moveCurve.Evaluate(Clamp01(_lerpPosition));
    return false;
}

// A choice is drawn only when its rule is reached: replays depend on the order of the draws.
void Zevir::ChooseNextState() {
    using enum State;
    const EnemyDataParam& row = Row();
    switch (_currentStatus) {
        case Idel:
        case Wait:
        case Jump:
            return Enter(Chooses(row.DiveRate) ? Dive : Move);
        case Move:
        case DiveMove:
            // With nothing to attack, the attack rate is not drawn. Walking on bypasses Enter, so
            // the state, its animation and the speed drawn for it stay, and only the cells change.
            if (!CanAttack() || !Chooses(row.AttackRate)) return UpdateTargetTileIndex();
            return Enter(_currentStatus == Move ? Attack : DiveAttack);
        case Dive:
            return Enter(DiveMove);
        case DiveAttack:
            return Enter(Chooses(row.SurfacingRate) ? Surfacing : DiveMove);
        case Attack:
            return Enter(Chooses(row.SleepRate) ? Sleep : Chooses(row.IdelRate) ? Idel : Move);
        case Surfacing:
            return Enter(Chooses(row.SleepRate) ? Sleep : Idel);
        case Sleep:
            return Enter(WakeUp);
        case WakeUp:
            return Enter(Chooses(row.DiveRate) ? Dive : Chooses(row.IdelRate) ? Idel : Move);
        case Stun:
            if (Chooses(row.JumpRate)) return Enter(Jump);
            if (Chooses(row.DiveRate)) return Enter(Dive);
            // Idle is also the fallback when both rates are refused, and the move rate is drawn
            // only after the idle rate has failed.
            return Enter(Chooses(row.IdelRate) || !Chooses(row.MoveRate) ? Idel : Move);
        case Damage:
            return RecoverFromDamage();
        case Death:
            _finishDeathAnimationState = true;
            return;
        case None:
            return;
    }
}

// Death is tested before anything is drawn. Wait is what remains when the jump, stun, idle and
// move rates have all been refused in turn.
void Zevir::RecoverFromDamage() {
    if (IsDeath()) return Enter(State::Death);
    if (Chooses(Row().JumpRate)) return Enter(State::Jump);
    if (Chooses(Row().StunRate)) return Enter(State::Stun);
    if (Chooses(Row().IdelRate)) return Enter(State::Idel);
    Enter(Chooses(Row().MoveRate) ? State::Move : State::Wait);
}

void Zevir::Enter(State state) {
    // Fetched ahead of SetState, so that a missing row throws while the old state still stands.
    const EnemyDataParam& row = Row();
    SetState(state);
    switch (state) {
        case State::Attack:
        case State::DiveAttack:
        case State::Dive:
            // The cell is hit on entry, not when the animation ends. A dive gets here without a
            // CanAttack test, so _Attack checks the cell itself.
            return _Attack();
        case State::Move:
        case State::DiveMove:
            _status.MoveSpeed = _random->Range(row.MinSpeed, row.MaxSpeed);
            return UpdateTargetTileIndex();
        case State::Jump:
            _status.MoveSpeed = _random->Range(row.MinJumpTime, row.MaxJumpTime);
            return UpdateJumpTileIndex();
        case State::Idel:
            _status.IdelTime = _random->Range(row.MinIdelTime, row.MaxIdelTime);
            return;
        case State::Sleep:
            _status.SleepTime = _random->Range(row.MinSleepTime, row.MaxSleepTime);
            return;
        case State::Stun:
            _status.StunTime = _random->Range(row.MinStunTime, row.MaxStunTime);
            return;
        case State::Wait:
            return _status.SetWaitTime(_random->Range(row.MinWaitTime, row.MaxWaitTime));
        default:
            return;
    }
}

// A repeated state returns before the animator is touched, so its trigger is not set again. With
// changeAnimation false only the state is stored, and IsIn stays false until the animator shows
// that state by other means.
void Zevir::SetState(State state, bool changeAnimation, bool setTrigger) {
    if (std::exchange(_currentStatus, state) == state || !changeAnimation) return;
    if (setTrigger) {
        _animator->SetTrigger(GetChangeStateTriggerName(state));
    } else {
        _animator->Play(GetAnimationStateName(state));
    }
}

// Jumps, dives, surfacing, damage and death refuse a hit. The states listed here take one only
// once their animation shows, so a hit during the transition into them is refused too.
bool Zevir::CanReceiveDamage() const {
    return IsSleep() || IsWakeUp() || IsMove() || IsAttack() || IsIdel() || IsWait() || IsStun();
}

// HP may fall below zero: 3 less 5 leaves -2, which IsDeath counts as dead. Death itself waits for
// the damage motion to end, and further hits are refused for as long as the Damage state lasts.
bool Zevir::TrySetDamage(int damage) {
    if (!CanReceiveDamage()) return false;
    _status.HP -= damage;
    SetState(State::Damage);
    return true;
}

bool Zevir::CanAttack() const {
    const ITile& cell = *_gameFieldDataController->GetTile(_targetTileIndex, true);
    return cell.HasPlayer() || CanTear(cell);
}

void Zevir::_Attack() {
    Tile& cell = _gameFieldDataController->GetActorTile(_targetTileIndex);
    if (CanTear(cell)) {
        cell.SetStateFlag(TileStateFlag::HoleLevel1);
        cell.SetStateLinkAnimation(TileStateFlag::HoleLevel1, true);
    }
    // Outside the condition because CanAttack also accepts a cell that has a player but cannot be
    // torn.
    _gameFieldDataController->RemovePlayerTileState(PlayerType::I, _targetTileIndex, true);
}

// With both ends on one cell, PlaceAt gives that cell at any progress.
void Zevir::SetTilePosition(int index) {
    _currentTileIndex = _targetTileIndex = index;
    _lerpPosition = 0;
}

void Zevir::_SetTargetTileIndex(int tileIndex) {
    // TilePosition reads the old target and progress, so it has to be called before they are
    // overwritten. A jump after a walk broken off at 0.3 starts from the cell it was leaving, and
    // after one broken off at 0.7 from the cell ahead.
    _currentTileIndex = TilePosition();
    _targetTileIndex = tileIndex;
    _lerpPosition = _lerpCurvePosition = 0;
}

void Zevir::UpdateTargetTileIndex() {
    const GameFieldDataController& board = *_gameFieldDataController;
    const int cameFrom = _currentTileIndex;
    if (_targetTileIndex != -1) _currentTileIndex = _targetTileIndex;

    _tileCalcWorkBuffer.resize(board.TileCount());
    // The same vector is input and output: it goes in with the cell under the enemy and comes back
    // with the cells around it.
    _neighbours.assign(1, board.GetTile(_currentTileIndex, true));
    board.GetAroundTile(_neighbours, _tileCalcWorkBuffer, _neighbours,
                        GameFieldDataController::AroundType::VerticalAndHorizontal);

    // At a dead end it turns back, and on a board of one cell it stays.
    const bool hasWayOn = std::ranges::any_of(
        _neighbours, [&](const ITile* cell) { return cell->Index1D() != cameFrom; });
    int next = _neighbours.empty() ? _currentTileIndex : cameFrom;
    // Coming from 5 to 6 with neighbours 5 and 7, a draw of 5 is repeated until 7 comes up.
    // Without hasWayOn this would never end at a dead end. Each rejected draw uses up part of the
    // stream, so choosing from a filtered list instead would change replays.
    while (hasWayOn && next == cameFrom) {
        next = _neighbours[_random->Range(0, static_cast<int>(_neighbours.size()))]->Index1D();
    }
    _SetTargetTileIndex(next);
}

void Zevir::UpdateJumpTileIndex() {
    _jumpTargetTileIndex = _random->Range(0, _gameFieldDataController->FieldData->ValidTileCount());
    _SetTargetTileIndex(_jumpTargetTileIndex);
}

const EnemyDataParam& Zevir::Row() const {
    if (!_enemyData) throw Error("{} has no row of the enemy table", Path());
    return *_enemyData;
}

// The comparison includes the rate itself, so a rate of 1 passes even on a draw of exactly 1.
bool Zevir::Chooses(float rate) const {
    return _random->Range(0.0f, 1.0f) <= rate;
}

bool Zevir::IsIn(State state) const {
    return _currentStatus == state && CheckCurrentAnimationState(state);
}

bool Zevir::IsFinishMotion() const {
    return _animator->CurrentState().NormalizedTime >= 1;
}

bool Zevir::CheckCurrentAnimationState(State state) const {
    return _animator->CurrentState().IsName(GetAnimationStateName(state));
}

std::string Zevir::GetChangeStateTriggerName(State toState) const {
    const std::string name = GetAnimationStateName(toState);
    return name == DefaultName ? name : name + "Trigger";
}

std::string Zevir::GetAnimationStateName(State state) const {
    // Relies on None being the first state and Idel the last. One added after Idel would get the
    // default name, and IsIn would then look for the wrong animation.
    return state > State::None && state <= State::Idel ? EnumName(state) : DefaultName;
}

}  // namespace Kovra
