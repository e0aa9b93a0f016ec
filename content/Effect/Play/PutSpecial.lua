local bursts = require "Kit.bursts"
local sound = require "Kit.sound"

return bursts.put("PutSpecial", 48, {
  sound.on_show "PutSpecial",
  bursts.flash { sprite = "Art/Effect/flare", color = "#fff3cf", size = { 420, 420 }, lifetime = { 0.4, 0.4 } },
  bursts.ring { color = "#ffd166", size = { 400, 400 }, lifetime = { 0.55, 0.55 } },
  bursts.ring { sprite = "Art/Effect/shock_square", color = "#ffffff", size = { 250, 250 }, delay = 0.08 },
  bursts.streaks { color = "#ffe9ad", burst = 22, speed = { 500, 1000 }, size = { 30, 60 } },
  bursts.stars { colors = { "#ffd166", "#ffffff", "#4be3c2" }, burst = 22, speed = { 220, 560 }, size = { 12, 26 } },
})
