-- The first screen: Kovra above the Earth, the lives, and the way to everything else.
local anim = require "Kit.anim"
local heroine = require "Kit.heroine"
local lives = require "Kit.lives"
local menu = require "Kit.menu"
local options = require "Kit.options"
local palette = require "Kit.palette"
local sky = require "Kit.sky"
local tutorial = require "Kit.tutorial"
local ui = require "Kit.ui"
local zevirs = require "Kit.zevirs"

local order = { planet = -990, heroine = 20, canvas = 100 }

local function picture(name, sprite, fields)
  fields.sprite = sprite
  return Object(name) { SpriteRenderer(fields) }
end

local function earth()
  return Object "Earth" {
    position = { 0, -70 },
    anim.once { anim.offset(".", "position.y", { { 0, -120 }, { 1.4, 0 } }, "Out") },
    picture("Ozone", "Art/Backdrop/ozone_arc", { sortingOrder = order.planet }) {
      position = { 0, -10 },
      anim.loop { anim.keys(".", "alpha", { { 0, 1 }, { 2.2, 0.55 }, { 4.4, 1 } }) },
    },
    picture("Planet", "Art/Backdrop/planet", { sortingOrder = order.planet + 1 }),
  }
end

-- Rises into view, then holds up her patch and now and then turns a somersault.
local function kovra()
  local function mood(time, emotion) return anim.call(time, "../Heroine/Figure", "Play", emotion) end
  return Object "Kovra" {
    position = { 0, 40 },
    anim.once { anim.offset(".", "position", { { 0.1, { -560, -240, 0 } }, { 1.1, { 0, 0, 0 } } }, "Back") },
    Object "Sparkles" {
      ParticleSystem {
        sprite = "Art/Effect/spark", blend = "Additive", sortingOrder = order.heroine - 1,
        loop = true, worldSpace = true, shape = "Disc", shapeSize = { 420, 380 }, rate = 5,
        ratePerDistance = 0.06, lifetime = { 0.9, 1.8 }, size = { 18, 40 }, speed = { 8, 30 },
        colors = { palette.gold, palette.mint, palette.white },
        sizeOverLife = { { 0, 0 }, { 0.3, 1 }, { 1, 0 } },
      },
    },
    heroine.figure { scale = 1.1, order = order.heroine },
    Object "Moods" {
      anim.loop { length = 17.5, mood(0, "Fly"), mood(6, "Combo2"), mood(8.2, "Fly"),
                  mood(14.2, "Combo3"), mood(15.5, "Fly") },
    },
  }
end

-- Wanders round its place, and once in each `period` tries its `trick`.
local function zevir(o)
  local figure = zevirs.figure { kind = o.kind, scale = o.size, aloft = true }
  return Object "Prowler" {
    position = o.position, figure,
    anim.loop {
      anim.sway(".", "position.x", 18, o.period),
      anim.offset(".", "position.y", { { 0, 0 }, { o.period / 3, 26 }, { o.period * 2 / 3, -20 }, { o.period, 0 } }),
      anim.call(0, "Zevir", "Play", "Idel"),
      anim.call(o.period - 1.6, "Zevir", "Play", o.trick),
    },
  }
end

local function logo()
  return ui.rect {
    name = "Logo", y = 456,
    anim.loop { anim.sway(".", "position.y", 5, 4) },
    ui.picture {
      sprite = "Art/Title/logo", width = 700, height = 260,
      anim.once { anim.offset(".", "position.y", { { 0.15, 380 }, { 1.05, 0 } }, "Bounce") },
    },
    ui.label { name = "Tagline", text = "PATCH THE SKY", size = 34, spacing = 9, y = -128,
               color = palette.paleMint, outline = 4, ui.popIn(0.8) },
  }
end

local function start_button()
  return ui.rect {
    name = "Start", y = -346,
    ui.popIn(0.3),
    ui.button {
      name = "StartButton", label = "ENDLESS", color = "gold", size = 58, width = 480, height = 128,
      sound = "Sound/trial/SE/Decide",
      EndlessGameStartButtonUI { _gameStartButton = "." },
      ui.picture {
        name = "Glint", sprite = "Art/Effect/spark", size = 84, x = 196, y = 44, scale = 0,
        anim.loop {
          length = 2.8,
          anim.keys(".", "scale", { { 1.8, { 0, 0, 1 } }, { 2.1, { 1, 1, 1 } }, { 2.6, { 0, 0, 1 } } }),
          anim.keys(".", "rotation.z", { { 1.8, 0 }, { 2.6, -120 } }, "Linear"),
        },
      },
    },
  }
end

local function links()
  local row = {}
  for i, link in ipairs {
    { "StagesButton", "STAGES", menu.go "Title" },
    { "MissionsButton", "MISSIONS", menu.go "MissionList" },
    { "OptionsButton", "OPTIONS", SetActive("#OptionWindow", true) },
  } do
    row[i] = ui.button { name = link[1], label = link[2], onClick = link[3], size = 32,
                         x = (i - 2) * 236, y = -478, width = 222, height = 96, ui.popIn(0.35 + i * 0.07) }
  end
  return row
end

return Scene {
  menu.root { type = "StandAloneTitle", music = "Title", listed = { "#Lives", "#StartButton" } },
  sky.backdrop {
    stars = 90,
    clouds = {
      { kind = 3, x = 290, y = 150, speed = 7, alpha = 0.3 },
      { kind = 1, x = -300, y = 10, speed = 11, alpha = 0.45 },
      { kind = 2, x = 330, y = -70, speed = 15, alpha = 0.35 },
    },
  },
  earth(),
  kovra(),
  zevir { kind = "puff", position = { -272, 196 }, size = 96, period = 7, trick = "Wait" },
  zevir { kind = "diver", position = { 282, -30 }, size = 80, period = 9, trick = "Jump" },
  ui.canvas {
    camera = "/Camera", order = order.canvas,
    logo(),
    lives.row { y = -182 },
    start_button(),
    links(),
    ui.label { name = "Version", size = 20, color = palette.soft, align = "right", anchor = "bottomRight",
               x = -22, y = menu.bannerHeight + 16, width = 120, VersionUI { _versionText = "." } },
    -- The address is the setting SiteURL's, which a test holds it to.
    ui.iconButton { name = "SiteButton", icon = "globe", color = "navy", size = 88, anchor = "topLeft",
                    x = 66, y = -56, ui.popIn(1), OpenUrlUI {},
                    onClick = Call(".", "OpenURL", "https://kovra.example/") },
    ui.button { name = "HowToPlayButton", label = "HOW TO PLAY", icon = "book", color = "navy", size = 24,
                anchor = "topRight", x = -156, y = -56, width = 284, height = 88, ui.popIn(1),
                onClick = SetActive("#TutorialWindow", true) },
    lives.offer(),
    tutorial.window {},
    options.window {},
  },
}
