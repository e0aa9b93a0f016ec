/*
 * Runs a game between a touch player and a computer player on the single-player base. In an
 * ordinary frame ProcessUpdate moves the main game and then any open duel offer; during a duel the
 * main game's update is skipped. A piece passes PrePutTetriminoTask, which may lock it and open an
 * offer, and later PostPutTetrimino, which turns the other side's tiles and scores them. Finished
 * combos wait in ComboPacketList until PreUpdate pays them out. When time is up, the scores pick
 * clear or over, and ProcessClose announces that and hands over the result.
 */
#include "modes/versus/MultiPlayProcessor.h"

#include "actors/ai/AIPlayerControlUI.h"
#include "actors/ai/AIPlayerController.h"
#include "actors/players/AIPlayer.h"
#include "board/cells/Tile.h"
#include "board/cells/TileStateConverter.h"
#include "board/game/MultiPlayGameData.h"
#include "board/input/TouchGamePad.h"
#include "board/pieces/ItemTetrimino.h"
#include "board/pieces/TetriminoController.h"
#include "board/records/ResultData.h"
#include "engine/core/Time.h"
#include "foundation/scenes/GamePlayScene.h"
#include "foundation/tables/ActorTables.h"
#include "modes/duel/DuelManager.h"
#include "modes/duel/DuelProgressEffectManager.h"
#include "modes/score/ScoreCalculators.h"

namespace Kovra {

namespace {

constexpr int ItemComboCount = 3;

void ApplyAISettings(AIActorStatus& status, const MultiPlayAIDataManager& table) {
    const auto* row = table.GetParam("Default");
    // Without this row the match would run on whatever numbers the status held before, so its
    // absence is an error.
    if (!row) throw Error("{} has no row \"Default\"", MultiPlayAIDataManager::SettingFilePath);
    status.MinThinkingTime = row->MinThinkingTime;
    status.MaxThinkingTime = row->MaxThinkingTime;
    status.MinMoveSpeed = row->MinMoveSpeed;
    status.MaxMoveSpeed = row->MaxMoveSpeed;
    status.ChangeEnemyTileWeight = row->ChangeEnemyTile;
    status.ComboWeight = row->Combo;
    status.ConnectEmptyTileWeight = row->ConnectEmptyTile;
    status.BrokenEnemyComboWeight = row->BrokenEnemyCombo;
}

}  // namespace

MultiPlayProcessor::MultiPlayProcessor(IProcessData* processData, SceneObjects& sceneObjects)
    : SinglePlayProcessor(processData, sceneObjects) {}

// Defined here because the header only declares DuelManager, and the unique_ptr needs the whole
// type to delete it.
MultiPlayProcessor::~MultiPlayProcessor() = default;

MultiPlayProcessor* MultiPlayProcessor::Current() {
    return dynamic_cast<MultiPlayProcessor*>(GameProcessorBase::Current());
}

void MultiPlayProcessor::CreateBaseObject() {
    CreateSides(2, std::make_unique<MultiPlayScoreCalculator>());
}

void MultiPlayProcessor::CreatePlayers(const SceneObjects& objects) {
    AddHumanSide(PlayerType::I, std::make_unique<TouchGamePad>(1));
    AddComputerSide(objects);
    ApplyCharactors();
}

void MultiPlayProcessor::AddComputerSide(const SceneObjects& objects) {
    using Weight = AIPlayerController::Weight;
    // The controller refers to the player and the game pad to the controller. Moving the
    // unique_ptrs into AddSide leaves the objects where they are, so those references stay good.
    auto player = std::make_unique<AIPlayer>();
    player->EvaluteWeight = std::make_shared<Weight>(Weight::DefaultWeight);

    auto controller = std::make_unique<AIPlayerController>(*player);
    controller->SetGamePad(std::make_unique<AIGamePad>(*controller, 1));
    if (const auto settings = objects.FindSceneObject<AIPlayerControlUI>()) {
        controller->SetMovePathCurveArray(settings->MoveCurveArray);
    }
    AddSide(std::move(player), std::move(controller));
}

void MultiPlayProcessor::ApplyCharactors() {
    ApplyCharactor(PlayerType::I, "c0001");
    ApplyCharactor(PlayerType::Other, "e0001");
}

void MultiPlayProcessor::NativeInitlaiize() {
    // ProcessUpdate uses this pointer in each frame without a check, so it must be set before the
    // first update.
    _duelManager = std::make_unique<DuelManager>(
        _sceneObjects.FindSceneObject<DuelProgressEffectManager>(), Controller(PlayerType::I));
}

void MultiPlayProcessor::InitalizeTetriminoController(IActorController& actorController,
                                                      Kovra::BaseGameData& gameData) {
    // The base goes first so that the opponent's values below have the last word.
    SinglePlayProcessor::InitalizeTetriminoController(actorController, gameData);
    if (actorController.PlayerType() != PlayerType::Other) return;
    // No finger hides this side's piece, so it hangs exactly where its input points.
    TetriminoController& drag = actorController.TetriminoController();
    drag.MoveScale = 1;
    drag.MoveTileFixRate = drag.MoveOffset = drag.MoveDelay = 0;
}

void MultiPlayProcessor::NativeProcessStart(Kovra::BaseGameData& gameData) {
    const auto& game = dynamic_cast<MultiPlayGameData&>(gameData);
    CreateWorkBuffer(game.StageData->Width, game.StageData->Height);
    if (const auto* computer = dynamic_cast<AIPlayerController*>(&Controller(PlayerType::Other))) {
        ApplyAISettings(*computer->AITarget()->AIStatus(), *game.MultiPlayAIDataManager);
    }
}

void MultiPlayProcessor::ProcessUpdate() {
    // The game clock is stopped during a duel, so the duel runs on the engine's frame time.
    if (_duelManager->IsPlayDuelGame()) return DuelGameUpdate(Time::DeltaTime());

    const float step = FrameStep();
    MainGameUpdate(Clock().IsStop(), step);
    _duelManager->UpdateMatching(step);
    // Asked after UpdateMatching, so an offer that ended in this frame is no longer accepted.
    if (_duelManager->IsMatching()) AcceptOfferUnasked(step);
}

// The opponent's taps come from no finger on this screen: there is no telling where they began.
bool MultiPlayProcessor::IsRotationTap(const IActorController& actor) const {
    return actor.PlayerType() == PlayerType::Other ? actor.IsTapPad()
                                                   : SinglePlayProcessor::IsRotationTap(actor);
}

void MultiPlayProcessor::PrePutTetriminoTask(IActorController& actorController,
                                             TetriminoBase& tetrimino) {
    const ActorStatus& status = actorController.Status();
    const bool isStrongAttack = status.IsSpecialAttack &&
                                tetrimino.AttackLevel == AttackLevelType::Strong &&
                                !dynamic_cast<ItemTetrimino*>(&tetrimino);
    // An offer locks the piece, and its put comes through here again afterwards. Comparing with
    // _contestedPiece lets that second pass go by; without it the same piece could raise offer
    // after offer.
    if (isStrongAttack && !status.DuelWinnerChance && _contestedPiece != &tetrimino) {
        DuelMatchingStart(actorController);
    }
}

void MultiPlayProcessor::DuelMatchingStart(IActorController& actorController) {
    // One offer at a time: a strong piece put while one is open is neither locked nor remembered.
    if (_duelManager->IsMatching()) return;
    const bool isLocal = actorController.PlayerType() == PlayerType::I;
    ActorPlayer& offered = Controller(isLocal ? PlayerType::Other : PlayerType::I).Target();
    _contestedPiece = actorController.LockTetrimino();
    _duelManager->StartMathcing(offered, actorController.Target());
}

void MultiPlayProcessor::AcceptOfferUnasked(float step) {
    _aiDuelAcceptTIme += step;
    // The count starts at 1 and DuelGameStart lowers it however the duel was accepted, so after
    // the first duel no offer is taken up this way. Later duels can push it below zero, hence the
    // test for more than 0.
    if (_aiDuelAcceptCount > 0 && _aiDuelAcceptTIme >= _duelManager->MatchingTimer().NowTime() &&
        std::ranges::any_of(_updateOrderActor, &IActorController::IsAcceptDuel)) {
        DuelGameStart();
    }
}

void MultiPlayProcessor::DuelGameStart() {
    if (!_duelManager->IsMatching()) return;
    _duelManager->MathingComplite();
    // Cleared so that consent to this duel does not carry over to the next offer.
    for (const auto& player : _players) player->IsAcceptDuel = false;
    --_aiDuelAcceptCount;
    Clock().Stop(GameTimer::TimerStopType::All);
}

// The duel takes a whole step for each side, so it runs at twice the pace of its settings.
void MultiPlayProcessor::DuelGameUpdate(float deltaTime) {
    for (IActorController* actor : _updateOrderActor) {
        UpdateGamePad(*actor);
        UpdateUserPlayLog(*actor);
        _duelManager->UpdateDuelGame(deltaTime);
        // Restarts the clock that DuelGameStart stopped; from the next frame on ProcessUpdate runs
        // the main game again.
        if (!_duelManager->IsPlayDuelGame()) Clock().Play();
    }
}

void MultiPlayProcessor::PostPutTetrimino(IActorController& actorController, ITile& baseTile,
                                          TetriminoBase& targetTetrimino) {
    if (_contestedPiece == &targetTetrimino) _contestedPiece = nullptr;
    InverseTile(actorController, baseTile, targetTetrimino);
}

void MultiPlayProcessor::InverseTile(IActorController& actorController, ITile& baseTile,
                                     TetriminoBase& targetTetrimino) {
    Board().GetAroundTileIndexFromTetrimino(
        _aroundTileCache, _findSquareGroupListWorkBuffer, baseTile.Index(), targetTetrimino,
        GameFieldDataController::AroundType::VerticalAndHorizontal);
    if (targetTetrimino.AttackLevel != AttackLevelType::Normal) return;

    const auto theirs = TileStateConverter::InverseUserTypeToState(actorController.PlayerType());
    int count = 0;
    for (ITile* cell : _aroundTileCache) {
        if (!ITile::HasState(cell->State(), theirs, false)) continue;
        cell->AsTile()->TryInversePieceTile();
        ++count;  // even when its protection holds
    }
    // The side that put the piece is paid for attempts: with three such neighbours, one of them
    // protected, InverseTile still gets 3.
    AddScore(actorController.Target(), _scoreCalculator->InverseTile(count));
}

void MultiPlayProcessor::CreateRandomItem(IActorController& actorController, int comboCount) {
    // Tested for equality, so a combo sets the flag on reaching 3 and not again at 4 or 5.
    // PreUpdate takes the flag back.
    if (comboCount == ItemComboCount) actorController.Target().CanCreateRandomItem = true;
}

std::shared_ptr<BaseComboPacket> MultiPlayProcessor::CreateComboPacket(ActorPlayer* owner,
                                                                       int overrideComboCount) {
    return FillComboPacket(std::make_shared<MultiPlayComboPacket>(), owner, overrideComboCount);
}

void MultiPlayProcessor::PreUpdate() {
    for (const auto& player : _players) player->CanCreateRandomItem = false;
    // The list is emptied before the loop, so a packet added while another is being resolved lands
    // in the new list and waits for the next PreUpdate instead of disturbing this iteration.
    for (const auto& packet : std::exchange(ComboPacketList, {})) ResolveComboPacket(*packet);
}

void MultiPlayProcessor::ResolveComboPacket(BaseComboPacket& packet) {
    const PlayerType side = packet.Owner->PlayerType;
    ExecGameEvent(EventType::Tile, TileEventParam::Create(TileEventType::Delete), side);
    // Taken once, before the tiles are reset, so the event and the score work on the same cells.
    const CellList cells = CellsOf(packet);
    for (ITile* cell : cells) {
        cell->AsTile()->FinishCombo(side);
        cell->AsTile()->ResetAttackLevel();
    }
    ExecGameEvent(EventType::Combo, ComboEventParam::Create(0, ComboEventType::Delete, cells, -1),
                  side);

    AddComboExp(packet);
    // The calculator gets only the packet, so the cells and their neighbours have to be filled in
    // before FinishCombo is called.
    packet.SetComboPacketParameter(packet.ComboCount, cells, CellsBeside(cells), {});
    AddScore(*packet.Owner, _scoreCalculator->FinishCombo(&packet));
}

bool MultiPlayProcessor::CheckGameFinishTask() {
    if (IsEnableEndlessGameMode() || !Clock().IsTimeOver()) return false;
    // A draw goes to the local player: at 500 against 500 this is false and the game is cleared.
    const bool isBehind =
        Controller(PlayerType::I).Status().Score() < Controller(PlayerType::Other).Status().Score();
    isBehind ? SetGameOver() : SetGameClear();
    return true;
}

Routine MultiPlayProcessor::ProcessClose() {
    CancelTouches();
    RaiseSequence(SequenceEventType::EarlyEnd);
    co_await AnnounceWinner();
    RaiseSequence(SequenceEventType::End);

    // Comes before CreateResultData reads the scores, so that points added here would be in the
    // result.
    _scoreCalculator->FinishGame(Clock().RemainingSeconds());
    HandOverResult<MultiPlayResultData>(SceneType::MultiPlay, CreateResultData());
    co_await WaitForEnding();
    SavePlayLogData();
    _sceneObjects.EnableSceneObjects(false);
}

Routine MultiPlayProcessor::AnnounceWinner() {
    using enum ProgressEffectType;
    if (IsStailmate()) co_await PlayGameProcessEffect(GameFailed, true);
    if (IsStailmate()) co_await PlayGameProcessEffect(Stailmate, true);
    if (!IsGameClear() && !IsGameOver()) co_return;

    // Read once, so both effects tell the same outcome even though the coroutine is suspended in
    // between.
    const bool hasWon = IsGameClear();
    co_await PlayGameProcessEffect(hasWon ? GameWin : GameLose, true);
    co_await PlayGameProcessEffect(hasWon ? GameClear : GameOver, true);
    SetGameEndingEnd();
}

std::shared_ptr<BaseResultData> MultiPlayProcessor::CreateResultData() {
    auto result = std::make_shared<MultiPlayResultData>();
    result->IsClear = IsGameClear();
    result->PlayerScore = Controller(PlayerType::I).Status().Score();
    result->EnemyScore = Controller(PlayerType::Other).Status().Score();
    // The result's score meter reads the sum, as in the other modes.
    result->SumScore = result->PlayerScore;
    return result;
}

}  // namespace Kovra
