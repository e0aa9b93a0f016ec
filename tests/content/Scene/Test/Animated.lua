local anim = require "Kit.anim"

local slide = {
  anim.offset("Body", "position.x", { { 0, 0 }, { 1, 60 } }, "Linear"),
  anim.keys("Lamp", "active", { { 0, false }, { 0.5, true } }),
  anim.call(0, ".", "Note", "start"),
  anim.call(1, ".", "Note", "end"),
}

return Object "Animated" {
  anim.animator {
    anim.state "Idle" { triggers = { Go = "Slide" } },
    anim.state "Slide" { slide, next = "Idle" },
    anim.state "Spin" {
      on = "SpinTrigger", loop = true, speed = 2, offsetParameter = "Offset",
      anim.keys("Body", "rotation.z", { { 0, 0 }, { 1, 360 } }, "Linear"),
      anim.call(0, ".", "Note", "lap"),
    },
  },
  TimelineDirector { timeline = anim.clip(slide) },
  Object "Body" { position = { 100, 0 } },
  Object "Lamp" { active = false },
}
