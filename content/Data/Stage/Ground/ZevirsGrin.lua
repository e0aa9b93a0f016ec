-- The secret stage, and the hardest: a horned face with the toughest Zevirs in it.
return require("Data.Kit.stage").single {
  time = 180, spare = 4, lost = 46,
  board = {
    ". .               . .",
    ". . .           . . .",
    ". . . . . B . . . . .",
    ". . o o . . . o o . .",
    ". . o # . . . # o . .",
    ". . . . . . . . . . .",
    ". . . . . H . . . . .",
    ". o o . . . . . o o .",
    ". . o g o g o g o . .",
    "  . . o o o o o . .  ",
    "    . . . . . . .    ",
  },
  gimmicks = {
    { "Drizzle" },
  },
}
