-- The kinds of board gimmick; Lua/Gimmick/Spawner.lua says what each number does. Left out, Start is
-- 5, End -1 and SpawnCount 1.
return { Items = {
  -- Endless play, whose level tables replace these numbers.
  { ID = "1000", Params = { Type = "Random", Interval = 8, Start = -1, SpawnHoleTime = 2 } },

  { ID = "Drizzle", Params = { Type = "Random", Interval = 12, Start = 8, SpawnHoleTime = 3,
                               OptionParam1 = 2 } },
  { ID = "Shower", Params = { Type = "Random", Interval = 8, SpawnCount = 1.5, SpawnHoleTime = 2.5,
                              OptionParam1 = 2 } },
  { ID = "Squall", Params = { Type = "Random", Interval = 4, Start = 30, End = 50, SpawnCount = 2,
                              SpawnHoleTime = 2 } },
  { ID = "Leak", Params = { Type = "Rate", Interval = 7, SpawnHoleTime = 3, OptionParam2 = 5 } },
  { ID = "Storm", Params = { Type = "Rate", Interval = 14, Start = 10, SpawnCount = 3,
                             SpawnHoleTime = 3, OptionParam1 = 3 } },

  -- The first layer of the built-in stage.
  { ID = "OVERRIDE_GIMMICK0", Params = { Type = "Rate", Interval = 10, SpawnHoleTime = 2 } },
} }
