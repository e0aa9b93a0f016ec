-- Both kinds of Zevir, between four towers of blocks.
return require("Data.Kit.stage").single {
  time = 180, spare = 4, lost = 44,
  board = {
    ". . . . . . . . . .",
    ". . . . . . . . . .",
    ". . # o o o o # . .",
    ". . o . . . . o . .",
    ". . g . S . . g . .",
    ". . g . . D . g . .",
    ". . o . . . . o . .",
    ". . # o o o o # . .",
    ". . . . . . . . . .",
    ". . . . . . . . . .",
  },
}
