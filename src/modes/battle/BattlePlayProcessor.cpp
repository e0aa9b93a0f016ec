#include "modes/battle/BattlePlayProcessor.h"

#include "actors/players/PlayerController.h"
#include "board/input/InputManager.h"
#include "board/input/TouchGamePad.h"
#include "engine/core/Time.h"
#include "foundation/application/Main.h"
#include "foundation/clocks/GameTimer.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "modes/battle/Server.h"

namespace Kovra {

namespace {

constexpr int SpareFrames = 60;
/// Frames, beyond the link's own lag, from which on this device catches up.
constexpr int CatchUpLag = 3;

/// Pauses and duels use up frames but no time, so a game can outlast its lists. It then runs to
/// its end without input.
std::optional<GamePadData> RecordOf(const Server::PadRecords& records, int frame) {
    return frame < std::ssize(records) ? records[frame] : GamePadData();
}

template <class Pad>
Pad& PadOf(const IActorController& controller) {
    return dynamic_cast<Pad&>(*controller.GamePad());
}

}  // namespace

BattlePlayProcessor::BattlePlayProcessor(IProcessData* processData, SceneObjects& sceneObjects)
    : MultiPlayProcessor(processData, sceneObjects),
      _earlierFrameRate(std::exchange(Time::Get().TargetFrameRate, Main::FPS)) {}

BattlePlayProcessor::~BattlePlayProcessor() {
    Time::Get().TargetFrameRate = _earlierFrameRate;
}

Server& BattlePlayProcessor::NetWrokServer() {
    return *Server::Instance();
}

void BattlePlayProcessor::CreatePlayers(const SceneObjects&) {
    AddHumanSide(PlayerType::I, std::make_unique<TouchGamePad>(1));
    AddHumanSide(PlayerType::Other, std::make_unique<PersistenceGamePad>());
}

Routine BattlePlayProcessor::ProcessAwake() {
    NetWrokServer().BattlePlayProcessor = this;
    NetWrokServer().SendRandomSeed();
    while (!NetWrokServer().IsReceiveRandomSeed()) co_await NextFrame{};
    NetWrokServer().SendGameFieldData(MultiPlayStageData::CreateDebugStageData());
    while (!NetWrokServer().IsReceiveGameFieldData()) co_await NextFrame{};
    co_await MultiPlayProcessor::ProcessAwake();
}

Routine BattlePlayProcessor::ProcessStart() {
    const int length = Main::FPS * static_cast<int>(Clock().LimitTime) + SpareFrames;
    NetWrokServer().CreateGamePadArray(length);
    Log::Info("The battle has room for {} frames", length);
    co_await MultiPlayProcessor::ProcessStart();

    _updateOrderActor = {GetEnemyController(), GetPlayerController()};
    NetWrokServer().SetFinishLoadBattlePlayScene();
    while (!NetWrokServer().CanPlayBattle() && !IsAbort()) co_await NextFrame{};

    NetWrokServer().SetStartGame();
    Clock().Reset();
    Clock().Play();
    DelayUpdateStartFrame = NetWrokServer().DelayPadInterfaceFrame();
}

bool BattlePlayProcessor::PreProcessUpdate() {
    InputManager::Instance()->InputUpdate();
    const int frame = Clock().FixFrame;
    const bool isDue = frame >= DelayUpdateStartFrame;
    const bool runs = isDue && PartnerRecord(DelayFixFrame);
    if (isDue && !runs) DelayUpdateStartFrame = frame + NetWrokServer().DelayPadInterfaceFrame();

    if (runs && CanCatchUp(frame)) {
        Log::Debug(" dely: {}のあっぷでーとをはじめます ", DelayFixFrame);
        PushDueRecords();
        ProcessUpdate();
    }
    RecordLocalInput(frame);
    if (runs) PushDueRecords();
    Clock().UpdateFixFrame(Main::FPS);
    return runs;
}

// Nobody is waited for beyond the frames that the lists have room for. With the time up or in a
// duel the game can't be paused, so a partner who has gone would leave no way out of it.
std::optional<GamePadData> BattlePlayProcessor::PartnerRecord(int frame) const {
    const Server::PadRecords& records = NetWrokServer().EnemyGamePadDataList;
    const std::optional<GamePadData> record = RecordOf(records, frame);
    return record || Clock().FixFrame < std::ssize(records) ? record : GamePadData();
}

// The local records need no test: every frame before this one has left its own.
bool BattlePlayProcessor::CanCatchUp(int frame) const {
    return frame - DelayFixFrame - NetWrokServer().DelayPadInterfaceFrame() >= CatchUpLag &&
           PartnerRecord(DelayFixFrame + 1);
}

// The circle pad follows the finger at once, and the piece follows it when this record is due.
// Until the delayed pick has brought up the circle, the finger itself is the control point.
void BattlePlayProcessor::RecordLocalInput(int frame) {
    IActorController& local = *GetPlayerController();
    GamePadData record;
    TouchGamePad::UpdateInputData(record, frame);

    const Vector3 inForce = local.TetriminoCenterScreenPosition();
    local.SetTetriminoCenterScreenPosition(record.TouchScreenPosition);
    PadOf<TouchGamePad>(local).UpdatePadData(record);
    record.PadScreenPosition = local.TetriminoCenterScreenPosition();
    local.SetTetriminoCenterScreenPosition(inForce);

    Server::PadRecords& records = NetWrokServer().PlayerGamePadDataList;
    if (frame < std::ssize(records)) records[frame] = record;
    NetWrokServer().SendPlayerGamePadData(record);
}

void BattlePlayProcessor::PushDueRecords() {
    const auto push = [](IActorController& side, const std::optional<GamePadData>& record) {
        PadOf<DelayGamePad>(side).PushGamePadData(record);
        // A record without a pad position is of a finger on neither a slot nor a cell.
        if (record && record->IsTouch() && record->PadScreenPosition != Vector3(0)) {
            side.SetTetriminoCenterScreenPosition(record->PadScreenPosition);
        }
    };
    push(*GetEnemyController(), PartnerRecord(DelayFixFrame));
    push(*GetPlayerController(), RecordOf(NetWrokServer().PlayerGamePadDataList, DelayFixFrame));
    ++DelayFixFrame;
}

void BattlePlayProcessor::UpdateGamePad(IActorController& actorController) {
    if (actorController.PlayerType() != PlayerType::Other) return;
    actorController.GamePad()->Update();
    // The landing control, which covers the screen, serves side I alone.
    if (actorController.IsTouchUp())
        dynamic_cast<PlayerController&>(actorController).IsLandingMode = true;
}

}  // namespace Kovra
