local endless = require "Kit.endless"
local hud = require "Kit.hud"
local play = require "Kit.play"

return Scene {
  play.core { mode = "Endless", result = "StandAloneTitle", slots = { startActive = false } },
  endless.locks(),
  hud.endless(),
  endless.continue(),
  endless.result(),
  play.freeze "/Locks",
}
