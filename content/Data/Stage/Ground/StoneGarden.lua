-- Brings in blocks, which break when a group finishes beside them.
return require("Data.Kit.stage").single {
  time = 160, spare = 2, lost = 42,
  board = {
    ". . . . . . . . .",
    ". o . . o . . o .",
    ". . # . o . # . .",
    ". . . . g . . . .",
    ". o o g # g o o .",
    ". . . . g . . . .",
    ". . # . o . # . .",
    ". o . . o . . o .",
    ". . . . . . . . .",
  },
}
