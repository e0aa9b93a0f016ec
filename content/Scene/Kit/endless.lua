-- What only endless play shows: the padlocks on its slots, the offer to continue, and the result.
local anim = require "Kit.anim"
local bursts = require "Kit.bursts"
local effects = require "Kit.effects"
local heroine = require "Kit.heroine"
local order = require "Kit.order"
local palette = require "Kit.palette"
local play = require "Kit.play"
local sound = require "Kit.sound"
local ui = require "Kit.ui"
local view = require "Kit.view"

local endless = {}

local ContinueOrder, ResultOrder = 400, 420
local paleGold, deepGold = "#fff6c9", "#ffb52e"

local function screen(name, sortingOrder, body)
  return view.on_layer(order.layer.ui, ui.canvas { name = name, camera = "#UICamera", order = sortingOrder, body })
end

local function caption(text, x, y)
  return ui.label { name = "Caption", text = text, size = 26, color = palette.soft, spacing = 3, x = x, y = y, width = 240 }
end

local function rays(size, color)
  return ui.picture { name = "Rays", sprite = "Art/Effect/rays", size = size, color = color,
    anim.loop { anim.keys(".", "rotation.z", { { 0, 0 }, { 30, -360 } }, "Linear") } }
end

local function ribbon(text, color, size, y)
  return ui.picture { name = "Ribbon", sprite = "Art/Effect/ribbon_" .. color, width = 660, height = 160, y = y,
    ui.label { text = text, size = size, y = 11, width = 480, outline = true, spacing = 3 } }
end

-- Locks ---------------------------------------------------------------------------------------------

local function sprite(name, picture, size, color, sortingOrder)
  return Object(name) { SpriteRenderer { sprite = picture, size = size, color = color, sortingOrder = sortingOrder } }
end

local function lock(id, features)
  local front = order.slot + 8
  return Object("Lock" .. id) {
    position = { (id - 2.5) * 181, -463 },
    FeatureLockUI { _features = features },
    sprite("Plate", "Art/Ui/rounded", id == 4 and { 146, 160 } or { 161, 184 }, id == 4 and "#232a66" or "#1b2050a6", front),
    sprite("Padlock", "Art/Ui/icon_lock", { 60, 60 }, "#dfe6ff", front + 1) { position = { 0, 16 } },
    Object "Label" {
      position = { 0, -42 },
      TextRenderer { text = id == 4 and "SP" or "SLOT " .. id, fontSize = 24, letterSpacing = 1,
                     color = id == 4 and palette.gold or "#dfe6ff", sortingOrder = front + 1 },
    },
  }
end

-- The special slot is always there, but stays empty until combos bring experience.
function endless.locks()
  return Object "Locks" {
    lock(2, { "SecondTetriminoBase" }), lock(3, { "ThirdTetriminoBase" }), lock(4, { "HalfKovraExp", "KovraExp" }),
  }
end

-- Continue ------------------------------------------------------------------------------------------

local function figure(name, title, x)
  return ui.card { name = name .. "Card", width = 280, height = 130, x = x, y = -70,
    caption(title, 0, 34),
    ui.label { name = name, size = 46, y = -18, width = 250 },
  }
end

function endless.continue()
  local window = ui.window {
    name = "ContinueWindow", active = false, title = "CONTINUE?", height = 880, sound = false,
    onClose = Call("#ContinueWindow", "OnClose"),
    ContinueUIController { _playerType = "I", _scoreText = "#ContinueScore", _playTimeText = "#ContinueTime", _adWindow = "." },
    VideoRewardADSGameContenue {},
    ui.picture { name = "Glow", sprite = "Art/Effect/glow", size = 480, y = 160, color = palette.fade(palette.violet, 0.5) },
    heroine.figure { canvas = true, emotion = "BeforeGameOver0", scale = 0.82, position = { 0, 140 } },
    figure("ContinueScore", "SCORE", -148), figure("ContinueTime", "TIME", 148),
    ui.label { text = "Watch a video to push\nthe line back and play on.", size = 30, font = "Font/Bold",
               color = palette.paleMint, height = 84, y = -200 },
    ui.button { name = "ContinueButton", label = "CONTINUE", icon = "video", color = "gold", width = 500, height = 120,
                y = -326, sound = "Sound/trial/SE/Decide", onClick = Call("#ContinueWindow", "OnContinue"),
                anim.loop { anim.factor(".", "scale", { { 0, 1 }, { 0.6, 1.04 }, { 1.2, 1 } }) } },
  }
  return {
    screen("ContinueScreen", ContinueOrder, { play.listed "ContinueWindow", window }),
    effects.continue { window = "#ContinueWindow", cover = "#ContinueWindow" },
  }
end

-- Result --------------------------------------------------------------------------------------------

-- A number that the result sequence switches on, and that then counts.
local function counter(name, kind, label, format)
  local fields = { _text = ".", _pointKind = kind, _displayComma = true, _countCurve = { { 0, 0, 0, 2 }, { 1, 1, 0, 0 } } }
  for key, value in pairs(format or {}) do fields[key] = value end
  label.name, label.active = name, false
  return ui.label(label) { EndlessPlayResultNumberTextUI(fields), ui.popIn() }
end

-- It has faded by the time the picture is taken, and so hides no figure there.
local function cannon(x, direction)
  return bursts.confetti { direction = direction, speed = { 900, 2400 }, lifetime = { 1.1, 1.5 }, sortingOrder = ResultOrder + 5 } {
    position = { x, -300 },
  }
end

local function record(title, icon, x, number)
  return ui.card { width = 296, height = 140, x = x, y = -112,
    ui.icon { icon = icon, size = 32, x = -56, y = 36, color = palette.soft },
    caption(title, 20, 36), number,
  }
end

-- The first panel is also the picture that is shared.
local function counters()
  local tick = sound.request "ScoreTick"
  return ui.rect { name = "ResultPanel", stretch = true, active = false,
    CanvasGroup {},
    anim.once {
      anim.keys(".", "CanvasGroup.alpha", { { 0, 0 }, { 0.25, 1 } }),
      anim.factor("Ribbon", "scale", { { 0.1, { 0, 0.6 } }, { 0.45, 1, "Back" } }),
      anim.offset("Stage", "position.y", { { 0, -160 }, { 0.5, 0, "Back" } }),
    },
    ui.picture { name = "Sky", sprite = "Art/Backdrop/sky_dawn", stretch = true, blocks = true },
    ui.picture { name = "Stars", sprite = "Art/Backdrop/star_field", width = 756, height = 640, y = 352 },
    ui.rect { name = "Stage", y = 215,
      rays(900, "#fff3c455"),
      heroine.figure { canvas = true, emotion = "GameClear", scale = 1.1, position = { 0, -30 } },
    },
    ui.picture { name = "Clouds", sprite = "Art/Backdrop/cloud_bank", width = 900, height = 260, anchor = "bottom", pivot = "bottom" },
    ribbon("RESULT", "mint", 64, 540),
    ui.panel { name = "Counters", width = 690, height = 440, y = -220,
      ui.popIn(0.1),
      ResultUIController { _uiTemplatesList = {
        { WaitTime = 1.3, UiTemplateList = { "#ResultScore" } },
        { WaitTime = 0.6, UiTemplateList = { "#ResultTime" } },
        { WaitTime = 0.5, UiTemplateList = { "#ResultBest", "#Cheer" } },
      } },
      caption("SCORE", 0, 166),
      counter("ResultScore", "SumScore",
        { size = 128, y = 70, width = 600, color = paleGold, bottomColor = deepGold, outline = true, shadow = true },
        { _seRequest = tick }),
      record("TIME", "clock", -156, counter("ResultTime", "Time", { size = 50, y = -20, width = 260 },
        { _isTimeClock = true, _seRequest = tick })),
      record("BEST", "crown", 156, counter("ResultBest", "HighScore", { size = 50, y = -20, width = 260, color = palette.gold })),
    },
    Object "Cheer" { active = false, sound.on_show "ScoreEnd", cannon(-380, 68), cannon(380, 112) },
    ui.picture { name = "Logo", sprite = "Art/Title/logo", width = 378, height = 140, y = -540 },
  }
end

-- The picture just taken shrinks from the whole screen into a print.
local function keepsake()
  local zoom = 0.68
  return ui.rect { name = "SharePanel", stretch = true, active = false,
    sound.on_show "Stamp",
    anim.once {
      anim.factor("Print", "scale", { { 0, 1 / zoom }, { 0.45, 1, "Out" } }),
      anim.keys("Print", "position.y", { { 0, 0 }, { 0.45, 110, "Out" } }),
      anim.keys("Print", "rotation.z", { { 0, 0 }, { 0.6, 3, "Back" } }),
      anim.keys("Flash", "alpha", { { 0, 0.85 }, { 0.35, 0 } }),
    },
    ui.picture { name = "Print", sprite = "rounded", borderScale = 0.5, width = ui.width * zoom + 32, height = ui.height * zoom + 32,
      ui.picture { name = "Snapshot", stretch = true, margin = 16, fit = true },
    },
    ui.rect { name = "ResultButtons", y = -510, active = false,
      ui.popIn(),
      ui.button { name = "ShareButton", label = "SHARE", icon = "share", color = "mint", width = 310, height = 116, x = -170,
                  onClick = Call("#Result", "OnContribute") },
      ui.button { name = "CloseButton", label = "TITLE", icon = "home", color = "gold", width = 310, height = 116, x = 170,
                  sound = "Sound/trial/SE/Decide", onClick = Call("#Result", "OnCloseButton", true) },
    },
    ui.picture { name = "Flash", stretch = true },
  }
end

-- It slides through under the print, with the illustration that a mission has won. A tap moves on.
local function banner()
  local length = 1.7
  return ui.rect { name = "MissionBanner", stretch = true, active = false,
    MissionSuccessUI { _missionImageFrame = "#RewardFrame", _missionImage = "#Reward", _missionTitle = "#MissionTitle", _animator = "." },
    sound.on_show "Mission",
    anim.once {
      anim.keys("Body", "position.x", { { 0, -760 }, { 0.3, 0, "Back" }, { length - 0.2, 0 }, { length, 760, "In" } }),
      anim.factor("#Tick", "scale", { { 0.25, 0 }, { 0.55, 1, "Back" } }),
      anim.keys("#RewardFrame", "rotation.z", { { 0.1, 20 }, { 0.9, -4, "Elastic" } }),
    },
    ui.picture { name = "NextBanner", stretch = true, color = palette.clear, blocks = true,
                 Button { onClick = Call("#MissionBanner", "Stop") } },
    ui.rect { name = "Body", y = -470,
      ui.rect { name = "RewardFrame", y = 560,
        rays(1100, "#ffe9ad99"),
        ui.picture { name = "Mount", sprite = "rounded", borderScale = 0.5, color = palette.gold, width = 508, height = 668 },
        ui.picture { name = "Reward", width = 480, height = 640 },
        sound.on_show "Unlock",
      },
      ui.panel { width = 700, height = 230, blocks = false },
      ribbon("MISSION CLEAR!", "coral", 46, 110),
      ui.picture { name = "Tick", sprite = "round_mint", size = 88, x = -270, y = -24,
                   ui.icon { icon = "check", size = 52, y = 4, color = palette.ink } },
      ui.label { name = "MissionTitle", size = 46, x = 50, y = -20, width = 510, color = paleGold, bottomColor = palette.gold },
      bursts.stars { colors = { palette.gold, palette.white, palette.mint }, burst = 16, delay = 0.25, shape = "Box",
                     shapeSize = { 520, 40 }, sortingOrder = ResultOrder + 5 } { position = { 0, 130 } },
    },
  }
end

function endless.result()
  return screen("Result", ResultOrder, {
    play.listed ".",
    EndlessPlayResultManager {
      _resultUIController = "#Counters", _screenCapture = ".", _missionSuccessUIController = ".", _screenImage = "#Snapshot",
      _defaultUIPanel = "ResultPanel", _darkBackGound = "Dimmer", _secondUIPanel = "SharePanel", _closeButton = "#ResultButtons",
    },
    -- The picture is 9:16, like its print, in a window of any shape.
    ScreenCapture { _captureRect = "Viewfinder" },
    ui.rect { name = "Viewfinder", width = ui.width, height = ui.height },
    MissionSuccessUIController { _missionSuccessUI = "MissionBanner" },
    -- Opaque, so that nothing of the panel behind shows round the print.
    counters(),
    ui.dimmer { active = false, alpha = 1,
      ui.picture { name = "Stars", sprite = "Art/Backdrop/star_field", width = 756, height = 640, y = 352,
                   color = palette.fade(palette.white, 0.5) },
    },
    keepsake(), banner(),
  })
end

return endless
