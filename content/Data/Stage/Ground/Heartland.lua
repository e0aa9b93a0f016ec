-- Brings in gaps.
return require("Data.Kit.stage").single {
  time = 170, spare = 2, lost = 42,
  board = {
    "  . . .     . . .  ",
    ". . . . . . . . . .",
    ". . o o . . o o . .",
    ". . o g o o g o . .",
    ". . o o g g o o . .",
    "  . . o o o o . .  ",
    "    . . o o . .    ",
    "      . . . .      ",
    "        . .        ",
  },
}
