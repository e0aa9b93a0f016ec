-- The event stage: a short race, with a squall in the middle of it.
return require("Data.Kit.stage").single {
  time = 80, spare = 4, lost = 56,
  board = {
    "        . . .        ",
    "      . . o . .      ",
    "    . . . o . . .    ",
    "  . . . o g o . . .  ",
    ". . . o o o o o . . .",
    ". o o g o # o g o o .",
    ". . . o o o o o . . .",
    "  . . . o g o . . .  ",
    "    . . . o . . .    ",
    "      . . o . .      ",
    "        . . .        ",
  },
  gimmicks = {
    { "Squall" },
  },
}
