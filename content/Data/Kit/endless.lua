-- The levels of endless play, stated once for the level table and the three gimmick layers. A game
-- starts at level 1; row 0 only keeps each row's position equal to its level.

-- The game time at which the level ends, the rise of the game-over line per second, and for each
-- layer the seconds between its new holes (false while it rests).
local levels = {
  [0] = { ends = 0, rise = 0, intervals = { false, false, false } },
  { ends = 25, rise = 0.2, intervals = { 8, false, false } },
  { ends = 50, rise = 0.25, intervals = { 7, false, false } },
  { ends = 80, rise = 0.3, intervals = { 6, false, false } },
  { ends = 110, rise = 0.35, intervals = { 6, 12, false } },
  { ends = 145, rise = 0.4, intervals = { 5.5, 10, false } },
  { ends = 180, rise = 0.45, intervals = { 5, 9, false } },
  { ends = 220, rise = 0.5, intervals = { 5, 8, 14 } },
  { ends = 260, rise = 0.6, intervals = { 4.5, 7, 12 } },
  { ends = 300, rise = 0.7, intervals = { 4, 6, 10 } },
  { ends = -1, rise = 0.85, intervals = { 3.5, 5, 8 } },
}

local function rows(paramsOf)
  local items = {}
  for id = 0, #levels do items[id + 1] = { ID = id, Params = paramsOf(levels[id]) } end
  return { Items = items }
end

local endless = {}

function endless.levels()
  return rows(function(level) return { AscentOzonGauge = level.rise, FinishTime = level.ends } end)
end

-- `layer` counts from 0.
function endless.layer(layer)
  return rows(function(level)
    local interval = level.intervals[layer + 1]
    return { Enable = interval ~= false, Interval = interval or nil, SpawnCount = 1, SpawnHoleTime = 2 }
  end)
end

return endless
