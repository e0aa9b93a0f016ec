-- The picture book that teaches the game.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

local tutorial = {}

-- A window that opens when it is switched on. Options: name ["TutorialWindow"], order.
function tutorial.window(o)
  local name = o.name or "TutorialWindow"
  local function turn(button, icon, color, x, method)
    return ui.iconButton { name = button, icon = icon, color = color, size = 104, anchor = "bottom", x = x, y = 96,
                           onClick = Call("../..", method) }
  end

  return ui.window {
    name = name, active = false, order = o.order, title = "HOW TO PLAY", width = 690, height = 1060,
    onClose = Call("../..", "Close"),
    TutorialUI {
      _tutorialPath = "Scene/Tutorial/HowToPlay", _displayImage = "Panel/Page/Picture",
      _heading = "Panel/Page/Heading", _caption = "Panel/Page/Caption", _pageAnimator = "Panel/Page",
      _pageNumber = "Panel/PageNumber", _returnButton = "Panel/BackPageButton", _nextButton = "Panel/NextPageButton",
    },
    ui.rect { name = "Page", alpha = 1,
      anim.once {
        anim.keys(".", "CanvasGroup.alpha", { { 0, 0.2 }, { 0.16, 1 } }),
        anim.factor("Picture", "scale", { { 0, 0.92 }, { 0.28, 1, "Back" } }),
        anim.offset("Heading", "position.x", { { 0, 40 }, { 0.28, 0, "Out" } }),
      },
      ui.picture { y = 140, width = 560, height = 520 },
      ui.label { name = "Heading", y = -168, size = 42, color = palette.mint, spacing = 2 },
      ui.label { name = "Caption", y = -288, size = 31, width = 630, height = 150, wrap = true, align = "top",
                 pivot = "center", font = "Font/Bold" },
    },
    ui.label { name = "PageNumber", anchor = "bottom", y = 98, width = 200, color = palette.soft },
    turn("BackPageButton", "left", "white", -230, "CountDownIndex"),
    turn("NextPageButton", "right", "gold", 230, "CountUpIndex"),
  }
end

return tutorial
