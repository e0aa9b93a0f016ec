/*
 * Prepares a game that stays busy enough to be measured and lets the bot play it. Single and
 * versus games read a stage written to a temporary file, while a battle gets its stage, seeds and
 * the partner's input through direct calls to the server object. The constructor brings the game
 * to its start, and only then may Play be called.
 */
#include "BusyGame.h"

#include <random>

#include "engine/core/Fields.h"
#include "engine/render/Graphics.h"
#include "engine/services/Files.h"
#include "foundation/stages/MultiPlayStageData.h"
#include "foundation/stages/SinglePlayStageData.h"
#include "modes/battle/Server.h"

namespace Kovra {

namespace {

constexpr int Side = 10;

SinglePlayStageData SingleStage() {
    SinglePlayStageData stage;
    stage.PlayTime = 9999;
    stage.GameClearOzonCount = 9999;
    stage.Width = stage.Height = Side;
    stage.HoleTypes.clear();
    stage.GimmickData[0] = {.ID = "Shower", .Range = {}};
    for (int cell = 0; cell < Side * Side; ++cell) {
        // Multiplying by 7 scatters the holes: cells 0, 2 and 5 give 0, 3 and 2 and are holes,
        // cell 1 gives 7 and isn't. That makes 37 holes in 100 cells.
        stage.HoleTypes.push_back(cell * 7 % 11 < 4 ? 1 : 0);
        stage.GimmickData[0].Range.push_back({cell, 1});
    }
    return stage;
}

/// The middle is taken, in alternating blocks of the two sides.
MultiPlayStageData TwoSidedStage() {
    MultiPlayStageData stage{
        .Width = Side, .Height = Side, .TilePlayerTypes = std::vector<int>(Side * Side)};
    for (int y = 3; y < 7; ++y) {
        for (int x = 2; x < 8; ++x) {
            // Blocks are two cells wide and high. The + 1 pairs rows 3 with 4 and 5 with 6, as the
            // area starts on an odd row: (2, 3) gives 2, (4, 3) gives 1 and (2, 5) gives 1.
            stage.TilePlayerTypes[y * Side + x] = 1 + (x / 2 + (y + 1) / 2) % 2;
        }
    }
    return stage;
}

/// Once a second the partner drags a piece to some cell and lets go, whether it fits there or not.
GamePadData PartnersRecord(int frame) {
    using enum GamePadData::GamePadFlag;
    constexpr int Period = 60, DragFrames = 12;
    constexpr std::array Slots{HolderID::TetriminoHolder1, HolderID::TetriminoHolder2,
                               HolderID::TetriminoHolder3};
    const int move = frame / Period, moment = frame % Period;
    // Seeded with the move's number, so all frames of one drag aim at the same cell and every run
    // sends the same input.
    const int cell = static_cast<int>(std::mt19937(move)() % (Side * Side));

    GamePadData record{.FixFrame = static_cast<std::int16_t>(frame)};
    // Frame 60 is move 1, moment 0, and touches the second holder; frames 61 to 71 hold the piece
    // over the cell, frame 72 lets go, and frames up to 119 carry no touch.
    if (moment == 0) {
        record.TetriminoHolderID = Slots[move % Slots.size()];
        record.StateFlag = IsTouch | IsTouchDown | IsOnTetriminoHolder;
    } else if (moment <= DragFrames) {
        record.TileIndex = {cell % Side, cell / Side};
        record.StateFlag = (moment < DragFrames ? IsTouch : IsTouchUp) | IsOnTile;
    }
    return record;
}

}  // namespace

BusyGame::BusyGame(BusyMode mode, bool isDrawn, std::uint32_t seed)
    : _game(Options(mode, isDrawn, seed)) {
    if (mode == BusyMode::Battle) JoinPartner();
    // One drawn frame, as under a transition's cover.
    _game.Step(3);
    if (isDrawn) Graphics::Get().Render();
    Hand(_game).WaitForStart();
    // Set last, so that the wait for the start isn't drawn frame by frame.
    Graphics::Get().DrawsEveryFrame = isDrawn;
}

bool BusyGame::Play(int frames, decltype(Driver::AroundFrame) around) {
    // Replaced on each call, so a call without `around` also drops the one before.
    _game.AroundFrame = std::move(around);
    return Bot(_game).Play(frames);
}

DriverOptions BusyGame::Options(BusyMode mode, bool isDrawn, std::uint32_t seed) const {
    // Indexed by BusyMode, so the order must follow its enumerators.
    constexpr std::array Scenes{"SinglePlay", "EndlessPlay", "MultiPlay", "BattlePlay"};
    DriverOptions options{.Scene = Scenes[static_cast<int>(mode)], .Seed = seed, .Render = isDrawn};
    if (mode == BusyMode::Single || mode == BusyMode::Versus) {
        options.StageFile = _folder.Path() / "stage.json";
        Files::Write(options.StageFile,
                     mode == BusyMode::Single ? ToJson(SingleStage()) : ToJson(TwoSidedStage()));
    }
    return options;
}

// The partner's whole game is handed straight to the link's end, with no socket between.
void BusyGame::JoinPartner() {
    _game.Step();
    Server& server = *Server::Instance();
    server._RecieveGameFieldData(ToJson(TwoSidedStage()));
    server._RecieveRandomSeed({1, 2, 3, 4}, {5, 6, 7, 8});
    server._SetFinishLoadBattlePlayScene(0);
    server._SetFinishLoadBattlePlayScene(1);
    server._SetStartGame();
    _game.StepUntil([&] { return !server.EnemyGamePadDataList.empty(); });
    // One record is sent per entry of the list, which is why the list must have been filled first.
    for (int frame = 0; frame < std::ssize(server.EnemyGamePadDataList); ++frame) {
        server._RecieveEnemyGamePadData(PartnersRecord(frame).CreateSendData());
    }
}

}  // namespace Kovra
