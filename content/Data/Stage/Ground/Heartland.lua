-- Brings in gaps.
return require("Data.Kit.stage").single {
  time = 150, spare = 2, lost = 54,
  board = {
    "  . . .       . . .  ",
    ". . o o .   . o o . .",
    ". o g g o . o g g o .",
    ". o g . o o o . g o .",
    ". o g . . # . . g o .",
    ". . o g . . . g o . .",
    "  . . o g . g o . .  ",
    "    . . o g o . .    ",
    "      . . o . .      ",
    "        . . .        ",
  },
}
