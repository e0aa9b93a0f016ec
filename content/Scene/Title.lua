-- The way to the stages: Kovra flies over the countryside, and the player picks the map or the tour.
local anim = require "Kit.anim"
local heroine = require "Kit.heroine"
local menu = require "Kit.menu"
local palette = require "Kit.palette"
local scenery = require "Kit.scenery"
local sky = require "Kit.sky"
local ui = require "Kit.ui"
local zevirs = require "Kit.zevirs"

local prop = scenery.prop

local function countryside()
  local function thing(picture, scale) return scenery.props({ { picture, 0, 0, scale } }, -150) end
  return {
    scenery.rolling("hills_far", -190, 50, -200),
    scenery.rolling("hills", -290, 24, -190),
    prop("meadow", 0, -494, { size = { 900, 412 }, order = -190 }),
    scenery.lane { y = -205, edge = 470, time = 7, every = 1.1, items = {
      thing "tree", thing "tree_blossom", thing "pine", thing "house", thing "house_blue", thing "windmill",
      thing "bush",
    } },
    scenery.lane { y = -650, edge = 440, time = 3.6, every = 0.55, items = {
      thing("flowers", 1.2), thing("tuft", 1.4), thing("bush", 1.2),
    } },
  }
end

local function traffic()
  local function thing(picture, y, scale) return scenery.props({ { picture, 0, y, scale } }, -300) end
  return {
    scenery.lane { y = 370, edge = 480, time = 13, every = 4.5, items = {
      thing("balloon", 0, 0.8), thing("balloon_gold", 30, 0.65), thing("island_falls", 0, 0.6),
      thing("airship", 20, 0.65),
    } },
    scenery.lane { y = 30, edge = 500, time = 6, every = 3.4, items = {
      scenery.flock(-250),
      zevirs.figure { kind = "puff", scale = 84, aloft = true },
      zevirs.figure { kind = "diver", scale = 76, aloft = true, position = { 0, -40 } },
    } },
  }
end

local function kovra()
  return Object "Kovra" {
    position = { -20, 170 },
    anim.once { anim.offset(".", "position", { { 0.1, { -600, -120, 0 } }, { 1.2, { 0, 0, 0 } } }, "Back") },
    scenery.sparkles(380, 49),
    heroine.figure { emotion = "Fly", order = 50, scenery.sway("position.x", 36, 6) },
  }
end

local function choice(o)
  return ui.button {
    name = o.name, color = o.color, y = o.y, width = 620, height = 160, sound = "Sound/trial/SE/Decide",
    onClick = o.onClick or menu.go(o.scene), o.with, ui.popIn(o.delay),
    ui.picture { name = "Disc", sprite = "round_navy", size = 112, x = -222, y = 4,
                 ui.icon { icon = o.icon, size = 62, y = 4 } },
    ui.label { text = o.label, size = 58, color = palette.ink, align = "left", x = -144, y = 28, width = 340 },
    ui.label { name = "Hint", text = o.hint, size = 26, color = palette.fade(palette.ink, 0.8), align = "left",
               x = -142, y = -24, width = 360 },
    ui.icon { icon = "right", color = palette.ink, size = 52, x = 252, y = 6, scenery.sway("position.x", 5, 1.1) },
  }
end

return Scene {
  menu.root { type = "Title", music = "Title" },
  sky.backdrop { sprite = "sky_day", stars = false, clouds = false },
  scenery.sun(270, 440, -900),
  scenery.rolling("Backdrop/cloud_bank", -120, 90, -800),
  scenery.wind(-100),
  countryside(),
  traffic(),
  kovra(),
  ui.canvas {
    camera = "/Camera", order = 100,
    menu.header { title = "STAGES", back = "StandAloneTitle" },
    -- The area's opening comes first, once a run.
    choice { name = "MapButton", label = "MAP", hint = "Pick any stage you like", icon = "map", color = "gold",
             with = AreaCutSceneButtonUI { _areaID = "101" }, onClick = Call(".", "Play", "OP"), y = -320, delay = 0.3 },
    choice { name = "TourButton", label = "TOUR", hint = "Four stages, then the rival", icon = "flag", color = "white",
             scene = "TitleForFairo", y = -504, delay = 0.42 },
  },
}
