-- The end of the road: everything at once.
return require("Data.Kit.stage").single {
  time = 180, spare = 6, lost = 50,
  board = {
    "  . . . . . . . .  ",
    ". . . o o o . . P .",
    ". . o g . . . . . .",
    ". . o . # . . o . .",
    ". o . . . . . g o .",
    ". o g . . . . . o .",
    ". . o . . # . o . .",
    ". . . . . . g o . .",
    ". D . . o o o . . .",
    "  . . . . . . . .  ",
  },
  gimmicks = {
    { "Storm", range = {
      ". . . . . . . . . .",
      ". . . . . . . . . .",
      ". . . 1 1 1 1 . . .",
      ". . 1 3 9 9 3 1 . .",
      ". . 1 9 9 9 9 1 . .",
      ". . 1 9 9 9 9 1 . .",
      ". . 1 3 9 9 3 1 . .",
      ". . . 1 1 1 1 . . .",
      ". . . . . . . . . .",
      ". . . . . . . . . .",
    } },
  },
}
