#pragma once

#include "modes/single/SinglePlayProcessor.h"

namespace Kovra {

class ActorStatus;
class ContinueUIController;
class EndlessPlayGameData;
class EndlessPlayResultManager;
class OzonRangeBlick;
struct EndlessModePlayData;
struct UserData;

/// Runs a game without a goal, which is lost when the ozone count sinks to a line that rises with
/// the level. Its close offers one continue, keeps the statistics and shows the result in the
/// scene.
class EndlessPlayProcessor : public SinglePlayProcessor {
public:
    EndlessPlayProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);

    Routine ProcessClose() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    /// How far a continue lowers the line.
    float GameContinueReduseCount = 80;

protected:
    void CreateBaseObject() override;
    void CreatePlayers(const SceneObjects& objects) override;
    void NativeInitlaiize() override;
    void UnlockFeatureUI() override;
    void NativeProcessAwake(Kovra::BaseGameData& gameData) override;
    void InitalizeScoreCalculator() override { LoadScoreScript("lua/Score/EndlessPlay"); }
    void InitializeUserPlayLog() override { BeginPlayLog(AppDefine::GameType::Endless); }
    /// The gimmicks run since the set-up, which gave them their first level.
    void NativeProcessStart(Kovra::BaseGameData&) override {}

    void PreUpdate() override;
    std::shared_ptr<BaseComboPacket> CreateComboPacket(ActorPlayer* owner,
                                                       int overrideComboCount) override;
    std::string GetComboTimeDataKey() const override { return "Endless"; }
    std::string GetComboExpDataKey() const override { return "Endless"; }

    bool CheckGameFinishTask() override;
    std::shared_ptr<BaseResultData> CreateResultData() override;
    void GameContinue() override;

private:
    /// Throws for the record of another mode.
    EndlessPlayGameData& Game() const;
    ActorStatus& Status() const;

    void ApplyUnlocks();
    void AdvanceLevel();
    void SendLevelToGimmicks();
    int ResolveEndlessPacket(BaseComboPacket& packet);
    void ClearEndlessCell(Tile& cell);
    void CountFinishedCombo(int score);

    Routine FreezeGame();
    Routine CloseRetiredGame();
    Routine OfferContinue();
    Routine ResumeGame();
    Routine CloseLostGame();
    /// The statistics and the missions of the lost game, added to `record`.
    void RecordLostGame(UserData& record) const;
    void UpdateUserData(EndlessModePlayData& record) const;
    void JudgeMissions(UserData& record) const;
    void SaveUnrecordedGame();

    Ref<ContinueUIController> _continuePopUpWindow;
    // A scene may lack either of these.
    Ref<EndlessPlayResultManager> _endlessPlayResultManager;
    Ref<OzonRangeBlick> _ozonRangeBlick;
    /// From the game over until the record holds the game, or a continue takes it back.
    bool _isLostGameUnrecorded = false;
    /// Whether the lost game was saved before its close, as it would stand if declined.
    bool _isLostGameSaved = false;
};

}  // namespace Kovra
