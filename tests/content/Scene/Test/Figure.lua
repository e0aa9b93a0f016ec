-- Five objects and one busy animator.
local anim = require "Kit.anim"

return Object "Figure" {
  anim.loop {
    anim.sway("Head", "position.y", 4, 1),
    anim.sway("Arm", "rotation.z", 20, 1),
    anim.keys("Body", "scale", { { 0, 1 }, { 0.5, 1.1 }, { 1, 1 } }),
  },
  Object "Head" {}, Object "Body" {}, Object "Arm" {}, Object "Leg" {},
}
