-- Both kinds of Zevir, behind walls of blocks.
return require("Data.Kit.stage").single {
  time = 180, spare = 4, lost = 42,
  board = {
    ". . . . . . . . . .",
    ". . . . . . . . . .",
    ". . # o o o o # . .",
    ". . o . . . . o . .",
    ". . g . P . . g . .",
    ". . g . . D . g . .",
    ". . o . . . . o . .",
    ". . # o o o o # . .",
    ". . . . . . . . . .",
    ". . . . . . . . . .",
  },
}
