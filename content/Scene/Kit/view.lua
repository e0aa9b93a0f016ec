-- How a play scene reaches the screen; docs/effects.md has the picture.
local anim = require "Kit.anim"
local board = require "Kit.board"
local order = require "Kit.order"
local sky = require "Kit.sky"
local ui = require "Kit.ui"

local view = {}

local layer = order.layer
local image = { ui.width, ui.height }

-- Moves an object, with all that it holds so far, to a layer.
function view.on_layer(number, entry)
  if entry["$type"] then return entry end
  if entry.name then entry.layer = number end
  for key, part in pairs(entry) do
    if type(key) == "number" and part then view.on_layer(number, part) end
  end
  return entry
end

-- A camera that draws one layer into a texture of the pool.
local function offscreen(name, o)
  return Object(name) {
    position = { 0, 0, -10 },
    Camera {
      enabled = false, layerMask = 2 ^ o.layer, order = o.order, clear = o.clear,
      background = o.background or "#00000000",
    },
    RenderTargetCamera { _camera = ".", _colorTarget = o.target, _depthTarget = o.depth },
    o.leader and CameraFollower { _leader = o.leader },
    { table.unpack(o) },
  }
end

-- The cameras that turn the seed layer into blobs filled with the nebula layer, and lay them over
-- the ground layer in the main image. o.leader: a camera to shake with; o.seeds: a HoleSeedRenderer.
function view.metaball_cameras(o)
  return {
    offscreen("SeedCamera", {
      layer = layer.seed, order = -30, target = "MetaballSeed", depth = "WorkDepth1", leader = o.leader,
      MetaBallSeedBlur { blurShader = "Shader/SeedBlur", downsample = 0, blurSize = 1.5, blurIterations = 1 },
    }),
    offscreen("NebulaCamera", {
      layer = layer.nebula, order = -20, target = "MetaballColor", depth = "WorkDepth1", leader = o.leader,
      background = "#2c1070",
    }),
    offscreen("GroundCamera", {
      layer = layer.ground, order = -10, target = "MainColor", depth = "MainDepth", leader = o.leader,
      MetaBall2D {
        _shader = "Shader/MetaBall2D", _blendMode = "Standard", _edgeColor = "#d58cff",
        _drawColorscale = 1, _sensitive = 3, _seedRenderer = o.seeds,
      },
    }),
  }
end

-- Larger cells need a wider blur to run together, and a steeper field to keep the rim as fine.
local function tuning()
  local rows = {}
  for cells = 4, 12 do
    table.insert(rows, {
      _resolution = cells,
      _paramter = {
        _drawColorscale = 1, _sensitive = 1 + 20 / cells, _length = 0, _intensity = 1,
        _blurDownsample = 0, _blurSize = math.min(15 / cells, 2), _blurIterations = 1,
      },
    })
  end
  return MetaBallParamterManager { _resolutionParamterList = rows }
end

-- What is seen through the holes: slow violet clouds over the board area.
function view.nebula()
  local function cloud(x, y, color, period)
    return Object "Cloud" {
      position = { x, y },
      SpriteRenderer { sprite = "Art/Effect/glow", size = { 0.9, 0.9 }, color = color, blend = "Additive" },
      anim.loop { anim.sway(".", "position.x", 0.25 * x / math.abs(x), period), anim.sway(".", "alpha", 0.2, period) },
    }
  end
  return view.on_layer(layer.nebula, Object "Nebula" {
    position = board.centre,
    GameFieldSizeSetter { _transform = "." },
    cloud(-0.25, 0.25, "#8a2be6b0", 7), cloud(0.3, 0.2, "#3b3be6b0", 9),
    cloud(-0.2, -0.3, "#5a2fe0b0", 8), cloud(0.25, -0.25, "#a02bc090", 6),
  })
end

-- The main image, centred on a canvas of the UI camera. Touches on it arrive in its own pixels.
function view.display()
  return ui.canvas { name = "Display", camera = "#UICamera", order = order.backdrop, layer = layer.ui,
    SceneObjectContainer { SceneObjectList = { "." } },
    MainImageDisplayCanvas { _displayRectTransfrom = "MainImage", _renderImageSize = image },
    ui.rect { name = "MainImage", width = ui.width, height = ui.height,
      RawImage { raycastTarget = false },
      RenderTargetImageUI { _rawimage = ".", _colorTarget = "MainColor" },
      VirtualTouchAreaUI { _screenTouchArea = ".", _worldSize = image, _cameraType = "UI" },
    },
  }
end

function view.ui_camera()
  return ui.camera { name = "UICamera", layers = { layer.ui }, order = 10, clear = false, FitCameraToImage {} }
end

-- Every camera of a play scene, its sky, the holes' metaballs and the display. o.sky: the picture.
function view.screen(o)
  local roles = {}
  for i, role in ipairs {
    { "Main", "MainCamera" }, { "UI", "UICamera" }, { "BackGround", "SkyCamera" },
    { "RenderCamera1", "SeedCamera" }, { "RenderCamera2", "NebulaCamera" }, { "RenderCamera3", "GroundCamera" },
  } do
    roles[i] = { CameraType = role[1], Camera = role[2] }
  end

  return {
    Object "Cameras" {
      CameraContainer { CameraList = roles },
      ResumeController {},
      offscreen("MainCamera", {
        layer = layer.world, order = 0, target = "MainColor", depth = "MainDepth", clear = false,
        CameraShakeManager {},
      }),
      view.metaball_cameras { leader = "../MainCamera", seeds = "#Holes" },
      ui.camera { name = "SkyCamera", layers = { layer.sky }, order = 5, clear = false, FixAspectRatio {} },
      view.ui_camera(),
    },
    sky.backdrop { sprite = o.sky, layer = layer.sky, order = order.backdrop, bank = true },
    Object "Holes" {
      layer = layer.seed,
      tuning(),
      HoleSeedRenderer { _sprite = "Art/Board/hole_seed", _size = 2 },
      view.nebula(),
    },
    view.display(),
  }
end

return view
