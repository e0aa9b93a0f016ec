local board = require "Kit.board"

return Object "GameFieldSizeManager" {
  GameFieldSizeManager { _gameFieldSize = { board.size, board.size } },
}
