-- A resting piece pops into its slot, then breathes.
local anim = require "Kit.anim"

return Asset(anim.controller {
  anim.state "Appear" {
    next = "Rest",
    anim.factor("Body", "scale", { { 0, 0.2 }, { 0.3, 1, "Back" } }),
  },
  anim.state "Rest" {
    loop = true,
    anim.factor("Body", "scale", { { 0, 1 }, { 1.1, 0.94 }, { 2.2, 1 } }),
  },
})
