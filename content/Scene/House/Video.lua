-- What the video network shows: five seconds in which Kovra patches a hole and sees off a Zevir.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

local pitch, cleared, finale = 112, 2.5, 3.1

local board = ui.rect {
  name = "Board", y = -150,
  ui.picture { name = "Frame", sprite = "Art/Board/frame", size = 4 * pitch + 24 },
}
local tracks = {}
local function play(...) table.insert(tracks, { ... }) end

for row = 0, 3 do
  for column = 0, 3 do
    board { ui.picture { name = "Cell", sprite = "Art/Board/cell", size = pitch,
                         x = (column - 1.5) * pitch, y = (row - 1.5) * pitch } }
  end
end

-- Over each of the four holes a patch lands, and then both burst.
for i, cell in ipairs { { -0.5, 0.5 }, { 0.5, 0.5 }, { -0.5, -0.5 }, { 0.5, -0.5 } } do
  local x, y, lands = cell[1] * pitch, cell[2] * pitch, 0.45 + 0.42 * i
  local hole, patch = "Hole" .. i, "Patch" .. i
  board {
    ui.picture { name = hole, sprite = "Art/Board/hole", size = pitch, x = x, y = y },
    ui.picture { name = patch, sprite = "Art/Board/tile_player", size = pitch, x = x, y = y },
  }
  hole, patch = "Board/" .. hole, "Board/" .. patch
  play(
    anim.keys(hole, "active", { { 0, true }, { cleared, false } }),
    anim.offset(patch, "position.y", { { lands - 0.3, 260 }, { lands, 0 } }, "In"),
    anim.keys(patch, "Image.alpha", { { lands - 0.3, 0 }, { lands - 0.2, 1 }, { cleared, 1 }, { cleared + 0.3, 0 } }),
    anim.factor(patch, "scale", { { lands, 1 }, { lands + 0.06, { 1.14, 0.86 } }, { lands + 0.2, 1 },
                                  { cleared, 1 }, { cleared + 0.3, 1.5 } }))
end

board {
  ui.picture { name = "Shock", sprite = "Art/Effect/shock_ring", size = 256, color = palette.gold },
  ui.label { name = "Praise", text = "PATCHED!", size = 92, color = "#fff0a8",
             bottomColor = "#ffb84d", outline = true, rotation = 6 },
}
play(
  anim.factor("Board/Shock", "scale", { { cleared, 0 }, { cleared + 0.6, 4 } }, "Out"),
  anim.keys("Board/Shock", "Image.alpha", { { cleared, 1 }, { cleared + 0.6, 0 } }),
  anim.factor("Board/Praise", "scale", { { cleared, 0 }, { cleared + 0.35, 1 } }, "Back"),
  anim.keys("Kovra/Pose", "sprite", { { 0, "Art/Heroine/pose_fly" }, { cleared, "Art/Heroine/pose_cheer" } }),
  anim.offset("Kovra", "position.x", { { 0, -460 }, { 0.6, 0 }, { finale, 0 }, { finale + 0.6, 130 } }, "Out"),
  anim.offset("Zevir", "position", { { cleared, { 0, 0, 0 } }, { finale, { 420, 380, 0 } } }, "BackIn"),
  anim.keys("Zevir", "rotation.z", { { cleared, 0 }, { finale, -400 } }, "In"),
  anim.factor("Slogan", "scale", { { finale, 0 }, { finale + 0.4, 1 } }, "Back"))

local film = ui.rect {
  name = "Film",
  anim.once(tracks),
  ui.picture { name = "Logo", sprite = "Art/Title/logo", width = 392, height = 146, y = 490 },
  board,
  ui.rect {
    name = "Kovra", x = -130, y = 250,
    ui.picture { name = "Pose", sprite = "Art/Heroine/pose_fly", width = 288, height = 304,
                 anim.loop { anim.sway(".", "position.y", 8, 1.4) } },
  },
  ui.rect {
    name = "Zevir", x = 180, y = 230,
    ui.picture { sprite = "Art/Zevir/puff", size = 190,
                 anim.loop { anim.sway(".", "rotation.z", 8, 0.7) } },
  },
  ui.label { name = "Slogan", text = "PATCH THE SKY", size = 52, spacing = 6, y = -450,
             color = palette.white, outline = true },
}

return ui.canvas {
  name = "HouseVideo", order = 32000,
  HouseVideo { seconds = 5, progress = "#Fill", countdown = "#Countdown" },
  ui.picture { name = "Sky", sprite = "Art/Backdrop/sky", stretch = true, blocks = true },
  ui.picture { name = "Stars", sprite = "Art/Backdrop/star_field", width = 756, height = 640, y = 352 },
  ui.picture { name = "Clouds", sprite = "Art/Backdrop/cloud_bank", width = 900, height = 260,
               anchor = "bottom", pivot = "bottom", y = -40, anim.loop { anim.sway(".", "position.x", 40, 10) } },
  film,
  ui.picture {
    name = "Clock", sprite = "round_navy", size = 88, anchor = "topLeft", x = 68, y = -68,
    ui.label { name = "Countdown", text = "5", size = 42, y = 4, stretch = true },
  },
  ui.button { name = "SkipButton", label = "SKIP", icon = "skip", color = "navy", width = 200,
              height = 92, anchor = "topRight", x = -120, y = -68, sound = "cancel",
              onClick = Call("..", "Skip") },
  ui.label { name = "Hint", text = "WATCH TO THE END FOR YOUR REWARD", size = 24, width = 700,
             color = palette.ink, anchor = "bottom", y = 100 },
  ui.gauge { name = "Progress", color = "gold", width = 680, height = 32, amount = 0,
             anchor = "bottom", y = 56 },
}
