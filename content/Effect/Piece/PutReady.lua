-- A dragged piece that fits swells once, then hovers over its cells.
local anim = require "Kit.anim"

return Asset(anim.controller {
  anim.state "Fit" {
    next = "Hover",
    anim.factor("Body", "scale", { { 0, 0.9 }, { 0.07, 1.08, "Out" }, { 0.16, 1 } }),
  },
  anim.state "Hover" {
    loop = true,
    anim.factor("Body", "scale", { { 0, 1 }, { 0.35, 0.95 }, { 0.7, 1 } }),
  },
})
