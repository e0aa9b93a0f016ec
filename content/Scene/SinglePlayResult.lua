-- After a stage on the ground: the score against the stage's target, the time left and the ozone.
local heroine = require "Kit.heroine"
local palette = require "Kit.palette"
local results = require "Kit.results"
local scenery = require "Kit.scenery"
local ui = require "Kit.ui"
local zevirs = require "Kit.zevirs"

local function counter(delay, format, label)
  return results.counter(SinglePlayResultNumberTextUI, delay, format, label)
end

local function record(title, icon, x, number)
  return ui.card { width = 296, height = 140, x = x, y = -124,
    ui.icon { icon = icon, size = 32, x = -10 - #title * 9, y = 36, color = palette.soft },
    results.caption(title, 22, 36), number,
  }
end

local function gloater(kind, x, y, size)
  return Object "Gloater" {
    position = { x, y }, scenery.sway("position.y", 16, size / 40),
    zevirs.figure { kind = kind, scale = size, aloft = true },
  }
end

return Scene {
  results.screen {
    type = "SinglePlayResult",
    won = { title = "STAGE CLEAR!", cast = heroine.figure { emotion = "GameClear", scale = 1.1, order = results.cast } },
    lost = { title = "NOT THIS TIME", cast = {
      heroine.figure { emotion = "GameOver", scale = 1.05, order = results.cast },
      gloater("puff", -256, 130, 124), gloater("diver", 262, 20, 104),
    } },

    results.caption("SCORE", 0, 172),
    counter(0.8, { _pointKind = "SumScore", _time = 1.2 },
      { name = "Score", size = 112, y = 92, color = "#fff6c9", bottomColor = "#ffb52e", outline = true, shadow = true }),
    results.meter(SinglePlayResultScoreMeterUI, 0.8, { _time = 1.2 },
      { size = 32, width = 130, SinglePlayResultNumberTextUI { _text = ".", _pointKind = "DesiredScore", _time = 0, _displayComma = true } },
      { x = -88, y = 8, width = 460, color = "gold" }),
    record("TIME LEFT", "clock", -156, counter(1.5, { _pointKind = "TimeResult", _time = 0.6, _isTimeClock = true },
      { name = "Time", size = 50, y = -20, width = 260 })),
    record("OZONE", "star", 156, counter(1.9, { _pointKind = "OzonResult", _time = 0.6, _isDecimal = true, _decimalPlace = 2 },
      { name = "Ozone", size = 50, y = -20, width = 260, color = palette.mint })),
  },
}
