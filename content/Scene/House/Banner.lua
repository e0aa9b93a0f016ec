-- What the banner networks show: the game's own tips, in turn.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

local tips = {
  { "Art/Board/tile_player", "CLOSE A 2 × 2 SQUARE", "to patch the holes under it" },
  { "Art/Board/item_level_up", "KEEP THE COMBO GOING", "grow the group to buy more time" },
  { "Art/Zevir/puff", "WATCH OUT FOR ZEVIRS", "clear a square right beside them" },
}
local secondsEach, fade = 6, 0.35

local strip = ui.picture {
  name = "BannerButton", active = false, stretch = "x", anchor = "bottom", pivot = "bottom",
  height = 112, color = "#0e1236", blocks = true,
  Button { onClick = Call("..", "Open") },
  ui.picture { name = "Edge", stretch = "x", anchor = "top", height = 3,
               color = palette.fade(palette.soft, 0.35) },
  ui.picture {
    name = "Mark", sprite = "pill", anchor = "topRight", x = -40, y = -26, width = 52, height = 28,
    borderScale = 0.58, color = palette.fade(palette.soft, 0.25),
    ui.label { text = "AD", size = 17, color = palette.soft, stretch = true },
  },
}

local tracks = { length = #tips * secondsEach }
for i, tip in ipairs(tips) do
  local name, from, to = "Tip" .. i, (i - 1) * secondsEach, i * secondsEach
  strip {
    ui.rect {
      name = name, stretch = true, alpha = 0,
      ui.picture { sprite = tip[1], size = 76, fit = true, x = -236 },
      ui.label { name = "Headline", text = tip[2], size = 32, color = palette.gold, align = "left",
                 x = -176, y = 17, width = 470 },
      ui.label { text = tip[3], size = 24, color = palette.soft, align = "left", x = -176, y = -21,
                 width = 470 },
    },
  }
  table.insert(tracks, {
    anim.keys(name, "CanvasGroup.alpha", { { from, 0 }, { from + fade, 1 }, { to - fade, 1 }, { to, 0 } }),
    anim.offset(name, "position.x", { { from, 40 }, { from + fade, 0 } }, "Out"),
  })
end
strip { anim.loop(tracks) }

return ui.canvas { name = "HouseBanner", order = 31000, HouseBanner { strip = "BannerButton" }, strip }
