-- A single game under every kind of number, gauge and control that the play screens don't use.
local controls = require "Kit.controls"
local hud = require "Kit.hud"
local numbers = require "Kit.numbers"
local palette = require "Kit.palette"
local play = require "Kit.play"
local ui = require "Kit.ui"
local zevirs = require "Kit.zevirs"

local size = 34
local linear = { { 0, 0 }, { 1, 1 } }

local function row(name, widget, fields, animated)
  return numbers.row { name = name, widget = widget, fields = fields, animated = animated, places = 4, size = size }
end

local function meter(name, widget, fields, turning)
  return numbers.meter { name = name, widget = widget, fields = fields, turning = turning, speed = 8, places = 4, size = size }
end

local function text(name, fields)
  fields._countCurve = linear
  return numbers.text { name = name, fields = fields, size = 22, width = 98 }
end

local widgets = {
  numbers.counter { name = "Seconds", widget = TimerUI, places = 3, size = size },
  row("Padded", ImmediateNumberUI, { _displayDigitZeroCount = 2 }),
  row("Eased", LerpNumberUI),
  row("Stepped", NumberAnimationUI, { _notSkipTime = 0.2, _increaseNum = 3 }),
  row("Record", GameRecordeScoreUI, { _gameType = "Endless" }),
  row("LiveScore", UserStatusScoreUI, { _scoreType = "CurrentScore", _userType = "I", _time = 1 }),
  row("ChainRow", ChainNumberUI, { _userType = "I" }, true),

  meter("Odometer", AnimationScoreUI, { _referenceUser = "I" }, true),
  meter("Score", ScoreSpriteUI, { _referenceUser = "I", _time = 1 }),
  meter("Sum", SumScoreUI, { _referenceUser = "I" }),
  meter("HighScore", HighScoreSpriteUI, { _referenceUser = "I", _time = 1 }),
  meter("Chain", ComboChainUI, { _userType = "I" }) { numbers.chain_animator() },
  numbers.counter { name = "Forecast", widget = ComboScoreUI, fields = { _animator = ".", UserType = "I" },
                    places = 4, size = size } { numbers.bouncer() },
  ui.label { name = "Count", size = 26, width = 100, numbers.bouncer(),
             ComboCountUI { _comboAnimation = ".", _uiNumber = ".", ComboCount = 7 } },

  text("Counted", {}),
  text("Decimal", { _isDecimal = true, _decimalPlace = 2, _currentPoint = 123456 }),
  text("Clock", { _isTimeClock = true, _currentPoint = 125 }),
  ui.label { name = "Played", size = 22, width = 98, PlayTimeTextUI {} },
  ui.picture { name = "Badge", sprite = "rounded", borderScale = 0.3, color = palette.violet,
               EnemyCountBadgeUI { _text = "Label" }, ui.label { size = 26 } },
  ui.picture { name = "Cover", sprite = "Art/Zevir/puff", size = 52, EnemyCounterShutterUI { _stockList = { "Icon" } },
               ui.icon { icon = "check", size = 40, color = palette.mint } },
  ui.rect { name = "Mirror", width = 27, height = 48, RawImage {},
            RenderTargetImageUI { _rawimage = ".", _colorTarget = "MainColor" } },
}

local cells = {}
for i, widget in ipairs(widgets) do
  cells[i] = ui.rect { name = "Cell", widget,
                       ui.label { name = "Caption", text = widget.name, y = 32, size = 16, width = 104, color = palette.soft } }
end

return Scene {
  play.core { mode = "Single", result = "Title" },
  zevirs.manager(),
  hud.canvas {
    ui.grid { y = 552, width = 756, height = 216, columns = 7, cell = { 106, 72 }, spacing = 0, cells },
    controls.rate_gauge { x = -50, y = 430, width = 608, height = 30 },
    ui.iconButton { name = "PauseButton", icon = "pause", size = 50, x = 320, y = 432,
                    PauseUI { _button = ".", _isModal = false } },
    ui.card { y = play.footer, width = 540, height = 104,
      controls.snap_slider { x = -150, y = -10, width = 220, max = 10, points = { 0, 50, 100 }, reach = 5, format = "{0:.1f} s" },
      ui.switch { name = "Switch", x = 26 },
      ui.rect { name = "Mute", x = 130, width = 80, height = 88,
        Toggle {}, ToggleImage { _toggle = ".", _onImage = "On", _offImage = "Off" },
        ui.icon { name = "On", icon = "sound_off", active = false }, ui.icon { name = "Off", icon = "sound_on" },
      },
      ui.iconButton { name = "Discard", icon = "trash", color = "coral", size = 70, x = 216,
        onClick = Call(".", "DestroySceneObjects"), CloseButtonUI { _destroyTargetList = { ".", "../Mute" } },
      },
    },
  },
}
