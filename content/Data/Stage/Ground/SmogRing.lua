-- Brings in gas.
return require("Data.Kit.stage").single {
  time = 170, spare = 2, lost = 44,
  board = {
    ". . . . . . . . .",
    ". . . o o o . . .",
    ". . o g g g o . .",
    ". o g . . . g o .",
    ". o g . . . g o .",
    ". o g . . . g o .",
    ". . o g g g o . .",
    ". . . o o o . . .",
    ". . . . . . . . .",
  },
}
