-- What sharing opens: the picture, where it is saved, and the text that was copied.
local palette = require "Kit.palette"
local ui = require "Kit.ui"

local function note(icon, text, y)
  return ui.rect {
    name = "Note", y = y,
    ui.icon { icon = icon, size = 36, x = -270, color = palette.mint },
    ui.label { text = text, size = 26, align = "left", x = -240, width = 520, color = palette.mint },
  }
end

return ui.canvas {
  name = "HouseShareSheet", order = 31500,
  HouseShareWindow { message = "#Message", picture = "#Preview", savedAt = "#SavedAt",
                     withPicture = "#WithPicture", withoutPicture = "#WithoutPicture" },
  ui.window {
    title = "SHARE", width = 680, height = 1080, y = 20, onClose = Call("#HouseShareSheet", "Close"),
    ui.rect {
      name = "WithPicture",
      ui.card { width = 580, height = 500, y = 165,
                ui.picture { name = "Preview", stretch = true, margin = 16, fit = true } },
      note("save", "PICTURE SAVED", -120),
      ui.label { name = "SavedAt", size = 22, color = palette.soft, font = "Font/Bold",
                 align = "left", x = -288, y = -160, width = 576 },
    },
    ui.rect {
      name = "WithoutPicture",
      ui.picture { sprite = "Art/Heroine/pose_cheer", width = 432, height = 456, y = 130 },
    },
    note("check", "TEXT COPIED", -220),
    ui.card { width = 580, height = 230, y = -368,
              ui.label { name = "Message", size = 26, font = "Font/Bold", align = "left", wrap = true,
                         stretch = true, margin = { 24, 14, 24, 14 } } },
  },
}
