-- An even match to end the tour.
return require("Data.Kit.stage").versus {
  time = 75,
  board = {
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . K . R . . .",
    ". . K K . R R . .",
    ". . . K . R . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
  },
}
