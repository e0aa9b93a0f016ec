-- Four patches, too far apart for one group.
return require("Data.Kit.stage").single {
  time = 180, spare = 2, lost = 34,
  board = {
    ". . . . . . . .",
    ". o o . . o o .",
    ". o o . . o o .",
    ". . . . . . . .",
    ". . . . . . . .",
    ". o o . . o o .",
    ". o o . . o o .",
    ". . . . . . . .",
  },
}
