-- One of everything that can be drawn, as crowded as a busy moment of play.

local function sprite(path, x, y, fields)
  fields = fields or {}
  fields.sprite = "Art/" .. path
  return Object(path:match "[^/]+$") { position = {x, y}, SpriteRenderer(fields) }
end

local function text(words, x, y, fields)
  fields.text = words
  return Object "Text" { position = {x, y}, TextRenderer(fields) }
end

local board = Object "Board" { position = {0, -20}, sprite("Ui/card", 0, 0, {size = {734, 734}}) }
for i = 0, 99 do
  local x, y = (i % 10 - 4.5) * 71, (math.floor(i / 10) - 4.5) * 71
  board { sprite("Board/cell", x, y, {size = {71, 71}}) }
  if i * 7 % 5 < 2 then
    board {
      sprite(i % 7 == 0 and "Board/hole" or "Board/tile_player", x, y, {size = {71, 71}}),
      i % 4 == 0 and sprite("Effect/spark", x, y, {blend = "Additive", size = {40, 40}}),
      i % 3 == 0 and text(tostring(i), x, y, {fontSize = 24, outlineWidth = 3}),
    }
  end
end

local outline = {{-142, 142, 0}, {71, 142, 0}, {71, 0, 0}, {0, 0, 0}, {0, -71, 0}, {-142, -71, 0}}
board {
  Object "Fill" {
    MeshRenderer {
      material = {color = "#ffd16650", blend = "Additive"},
      mesh = {vertices = outline, triangles = {0, 1, 3, 1, 2, 3, 0, 3, 5, 3, 4, 5}},
    },
  },
  Object "Outline" {
    LineRenderer {
      points = outline, loop = true, width = 36, color = "#ffd166",
      sprite = "Art/Effect/outline_gold",
    },
  },
}

return Scene {
  Object "Camera" { position = {0, 0, -10}, Camera {} },
  sprite("Backdrop/sky", 0, 0, {size = {756, 1344}}),
  sprite("Backdrop/star_field", 0, 352),
  sprite("Backdrop/cloud_bank", 0, -672),
  board,

  text("SCORE", -348, 625, {alignment = "Left", fontSize = 22, letterSpacing = 3, color = "#9fb2ff"}),
  text("12,480", -350, 565, {alignment = "Left", fontSize = 76, shadowOffset = {0, -5}}),
  text("WAVE!", 150, 570, {
    fontSize = 110, color = "#fff0a8", bottomColor = "#ffb347", outlineWidth = 12,
  }),
  text("オゾン層の穴をピースでふさいで、2×2の正方形を作ろう。Chain combos before the clock runs out!", 0, 425, {
    font = "Font/Bold", size = {700, 130}, fontSize = 30, wrap = true, outlineWidth = 4,
  }),
  text("3 COMBO", -35, 50, {fontSize = 44, color = "#ffd16690", outlineWidth = 6}),
  sprite("Ui/button_gold", -180, -480, {size = {320, 110}}),
  text("A LABEL THAT SHRINKS", -180, -474, {size = {280, 80}, fontSize = 48, color = "#1b2050"}),
  sprite("Ui/button_white", 180, -480, {size = {320, 110}}),
  text("護衛", 180, -474, {fontSize = 48, color = "#1b2050"}),

  Object "Burst" {
    position = {170, -160},
    ParticleSystem {
      sprite = "Art/Effect/spark", blend = "Additive", colors = {"#ffd166", "#4be3c2"}, loop = true,
      burst = 24, lifetime = {0.4, 0.8}, speed = {300, 700}, drag = 4, size = {24, 56},
      spin = {-180, 180}, sizeOverLife = {{0, 0.4}, {0.15, 1}, {1, 0}},
    },
    ParticleSystem {
      sprite = "Art/Effect/streak", blend = "Additive", loop = true, burst = 14,
      lifetime = {0.3, 0.5}, speed = {700, 1100}, drag = 3, size = {40, 60}, stretch = 0.08,
    },
  },
  Object "Confetti" {
    position = {0, 680},
    ParticleSystem {
      sprite = "Art/Effect/confetti", colors = {"#ffd166", "#4be3c2", "#ff6f91", "#b44cff"},
      loop = true, prewarm = true, rate = 20, shape = "Box", shapeSize = {756, 0},
      direction = -90, spread = 30, speed = {160, 280}, lifetime = {4, 5}, size = {14, 22},
      rotation = {0, 360}, spin = {-120, 120}, flutter = 1.5, sway = 18, swayRate = 0.6,
    },
  },
}
