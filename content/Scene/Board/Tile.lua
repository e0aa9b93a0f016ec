-- One board cell, 1 x 1: the board scales it to size. Its layers' motions are in Effect/Board.
local order = require("Kit.board").order
local sound = require "Kit.sound"

local function picture(sprite, sortingOrder, side)
  return SpriteRenderer {
    sprite = "Art/Board/" .. sprite, size = { side or 1, side or 1 }, sortingOrder = sortingOrder,
  }
end

-- A picture that is hidden until a state of its layer shows it.
local function part(name, ...)
  return Object(name) { active = false, picture(...) }
end

local function layer(name, parts)
  return Object(name) { Animator { controller = "Effect/Board/Cell" .. name }, parts }
end

return Object "Tile" {
  layer = require("Kit.order").layer.ground,
  Tile {
    _pieceAnimator = "Piece", _holeAnimator = "Hole", _finishComboAnimator = "FinishCombo",
    _readyHoleAnimator = "ReadyHole", _collider = ".",
  },
  TileMarks {
    _tile = ".", _ground = ".", _preview = "Preview", _coveredHole = "CoveredHole",
    _oddGround = "Art/Board/cell_alt", _playerPreview = "Art/Board/preview_player",
    _enemyPreview = "Art/Board/preview_rival", _squarePreview = "Art/Board/preview_square",
  },
  BoxCollider2D { size = { 1, 1 } },
  picture("cell", order.ground),

  Object "Preview" { picture("preview_player", order.preview) },
  Object "CoveredHole" { picture("hole_covered", order.mark) },
  layer("Hole", {
    part("Body", "hole", order.hole) { part("Swirl", "hole_swirl", order.hole) },
    part("Burst", "twinkles", order.flash, 1.3),
    sound.player "HoleOpen", sound.player "HoleMended", sound.player "Gas", sound.player "BlockBreak",
  }),
  layer("Piece", {
    part("Body", "tile_player", order.tile) { part("Flash", "tile_flash", order.shine) },
    part("Ring", "tile_outline", order.flash),
  }),
  layer("ReadyHole", {
    part("Sign", "ready_hole", order.warning), part("Ring", "ready_ring", order.warning),
    sound.player "HoleWarning",
  }),
  layer("FinishCombo", { part("Edge", "edge_straight", order.flash, 1.5) }),
}
