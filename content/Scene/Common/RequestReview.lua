-- The store-review prompt. It must be active to register itself, and then hides at once.
local ui = require "Kit.ui"

local function answer(name, label, color, x, yes)
  return ui.button { name = name, label = label, color = color, width = 270, x = x, y = -240,
                     onClick = Call("#RequestReview", "OnYesNoButtonClick", yes) }
end

local stars = ui.row { name = "Stars", width = 520, height = 80, y = -50, spacing = 8 }
for i = 1, 5 do
  stars { ui.picture { name = "Star", sprite = "star_full", size = 80, ui.popIn(0.15 + 0.07 * i) } }
end

return ui.canvas {
  name = "RequestReview", order = 30500,
  ReviewRequest {},
  ui.window {
    title = "ENJOYING IT?", height = 700, close = false,
    ui.picture { sprite = "Art/Heroine/pose_cheer", width = 216, height = 228, y = 115 },
    stars,
    ui.label { text = "Would you review Kovra?", size = 32, y = -132 },
    answer("NoButton", "NOT NOW", "white", -145, false),
    answer("YesButton", "SURE!", "gold", 145, true),
  },
}
