#pragma once

#include <optional>

#include "board/input/GamePadData.h"
#include "modes/versus/MultiPlayProcessor.h"

namespace Kovra {

class Server;

/// Runs versus play against a linked device, in lock-step: a game frame takes one pad record of
/// each side for the same frame number, and runs only when the partner's is there.
class BattlePlayProcessor : public MultiPlayProcessor {
public:
    /// Holds the application to `Main::FPS` while it lives: each frame is one fixed step.
    BattlePlayProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);
    ~BattlePlayProcessor() override;

    Routine ProcessAwake() override;
    Routine ProcessStart() override;
    /// The gate. It runs one more game frame itself when this device has fallen behind.
    bool PreProcessUpdate() override;

    static Server& NetWrokServer();
    IActorController* GetPlayerController() const { return _actorController.at(0).get(); }
    IActorController* GetEnemyController() const { return _actorController.at(1).get(); }

    /// The frame whose records are due next.
    int DelayFixFrame = 0;
    /// Game frames run from this frame of the clock on.
    int DelayUpdateStartFrame = 0;

protected:
    void CreatePlayers(const SceneObjects& objects) override;
    void InitializeUserPlayLog() override { BeginPlayLog(AppDefine::GameType::Battle); }
    void UpdateGamePad(IActorController& actorController) override;

private:
    /// None while it is being waited for.
    std::optional<GamePadData> PartnerRecord(int frame) const;
    bool CanCatchUp(int frame) const;
    void RecordLocalInput(int frame);
    void PushDueRecords();

    int _earlierFrameRate;
};

}  // namespace Kovra
