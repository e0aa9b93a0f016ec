#pragma once

namespace Kovra {

/// The announcements with which a game starts and ends.
enum class ProgressEffectType {
    GameStart,
    GameWin,
    GameLose,
    GameClear,
    GameFailed,
    GameOver,
    Stailmate,
    TimeUp,
    Continue,
};

}  // namespace Kovra
