-- The levels of endless play, stated once for the level table and the three gimmick layers. A game
-- starts at level 1; row 0 only keeps each row's position equal to its level.

-- The game time at which the level ends, the rise of the game-over line per second, and for each
-- layer the seconds between its new holes (false while it rests). Combos push the line back by
-- about 0.6 a second for a newcomer and 1.2 for a skilled player with one slot, so the rise passes
-- the first soon and lingers near the second. bench/EndlessBalanceBench.cpp measures a change.
local levels = {
  [0] = { ends = 0, rise = 0, intervals = { false, false, false } },
  { ends = 20, rise = 0.4, intervals = { 6, false, false } },
  { ends = 40, rise = 0.7, intervals = { 5, false, false } },
  { ends = 65, rise = 0.95, intervals = { 6, 10, false } },
  { ends = 95, rise = 1.15, intervals = { 5.5, 9, false } },
  { ends = 130, rise = 1.2, intervals = { 6, 10, 16 } },
  { ends = 170, rise = 1.25, intervals = { 6, 9, 14 } },
  { ends = 210, rise = 1.3, intervals = { 5.5, 9, 13 } },
  { ends = 250, rise = 1.4, intervals = { 5, 8, 12 } },
  { ends = 290, rise = 1.55, intervals = { 4.5, 8, 11 } },
  { ends = 330, rise = 1.8, intervals = { 4, 7, 10 } },
  { ends = 390, rise = 2.2, intervals = { 3.5, 6, 8 } },
  { ends = -1, rise = 3, intervals = { 2.5, 4, 6 } },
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
