-- Brings in the Zevirs that walk: a group beside one hurts it.
return require("Data.Kit.stage").single {
  time = 160, spare = 3, lost = 38,
  board = {
    "    . . . . .    ",
    "  . . o o o . .  ",
    ". . o . . . o . .",
    ". o . . S . . o .",
    ". g . . . . . g .",
    ". o . . P . . o .",
    ". . o . . . o . .",
    "  . . o o o . .  ",
    "    . . . . .    ",
  },
}
