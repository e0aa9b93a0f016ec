#pragma once

namespace Kovra {

/// The scenes that the loader knows. Each value's name is the scene's name.
enum class SceneType {
    Title,
    SinglePlay,
    SinglePlayCore,
    SinglePlayUI,
    MultiPlay,
    MultiPlayCore,
    MultiPlayUI,
    BattlePlay,
    EndlessPlay,
    EndlessPlayCore,
    EndlessPlayUI,
    EndlessPlayCompose,
    SinglePlayResult,
    MultiPlayResult,
    AreaCutScene,
    AreaMap,
    ReplaySinglePlay,
    ReplayMultiPlay,
    ReplayButtlePlay,
    Ending,
    TitleForFairo,
    FairoStageLoader,
    StandAloneTitle,
    MissionList,
    MissionListUI,
    MissionListCore,
    Bootstrap,
    VideoNetADSSample,
};

}  // namespace Kovra
