#pragma once

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/combos/ComboPacket.h"
#include "board/field/GameFieldDataController.h"
#include "foundation/application/AppDefine.h"
#include "modes/core/GameProcessorBase.h"
#include "modes/core/ProgressEffectType.h"

namespace Kovra {

namespace Debug::StageEditor {
struct DebugStageEditorData;
}

class EnemyManager;
class GameProgressEffectManager;
class GameScoreCalculatorBase;
class GameTimer;
class GimmickManager;
class HolderControllerManager;
class IGamePad;
class PlayerController;
class TetriminoHolderController;
class TileEffectManager;
class UserPlayLog;
struct BaseResultData;
struct ComboExpParam;
struct TetriminoControlParam;

/// Runs a stage of single play, and is the base of every other mode, which replaces some of its
/// hooks and builds its own from the shared steps. Each section below has a source file of its own.
class SinglePlayProcessor : public GameProcessorBase {
public:
    SinglePlayProcessor(IProcessData* processData, SceneObjectContainerManager& sceneObjects);
    ~SinglePlayProcessor() override;

    void Initlaiize() override;
    Routine ProcessAwake() override;
    Routine ProcessStart() override;
    void ProcessUpdate() override;
    Routine ProcessClose() override;
    void ProcessClosing() override { SetGameEndingEnd(); }
    void ExecGameEvent(EventType eventType, IEventParam&& param, PlayerType playerType) override;

    Kovra::GimmickManager& GimmickManager() const { return *_gimmickManager; }
    /// The enemies, as the frame last listed them.
    ZevirSpan ZevirList() const { return _zevirList; }
    /// Null when the scene has no slots for the side.
    Ref<HolderControllerManager> GetHolderControllerManager(PlayerType playerType) const;

    /// Applies those of the piece-control options that a player can change during a game.
    static void ApplyControlOptions(IActorController& controller,
                                    const TetriminoControlParam& options);

    /// Whether some piece in the slots might still fit. It looks neither at the enemies nor at
    /// whether the piece would touch a tile.
    bool ExistPutTetriminoFromAllHolder();
    /// Makes every cell plain.
    void AllEraseBoard();

    /// Queued in one frame and resolved at the start of the next, so that finished groups are seen
    /// for a frame before they go.
    std::vector<std::shared_ptr<BaseComboPacket>> ComboPacketList;
    bool SavePlayLog = true;

protected:
    using SceneObjects = SceneObjectContainerManager;

    GameFieldDataController& Board() const;
    GameTimer& Clock() const;
    void RaiseSequence(SequenceEventType type);

    // ---- Set-up and start. The hooks stand in the order in which they run.

    virtual void CreateBaseObject();
    virtual void SetTetriminoHolders(const SceneObjects& objects);
    virtual void CreatePlayers(const SceneObjects& objects);
    virtual void NativeInitlaiize();
    virtual void UnlockFeatureUI() {}
    virtual void OverrideParamFromDebugData(Kovra::BaseGameData&) {}
    virtual void SetSelectableTetriminoHolders();
    virtual void NativeProcessAwake(Kovra::BaseGameData& gameData);
    virtual void InitalizeScoreCalculator() { LoadScoreScript("lua/Score/SinglePlay"); }
    /// Side I first.
    virtual void SetUpdateOrder();
    virtual void InitializeUserPlayLog() { BeginPlayLog(AppDefine::GameType::Single); }
    virtual void InitalizeTileGroupData(Kovra::BaseGameData& gameData);
    virtual void InitalizeTetriminoController(IActorController& actorController,
                                              Kovra::BaseGameData& gameData);
    virtual void OverrideDebugStageDataTetriminoControlParam(IActorController&,
                                                             Kovra::BaseGameData&) {}
    virtual void NativeProcessStart(Kovra::BaseGameData&) { StartGimmickTask(); }
    virtual Routine InitializeTutorial();

    /// The whole of `CreateBaseObject`, for any mode.
    void CreateSides(int sideCount, std::unique_ptr<GameScoreCalculatorBase> scoreCalculator);
    /// Gives the side to a player and its controller. Side I comes first, and starts the scene's
    /// list of users afresh.
    void AddSide(std::unique_ptr<ActorPlayer> player, std::unique_ptr<IActorController> controller);
    /// The same for a person, whose input comes from `pad`.
    PlayerController& AddHumanSide(PlayerType side, std::unique_ptr<IGamePad> pad);
    /// Sets the side's cool time to that of a row of the character table.
    void ApplyCharactor(PlayerType side, const std::string& id);
    /// Sizes the work buffer for the board.
    void CreateWorkBuffer(int width, int height);
    void LoadScoreScript(std::string_view path);
    void BeginPlayLog(AppDefine::GameType gameType);
    void StartGimmickTask();
    void DestoryGimmickTask();

    /// Plays an announcement once the board is at rest; `timerControl` stops the game clock
    /// meanwhile. After the game has finished, the player can cut it short.
    Routine PlayGameProcessEffect(ProgressEffectType type, bool timerControl);

    // ---- The frame

    /// A setting of the stage editor under which the game never ends.
    virtual bool IsEnableEndlessGameMode() const;
    /// The step of this frame; 0 while the game clock is stopped.
    float FrameStep() const;
    void MainGameUpdate(bool isPause, float delteTime);
    virtual void UpdateGamePad(IActorController& actorController);
    virtual void UpdateUserPlayLog(IActorController& actorController);
    virtual void UpdateGimmickTask();
    /// Turns this frame's pad input into next frame's turn or forced put.
    virtual void CheckUserControllTask(IActorController& actorController);
    virtual bool IsRotationTap(const IActorController& actor) const;
    virtual void EnclosureInverseTileTask() {}

    // ---- The move

    void CheckClickHolderTask(IActorController& actorController);
    /// The placement rule: whether the piece in the hand may be put where it hangs.
    virtual bool CheckPutTetriminoTask(IActorController& actorController);
    /// Marks the cells that the put would cover, and the squares that it would complete.
    void UpdateTetriminoPutReadyStateTask(IActorController& actorController, bool canPut);
    virtual void PutOrCancelTetriminoTask(bool canPut, IActorController& actorController);
    /// Setting the side's `IsDuelMathingWait` here keeps the piece in the hand.
    virtual void PrePutTetriminoTask(IActorController&, TetriminoBase&) {}
    /// The piece's cells have just been painted.
    virtual void PostPutTetrimino(IActorController&, ITile& /*baseTile*/, TetriminoBase&) {}

    // ---- Combos

    /// Resolves the queued packets.
    virtual void PreUpdate();
    /// Counts the side's combo, and queues the groups that are finished.
    virtual void FieldControllerModifyUpdateTask(IActorController& actorController);
    /// After every change of the combo count.
    virtual void PostAddCombo(IActorController&, int /*fixComboCount*/) {}
    /// A packet of the mode's kind. It has the owner's combo count, unless another than -1 is
    /// given.
    virtual std::shared_ptr<BaseComboPacket> CreateComboPacket(ActorPlayer* owner,
                                                               int overrideComboCount);
    virtual std::string GetComboTimeDataKey() const { return "Single"; }
    virtual std::string GetComboExpDataKey() const { return "Single"; }

    /// The whole of `CreateComboPacket`, given an empty packet of the right kind.
    static std::shared_ptr<BaseComboPacket> FillComboPacket(std::shared_ptr<BaseComboPacket> packet,
                                                            ActorPlayer* owner,
                                                            int overrideComboCount);
    /// The cells that a packet clears, in its order.
    CellList CellsOf(const BaseComboPacket& packet) const;
    /// Their straight neighbours, in a list that the next call or put refills.
    const CellList& CellsBeside(const CellList& cells);
    /// Closes the cell's hole and tells the gimmick that opened it. False when it has none.
    bool MendHole(Tile& cell);
    /// The mode's row of the combo-experience table.
    const ComboExpParam& ComboExp() const;
    /// Adds a packet's experience to its owner's, up to what combos can bring.
    void AddComboExp(const BaseComboPacket& packet);
    /// Sums without overflowing.
    static int SumScores(int a, int b);
    static void AddScore(ActorPlayer& player, int score);

    // ---- Finish and close

    /// Sets the flags that end the game, and says whether it has.
    virtual bool CheckGameFinishTask();
    /// One frame of the wait for beaten enemies to leave; true when the board is at rest.
    virtual bool DirectionUpdate();
    virtual std::shared_ptr<BaseResultData> CreateResultData();
    virtual void SavePlayLogData();
    virtual void GameContinue() { Continue(); }

    /// Loses the game to the time limit or the ozone limit.
    void FinishByLimit();
    /// Loses the game, and says so, when no combo runs and no piece fits.
    bool FinishIfStailmate();
    /// Lets go of every side's touches, and sends back the pieces still in hand.
    void CancelTouches();
    /// Hands the result to the next scene under its class's key. On a tour the stage index goes
    /// with it.
    template <class Result>
    void HandOverResult(SceneType thisScene, const std::shared_ptr<BaseResultData>& result) {
        HandOver(thisScene, Result::PacketKey, std::dynamic_pointer_cast<Result>(result));
    }
    /// Calls `ProcessClosing` once a frame until the ending has ended.
    Routine WaitForEnding();

    std::vector<IActorController*> _updateOrderActor;
    std::unique_ptr<GameScoreCalculatorBase> _scoreCalculator;
    std::vector<Ref<HolderControllerManager>> _holderControllerManagerArray;
    std::unique_ptr<Kovra::GimmickManager> _gimmickManager;
    std::unique_ptr<UserPlayLog> _userPlayLog;
    std::shared_ptr<Debug::StageEditor::DebugStageEditorData> _debugStageData;
    /// The special-attack experience up to which combos can fill the gauge.
    float _comboMaxSpAttackExp = 3;

    // A scene may lack any of these.
    Ref<GameProgressEffectManager> _gameProgressEffect;
    Ref<TileEffectManager> _tileEffectManager;
    Ref<EnemyManager> _enemyManager;

    // Lent to the board's searches, so that a frame allocates nothing.
    GroupDictionary _groupDictionary;
    WorkBuffer _findSquareGroupListWorkBuffer;
    std::vector<int> _findTileCache;
    CellList _aroundTileCache;
    std::vector<Ref<Zevir>> _zevirList;
    std::vector<Point2D> _turnedPiece;

private:
    struct ComboStep;

    Routine WaitForBoardToRest();
    Routine Announce(ProgressEffectType type);

    void UpdateMove(IActorController& actor, float delteTime);
    void UpdateTouchControls(IActorController& actor, bool isPause);

    static Ref<TetriminoHolderController> TakeUp(ActorPlayer& player, HolderController& picked);
    ITile* FindBaseTile(const IActorController& actor) const;
    bool CoversEnemy(Point2D base, const TetriminoBase& piece) const;
    void PutPiece(IActorController& actor, ITile& baseTile, TetriminoBase& piece);
    void PaintPiece(IActorController& actor, Point2D base, TetriminoBase& piece);

    ComboStep NextComboStep(const ActorPlayer& owner) const;
    void QueueFinishedGroups(ActorPlayer& owner, const ComboStep& step);
    void ApplyComboCount(IActorController& actor, const ComboStep& step);
    int ResolveComboPacket(BaseComboPacket& packet);
    void ClearComboCell(Tile& cell);
    void ShakeCell(Tile& cell, const CellList& cleared);
    void HurtEnemiesOn(const ITile& cell);

    bool FitsSomewhere(const TetriminoBase& piece);
    void RefreshTileGroups();
    Routine AnnounceEnding();
    static void HandOver(SceneType thisScene, std::string_view key, std::any result);
};

}  // namespace Kovra
