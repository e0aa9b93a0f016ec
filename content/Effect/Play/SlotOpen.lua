-- The sparkle round a slot whose shutter has opened.
local bursts = require "Kit.bursts"

return Object "SlotOpen" {
  bursts.self_destroying(),
  bursts.flash { color = "#c8fff190", size = { 250, 250 }, lifetime = { 0.35, 0.35 } },
  bursts.sparks {
    colors = { "#ffffff", "#c8fff1", "#ffd166" }, shape = "Frame", shapeSize = { 140, 160 }, radial = true,
    speed = { 60, 220 }, lifetime = { 0.4, 0.75 },
  },
}
