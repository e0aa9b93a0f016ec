-- A wide board, on which the sides start far apart.
return require("Data.Kit.stage").versus {
  time = 90,
  board = {
    ". . . . . . . . . . . .",
    ". K . . . . . . . . R .",
    ". K K . . . . . . R R .",
    ". K . . . . . . . . R .",
    ". . . . . . . . . . . .",
    ". K . . . . . . . . R .",
    ". K K . . . . . . R R .",
    ". K . . . . . . . . R .",
    ". . . . . . . . . . . .",
  },
}
