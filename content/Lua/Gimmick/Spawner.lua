-- The clockwork that the hole gimmicks share. From Start to End (never, when negative) a wave comes
-- every Interval seconds and warns of SpawnCount holes, which open SpawnHoleTime later. A fraction
-- of a hole is carried over to the next wave.
--   OptionParam1  each interval is lengthened by up to this many seconds, at random
--   OptionParam2  above 0, no wave takes the holes in the layer's range past this number
local sif = require "sif.cs"

-- A hole opens a frame or two after its time, and stays taken until then.
local openingMargin = 0.25
local resolution = 10000

local spawner = {}

-- From 0 up to, but not including, 1.
function spawner.random()
  return sif._RandomIntRange(0, resolution) / resolution
end

-- Makes a gimmick's entry points. `weigh(cell)` gives a cell of the range, { Index, Value }, its
-- share of the draw; one with none is never picked.
function spawner.new(weigh)
  local gimmick = {}
  local id, params, nextWave
  local cells, owed = {}, 0
  -- The board doesn't tell which cells are counting down: by index, when their holes are open.
  local pending = {}

  local function freeCells(now)
    local free = {}
    for _, cell in ipairs(cells) do
      local isPending = now < (pending[cell.index] or -1)
      if not isPending and not sif._HasHole(cell.index) then free[#free + 1] = cell end
    end
    return free
  end

  local function take(free)
    local total = 0
    for _, cell in ipairs(free) do total = total + cell.weight end
    local draw = spawner.random() * total
    for i = 1, #free - 1 do
      draw = draw - free[i].weight
      if draw < 0 then return table.remove(free, i) end
    end
    return table.remove(free)
  end

  local function wave(now)
    owed = owed + params.SpawnCount
    -- The counts arrive in single precision, in which ten times 0.7 is less than 7.
    local count = math.floor(owed + 1e-4)
    owed = owed - count

    local free = freeCells(now)
    if params.OptionParam2 > 0 then count = math.min(count, params.OptionParam2 - (#cells - #free)) end
    for _ = 1, math.min(count, #free) do
      local index = take(free).index
      pending[index] = now + params.SpawnHoleTime + openingMargin
      sif._SetReadyHole(id, index, 0, params.SpawnHoleTime)
    end
  end

  local function interval()
    return params.Interval + (params.OptionParam1 > 0 and spawner.random() * params.OptionParam1 or 0)
  end

  function gimmick.Start(layerID)
    id, params = layerID, sif._GetStatus(layerID)
    nextWave = params.Start >= 0 and params.Start or nil

    local range, tileCount = sif._GetMoveRange(id), sif._GetTileCount()
    local key = 0
    while range[key] do
      local index, weight = range[key].Index, weigh(range[key])
      if index >= 0 and index < tileCount and weight > 0 then
        cells[#cells + 1] = { index = index, weight = weight }
      end
      key = key + 1
    end
  end

  function gimmick.Update()
    local now = sif._GetTime()
    if not params.Enable or (params.End >= 0 and now > params.End) then return end
    nextWave = nextWave or now + interval()
    if now < nextWave or sif._GetDeltaTime() == 0 then return end
    wave(now)
    nextWave = now + interval()
  end

  -- A running layer keeps its rhythm, but waits no longer than its new interval.
  function gimmick.SetParams(given)
    local now = sif._GetTime()
    if given.Start > now then
      nextWave = given.Start
    elseif params.Enable and nextWave then
      nextWave = math.min(nextWave, now + given.Interval)
    else
      nextWave = nil
    end
    params = given
  end

  function gimmick.HoleLevelDown(index)
    pending[index] = nil
  end

  function gimmick.Destroy()
    cells, pending = {}, {}
  end

  return gimmick
end

return spawner
