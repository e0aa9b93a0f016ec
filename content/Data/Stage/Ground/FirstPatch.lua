-- One patch of holes, with room all round it.
return require("Data.Kit.stage").single {
  time = 180, lost = 30,
  board = {
    ". . . . . . . .",
    ". . . . . . . .",
    ". . . o o . . .",
    ". . o o o o . .",
    ". . o o o o . .",
    ". . . o o . . .",
    ". . . . . . . .",
    ". . . . . . . .",
  },
}
