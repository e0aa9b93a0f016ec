-- Seen for a moment between the tour's stages: Kovra hurries on.
local heroine = require "Kit.heroine"
local scenery = require "Kit.scenery"
local sky = require "Kit.sky"
local ui = require "Kit.ui"

return Scene {
  Object "Loader" { FairoStageLoader { _onwardWords = "/Canvas/Onward" } },
  ui.camera(),
  sky.backdrop { sprite = "sky_day", stars = false, clouds = false },
  scenery.rolling("Backdrop/cloud_bank", -690, 2.5, -800),
  scenery.wind(-100),
  heroine.figure { emotion = "Fly", position = { 0, 60 } },
  ui.canvas {
    camera = "/Camera", order = 100,
    ui.label { name = "Onward", text = "OFF WE GO!", size = 62, y = -200, color = "#fff0a8", bottomColor = "#ffb84d", outline = true, spacing = 3 },
  },
}
