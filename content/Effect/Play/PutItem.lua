local bursts = require "Kit.bursts"
local sound = require "Kit.sound"

return bursts.put("PutItem", 0, {
  sound.on_show "ItemUse",
  bursts.flash { color = "#a9dcff" },
  bursts.ring { color = "#a9dcff" },
  bursts.stars { colors = { "#ffffff", "#a9dcff", "#ffd166" } },
})
