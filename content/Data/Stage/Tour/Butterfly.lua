-- Gaps, a light rain and a first, sleepy Zevir.
return require("Data.Kit.stage").single {
  time = 180, spare = 4, lost = 42,
  board = {
    ". . .         . . .",
    ". o o .     . o o .",
    ". o g o . . o g o .",
    ". . o o . . o o . .",
    "  . . . S . . . .  ",
    ". . . . . . . . . .",
    ". o o . . . . o o .",
    ". o o .     . o o .",
    ". . .         . . .",
  },
  gimmicks = {
    { "Drizzle" },
  },
}
