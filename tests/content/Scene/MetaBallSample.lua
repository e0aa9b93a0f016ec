-- Three metaballs, two of which run together, over a warm ground; and the fitters that the game's
-- own scenes do without.
local order = require "Kit.order"
local palette = require "Kit.palette"
local ui = require "Kit.ui"
local view = require "Kit.view"

local function seed(x, y)
  return Object "Seed" {
    layer = order.layer.seed, position = { x, y },
    SpriteRenderer { sprite = "Art/Board/hole_seed", size = { 260, 260 }, blend = "Additive" },
  }
end

local function band(name, color)
  return ui.rect { name = name, anchor = "bottom", pivot = "bottom", stretch = "x",
    Image { color = color },
    SetCanvasAreaSize { _areaType = name, _targetObject = "." },
  }
end

return Scene {
  Object "Cameras" {
    CameraContainer { CameraList = {
      { CameraType = "Main", Camera = "GroundCamera" }, { CameraType = "UI", Camera = "UICamera" },
    } },
    view.metaball_cameras {},
    view.ui_camera(),
  },
  Object "Ground" {
    layer = order.layer.ground,
    SpriteRenderer { sprite = "Art/Ui/square", color = "#c09060" },
    FitScreen {},
  },
  seed(-80, 0), seed(80, 0), seed(0, 300),
  view.nebula(),
  view.display(),

  Object "Bands" {
    RectTransform {}, Canvas {},
    band("Top", palette.mint), band("Buttom", palette.coral),
    ui.rect { name = "Safe", stretch = true, SetCanvasAreaSize { _targetObject = "." } },
  },
  ui.canvas { name = "Poster",
    ui.picture { sprite = "Art/Backdrop/star_field", width = 1000, height = 500, color = "#ffffff33", FitCanvas {} },
  },
}
