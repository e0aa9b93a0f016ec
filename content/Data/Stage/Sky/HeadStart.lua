-- A short match on a small board, with more tiles for Kovra.
return require("Data.Kit.stage").versus {
  time = 60,
  board = {
    ". . . . . . . .",
    ". . . . . . . .",
    ". . . K K . . .",
    ". . K . . K . .",
    ". . K . . K . .",
    ". . . R R . . .",
    ". . . . . . . .",
    ". . . . . . . .",
  },
}
