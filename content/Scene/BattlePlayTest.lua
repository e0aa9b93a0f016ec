-- The battle screen with the debug panels of the link, whose settings point at its end.
local battle = require "Kit.battle"

return Scene {
  battle.link { BattlePlaySetting { _server = "." }, ConnectServer {} },
  battle.lobby { title = "BATTLE TEST" },
}
