-- The title of the tour: the five stops ahead, four on the ground and the rival at the last.
local anim = require "Kit.anim"
local heroine = require "Kit.heroine"
local map = require "Kit.map"
local menu = require "Kit.menu"
local palette = require "Kit.palette"
local scenery = require "Kit.scenery"
local sky = require "Kit.sky"
local ui = require "Kit.ui"

local stops = { { -286, -330 }, { -150, -270 }, { -12, -330 }, { 122, -270 }, { 272, -322 } }

local function route()
  local marks = {}
  for i, stop in ipairs(stops) do
    local isLast, beat = i == #stops, i * 0.25
    marks[i] = ui.rect { name = "Stop", x = stop[1], y = stop[2], ui.popIn(0.4 + i * 0.1),
      ui.picture {
        sprite = isLast and "Art/Map/stage_sky" or "Art/Map/stage_normal", width = isLast and 164 or 118, height = 118,
        anim.loop { length = 3, anim.offset(".", "position.y", { { beat, 0 }, { beat + 0.2, 20 }, { beat + 0.7, 0, "Bounce" } }) },
        ui.label { text = isLast and "VS" or tostring(i), size = isLast and 36 or 44, width = 90, y = 2, outline = true },
      },
    }
  end
  return marks
end

return Scene {
  menu.root { type = "TitleForFairo", music = "Map" },
  sky.backdrop { sprite = "sky_dawn", stars = 50 },
  scenery.lane { y = 190, edge = 480, time = 16, every = 6, items = {
    scenery.props({ { "balloon", 0, 0, 0.6 } }, -300), scenery.props({ { "balloon_gold", 0, 40, 0.5 } }, -300),
    scenery.flock(-300),
  } },
  scenery.valley(-220),
  map.road { { -420, -300 }, table.unpack(stops) },
  scenery.props({ { "tree", -320, -610, 1.1 }, { "tree_blossom", 326, -630, 1.1 } }, -100),
  Object "Kovra" {
    position = { 0, 80 }, scenery.sparkles(360, 19),
    anim.once { anim.offset(".", "position", { { 0.1, { -560, -160, 0 } }, { 1.1, { 0, 0, 0 } } }, "Back") },
    heroine.figure { emotion = "Fly", scale = 0.86, order = 20 },
  },
  ui.canvas {
    camera = "/Camera", order = 100,
    ui.picture { name = "Logo", sprite = "Art/Title/logo", width = 560, height = 208, y = 486,
                 anim.once { anim.offset(".", "position.y", { { 0.15, 380 }, { 1.05, 0 } }, "Bounce") } },
    ui.picture { name = "Ribbon", sprite = "Art/Effect/ribbon_coral", width = 560, height = 160, y = 336, scale = 0.86,
                 ui.popIn(0.7), ui.label { text = "SKY TOUR", size = 58, y = 11, width = 400, outline = true, spacing = 4 } },
    route(),
    ui.button { name = "StartButton", label = "START", color = "gold", size = 58, width = 480, height = 128, y = -496,
                sound = "Sound/trial/SE/Decide", onClick = menu.go "FairoStageLoader", ui.popIn(0.3) },
    ui.label { name = "Hint", text = "Four stages, then the rival!", size = 30, y = -598, color = palette.white, outline = 4 },
    ui.iconButton { name = "CloseButton", icon = "back", anchor = "topLeft", x = 72, y = -75, sound = "cancel",
                    onClick = menu.go "Title" },
  },
}
