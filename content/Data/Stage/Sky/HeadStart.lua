-- A long match in which Kovra starts with four squares almost closed.
return require("Data.Kit.stage").versus {
  time = 120,
  board = {
    ". . . . . . . . .",
    ". K K . . . K K .",
    ". K . . . . . K .",
    ". . . . R . . . .",
    ". . . R . R . . .",
    ". . . . R . . . .",
    ". K . . . . . K .",
    ". K K . . . K K .",
    ". . . . . . . . .",
  },
}
