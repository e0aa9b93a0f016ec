-- A smile of holes, to learn the moves on.
return require("Data.Kit.stage").single {
  time = 180, spare = 2, lost = 32,
  board = {
    ". . . . . . . .",
    ". o o . . o o .",
    ". o o . . o o .",
    ". . . . . . . .",
    ". . . . . . . .",
    ". o . . . . o .",
    ". . o o o o . .",
    ". . . . . . . .",
  },
}
