-- The secret stage, and the hardest: a horned face with the toughest Zevirs in it.
return require("Data.Kit.stage").single {
  time = 150, spare = 4, lost = 42,
  board = {
    ". .             . .",
    ". . .         . . .",
    ". . . . . . . . . .",
    ". o o . B . . o o .",
    ". o # o . . o # o .",
    ". . g g . . g g . .",
    ". . . . . H . . . .",
    ". o . . . . . . o .",
    "  . o g o o g o .  ",
    "    . o o o o .    ",
  },
  gimmicks = {
    { "Drizzle" },
  },
}
