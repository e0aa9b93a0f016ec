-- Single play with round numbers for the grid lock, and a slot for item pieces.
local pieces = require "Kit.pieces"
local play = require "Kit.play"
local slots = require "Kit.slots"

return Scene {
  play.core {
    mode = "Single", result = "Title",
    board = { fields = {
      _tetriminoLockRate = 0.1, _affectCurvreRate = 0.3, _tileFixCurve = { { 0, 0 }, { 1, 1 } },
    } },
  },
  Object "Items" { position = { 0, 560 }, pieces.item_factory { size = 80 }, slots.item_piece {} },
}
