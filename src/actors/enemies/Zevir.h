#pragma once

#include <optional>
#include <string>
#include <vector>

#include "actors/enemies/IAliveActor.h"
#include "actors/status/ActorBehaviourCharactor.h"
#include "actors/status/ActorStatus.h"
#include "engine/core/Curve.h"
#include "foundation/tables/ActorTables.h"

namespace Kovra {

class GameFieldDataController;
class GameFieldUI;
class IRandom;
class ITile;

/// An enemy that roams the board of single play and tears holes in it. A state counts only while
/// the animation shows it, and every choice is drawn from the game's seeded stream.
class Zevir : public ActorBehaviourCharactor, public IAliveActor {
public:
    /// Each but `None` has the animation state of its name, reached by "<name>Trigger".
    enum class State {
        None,
        Move,
        Attack,
        Sleep,
        WakeUp,
        Stun,
        Damage,
        Death,
        Jump,
        Wait,
        Dive,
        DiveMove,
        DiveAttack,
        Surfacing,
        Idel,
    };

    void Describe(Fields& fields) override;

    /// One step of the state machine, on the game's clock.
    void Update(float delatTime);
    void SetState(State state, bool changeAnimation = true, bool setTrigger = true);

    int GetHP() const { return _status.HP; }
    bool IsDeath() const override { return GetHP() <= 0; }
    bool CanKill(int damage) const { return GetHP() - damage <= 0; }
    virtual bool CanReceiveDamage() const;
    virtual bool TrySetDamage(int damage);
    /// Whether a piece may be put over it.
    virtual bool CanOnTile() const { return IsDive(); }

    /// The cell it comes from until it is halfway, then the one it goes to; -1 until placed.
    int TilePosition() const { return _lerpPosition < 0.5f ? _currentTileIndex : _targetTileIndex; }
    /// Left at -1, it starts on a random cell.
    void SetTilePosition(int index);
    void _SetTargetTileIndex(int tileIndex);
    void SetEnemyData(const EnemyDataParam& row) { _enemyData = row; }

    bool IsIdel() const { return IsIn(State::Idel); }
    bool IsMove() const { return IsIn(State::Move); }
    bool IsDiveMove() const { return IsIn(State::DiveMove); }
    bool IsDeathState() const { return IsIn(State::Death); }
    bool IsSleep() const { return IsIn(State::Sleep); }
    bool IsAttack() const { return IsIn(State::Attack); }
    bool IsStun() const { return IsIn(State::Stun); }
    bool IsDamage() const { return IsIn(State::Damage); }
    bool IsJump() const { return IsIn(State::Jump); }
    bool IsWakeUp() const { return IsIn(State::WakeUp); }
    bool IsDive() const { return IsIn(State::Dive); }
    bool IsDiveAttack() const { return IsIn(State::DiveAttack); }
    bool IsSurfacing() const { return IsIn(State::Surfacing); }
    bool IsWait() const { return IsIn(State::Wait); }

    bool IsFinishMotion() const;
    bool IsFinishDeathAnimation() const { return _finishDeathAnimationState; }
    bool CheckCurrentAnimationState(State state) const;
    virtual std::string GetChangeStateTriggerName(State toState) const;
    virtual std::string GetAnimationStateName(State state) const;

protected:
    void Start() override;
    /// Places the figure, and switches it off once it has died.
    void Update() override;

private:
    bool IsIn(State state) const;
    /// Runs the state's timer, walk or motion; true when that is over.
    bool Advance(float deltaTime);
    bool Walk(float deltaTime);
    void ChooseNextState();
    void RecoverFromDamage();
    /// Changes state and draws whatever the new one needs: its time, or its speed and target.
    void Enter(State state);

    bool CanAttack() const;
    void _Attack();
    void UpdateTargetTileIndex();
    void UpdateJumpTileIndex();

    const EnemyDataParam& Row() const;
    bool Chooses(float rate) const;
    void PlaceAt(float progress);

    // Both belong to the game's record, which lasts as long as the scene.
    GameFieldDataController* _gameFieldDataController = nullptr;
    IRandom* _random = nullptr;

    ActorStatus _status;
    State _currentStatus = State::None;
    int _currentTileIndex = -1;
    int _targetTileIndex = -1;
    /// The progress from the current to the target cell, and the same as it is drawn.
    float _lerpPosition = 0;
    float _lerpCurvePosition = 0;
    std::optional<EnemyDataParam> _enemyData;
    Ref<Animator> _animator;
    bool _finishDeathAnimationState = false;
    /// Left empty, as in a template, it is the scene's board view.
    Ref<GameFieldUI> _playFieldUI;
    Curve _moveCurve = Curve::Linear(0, 0, 1, 1);
    int _jumpTargetTileIndex = -1;
    std::vector<int> _tileCalcWorkBuffer;
    std::vector<ITile*> _neighbours;
};

/// The kind that spends its time under the board. Only its table row sets it apart.
class DiveZevir : public Zevir {};

}  // namespace Kovra
