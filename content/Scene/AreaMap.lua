-- The frame of the area map. The map itself and its name plate come from Data/Area/AreaMap.
local menu = require "Kit.menu"
local ui = require "Kit.ui"

-- By rank: S, A, B, not cleared, and locked.
local function icons(open) return { "Art/Map/stage_event", open, open, open, "Art/Map/stage_locked" } end

return Scene {
  menu.root {
    type = "AreaMap", root = AreaMapManager, music = "Map", listed = { "/Designer" },
    -- The map follows the finger: a pull downwards brings the sky.
    fields = { _areaID = 1, _animationStartDistance = 90, _flicDirectionReverce = true },
  },
  Object "Designer" {
    AreaMapDesigner {
      _parentAreaMapObject = "#Area", _parentAreaNameObject = "#Plate",
      _groundIconSprites = icons "Art/Map/stage_normal", _cloudIconSprites = icons "Art/Map/stage_sky",
    },
  },
  ui.canvas {
    camera = "/Camera", order = 100,
    ui.rect { name = "Area" },
    ui.rect { name = "Header", stretch = "x", anchor = "top", pivot = "top", height = 150, order = 110,
      ui.rect { name = "Plate", x = 66, y = -22 },
      ui.iconButton { name = "CloseButton", icon = "back", anchor = "left", x = 72, sound = "cancel",
                      onClick = menu.go "Title" },
    },
  },
}
