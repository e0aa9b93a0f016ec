-- The versus opponent: its thinking budget in seconds, its drags a second, and the weights by which
-- it rates a placement.
return { Items = {
  { ID = "Default", Params = {
    MinThinkingTime = 2, MaxThinkingTime = 3, MinMoveSpeed = 0.75, MaxMoveSpeed = 1.2,
    ChangeEnemyTile = 7.895899, ConnectEmptyTile = -5.401913, Combo = 2.405754,
    BrokenEnemyCombo = 8.962388,
  } },
} }
