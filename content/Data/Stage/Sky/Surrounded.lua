-- A short match on a cramped board, on which the rival holds a ring round Kovra's few tiles.
return require("Data.Kit.stage").versus {
  time = 60,
  board = {
    ". . . . . . . .",
    ". R R . . R R .",
    ". R . . . . R .",
    ". . . K . . . .",
    ". . . . K . . .",
    ". R . . . . R .",
    ". R R . . R R .",
    ". . . . . . . .",
  },
}
