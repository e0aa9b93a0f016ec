-- The wait for a partner on the battle link.
local battle = require "Kit.battle"

return Scene {
  battle.link(),
  battle.lobby {},
}
