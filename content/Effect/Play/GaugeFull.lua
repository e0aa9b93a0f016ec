-- The burst of a special gauge that has reached its first level.
local bursts = require "Kit.bursts"
local sound = require "Kit.sound"

return Object "GaugeFull" {
  bursts.self_destroying(),
  sound.on_show "GaugeFull",
  bursts.flash { sprite = "Art/Effect/flare", color = "#ffe9ad", size = { 380, 380 }, lifetime = { 0.5, 0.5 } },
  bursts.ring { color = "#ffd166", size = { 340, 340 }, lifetime = { 0.55, 0.55 } },
  bursts.stars { colors = { "#ffd166", "#ffffff" }, speed = { 300, 620 }, size = { 20, 38 } },
}
