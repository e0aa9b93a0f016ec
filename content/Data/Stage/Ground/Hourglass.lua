-- Two chambers with a narrow neck. The upper one leaks into the lower.
return require("Data.Kit.stage").single {
  time = 120, spare = 3, lost = 46,
  board = {
    ". . . . . . . . .",
    ". o o o g o o o .",
    ". . o o g o o . .",
    "  . . o g o . .  ",
    "    . . o . .    ",
    "    . . . . .    ",
    "  . . . P . . .  ",
    ". . . . . . . . .",
    ". # . o o o . # .",
    ". . o o g o o . .",
  },
  gimmicks = {
    { "Leak", range = {
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . . . . . .",
      ". . . . 9 . . . .",
      ". . . . 9 . . . .",
      ". . . 3 6 3 . . .",
      ". . 1 3 6 3 1 . .",
      ". 1 2 3 6 3 2 1 .",
      "1 1 2 3 6 3 2 1 1",
    } },
  },
}
