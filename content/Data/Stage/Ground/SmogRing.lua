-- Brings in gas.
return require("Data.Kit.stage").single {
  time = 180, spare = 2, lost = 36,
  board = {
    ". . . . . . . .",
    ". . . o o . . .",
    ". . o g g o . .",
    ". o g . . g o .",
    ". o g . . g o .",
    ". . o g g o . .",
    ". . . o o . . .",
    ". . . . . . . .",
  },
}
