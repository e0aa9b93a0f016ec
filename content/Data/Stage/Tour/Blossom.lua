-- Gas and a block, in the middle of four petals.
return require("Data.Kit.stage").single {
  time = 180, spare = 3, lost = 42,
  board = {
    "  . . . . . . .  ",
    ". . . o o o . . .",
    ". . . . o . . . .",
    ". o . . g . . o .",
    ". o o g # g o o .",
    ". o . . g . . o .",
    ". . . . o . . . .",
    ". . . o o o . . .",
    "  . . . . . . .  ",
  },
}
