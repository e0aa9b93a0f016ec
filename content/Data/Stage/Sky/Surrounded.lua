-- The rival holds a ring round Kovra's few tiles.
return require("Data.Kit.stage").versus {
  time = 120,
  board = {
    ". . . . . . . . . . .",
    ". . . . . . . . . . .",
    ". . . R R . R R . . .",
    ". . R R . . . R R . .",
    ". . R . . K . . R . .",
    ". . . . K K K . . . .",
    ". . R . . K . . R . .",
    ". . R R . . . R R . .",
    ". . . R R . R R . . .",
    ". . . . . . . . . . .",
    ". . . . . . . . . . .",
  },
}
