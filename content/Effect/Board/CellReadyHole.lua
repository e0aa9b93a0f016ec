-- The warning on a cell where a hole is about to open.
local anim = require "Kit.anim"

local sign = anim.keys("Sign", "active", true)

return Asset(anim.controller {
  anim.state "None" { length = 0.1 },
  anim.state "Appear" {
    on = "ReadyTrigger", next = "Warn",
    sign,
    anim.call(0, "HoleWarningSound", "Play"),
    anim.keys("Sign", "scale", { { 0, 0 }, { 0.22, 0.9, "Back" } }),
  },
  anim.state "Warn" {
    loop = true,
    sign,
    anim.keys("Sign", "scale", { { 0, 0.9 }, { 0.4, 0.78 }, { 0.55, 0.9, "Out" } }),
    -- A ring closes in on the cell, again and again.
    anim.keys("Ring", "active", true),
    anim.keys("Ring", "scale", { { 0, 1.5 }, { 0.55, 0.9, "Out" } }),
    anim.keys("Ring", "rotation.z", { { 0, 0 }, { 0.55, -50 } }, "Linear"),
    anim.keys("Ring", "color", { { 0, "#ff4d6d00" }, { 0.2, "#ff4d6dcc" }, { 0.55, "#ff4d6d00" } }),
  },
  anim.state "Vanish" {
    on = "ReadyFinishTrigger", next = "None",
    sign,
    anim.keys("Sign", "scale", { { 0, 0.9 }, { 0.16, 1.35, "Out" } }),
    anim.keys("Sign", "color.a", { { 0, 1 }, { 0.16, 0 } }),
  },
})
