-- The widgets round the board; docs/hud.md explains them. Positions are pixels of the play screen,
-- from its centre.
local anim = require "Kit.anim"
local combos = require "Kit.combos"
local controls = require "Kit.controls"
local heroine = require "Kit.heroine"
local numbers = require "Kit.numbers"
local order = require "Kit.order"
local palette = require "Kit.palette"
local pause = require "Kit.pause"
local sound = require "Kit.sound"
local ui = require "Kit.ui"

local hud = {}

-- The canvas that all of these go on. They keep to the main image, whatever the window's shape.
function hud.canvas(widgets)
  return ui.canvas { name = "Hud", camera = "#UICamera", order = order.hud, layer = order.layer.ui, widgets }
end

-- Lets widgets drop in from above when the scene opens.
function hud.header(widgets)
  return ui.rect { name = "Header", alpha = 1, widgets,
    anim.once {
      anim.offset(".", "position.y", { { 0, 120 }, { 0.6, 0, "Back" } }),
      anim.keys(".", "CanvasGroup.alpha", { { 0, 0 }, { 0.3, 1 } }),
    },
  }
end

-- A side's score under a caption. Options: x, y, side ["I"], caption, align ["left"], size [72], width.
function hud.score(o)
  local size, align = o.size or 72, o.align or "left"
  return ui.rect { name = o.name or "Score", x = o.x, y = o.y,
    ui.label { name = "Caption", text = o.caption or "SCORE", align = align, y = size * 0.7, size = 23, spacing = 2,
               color = o.color or palette.soft },
    -- Slow at first, so that most of the count comes with the flying score.
    numbers.text { name = "Points", widget = MultiPlayScoreUI,
                   fields = { _type = o.side or "I", _time = 1.1, _countCurve = { { 0, 0 }, { 0.5, 0.1, 0.5, 0.5 }, { 1, 1, 0, 0 } } },
                   align = align, size = size, width = o.width or 300, shadow = true },
  }
end

-- The saved high score of endless play. Options: x, y.
function hud.best(o)
  return ui.rect { name = "Best", x = o.x, y = o.y,
    ui.label { name = "Caption", text = "BEST", align = "left", size = 25, color = palette.gold },
    numbers.text { name = "Points", widget = HighScoreTextUI, fields = { _time = 0 }, align = "left", x = 72,
                   size = 25, width = 170, color = palette.gold },
  }
end

local function card(name, o, caption, number, under)
  return ui.card { name = name, x = o.x, y = o.y, width = 124, height = 116,
    under,
    ui.label { name = "Caption", text = caption, y = 33, size = 20, width = 110, spacing = 2, color = palette.soft },
    number,
  }
end

-- The seconds left. The card throbs red for the last fifteen, until the game ends. Options: x, y.
function hud.time(o)
  local alarm = Object "Alarm" {
    ui.picture { name = "Hurry", active = false, sprite = "rounded", width = 120, height = 112, color = palette.danger,
      anim.loop {
        anim.keys(".", "Image.alpha", { { 0, 1 }, { 1, 0.35, "Out" } }),
        anim.factor(".", "scale", { { 0, 1.14 }, { 0.4, 1, "Out" } }),
      },
      sound.on_show "Countdown",
    },
  }
  return card("Time", o, "TIME", numbers.counter { widget = TimerUI, places = 3, size = 60, y = -14 }, alarm) {
    Object "Direction" {
      DirectionTimerUI {
        _timeWarningEffectObject = "../Alarm/Hurry", _gameEndEffectObject = "End", _startTimeWarningRemindTime = 15,
      },
      Object "End" { active = false, anim.once { anim.call(0, "../../Alarm", "SetActive", false) } },
    },
  }
end

-- The level of an endless game. The card lights up with each new one. Options: x, y.
function hud.level(o)
  local rise = Object "LevelUp" {
    AnimatorEffectController { _effect = "Light" },
    Object "Light" {
      active = false,
      sound.on_show "LevelUp",
      ui.picture { name = "Plate", sprite = "rounded", width = 120, height = 112, color = "#6a25c4" },
      ui.picture { name = "Rim", sprite = "rounded_outline", width = 124, height = 116, color = palette.gold },
      anim.once {
        anim.keys("Plate", "Image.alpha", { { 0, 1 }, { 1.2, 0, "In" } }),
        anim.factor("Plate", "scale", { { 0, 1.2 }, { 0.35, 1, "Back" } }),
        anim.factor("Rim", "scale", { { 0, 1 }, { 0.7, 1.6, "Out" } }),
        anim.keys("Rim", "Image.alpha", { { 0.2, 1 }, { 0.7, 0 } }),
      },
    },
  }
  local number = numbers.counter { widget = LevelCounterUI, fields = { _riseEffect = "../LevelUp" }, places = 2, size = 68, y = -14 }
  return card("Level", o, "LEVEL", number, rise)
end

-- The time played, as a clock. Options: x, y (the middle of the clock and its icon).
function hud.played(o)
  return ui.rect { name = "Played", x = o.x, y = o.y,
    ui.icon { icon = "clock", size = 26, x = -56, color = palette.soft },
    ui.label { name = "Clock", text = "00:00:00", align = "left", x = -38, size = 24, width = 120, spacing = 1,
               color = palette.soft, PlayTimeTextUI {} },
  }
end

-- The cells that a stage still needs. Options: x, y.
function hud.goal(o)
  return ui.rect { name = "Goal", x = o.x, y = o.y,
    ui.icon { icon = "flag", size = 32, x = 14, color = palette.gold },
    ui.label { text = "TO GO", align = "left", x = 36, size = 23, width = 100, spacing = 1, color = palette.gold },
    numbers.counter { widget = CountDownOzonUI, places = 3, size = 40, x = 124, y = 1, align = "left" },
  }
end

-- The live Zevirs, while there are any. Options: x, y.
function hud.zevirs(o)
  return ui.rect { name = "Zevirs", x = o.x, y = o.y,
    ui.picture { sprite = "Art/Zevir/puff", size = 56, x = -20, EnemyCounterShutterUI {},
                 anim.loop { anim.sway(".", "rotation.z", 8, 1.2) } },
    numbers.counter { widget = ZevirCountUI, places = 2, size = 38, x = 12, align = "left", color = "#e2b8ff" },
  }
end

-- The template of an effect on the ozone gauge: a ring, and so many sparks.
function hud.gauge_effect(color, sparks, direction)
  return Object "GaugeEffect" {
    AnimatorEffectController { _effect = "Flash" },
    Object "Flash" {
      ui.picture { name = "Ring", sprite = "Art/Effect/ring", size = 96, color = color, blend = "Additive" },
      Object "Sparks" {
        layer = order.layer.ui,
        ParticleSystem {
          sprite = "Art/Effect/spark", blend = "Additive", colors = { color, palette.white }, playOnEnable = false,
          direction = direction, spread = 160, speed = { 80, 260 }, drag = 3, lifetime = { 0.3, 0.55 },
          size = { 14, 32 }, worldSpace = true, maxParticles = 40, sortingOrder = order.hud + 1,
        },
      },
      anim.once {
        length = 0.6,
        anim.call(0, "Sparks", "Emit", sparks),
        anim.keys("Ring", "scale", { { 0, 0.3 }, { 0.45, 1.1, "Out" } }),
        anim.keys("Ring", "Image.alpha", { { 0, 1 }, { 0.45, 0 } }),
      },
    },
  }
end

-- The ozone gauge with its lines. Options: y [442]; `goal = false` where no count wins the game.
function hud.ozone(o)
  local function effect(target, timing, parent, template)
    return { TargetParam = target, Timming = timing, Parent = parent, EffectController = "Effect/Hud/" .. template }
  end
  return controls.rate_gauge {
    name = "Ozone", y = o.y or 442, goal = o.goal, widget = ClearHoleGaugeUI,
    fields = {
      _countText = "Front/Tip/Count", _glideTime = 0.45,
      _gaugeEffect = {
        effect("OzonCount", "Up", "Front/Tip", "OzoneGain"), effect("OzonCount", "Down", "Front/Tip", "OzoneLoss"),
        effect("GameOverLine", "Up", "Clip/Span/Start", "LineRise"),
      },
    },
    -- Its own canvas lifts the count over the lines.
    tip = ui.label { name = "Count", align = "right", x = -14, size = 25, width = 80, outline = 4,
                     Canvas { sortingOrder = order.hud + 1 } },
  } {
    ui.label { name = "Caption", text = "OZONE", anchor = "left", align = "left", x = 20, size = 20, width = 120,
               spacing = 1, outline = 3.5 },
  }
end

-- The heroine, or with `rival` her rival, in the moods of the game. Options: x, y (of her neck),
-- scale [0.45], side ["I"], mirrored, and `fields`, more settings for the EmotionActorUI.
function hud.heroine(o)
  local fields = { _userType = o.side or "I", _emotionActorList = { "Actor" }, _playGround = { -12, -6, 24, 12 } }
  for key, value in pairs(o.fields or {}) do fields[key] = value end
  return ui.rect { name = o.rival and "RivalMoods" or "Moods", x = o.x, y = o.y,
    EmotionActorUI(fields),
    heroine.actor { name = "Actor", canvas = true, rival = o.rival, mirrored = o.mirrored, scale = o.scale or 0.45 },
  }
end

local function one_sided(own)
  return {
    combos.outlines "I",
    hud.canvas {
      -- The chain stands under the pause button, where the heroine leaves room.
      hud.header { hud.score { x = -348, y = 570 }, own, combos.chain { x = 312, y = 498 } },
      combos.popups { -250, 570 },
      pause.all {},
    },
  }
end

-- All the widgets of single play.
function hud.single()
  return one_sided {
    hud.goal { x = -348, y = 502 },
    hud.time { x = 32, y = 588 },
    hud.zevirs { x = 32, y = 500 },
    hud.heroine { x = 196, y = 556, fields = { _beforeGameClearOzonPercent = 0.05, _beforeGameOverOzonPercent = 0.55 } },
    hud.ozone {},
  }
end

-- All the widgets of endless play.
function hud.endless()
  -- There is neither a time limit nor a win to be near to.
  local moods = { _beforeTimeUpTime = -1e9, _beforeGameClearOzonPercent = 0, _beforeGameOverOzonPercent = 0.55 }
  return one_sided {
    hud.best { x = -348, y = 508 },
    hud.level { x = 32, y = 582 },
    hud.played { x = 32, y = 496 },
    hud.heroine { x = 196, y = 556, fields = moods },
    hud.ozone { goal = false },
  }
end

return hud
