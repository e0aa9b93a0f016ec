-- A board without a game: the view is off, and a test builds what it needs through it.
local board = require "Kit.board"

return Scene {
  Object "Camera" {
    position = { 0, 0, -100 },
    Camera {},
    CameraContainer { CameraList = { { CameraType = "Main", Camera = "." } } },
  },
  Object "Sky" { SpriteRenderer { sprite = "Art/Backdrop/sky", size = { 756, 1344 }, sortingOrder = -100 } },
  board.field { fields = { enabled = false } },
}
