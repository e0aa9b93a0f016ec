-- The end of the road: everything at once, in a whirl round a stormy middle.
return require("Data.Kit.stage").single {
  time = 115, spare = 6, lost = 50,
  board = {
    "  . . . . . . . .  ",
    ". . . o o o . . H .",
    ". . . . . o g . . .",
    ". . g . # . . . o .",
    ". o o . . . # . o .",
    ". o . # . . . o o .",
    ". o . . . # . g . .",
    ". . . g o . . . . .",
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
