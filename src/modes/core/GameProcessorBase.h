#pragma once

#include <memory>
#include <vector>

#include "foundation/application/PlayerType.h"
#include "foundation/events/EventParams.h"
#include "foundation/scenes/ProcessorBase.h"

namespace Kovra {

class ActorPlayer;
class BaseGameData;
class GamePlayScene;
class HolderController;
class IActorController;

/// The root of everything that runs a game. It owns the sides, holds the flags that say how the
/// game ended, and offers the few operations through which touch controls reach the game.
class GameProcessorBase : public ProcessorBase {
public:
    GameProcessorBase(IProcessData* processData, SceneObjectContainerManager& sceneObjects);
    ~GameProcessorBase() override;

    /// The processor of the current play scene; null outside play and until it is made.
    static GameProcessorBase* Current();

    /// Null when the scene's data is not a game's.
    Kovra::BaseGameData* BaseGameData() const;

    /// Steps the game clock and samples the touches. False skips this frame's `ProcessUpdate`.
    virtual bool PreProcessUpdate();
    virtual bool PostProcessUpdate() { return true; }
    Routine ProcessExit() override;

    virtual void ExecGameEvent(EventType, IEventParam&&, PlayerType) {}

    /// The next frame takes the slot's content into the side's hand.
    virtual void SetClickHolderController(HolderController* holder, PlayerType player);
    /// Lets go of the side's slot, which takes its piece back if the side's action is `Cancel`.
    virtual void CancelPutTetrimino(PlayerType type, bool setCancelState);
    // Both take effect in the next frame.
    virtual void EnableFoeceCancelTetrimino(IActorController& controller);
    virtual void EnableFoecePutTetrimino(IActorController& controller);

    bool IsStart() const override { return _isStart; }
    bool IsFinish() const override { return _isGameClear || _isGameOver || IsAbort(); }
    bool IsAbort() const override { return _isAbort; }
    bool IsGameOver() const { return _isGameOver; }
    bool IsGameClear() const { return _isGameClear; }
    /// The game was lost to the time limit or to the ozone limit.
    bool IsTimeOver() const { return _isTimeOver; }
    bool IsStailmate() const { return _isStailmate; }
    /// The player has accepted a continue.
    bool IsContinue() const { return _isContinue; }
    bool IsGameEndingEnd() const { return _isGameEndingEnd; }
    bool IsEndingEnd() const { return _isGameEndingEnd; }

    void SetStart() { _isStart = true; }
    void SetAbort() { _isAbort = true; }
    void SetGameOver() { _isGameOver = true; }
    void SetGameClear() { _isGameClear = true; }
    void SetTimeOver() { _isTimeOver = true; }
    void SetStailmate() { _isStailmate = true; }
    void SetContinue() { _isContinue = true; }
    void SetGameEndingEnd() { _isGameEndingEnd = true; }

    bool CanContinue() const { return ContinuetCount < MaxContinueCount; }
    /// Forgets how the game ended, so that the scene resumes its frames after the close.
    void Continue();

    int ContinuetCount = 0;
    int MaxContinueCount = 0;

protected:
    // These throw where there is no such thing.
    static GamePlayScene& PlayScene();
    Kovra::BaseGameData& GameData() const;
    IActorController& Controller(PlayerType side) const;

    // By `PlayerType`. The players come first, so that they outlive their controllers.
    std::vector<std::unique_ptr<ActorPlayer>> _players;
    std::vector<std::unique_ptr<IActorController>> _actorController;
    std::vector<Ref<HolderController>> _clickHolderController;

private:
    bool _isStart = false;
    bool _isGameOver = false;
    bool _isGameClear = false;
    bool _isTimeOver = false;
    bool _isStailmate = false;
    bool _isAbort = false;
    bool _isGameEndingEnd = false;
    bool _isContinue = false;
};

}  // namespace Kovra
