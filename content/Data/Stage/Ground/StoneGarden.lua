-- Brings in blocks, which only a group beside them breaks.
return require("Data.Kit.stage").single {
  time = 180, spare = 2, lost = 40,
  board = {
    ". . . . . . . . .",
    ". . . . o . . . .",
    ". . # . o . # . .",
    ". . . . o . . . .",
    ". o o o g o o o .",
    ". . . . o . . . .",
    ". . # . o . # . .",
    ". . . . o . . . .",
    ". . . . . . . . .",
  },
}
