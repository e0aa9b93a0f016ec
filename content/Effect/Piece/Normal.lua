-- A dragged piece that can't be put here shrinks back and trembles.
local anim = require "Kit.anim"

return Asset(anim.controller {
  anim.state "Refuse" {
    loop = true,
    anim.factor("Body", "scale", 0.9),
    anim.sway("Body", "rotation.z", 2.5, 0.4),
  },
})
