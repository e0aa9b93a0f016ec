#pragma once

#include <filesystem>
#include <string>

#include "board/records/UserPlayLogData.h"

namespace Kovra {

class GameDataManager;
class IActorController;

/// A log's file holds this record as JSON.
using PlayLogFile = UserPlayLogData;

/// Records a game's seeds, stage and input, and writes them to a file.
class UserPlayLog {
public:
    /// The scene packet's key for a log that is to be replayed.
    static constexpr const char* PLAY_LOG_PACKET_NAME = "PLAY_LOG";

    // Below the data folder.
    static constexpr const char* SaveParentDirectory = "/Local/Resources/Data/PlayLog/";
    static constexpr const char* SinglePlayLogDirectory = "/Local/Resources/Data/PlayLog/Brenna/";
    static constexpr const char* MultiPlayLogDirectory = "/Local/Resources/Data/PlayLog/Holvi/";
    static constexpr const char* BattlePlayLogDirectory = "/Local/Resources/Data/PlayLog/Multi/";

    /// The data folder itself for a type that has no folder of its own.
    static std::filesystem::path GetPlayLogDirectory(AppDefine::GameType gameType,
                                                     bool autoConvertSafePath = false);
    /// The local time, as in "20240131_235959.log.json". Further logs of the same second have
    /// "_2", "_3" and so on after it.
    static std::string GetFileName(int number = 1);

    void Initialize(AppDefine::GameType gameType, const GameDataManager& gameDataManager);
    /// Appends the side's input of this frame.
    void AddUserLog(const IActorController& actorController);
    /// Never replaces an earlier log. A failure is logged and gives false.
    bool Save() const;

    Kovra::UserPlayLogData UserPlayLogData;
};

}  // namespace Kovra
