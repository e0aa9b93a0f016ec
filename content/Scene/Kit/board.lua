-- The board with its frame, for play scenes and editors; docs/board.md explains it.
local anim = require "Kit.anim"
local order = require "Kit.order"

local board = {}

-- The side of the board area, and where its centre lies on a play screen.
board.size = 710
board.centre = { 0, 37 }

-- Sorting orders, back to front. The board's own pictures share an atlas, so they are drawn in one
-- call unless something else is ordered between them.
board.order = {}
for i, name in ipairs { "glow", "frame", "ground", "hole", "preview", "tile", "mark", "shine", "warning", "flash" } do
  board.order[name] = order.board + i - 1
end

-- Makes "Board", which holds the view, and under it "PlayField", the parent of the cells.
--   position  the board's centre
--   view      makes the view component: GameFieldUI, or an editor's own
--   fields    further settings of the view
--   glow      the colour of the light round the frame
-- The array part is added to "Board".
function board.field(o)
  o = o or {}
  local settings = {
    _tile = "Scene/Board/Tile", _playFieldParent = "PlayField",
    _tetriminoLockRate = 0.3, _affectCurvreRate = 0.5,
    _tileFixCurve = { { 0, 0 }, { 0.7, 1 }, { 1, 1 } },
  }
  for key, value in pairs(o.fields or {}) do settings[key] = value end

  local function picture(sprite, margin, sortingOrder, color)
    local side = board.size + 2 * margin
    return SpriteRenderer { sprite = sprite, size = { side, side }, sortingOrder = sortingOrder, color = color }
  end
  local frame, glow = 12, 34

  return Object "Board" {
    position = o.position or board.centre,
    (o.view or GameFieldUI)(settings),
    BoardFrame {
      _field = ".",
      _pictures = { { renderer = "Frame", margin = frame }, { renderer = "Glow", margin = glow } },
    },
    Object "Glow" {
      layer = order.layer.ground,
      picture("Art/Board/frame_glow", glow, board.order.glow, o.glow or "#8fa3ff50"),
      anim.loop { anim.sway(".", "color.a", 0.1, 4) },
    },
    Object "Frame" { layer = order.layer.ground, picture("Art/Board/frame", frame, board.order.frame) },
    Object "PlayField" { position = { -board.size / 2, board.size / 2 } },
    { table.unpack(o) },
  }
end

return board
