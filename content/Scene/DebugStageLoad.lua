-- A debug screen that walks through the shipped stages: it tells each one's number and description,
-- plays it, or opens it in its editor.
local palette = require "Kit.palette"
local sky = require "Kit.sky"
local ui = require "Kit.ui"

local Loader = "/Stages"

local function shelf(name, label, x)
  return ui.button { name = name, label = label, x = x, y = 400, width = 216, height = 96,
                     onClick = Call(Loader, "ShowShelf", label:sub(1, 1) .. label:sub(2):lower()) }
end

local function action(o)
  o.width, o.height = 320, 104
  return ui.button(o)
end

return Scene {
  ui.camera(),
  sky.backdrop(),
  Object "Stages" {
    DebugStageLoader { _propertyUI = "/Canvas/Property", _shelfText = "/Canvas/Shelf" },
  },
  ui.canvas {
    camera = "/Camera", order = 100,
    ui.label { name = "Title", text = "STAGES", y = 560, size = 72, color = "#fff0a8", bottomColor = "#ffb84d",
               outline = true, spacing = 3 },
    ui.iconButton { name = "CloseButton", icon = "back", anchor = "topLeft", x = 72, y = -75, sound = "cancel",
                    onClick = Call(Loader, "ReturnToTitle") },
    shelf("GroundButton", "GROUND", -230),
    shelf("SkyButton", "SKY", 0),
    shelf("TourButton", "TOUR", 230),
    ui.panel { name = "Sheet", y = 20, width = 660, height = 600 },
    ui.label { name = "Shelf", y = 270, size = 36, color = palette.soft },
    ui.label { name = "Property", y = -10, width = 600, height = 420, size = 40, wrap = true, align = "top",
               StagePropertyUI { _propertyUI = "." } },
    ui.iconButton { name = "PrevButton", icon = "left", x = -270, y = -330, onClick = Call(Loader, "ShowPrevStage") },
    ui.iconButton { name = "NextButton", icon = "right", x = 270, y = -330, onClick = Call(Loader, "ShowNextStage") },
    action { name = "PlayButton", label = "PLAY", icon = "play", color = "gold", x = -170, y = -460,
             onClick = Call(Loader, "PlayStage") },
    action { name = "EditButton", label = "EDIT", icon = "pencil", x = 170, y = -460,
             onClick = Call(Loader, "EditStage") },
  },
}
