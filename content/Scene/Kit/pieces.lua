-- The pieces and the factories that make them. A piece is drawn in cell units. Its original and
-- the original of its image sit, switched off, under its factory line.
local anim = require "Kit.anim"
local order = require "Kit.order"
local palette = require "Kit.palette"

local pieces = {}

-- The bag's shapes in line order, with the middle of each one's box (y up) when it faces up.
local shapes = {
  { "I", 0, 0.5 }, { "J", 0.5, 0 }, { "L", 0.5, 0 }, { "O", 0.5, -0.5 },
  { "S", 0, -0.5 }, { "T", 0, 0.5 }, { "Z", 0, -0.5 },
}

-- In the order of ItemType. `side` is the square that the item covers on the board.
local items = {
  { "Square1x1", "square_1x1", side = 1, tile = "tile_special" },
  { "Square2x2", "square_2x2", side = 2, tile = "tile_special" },
  { "SpAttackLevelUp", "level_up" },
  { "WaitTimeZero", "wait_zero" },
  { "InverseProtection", "protection" },
  { "IncreaseSpPoint", "drink" },
  { "NextWaitTimeZero", "next_wait_zero" },
  { "InVoxBomb", "bomb", side = 3, tile = "tile_item" },
  { "LightVoxbar", "bar" },
}

local tiles = {
  I = { resting = "tile_player", ready = "tile_white", attack = "tile_player_attack" },
  Other = { resting = "tile_rival", ready = "tile_rival_white", attack = "tile_rival_attack" },
}

-- The special slot's gauge lies between these two.
local RaysOrder, RestingOrder = order.slot + 1, order.slot + 5
local ShadowOrder, HandOrder, MarkOrder = order.drag + 2, order.drag + 3, order.drag + 4

local function picture(name, sortingOrder, o)
  o = o or {}
  local size = o.size or 1
  return SpriteRenderer {
    sprite = name:find("/") and name or "Art/Board/" .. name, size = { size, size },
    sortingOrder = sortingOrder, color = o.color, blend = o.blend,
  }
end

-- `side` × `side` tiles that fill one unit.
local function grid(tile, side, sortingOrder, o)
  local made = {}
  for i = 0, side * side - 1 do
    made[#made + 1] = Object "Tile" {
      position = { (i % side + 0.5) / side - 0.5, (math.floor(i / side) + 0.5) / side - 0.5 },
      scale = { 1 / side, 1 / side },
      picture(tile, sortingOrder, o),
    }
  end
  return made
end

-- What a dragged piece casts on the board, which makes it look lifted.
local function shadow(side)
  return Object "Shadow" {
    position = { 0.05 / side, -0.12 / side },
    grid("tile_flash", side, ShadowOrder, { color = palette.fade(palette.night, 0.3) }),
  }
end

-- The three looks. `centre` is where they sit in the image.
local function image(name, looks, centre)
  local function look(lookName, motion, body)
    return Object(lookName) {
      active = false, position = centre, body and { motion, Object "Body" (body) },
    }
  end
  return Object(name) {
    active = false,
    TetriminoPieceImage {
      _stanbyPiece = "Standby", _normalPiece = "Normal", _putReadyPiece = "PutReady",
    },
    look("Standby", Animator { controller = "Effect/Piece/Standby" }, looks.standby),
    look("Normal", Animator { controller = "Effect/Piece/Normal" }, looks.normal),
    look("PutReady", Animator { controller = "Effect/Piece/PutReady" }, looks.ready),
  }
end

local function cell_image(side)
  return image("Image", {
    standby = { picture(tiles[side].resting, RestingOrder) },
    normal = { picture("tile_blocked", HandOrder) },
    ready = { picture(tiles[side].ready, HandOrder), shadow(1) },
  })
end

-- Marks the cell about which a piece in the hand turns.
local function pivot_image()
  local mark = { picture("tile_pivot", MarkOrder) }
  return image("Pivot", { normal = mark, ready = mark })
end

-- A stretched image hangs from the middle of its top edge.
local function square_image(looks)
  return image("Image", looks, { 0, -0.5 })
end

-- Offsets that centre a resting piece as it faces up, left, down and right.
local function centring(x, y, cell)
  local offsets = {}
  for turn = 1, 4 do
    offsets[turn] = { Offset = { -x * cell, -y * cell } }
    x, y = -y, x
  end
  return TetriminoHolderOffseter { _rotateOffsetArray = offsets }
end

-- Makes a square of `side` cells rest `size` across in a holder whose cells are 1 across.
local function resting_square(side, size)
  local cell = size / side
  return {
    HolderScaller { _scale = { cell, cell } },
    HolderOffseter { _offset = { 0, -(side - 1) / 2 * cell } },
  }
end

local function square_type(side) return ("Square%dx%d"):format(side, side) end

-- The line of one four-cell shape. o.side: "I" or "Other"; o.cell: a cell's size in the slot.
function pieces.line(shape, o)
  local x, y
  for _, row in ipairs(shapes) do
    if row[1] == shape then x, y = row[2], row[3] end
  end
  local turns = shape ~= "O"
  return Object(shape) {
    TetriminoFactoryLine { _tetrimino = "Piece" },
    Object "Piece" {
      active = false,
      StaticImageTetrimino {
        _tetriminoType = shape, _originalPieceImage = "../Image",
        _originalCenterPivotPieceImage = turns and "../Pivot" or nil,
      },
      centring(x, y, o.cell or 1),
    },
    cell_image(o.side or "I"),
    turns and pivot_image(),
  }
end

-- Levels 1 to 3 are gold; 4 to 6 come in the same sizes, charged in the side's own colour.
local function special_line(level, o)
  local side, charged = 3 + (level - 1) % 3, level > 3
  local tile = charged and tiles[o.side].attack or "tile_special"
  local rays = Object "Rays" {
    picture("Art/Effect/rays", RaysOrder, { size = 2.1, color = palette.gold, blend = "Additive" }),
    anim.loop { anim.keys(".", "rotation.z", { { 0, 0 }, { 14, -360 } }, "Linear") },
  }
  -- Keeps the slot's label from showing between the tiles.
  local backing = Object "Backing" {
    picture("tile_flash", RestingOrder - 1, { size = 1.14, color = palette.ink }),
  }
  return Object("Level" .. level) {
    TetriminoFactoryLine { _tetrimino = "Piece", _attackLevel = charged and "Special" or "Strong" },
    Object "Piece" {
      active = false,
      ScalebleImageTetrimino { _tetriminoType = square_type(side), _originalPieceImage = "../Image" },
      resting_square(side, o.size * (0.64 + 0.12 * (side - 2))),
    },
    square_image {
      standby = { rays, backing, grid(tile, side, RestingOrder) },
      normal = grid("tile_blocked", side, HandOrder),
      ready = { shadow(side), grid(tile, side, HandOrder) },
    },
  }
end

local function item_line(item, o)
  local side, icon = item.side or 1, "item_" .. item[2]
  -- An item that is put shows the cells it will cover; the others float in a halo.
  local under = item.tile and { shadow(side), grid(item.tile, side, HandOrder) }
    or Object "Halo" { picture("Art/Effect/glow", HandOrder, { size = 2.6, blend = "Additive" }) }
  local badge = item.tile ~= "tile_special"
    and Object "Icon" { picture(icon, MarkOrder, { size = item.tile and 0.6 or 1.4 }) }
  return Object(item[1]) {
    ItemTetriminoFactoryLine { _tetrimino = "Piece", _itemType = item[1] },
    Object "Piece" {
      active = false,
      ItemTetrimino { _tetriminoType = square_type(side), _originalPieceImage = "../Image" },
      resting_square(side, o.size),
    },
    square_image {
      standby = { picture(icon, RestingOrder) },
      normal = { grid("tile_blocked", side, HandOrder), badge },
      ready = { under, badge },
    },
  }
end

local function factory(name, component, rows, make_line)
  local lines, paths = {}, {}
  for i, row in ipairs(rows) do
    lines[i] = make_line(row)
    paths[i] = lines[i].name
  end
  return Object(name) {
    component { _createLines = paths, _package = "Made" }, Object "Made" {}, lines,
  }
end

-- A factory keeps what it makes under itself, so nothing above it may be scaled or hidden.

-- I, J, L, O, S, T and Z. Options as for pieces.line.
function pieces.factory(o)
  return factory("PieceFactory", TetriminoFactory, shapes,
                 function(shape) return pieces.line(shape[1], o) end)
end

-- The squares of levels 1 to 6. o.side; o.size: how wide the largest rests in its slot.
function pieces.special_factory(o)
  return factory("SpecialFactory", TetriminoFactory, { 1, 2, 3, 4, 5, 6 },
                 function(level) return special_line(level, o) end)
end

-- One piece for every kind of item. o.size: how wide each rests in its slot.
function pieces.item_factory(o)
  return factory("ItemPieceFactory", ItemTetriminoFactory, items,
                 function(item) return item_line(item, o) end)
end

return pieces
