#pragma once

#include "modes/single/SinglePlayProcessor.h"

namespace Kovra {

class DuelManager;

/// Runs versus play: two sides on one board until the time is up. A normal piece turns the other
/// side's tiles beside it, a third combo step rolls an item, and a strong attack offers a duel.
class MultiPlayProcessor : public SinglePlayProcessor {
public:
    MultiPlayProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);
    ~MultiPlayProcessor() override;

    /// Null unless a game of two sides is running.
    static MultiPlayProcessor* Current();

    void ProcessUpdate() override;
    Routine ProcessClose() override;

    DuelManager& DuelManagerInstance() const { return *_duelManager; }
    /// Accepts the open offer, if there is one, and stops the game clock for the duel.
    void DuelGameStart();

protected:
    void CreateBaseObject() override;
    void CreatePlayers(const SceneObjects& objects) override;
    void NativeInitlaiize() override;
    void InitalizeScoreCalculator() override { LoadScoreScript("lua/Score/MultiPlay"); }
    void InitializeUserPlayLog() override { BeginPlayLog(AppDefine::GameType::Multi); }
    void InitalizeTetriminoController(IActorController& actorController,
                                      Kovra::BaseGameData& gameData) override;
    void NativeProcessStart(Kovra::BaseGameData& gameData) override;
    /// Gives both sides the cool times of their characters.
    void ApplyCharactors();

    void UpdateGimmickTask() override {}
    bool IsRotationTap(const IActorController& actor) const override;
    void PrePutTetriminoTask(IActorController& actorController, TetriminoBase& tetrimino) override;
    void PostPutTetrimino(IActorController& actorController, ITile& baseTile,
                          TetriminoBase& targetTetrimino) override;

    void PreUpdate() override;
    void PostAddCombo(IActorController& actorController, int fixComboCount) override {
        CreateRandomItem(actorController, fixComboCount);
    }
    std::shared_ptr<BaseComboPacket> CreateComboPacket(ActorPlayer* owner,
                                                       int overrideComboCount) override;
    std::string GetComboTimeDataKey() const override { return "Multi"; }
    std::string GetComboExpDataKey() const override { return "Multi"; }

    bool CheckGameFinishTask() override;
    std::shared_ptr<BaseResultData> CreateResultData() override;

private:
    void AddComputerSide(const SceneObjects& objects);

    void DuelMatchingStart(IActorController& actorController);
    void AcceptOfferUnasked(float step);
    void DuelGameUpdate(float deltaTime);

    void InverseTile(IActorController& actorController, ITile& baseTile,
                     TetriminoBase& targetTetrimino);
    static void CreateRandomItem(IActorController& actorController, int comboCount);
    void ResolveComboPacket(BaseComboPacket& packet);
    Routine AnnounceWinner();

    std::unique_ptr<DuelManager> _duelManager;
    /// An offer is accepted unasked once this has reached its age.
    float _aiDuelAcceptTIme = 1;
    /// How many more offers may be accepted that way.
    int _aiDuelAcceptCount = 1;
    /// The piece that raised the last offer. Whatever came of it, its put raises no second one.
    Ref<TetriminoBase> _contestedPiece;
};

}  // namespace Kovra
