local bursts = require "Kit.bursts"

return bursts.put("PutPiece", 0, {
  bursts.ring { color = "#c8fff1c0", size = { 320, 320 } },
  bursts.sparks { colors = { "#ffffff", "#c8fff1", "#4be3c2" }, shape = "Ring", shapeSize = { 110, 110 }, radial = true },
})
