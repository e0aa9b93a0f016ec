-- An even match whose four arms start in the middle.
return require("Data.Kit.stage").versus {
  time = 90,
  board = {
    ". . . . . . . . . .",
    ". . . . . . . . . .",
    ". . . K K . . . . .",
    ". . . . K . . R . .",
    ". . . . K R R R . .",
    ". . R R R K . . . .",
    ". . R . . K . . . .",
    ". . . . . K K . . .",
    ". . . . . . . . . .",
    ". . . . . . . . . .",
  },
}
