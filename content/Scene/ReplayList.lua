-- A developer's list of the play logs in the data folder.
local heroine = require "Kit.heroine"
local menu = require "Kit.menu"
local palette = require "Kit.palette"
local sky = require "Kit.sky"
local ui = require "Kit.ui"

local function mode(name, label, y)
  return ui.toggle { name = name, label = label, on = name == "SingleToggle", group = "..", y = y, width = 480,
                     onChange = Call("#Selector", "OnChangeReplayTarget") }
end

local function caption(text, y)
  return ui.label { text = text, align = "left", x = -270, y = y, size = 26, spacing = 2, color = palette.soft }
end

return Scene {
  menu.root { type = "Title", music = "Result" },
  sky.backdrop { sprite = "sky_night", bank = true },
  ui.canvas { camera = "/Camera", order = 10,
    menu.header { title = "REPLAYS", back = "StandAloneTitle" },
    heroine.figure { canvas = true, emotion = "Idel1", position = { 0, -430 }, scale = 0.8 },
    ui.panel { name = "Selector", y = 150, width = 660, height = 680,
      ReplaySelector {
        _signleToggle = "#SingleToggle", _multiToggle = "#MultiToggle", _battleToggle = "#BattleToggle",
        _fileListDropDown = "FileList",
      },
      caption("MODE", 270),
      ui.rect { name = "Modes", ToggleGroup {},
        mode("SingleToggle", "SINGLE", 190), mode("MultiToggle", "VERSUS", 95), mode("BattleToggle", "BATTLE", 0),
      },
      caption("PLAY LOG", -100),
      ui.dropdown { name = "FileList", options = {}, y = -190, width = 560 },
    },
  },
}
