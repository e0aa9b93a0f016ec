-- Brings in the Zevirs that walk: a group that finishes beside one hurts it.
return require("Data.Kit.stage").single {
  time = 120, spare = 3, lost = 40,
  board = {
    "    . . . . .    ",
    "  . . o o o . .  ",
    ". . o o . o o . .",
    ". o o . S . o o .",
    ". g . . . . . g .",
    ". o o . P . o o .",
    ". . o o . o o . .",
    "  . . o o o . .  ",
    "    . . . . .    ",
  },
}
