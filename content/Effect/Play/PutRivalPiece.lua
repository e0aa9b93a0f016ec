local bursts = require "Kit.bursts"

return bursts.put("PutRivalPiece", 0, {
  bursts.ring { color = "#ff9db5a0", size = { 260, 260 } },
  bursts.sparks { colors = { "#ffd6e0", "#ff6f91" }, burst = 8, shape = "Ring", shapeSize = { 110, 110 }, radial = true },
})
