/*
 * Collects what is needed to retrace a game and writes it to a file. Initialize comes first and
 * records the mode, screen size, random seeds and stage; each AddUserLog then appends one pad
 * record to the list of the controller's side. Save writes the whole log into the folder of its
 * mode, under a name not yet taken.
 */
#include "modes/log/UserPlayLog.h"

#include "actors/players/IActorController.h"
#include "board/game/CurrentGame.h"
#include "board/game/EndlessPlayGameData.h"
#include "board/game/GameDataManager.h"
#include "board/game/MultiPlayGameData.h"
#include "board/game/SinglePlayGameData.h"
#include "board/input/IGamePad.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Screen.h"
#include "foundation/time/WallClock.h"
#include "tools/files/File.h"

namespace Kovra {

namespace {

using AppDefine::GameType;

template <class Game, class Stage>
void CopyStage(const BaseGameData& gameData, Stage& stage) {
    // The cast yields null for another mode's record; then, or without stage data, the stage stays
    // as it was. Otherwise the log gets its own copy.
    const auto* game = dynamic_cast<const Game*>(&gameData);
    if (game && game->StageData) stage = *game->StageData;
}

/// The button that stands for a break in the game: the player's pause, or the count after a return
/// from the background.
GamePadButton BreakButton(const GameTimer& clock) {
    using enum GameTimer::TimerStopType;
    // StopType counts only while the clock is stopped. A stop for another cause, such as
    // Direction, gives NONE.
    if (clock.IsStop() && clock.StopType == Game) return GamePadButton::PAUSE;
    if (clock.IsStop() && clock.StopType == BackGround) return GamePadButton::CANCEL;
    return GamePadButton::NONE;
}

}  // namespace

std::filesystem::path UserPlayLog::GetPlayLogDirectory(GameType gameType, bool) {
    const std::string dataFolder = Files::DataFolder();
    switch (gameType) {
        case GameType::Single:
            // Joined as text, not as path parts, so no separator is added between the two strings.
            return dataFolder + SinglePlayLogDirectory;
        case GameType::Multi:
            return dataFolder + MultiPlayLogDirectory;
        case GameType::Battle:
            return dataFolder + BattlePlayLogDirectory;
        // Endless has no case of its own, so its logs go straight into the data folder.
        default:
            return dataFolder;
    }
}

std::string UserPlayLog::GetFileName(int number) {
    const std::string time = WallClock::Format(WallClock::Now(), "%Y%m%d_%H%M%S");
    // The first name has no suffix; number 2 puts _2 before the extension.
    return number == 1 ? time + ".log.json" : fmt::format("{}_{}.log.json", time, number);
}

void UserPlayLog::Initialize(GameType gameType, const GameDataManager& gameDataManager) {
    BaseGameData& gameData = *gameDataManager.GameData();
    auto& log = UserPlayLogData;
    log.DisplaySize = Screen::Size();
    log.GameType = gameType;
    log.GameRandomSeed = gameData.GetRandomProvider().GetThreadRandom().Seed();
    log.UserRandomSeedArray = gameData.GetUserRandomSeeds(PlayerType::I);
    // Cleared first, so that a game without an opponent keeps no seeds from an earlier Initialize;
    // the modes for two sides fill it below.
    log.EnemyRandomSeedArray = {};

    if (gameType == GameType::Single) {
        CopyStage<SinglePlayGameData>(gameData, log.SinglePlayStageData);
    } else if (gameType == GameType::Endless) {
        CopyStage<EndlessPlayGameData>(gameData, log.EndlessPlayStageData);
    } else if (gameType == GameType::Multi || gameType == GameType::Battle) {
        CopyStage<MultiPlayGameData>(gameData, log.MultiPlayStageData);
        log.EnemyRandomSeedArray = gameData.GetUserRandomSeeds(PlayerType::Other);
    }
}

void UserPlayLog::AddUserLog(const IActorController& actorController) {
    const bool isLocal = actorController.PlayerType() == PlayerType::I;
    auto& frames = isLocal ? UserPlayLogData.PadDataList : UserPlayLogData.OtherPadDataList;
    // The reference points into the list and holds only until the next record is appended, so the
    // fields below are filled in at once.
    GamePadData& record = frames.emplace_back(actorController.GamePad()->CreateGamePadData());
    if (!isLocal) return;
    // A replay needs these as well, and neither can be told from the finger.
    record.PadScreenPosition = actorController.TetriminoCenterScreenPosition();
    record.TouchButton = BreakButton(*CurrentGame::Clock());
}

bool UserPlayLog::Save() const {
    try {
        const std::filesystem::path folder = GetPlayLogDirectory(UserPlayLogData.GameType);
        std::filesystem::create_directories(folder);
        std::filesystem::path file = folder / GetFileName();
        // Names are exact only to the second, so a second log within it finds the plain name taken
        // and tries _2, then _3.
        for (int number = 2; Files::Exists(file); ++number) file = folder / GetFileName(number);
        Debug::IO::File::Save(file, UserPlayLogData);
        return true;
    } catch (const std::exception& error) {
        Log::Error("The play log could not be saved: {}", error.what());
        return false;
    }
}

}  // namespace Kovra
