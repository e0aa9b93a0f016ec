-- The pause button and the windows behind it, for a hud.canvas.
local heroine = require "Kit.heroine"
local options = require "Kit.options"
local order = require "Kit.order"
local palette = require "Kit.palette"
local tutorial = require "Kit.tutorial"
local ui = require "Kit.ui"

local pause = {}

local function pop_up()
  local resume = { Call("#PauseWindow", "CloseButton"), Call("#PauseButton", "Press") }
  local function button(name, label, icon, color, onClick)
    return ui.button { name = name, label = label, icon = icon, color = color, width = 460, height = 104, onClick = onClick }
  end
  return ui.window {
    name = "PauseWindow", active = false, order = order.window, title = "PAUSE", width = 600,
    height = 900, onClose = resume, sound = false,
    PausePopUpWindowUI {
      _closeButton = "Panel/CloseButton", _optionWindowButton = "#OptionsButton",
      _tryvaneOptionWindowUI = "#OptionWindow",
    },
    ui.rect { name = "Portrait", anchor = "top", y = -250, heroine.figure { canvas = true, scale = 0.62, emotion = "Idel2" } },
    ui.column { anchor = "top", pivot = "top", y = -368, fit = true,
      button("ResumeButton", "RESUME", "play", "gold", resume),
      button("OptionsButton", "OPTIONS", "gear", "white", Call("#PauseWindow", "ShowOptionWindow")),
      button("TutorialButton", "HOW TO PLAY", "book", "white", SetActive("#TutorialWindow", true)),
      button("RetireButton", "GIVE UP", "flag", "coral",
             { Call("#Retire", "SetActivePopUpWindow", true), SetActive("#PauseWindow/Panel", false) }),
    },
  }
end

-- The question takes the pause window's place, which comes back when the game goes on.
local function retire()
  local back = { Call("#Retire", "SetActivePopUpWindow", false), SetActive("#PauseWindow/Panel", true) }
  local function answer(name, label, color, x, onClick)
    return ui.button { name = name, label = label, color = color, anchor = "bottom", x = x, y = 104, width = 250, onClick = onClick }
  end
  return Object "Retire" {
    RetireUI { _popUpWindowObject = "RetireWindow" },
    ui.window { name = "RetireWindow", active = false, order = order.window + 1, title = "GIVE UP?", width = 640, height = 620,
                onClose = back,
      heroine.figure { canvas = true, scale = 0.62, position = { 0, 50 }, emotion = "BeforeGameOver0" },
      ui.label { text = "This game will end here.", y = -96, size = 30, width = 540, color = palette.paleMint },
      answer("RetireYesButton", "YES", "coral", -136, { Call("#Retire", "OnRetire"), SetActive("#PauseWindow", false) }),
      answer("RetireNoButton", "NO", "white", 136, back),
    },
  }
end

-- Options: x, y of the button.
function pause.all(o)
  return {
    ui.iconButton { name = "PauseButton", icon = "pause", size = 80, x = o.x or 324, y = o.y or 612, sound = "Sound/trial/SE/Pause",
                    PauseUI { _button = ".", _popUpWindowObject = "#PauseWindow" } },
    pop_up(),
    retire(),
    tutorial.window { order = order.window + 1 },
    options.window { order = order.window + 1 },
  }
end

return pause
