-- The least that the first screen needs, and the debug button that the real one leaves out.
local lives = require "Kit.lives"
local menu = require "Kit.menu"
local ui = require "Kit.ui"

return Scene {
  menu.root { type = "StandAloneTitle", listed = { "#Lives", "#StartButton", "#DebugButton" } },
  ui.canvas {
    lives.row { y = 200 }, lives.offer(),
    ui.button { name = "StartButton", EndlessGameStartButtonUI { _gameStartButton = "." } },
    ui.button { name = "DebugButton", y = -200 },
  },
}
