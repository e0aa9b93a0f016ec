#pragma once

namespace Kovra::AppDefine {

/// The kind of a play scene; it picks the per-game record and the game processor.
enum class GameType {
    None,
    Single,
    Multi,
    MultiStudy,
    Battle,
    Endless,
    ReplaySingle,
    ReplayMulti,
    ReplayBattle,
};

/// The kind of a menu scene; it picks the menu record and the menu processor.
enum class MenuType {
    None,
    Title,
    TitleForFairo,
    AreaMap,
    SinglePlayResult,
    MultiPlayResult,
    Ending,
    StandAloneTitle,
    MissionList,
    VideoNetADSSample,
    Bootstrap,
};

/// The pooled render textures, which go by these names.
enum class RenderTextureType {
    MainColor,
    MainDepth,
    MetaballColor,
    MetaballSeed,
    WorkDepth0,
    WorkColor0,
    WorkColor1,
    WorkDepth1,
    None,
};

}  // namespace Kovra::AppDefine
