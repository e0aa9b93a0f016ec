-- What each screen loads: its main scene, then the scenes in `sub` and `debug`, in order. A name
-- that the game loads by request must be a SceneType.

local function screen(name)
  return function(added)
    return { ID = name, Params = {
      MainSceneName = added.main or name,
      SubSceneNames = added.sub or {},
      DebugSceneNames = added.debug or {},
    } }
  end
end

return { Items = {
  screen "Bootstrap" {},

  screen "StandAloneTitle" {},

  screen "MissionList" {},

  screen "EndlessPlay" {},

  screen "Title" {},

  screen "AreaCutScene" {},

  screen "AreaMap" {},

  screen "SinglePlay" {},

  screen "SinglePlayResult" {},

  screen "MultiPlay" {},

  screen "MultiPlayResult" {},

  screen "BattlePlay" {},

  screen "ReplayList" {},

  screen "TitleForFairo" {},

  screen "FairoStageLoader" {},

  screen "Ending" {},

  screen "VideoNetADSSample" {},

  screen "SinglePlayStageEditor" {},

  screen "EndlessPlayStageEditor" {},

  screen "MultiPlayStageEditor" {},

  screen "DebugStageLoad" {},

  screen "BattlePlayTest" { debug = { "Debug/OpponentTouch" } },

  screen "MultiPlayTest" { main = "MultiPlay", debug = { "Debug/OpponentTouch" } },
} }
