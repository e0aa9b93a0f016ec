local bursts = require "Kit.bursts"
local sound = require "Kit.sound"

return bursts.put("PutStrong", 48, {
  sound.on_show "PutStrong",
  bursts.flash { color = "#ffd166", size = { 240, 240 } },
  bursts.ring { color = "#ffe9ad", size = { 340, 340 } },
  bursts.streaks { color = "#ffe9ad", speed = { 500, 900 }, size = { 30, 60 } },
  bursts.stars { colors = { "#ffd166", "#ffffff" }, speed = { 260, 520 }, size = { 18, 32 } },
})
