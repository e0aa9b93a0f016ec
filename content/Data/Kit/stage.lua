-- Makes stage files from boards that are drawn as text; docs/stages.md explains the marks.
local stage = {}

local LayerCount = 3

local holes = { [" "] = -1, ["."] = 0, o = 1, g = 2, ["#"] = 3 }
local zevirs = { S = "Sleepy", P = "Puff", H = "Hopper", D = "Diver", B = "DeepDiver" }
local owners = { ["."] = 0, K = 1, R = 2 }

-- A picture is a list of equally long rows, with a blank between two cells. Gives its marks in row
-- order, its width and its height.
local function read(picture)
  local marks = {}
  for y, row in ipairs(picture) do
    assert(#row == #picture[1], ("row %d is not as long as the first"):format(y))
    for x = 1, #row, 2 do marks[#marks + 1] = row:sub(x, x) end
  end
  return marks, #marks / #picture, #picture
end

local function meaning(legend, mark)
  return legend[mark] or error(("\"%s\" is no mark of this board"):format(mark))
end

-- A layer acts where its picture has a weight from 1 to 9, or on the whole board without one.
local function layer(gimmick, cells)
  local weights = gimmick.range and read(gimmick.range)
  assert(not weights or #weights == #cells, "a gimmick's range is not of the board's size")
  local range = {}
  for i, cell in ipairs(cells) do
    local weight = not weights and 9 or tonumber(weights[i])
    if weight and cell >= 0 then range[#range + 1] = { Index = i - 1, Value = weight / 10 } end
  end
  return { ID = gimmick[1], Range = range }
end

-- A stage of single play.
--   time      its limit, in seconds
--   spare     it is cleared with this many holes left [0], once every Zevir is beaten
--   lost      it is lost with this many
--   board     the picture
--   gimmicks  up to three of { ID, range = picture }
function stage.single(o)
  local marks, width, height = read(o.board)
  local cells, sides, enemies = {}, {}, {}
  for i, mark in ipairs(marks) do
    cells[i], sides[i] = zevirs[mark] and 0 or meaning(holes, mark), 0
    if zevirs[mark] then enemies[#enemies + 1] = { ID = zevirs[mark], Index = i - 1 } end
  end

  local gimmicks, layers = o.gimmicks or {}, {}
  assert(#gimmicks <= LayerCount, "a stage has three gimmicks at most")
  for i = 1, LayerCount do
    layers[i] = gimmicks[i] and layer(gimmicks[i], cells) or { ID = "", Range = {} }
  end

  -- The game counts ozone, which is every cell without a hole, gaps too.
  return {
    PlayTime = o.time, GameClearOzonCount = #cells - (o.spare or 0), GameOverOzonCount = #cells - o.lost,
    Width = width, Height = height, HoleTypes = cells, PlayerTypes = sides,
    ZevirData = enemies, GimmickData = layers,
  }
end

-- A stage of versus play, from its `time` and its `board`.
function stage.versus(o)
  local marks, width, height = read(o.board)
  local cells = {}
  for i, mark in ipairs(marks) do cells[i] = meaning(owners, mark) end
  return { Width = width, Height = height, TilePlayerTypes = cells, PlayTime = o.time }
end

-- A row of a stage table, for the file Data/Stage/<file>. `target` is the score that fills the
-- gauge of a single stage's result.
function stage.row(id, area, file, description, target, tutorial)
  return { ID = id, Params = {
    area_id = area, description = description, gauge_point = target, path = "Data/Stage/" .. file,
    tutorial_path = tutorial,
  } }
end

return stage
