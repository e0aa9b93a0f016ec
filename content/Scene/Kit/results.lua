-- What the results of single and versus play share: a scene for a game won and one for a game
-- lost, a panel of numbers, and the way on.
local anim = require "Kit.anim"
local bursts = require "Kit.bursts"
local menu = require "Kit.menu"
local palette = require "Kit.palette"
local scenery = require "Kit.scenery"
local sky = require "Kit.sky"
local sound = require "Kit.sound"
local ui = require "Kit.ui"

local results = {}

-- The sorting order of the figures.
results.cast = 20

function results.caption(text, x, y)
  return ui.label { name = "Caption", text = text, size = 26, color = palette.soft, spacing = 3, x = x, y = y, width = 240 }
end

-- Quick at first, and slow towards the end.
local countCurve = { { 0, 0, 0, 2 }, { 1, 1, 0, 0 } }

-- A label that appears `delay` seconds into the screen and counts up. `format` has the widget's fields.
function results.counter(widget, delay, format, label)
  format._text, format._displayComma = ".", true
  format._countCurve = countCurve
  format._seRequest = sound.request "ScoreTick"
  label.active = false
  return Object "Counter" {
    anim.once { anim.keys(label.name, "active", { { 0, false }, { delay, true } }) },
    ui.label(label) { widget(format), ui.popIn() },
  }
end

-- A bar that `widget` fills from the left as a counter counts, `delay` seconds into the screen, and
-- at its end a flag with the figure that fills it. `fields` has the widget's, `goal` the label of
-- the figure; o: x y width height color.
function results.meter(widget, delay, fields, goal, o)
  fields._countCurve = countCurve
  goal.name, goal.anchor, goal.align, goal.x = "Goal", "right", "left", 54
  local inset, height = 5, o.height or 34
  return ui.picture {
    name = "Meter", sprite = "gauge_track", x = o.x, y = o.y, width = o.width, height = height,
    borderScale = height / 40,
    anim.once { anim.keys("Fill", "active", { { 0, false }, { delay, true } }) },
    -- The widget scales its own object, so the fill grows from its left end.
    ui.picture {
      name = "Fill", active = false, sprite = "gauge_fill_" .. o.color, anchor = "left", pivot = "left",
      x = inset, width = o.width - 2 * inset, height = height - 2 * inset, scale = { 0, 1 },
      borderScale = (height - 2 * inset) / 32, widget(fields),
    },
    ui.icon { icon = "flag", size = 40, anchor = "right", x = 30, y = 10, color = palette.gold, ui.popIn(delay) },
    ui.label(goal) { ui.popIn(delay) },
  }
end

local function heading(text, color)
  return ui.canvas {
    name = "Heading", camera = "/Camera", order = 90,
    ui.picture {
      name = "Ribbon", sprite = "Art/Effect/ribbon_" .. color, width = 700, height = 160, anchor = "top", y = -124,
      anim.once { anim.factor(".", "scale", { { 0.3, { 0, 0.6 } }, { 0.7, 1, "Back" } }) },
      ui.label { text = text, size = 60, y = 11, width = 500, outline = true, spacing = 3 },
    },
  }
end

local function rising(cast)
  return Object "Cast" {
    position = { 0, 190 }, cast,
    anim.once { anim.offset(".", "position.y", { { 0.2, -260 }, { 0.8, 0, "Back" } }) },
  }
end

local function won(o)
  local function cannon(x, direction)
    return bursts.confetti { direction = direction, speed = { 900, 2400 }, sortingOrder = 120, delay = 0.6,
                             loop = true, duration = 5 } { position = { x, -300 } }
  end
  return Object "Won" {
    active = false,
    sky.backdrop { sprite = "sky_dawn", stars = 50, bank = true },
    scenery.prop("Effect/rays", 0, 220, { scale = 1.8, color = "#fff3c455", order = -500 }) { scenery.spin(30) },
    scenery.prop("rainbow", 0, 20, { scale = 1.55, alpha = 0.9, order = -400 }),
    rising { scenery.sparkles(520, results.cast - 1), o.cast },
    cannon(-380, 68), cannon(380, 112),
    heading(o.title, "mint"),
  }
end

local function lost(o)
  return Object "Lost" {
    active = false,
    sky.backdrop { sprite = "sky_dusk", stars = 50, bank = true },
    scenery.prop("Effect/glow", 0, 220, { scale = 6, color = palette.fade(palette.violet, 0.5), order = -500 }),
    Object "Drizzle" {
      position = { 60, 720 },
      ParticleSystem {
        sprite = "Art/Effect/streak", sortingOrder = -400, loop = true, prewarm = true, shape = "Box",
        shapeSize = { 900, 10 }, rate = 22, lifetime = { 1.2, 1.2 }, direction = 260, spread = 0,
        speed = { 800, 1100 }, size = { 50, 80 }, rotation = { 260, 260 }, colors = { "#cfe0ff70" },
      },
    },
    rising(o.cast),
    heading(o.title, "violet"),
  }
end

-- `won` and `lost` each have a `title` and a `cast`. The array part goes on the panel.
function results.screen(o)
  return {
    menu.root { type = o.type, root = GameResultManager, fields = { sceneType = o.type }, music = "Result" },
    Object "Result" { ResultScreenUI { _clearObject = "Won", _failObject = "Lost" }, won(o.won), lost(o.lost) },
    ui.canvas {
      camera = "/Camera", order = 100,
      ui.panel { name = "Counters", width = 690, height = 440, y = -222, ui.popIn(0.4), { table.unpack(o) } },
      ui.iconButton { name = "CloseButton", icon = "home", size = 112, x = -256, y = -536, sound = "cancel",
                      onClick = menu.go "Title", ui.popIn(0.7) },
      ui.button { name = "NextButton", label = "NEXT", color = "gold", size = 54, width = 480, height = 124,
                  x = 74, y = -536, sound = "Sound/trial/SE/Decide", ui.popIn(0.6),
                  onClick = Call("/Result", "LoadNextScene", "AreaMap"),
                  ui.icon { icon = "right", color = palette.ink, x = 170, y = 6, scenery.sway("position.x", 5, 1.1) } },
    },
  }
end

return results
