local bursts = require "Kit.bursts"

return bursts.put("PutItem", 0, {
  bursts.flash { color = "#a9dcff" },
  bursts.ring { color = "#a9dcff" },
  bursts.stars { colors = { "#ffffff", "#a9dcff", "#ffd166" } },
})
