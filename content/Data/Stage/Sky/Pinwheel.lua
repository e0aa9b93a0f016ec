-- A short match whose four arms start in the middle, the rival's two of them a tile longer.
return require("Data.Kit.stage").versus {
  time = 75,
  board = {
    ". . . . . . . . . .",
    ". . . . . . . . . .",
    ". . . K K . . R . .",
    ". . . . K . . R . .",
    ". . . . K R R R . .",
    ". . R R R K . . . .",
    ". . R . . K . . . .",
    ". . R . . K K . . .",
    ". . . . . . . . . .",
    ". . . . . . . . . .",
  },
}
