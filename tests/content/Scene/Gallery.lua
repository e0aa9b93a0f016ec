-- One of everything that the engine draws and that a finger can work. The controls are wired to
-- things on the screen, and the window test follows them through the lamps.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local sky = require "Kit.sky"
local ui = require "Kit.ui"

local heroine = Object "Heroine" {
  position = { -230, 470 }, scale = { 0.62, 0.62 },
  SpriteRenderer { sprite = "Art/Heroine/pose_fly", sortingOrder = 1 },
  anim.loop { anim.sway(".", "position.y", 12, 2.4), anim.sway(".", "rotation.z", 3, 3.6) },
}

local sparks = Object "Sparks" {
  position = { -230, 480 },
  ParticleSystem {
    sprite = "Art/Effect/spark", blend = "Additive", loop = true, prewarm = true, rate = 24,
    radial = true, shape = "Ring", shapeSize = { 140, 140 }, speed = { 30, 80 },
    size = { 18, 44 }, colors = { palette.gold, palette.mint },
  },
}

local rows = {}
for i = 1, 12 do
  rows[i] = ui.button { name = "Row" .. i, label = "ROW " .. i, width = 280, height = 88,
                        color = i % 2 == 0 and "navy" or "mint" }
end

local function lamp(name, x, color)
  return ui.picture { name = name, sprite = "circle", size = 40, x = x, y = -40, anchor = "top",
                      color = color, active = false }
end

return Scene {
  ui.camera { MaterialEffect { material = { shader = "Shader/GalleryVignette" } } },
  sky.backdrop { bank = true },
  heroine,
  sparks,
  ui.canvas {
    camera = "/Camera", order = 10,
    ui.rect { name = "SafeArea", stretch = true, SetCanvasAreaSize { _targetObject = "." },
      lamp("ToggleLamp", -150, "#00ff00"),
      lamp("SliderLamp", -90, "#ff0000"),
      lamp("DropdownLamp", -30, "#0000ff"),
      lamp("InputLamp", 30, "#ffff00"),
      ui.label { text = "GALLERY", x = 130, y = 540, width = 440, size = 84, outline = true,
                 color = "#fff0a8", bottomColor = "#ffb84d", shadow = true },
      ui.label { name = "Japanese", x = 130, y = 430, width = 420, height = 110, size = 30, wrap = true,
                 text = "オゾン層の穴を、ふさごう。\n達成率 : 75%", color = palette.paleMint },
      ui.gauge { y = 310, x = -60, width = 560, amount = 0.7 },
      ui.picture { name = "Dial", sprite = "Art/Board/sp_ring", x = 290, y = 310, size = 100,
                   fill = "Radial", amount = 0.7 },
      ui.button { name = "OpenButton", label = "OPEN", color = "gold", x = -170, y = 200, width = 340,
                  height = 116, onClick = SetActive("#Window", true) },
      ui.button { name = "LockedButton", label = "LOCKED", icon = "lock", x = 130, y = 200, width = 230,
                  interactable = false, onClick = SetActive("#Window", true) },
      ui.iconButton { name = "PauseButton", icon = "pause", x = 305, y = 200 },
      ui.toggle { label = "LAMP", x = -230, y = 85, width = 220, onChange = Call("#ToggleLamp", "SetActive") },
      ui.rect {
        name = "Sides", y = 85,
        ToggleGroup {},
        ui.iconToggle { name = "Left", icon = "rotate_left", x = 0, on = true, group = ".." },
        ui.iconToggle { name = "Right", icon = "rotate", x = 100, group = ".." },
      },
      ui.picture { sprite = "heart_full", x = 290, y = 85, width = 72, height = 64,
                   fill = "Vertical", amount = 0.6 },
      ui.slider { y = -15, width = 680, max = 10, value = 3, whole = true,
                  onChange = SetActive("#SliderLamp", true) },
      ui.dropdown { x = -175, y = -120, width = 330, onChange = SetActive("#DropdownLamp", true),
                    options = { "Dawn", "Day", "Dusk", "Night", "Aurora", "Storm", "Eclipse" } },
      ui.input { x = 175, y = -120, width = 330, placeholder = "Name", onChange = SetActive("#InputLamp", true) },
      ui.input { name = "Number", x = 175, y = -225, width = 330, content = "Decimal", text = 2.5 },
      ui.card { x = -175, y = -410, width = 330, height = 450, ui.scroll { stretch = true, margin = 6, rows } },
      ui.grid {
        x = 175, y = -440, width = 330, height = 300, columns = 3, cell = { 96, 96 },
        ui.picture { name = "Tile", sprite = "Art/Board/tile_player" },
        ui.picture { sprite = "Art/Board/tile_rival" },
        ui.picture { sprite = "Art/Board/hole" },
        ui.rect { alpha = 0.4, ui.picture { sprite = "star_full", stretch = true } },
        ui.rect { mask = true, ui.picture { sprite = "Art/Zevir/puff", size = 192, y = -20 } },
        ui.rect { RawImage { texture = "Art/Backdrop/sky_dusk" } },
      },
    },
    ui.window {
      title = "WINDOW", active = false, height = 520,
      ui.label { text = "It eases in over a dimmer, which takes the touches of all behind it.",
                 wrap = true, width = 540, height = 160, y = 20 },
      ui.row {
        anchor = "bottom", y = 110, width = 600,
        ui.button { name = "NoButton", label = "NO", width = 250 },
        ui.button { name = "YesButton", label = "YES", width = 250, color = "coral",
                    onClick = SetActive("#Window", false) },
      },
    },
  },
}
