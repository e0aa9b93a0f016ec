-- What is shown on and over a side's square groups; docs/hud.md explains it.
local anim = require "Kit.anim"
local numbers = require "Kit.numbers"
local order = require "Kit.order"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

local combos = {}

-- The template of one outline: a line of light round a fill.
function combos.frame(line, fill)
  return Object "ComboFrame" {
    LineRenderer { sprite = line, loop = true, sortingOrder = order.combo + 1 },
    Object "Fill" { MeshRenderer { color = fill, sortingOrder = order.combo } },
    anim.animator {
      anim.state "Glow" { loop = true, anim.sway(".", "width", 0.1, 0.7) },
      anim.state "Flash" {
        on = "Illumination", next = "Glow",
        anim.keys(".", "width", { { 0, 1.9 }, { 0.3, 0.9, "Out" } }),
      },
    },
  }
end

-- Outlines the groups of a side, "I" or "Other".
function combos.outlines(side)
  return Object(side == "I" and "ComboOutlines" or "RivalComboOutlines") {
    ComboFrameUI {
      _userType = side, _originaComboFrameObject = side == "I" and "Effect/Hud/ComboFrame" or "Effect/Hud/RivalComboFrame",
      _frameWidth = 0.56, _frameScale = { 1.22, 1 }, _leapTime = 0.14, _curve = { { 0, 0, 0, 0 }, { 1, 1, 2, 2 } },
      _flashSpeed = 1.4, _flashCurve = { { 0, 0.08, 0, 0 }, { 0.5, 0.32, 0, 0 }, { 1, 0.08, 0, 0 } },
    },
  }
end

-- A bar for each second, which gets warmer as the clock runs out, over a dot for each whole one.
local function clock()
  local width, colors = 108, { palette.danger, "#ff9a4d", palette.gold, "#a6ee6b", "#5fd0ff", palette.white }
  local bars, barNames, dots, dotNames = {}, {}, {}, {}
  for i, color in ipairs(colors) do
    barNames[i] = "Bar" .. i
    bars[i] = ui.picture { name = barNames[i], active = false, sprite = "pill", color = color, pivot = "left",
                           x = -width / 2, width = width, height = 10, borderScale = 10 / 48 }
  end
  for i = 1, 9 do
    dotNames[i] = "Dot" .. i
    dots[i] = ui.picture { name = dotNames[i], sprite = "circle", size = 15, color = palette.ink,
                           ui.picture { sprite = "circle", size = 9, color = palette.gold } }
  end
  return ui.picture {
    name = "Clock", sprite = "pill", y = -47, width = width + 8, height = 18, borderScale = 18 / 48, color = palette.ink,
    ComboTimeGaugeUI { _gaugeUI = "Bars", _gudeIconUI = "Seconds" },
    Object "Bars" { RepetitionRateGaugeUI { _gaugeList = barNames }, bars },
    ui.row { name = "Seconds", y = -15, height = 15, spacing = -1, fit = true, GaugeGuideIconUI { _iconList = dotNames }, dots },
  }
end

-- The template of the pop-up over a group.
function combos.popup()
  local gold = { color = "#fff0a8", bottomColor = "#ffb84d" }
  return ui.rect { name = "ComboPopUp",
    ComboUIController { _forecastScore = "Forecast", _timeGaugeUI = "Clock", _comboCountUI = "Count" },
    numbers.row { name = "Forecast", widget = ForecastScoreUI, fields = { _animator = "." }, places = 7, size = 54, y = 32 } {
      numbers.bouncer(),
    },
    ui.rect { name = "Count", y = -19,
      ComboTimeNumberUI { _comboAnimation = ".", _uiNumber = "Number" },
      numbers.bouncer(".", 1.8),
      ui.label { name = "Number", align = "right", x = -34, size = 32, width = 90, outline = 5,
                 color = gold.color, bottomColor = gold.bottomColor },
      ui.label { text = "COMBO", align = "left", x = -25, y = -3, size = 22, width = 120, outline = 4.5,
                 color = gold.color, bottomColor = gold.bottomColor },
    },
    clock(),
  }
end

-- The template of a flying score. It swells where it starts, then shoots off with a trail.
function combos.flyer()
  return ui.rect { name = "FlyingScore",
    MovingScoreUIContorller { _scoreUI = "Number", _speed = 720, _curve = { { 0, 0 }, { 0.4, 0.02, 0.1, 0.1 }, { 1, 1, 3, 3 } } },
    Object "Trail" {
      layer = order.layer.ui,
      ParticleSystem {
        sprite = "Art/Effect/spark", blend = "Additive", colors = { palette.gold, palette.white }, loop = true,
        worldSpace = true, ratePerDistance = 0.06, shape = "Disc", shapeSize = { 70, 30 }, lifetime = { 0.2, 0.4 },
        size = { 18, 42 }, speed = { 10, 70 }, sizeOverLife = { { 0, 1 }, { 1, 0 } }, sortingOrder = order.hud - 1,
      },
    },
    numbers.row { places = 8, size = 70, color = palette.gold } {
      anim.once { anim.factor(".", "scale", { { 0, 0.9 }, { 0.16, 1.45, "Back" }, { 0.3, 1.35 }, { 0.8, 0.7 } }) },
    },
  }
end

-- The count of the cells in a side's groups: it climbs one at a time while they grow, and bursts
-- when they are gone. It shows up to 99. Options: x, y, side ["I"].
function combos.chain(o)
  local size, gold = 58, { color = "#fff0a8", bottomColor = "#ffb84d" }
  return numbers.meter {
    name = "Chain", widget = ComboChainUI, fields = { _userType = o.side or "I" }, sprites = numbers.chain_sprites,
    places = 2, size = size, x = o.x, y = o.y,
  } {
    ui.label { name = "Caption", text = "CHAIN", y = size * 0.74, size = 22, width = 120, spacing = 2, outline = 4.5,
               color = gold.color, bottomColor = gold.bottomColor },
    -- Out of sight until the first count, and again once it has burst.
    anim.animator {
      anim.state "Hidden" { length = 0.01, anim.keys(".", "scale", 0) },
      -- Each step of the count pops the figures, under a caption that holds still.
      anim.state "Count" {
        on = "ChainUIAnimationTrigger",
        anim.factor("Digit1", "scale", { { 0, 1.3 }, { 0.1, 1 } }), anim.factor("Digit2", "scale", { { 0, 1.3 }, { 0.1, 1 } }),
      },
      anim.state "Finish" {
        on = "ChainUIFinishAnimationTrigger",
        anim.factor(".", "scale", { { 0, 1 }, { 0.15, 1.5, "Out" }, { 0.45, 0, "In" } }),
      },
    },
  }
end

-- The player's pop-ups and flying scores, for a hud.canvas. goal: {x, y}, where the scores fly to.
function combos.popups(goal)
  return {
    Object "ComboPopUps" {
      ComboUIManager { _playerType = "I", _source = "Effect/Hud/ComboPopUp", _parent = ".", _defaultSize = 3 },
    },
    Object "FlyingScores" {
      ComboScoreUIEventLithtener { _userType = "I", _manager = ".", _offset = { 0, 32, 0 } },
      MovingScoreManager {
        _source = "Effect/Hud/FlyingScore", _parent = ".", _defaultSize = 2, _goalPos = { goal[1], goal[2], -30 },
      },
    },
  }
end

return combos
