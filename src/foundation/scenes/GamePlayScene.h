#pragma once

#include <memory>
#include <vector>

#include "foundation/application/AppDefine.h"
#include "foundation/application/PlayerType.h"
#include "foundation/scenes/BaseScene.h"

namespace Kovra {

class ActorPlayer;
class BaseGameData;
class GameDataManager;
class GameProcessorBase;
class GameTimer;
class GameUIEventExecutor;
class MainImageDisplayCanvas;
class ResumeAnimatorEffectController;

/// The root of a game. Everything in play reaches the game's record, processor and sides through
/// it.
class GamePlayScene : public BaseScene {
public:
    GamePlayScene();
    ~GamePlayScene() override;

    AppDefine::GameType GameType = AppDefine::GameType::Single;
    /// The scene that follows the game.
    SceneType ResultSceneType = SceneType::Title;
    Ref<Kovra::GameDataManager> GameDataManager;

    /// Made when the root starts.
    std::unique_ptr<Kovra::GameUIEventExecutor> GameUIEventExecutor;
    /// Found among the listed objects when the root starts; either may be null.
    Ref<Kovra::MainImageDisplayCanvas> MainImageDisplayCanvas;
    Ref<ResumeAnimatorEffectController> ResumeEffectController;

    void Describe(Fields& fields) override;
    GamePlayScene* AsGamePlayScene() final { return this; }

    /// Each of these is null until the root has made it.
    GameProcessorBase* GameProcessor() const;
    BaseGameData* GameData() const;
    GameTimer* GameClock() const;

    /// The sides are added in the order of `PlayerType`.
    void AddUser(ActorPlayer* user);
    void ClearUser() { _users.clear(); }
    int GetUserNumber() const { return static_cast<int>(_users.size()); }
    /// Null for a side that this game doesn't have.
    Ref<ActorPlayer> GetUser(PlayerType type) const;
    Ref<ActorPlayer> Player() const { return GetUser(PlayerType::I); }
    Ref<ActorPlayer> Enemy() const { return GetUser(PlayerType::Other); }

    /// Whether a return from the background should count the player back in.
    bool CanResume() const;
    bool IsResumeEffectPlaying() const { return _resumeRoutine != nullptr; }

protected:
    std::unique_ptr<ProcessorBase> CreateProcessor() override;
    void _Update() override;
    void OnApplicationPause(bool isPaused) override;

private:
    Routine ResumeRoutine();
    void ResumePlay() const;

    std::vector<Ref<ActorPlayer>> _users;
    Ref<RunningRoutine> _resumeRoutine;
};

}  // namespace Kovra
