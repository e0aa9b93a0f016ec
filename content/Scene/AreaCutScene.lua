-- The stage of an area's opening and ending: a quiet day in the valley, with the cast in the wings.
-- The timelines of Scene/CutScene/ bring them on.
local bursts = require "Kit.bursts"
local heroine = require "Kit.heroine"
local palette = require "Kit.palette"
local scenery = require "Kit.scenery"
local sky = require "Kit.sky"
local sound = require "Kit.sound"
local story = require "Kit.story"
local ui = require "Kit.ui"
local zevirs = require "Kit.zevirs"

local prop = scenery.prop
local hidden = { 0, 0 }

local function tears()
  local made = {}
  for i, at in ipairs(story.holes) do
    made[i] = {
      Object("Hole" .. i) {
        position = at, scale = hidden,
        prop("Effect/glow", 0, 0, { scale = 3, color = palette.violet, order = -60 }),
        prop("Board/hole", 0, 0, { size = { 200, 200 }, order = -60 }) { scenery.spin(5 + i) },
      },
      prop("Board/tile_player", 0, 0, { name = "Patch" .. i, size = { 150, 150 }, order = 10 }) { scale = hidden },
      Object("Mend" .. i) {
        active = false, position = at,
        bursts.ring { colors = { palette.mint }, size = { 460, 460 } },
        bursts.stars { colors = { palette.gold, palette.mint, palette.white }, burst = 16 },
      },
      Object(story.zevirs[i]) {
        position = { 0, 900 }, zevirs.figure { kind = i == 2 and "diver" or "puff", scale = 160, aloft = true },
      },
    }
  end
  return made
end

local function speech()
  return ui.rect { name = "Speech", anchor = "bottom", y = -340,
    ui.picture { name = "Box", sprite = "bubble", width = 704, height = 190, y = 130,
      ui.label { name = "Words", size = 38, color = palette.ink, align = "topLeft", shrink = false, stretch = true,
                 margin = { 40, 48, 30, 16 } },
      ui.picture { name = "NamePlate", sprite = "pill", width = 190, height = 56, anchor = "topLeft", x = 130, y = -2,
                   ui.label { name = "Speaker", size = 30, width = 170, spacing = 3 } },
    },
  }
end

local sounds = Object "Sounds" {}
for _, name in ipairs { "Talk", "ZevirAppear", "ZevirHit", "HoleOpen", "HoleMended", "PutSpecial", "Praise" } do
  sounds { sound.player(name) }
end

return Scene {
  Object "CutScene" {
    CutSceneManager { _director = "/Stage", _resultSceneType = "AreaMap" },
    sound.music "Title",
  },
  Object "Stage" {
    TimelineDirector { wrapMode = "Hold" },
    ui.camera(),
    sounds,
    sky.backdrop { sprite = "sky_day", stars = false, clouds = {
      { kind = 2, x = -240, y = 300, speed = 10, alpha = 0.8 }, { kind = 1, x = 260, y = 90, speed = 14, alpha = 0.8 },
    } },
    scenery.sun(-230, 500, -999),
    prop("Backdrop/sky_dusk", 0, 200, { name = "Storm", size = { 900, 980 }, alpha = 0, order = -900 }),
    prop("rainbow", 0, -170, { name = "Rainbow", scale = 1.7, alpha = 0, order = -800 }),
    scenery.valley(-390),
    tears(),
    Object "Kovra" {
      position = { -620, -60 }, scenery.sparkles(240, 39),
      heroine.figure { name = "Actor", emotion = "Fly", scale = 0.95, order = 40 },
    },
    Object "Rival" {
      position = { 620, -60 },
      heroine.figure { name = "Actor", emotion = "Fly", rival = true, mirrored = true, scale = 0.95, order = 38 },
    },
    Object "Confetti" {
      active = false, position = { 0, -420 }, bursts.confetti { burst = 110, spread = 70, speed = { 1000, 2900 } },
    },
    ui.canvas {
      camera = "#Camera", order = 100,
      speech(),
      ui.picture { name = "Banner", sprite = "Art/Effect/ribbon_gold", width = 720, height = 160, y = -500, active = false,
                   ui.popIn(), ui.label { name = "Motto", size = 54, y = 11, width = 520, outline = true, spacing = 2 } },
      ui.button { name = "SkipButton", label = "SKIP", icon = "skip", color = "navy", size = 30, width = 200, height = 88,
                  anchor = "topRight", x = -116, y = -58, onClick = Call("/Stage", "SetTime", 3600) },
    },
  },
}
