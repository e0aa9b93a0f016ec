-- Brings in the Zevirs that dive, round an island of open sky.
return require("Data.Kit.stage").single {
  time = 150, spare = 3, lost = 38,
  board = {
    "    . . . . . .    ",
    "  . o o . . D . .  ",
    ". o g o . . . # . .",
    ". o o . . . . . . .",
    ". . . .     . . . .",
    ". . . .     . . . .",
    ". . . . . . . o o .",
    ". . # . . . o g o .",
    "  . . D . . o o .  ",
    "    . . . . . .    ",
  },
  gimmicks = {
    { "Drizzle" },
  },
}
