-- Brings in gimmicks: new holes keep opening along the river.
return require("Data.Kit.stage").single {
  time = 150, spare = 3, lost = 48,
  board = {
    "o o . . . . . .    ",
    "o o o . . . . . .  ",
    ". o g o . . . # . .",
    ". . o g o . . . . .",
    ". . . o g g o . . .",
    ". . . . . o g o . .",
    ". . # . . . o g o .",
    "  . . . . . . o o o",
    "    . . . . . . o o",
  },
  gimmicks = {
    { "Shower", range = {
      "9 9 9 . . . . . . .",
      "9 9 9 9 . . . . . .",
      ". 9 9 9 9 . . . . .",
      ". . 9 9 9 9 . . . .",
      ". . . 9 9 9 9 . . .",
      ". . . . 9 9 9 9 . .",
      ". . . . . 9 9 9 9 .",
      ". . . . . . 9 9 9 9",
      ". . . . . . . 9 9 9",
    } },
  },
}
