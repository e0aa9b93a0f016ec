-- The end of the tour: fireworks over the town, and the two rivals as friends.
local anim = require "Kit.anim"
local bursts = require "Kit.bursts"
local heroine = require "Kit.heroine"
local menu = require "Kit.menu"
local palette = require "Kit.palette"
local scenery = require "Kit.scenery"
local sky = require "Kit.sky"
local sound = require "Kit.sound"
local ui = require "Kit.ui"
local zevirs = require "Kit.zevirs"

local wait = 3

local function fireworks()
  local rockets = {}
  for i, rocket in ipairs {
    { -240, 330, palette.gold }, { 250, 260, palette.mint }, { -20, 380, palette.coral },
    { -280, 110, palette.mint }, { 270, 560, palette.coral }, { 290, 60, palette.gold },
  } do
    local delay, colors = 0.3 + i * 0.47, { rocket[3], rocket[3], palette.white }
    rockets[i] = Object "Firework" {
      position = { rocket[1], rocket[2] },
      bursts.sparks { loop = true, duration = 2.8, delay = delay, colors = colors, sortingOrder = -300, burst = 70,
                      blend = "Alpha", speed = { 240, 560 }, drag = 3, gravity = { 0, -150 }, lifetime = { 1.1, 1.7 } },
      bursts.flash { loop = true, duration = 2.8, delay = delay, colors = { rocket[3] }, sortingOrder = -300,
                     lifetime = { 0.5, 0.5 }, size = { 380, 380 } },
    }
  end
  return rockets
end

local function napper(kind, x, y)
  return Object "Napper" {
    position = { x, y }, zevirs.figure { kind = kind, scale = 104 },
    anim.once { anim.call(0, "Zevir", "Play", "Sleep") },
  }
end

return Scene {
  menu.root { type = "Ending", root = EndingManager, fields = { _waitTime = wait }, music = "Title" },
  Object "Fanfare" { sound.on_show "NewRecord" },
  sky.backdrop { sprite = "sky_dusk", stars = 110, clouds = false },
  scenery.prop("Backdrop/aurora", 0, 440, { alpha = 0.7, order = -900 }) { scenery.sway("position.x", 40, 12) },
  fireworks(),
  scenery.valley(-420),
  napper("puff", -286, -540), napper("diver", 284, -530),
  Object "Friends" {
    position = { 0, 90 }, scenery.sparkles(560, 19),
    anim.once { anim.offset(".", "position.y", { { 0.2, -300 }, { 1.2, 0, "Back" } }) },
    heroine.figure { emotion = "GameClear", scale = 0.92, position = { -150, 0 }, order = 20 },
    heroine.figure { emotion = "Combo2", rival = true, mirrored = true, scale = 0.92, position = { 160, 0 }, order = 20 },
  },
  ui.canvas {
    camera = "/Camera", order = 100,
    ui.picture { name = "Ribbon", sprite = "Art/Effect/ribbon_gold", width = 720, height = 160, y = 540, ui.popIn(0.5),
                 ui.label { text = "TOUR COMPLETE!", size = 54, y = 11, width = 520, outline = true, spacing = 2 } },
    ui.label { name = "Thanks", text = "Thank you for playing!", size = 42, y = 424, color = palette.paleMint,
               outline = true, ui.popIn(1.4) },
    -- A touch anywhere leaves, so the button only has to appear when the wait is over.
    ui.rect { name = "Prompt", y = -574,
      anim.once { anim.keys("CloseButton", "active", { { 0, false }, { wait + 1, true } }) },
      ui.button { name = "CloseButton", label = "FINISH", icon = "home", color = "gold", width = 380, height = 112,
                  active = false, ui.popIn() },
    },
  },
}
