-- The script of the area map.
local map = require "asif.cs"

-- The commands that buttons run: "LoadScene,s@<scene>" and "LoadStage,s@<stage>,s@<scene>".
functionTable = {
  LoadScene = map._LoadScene,
  LoadStage = map._LoadStage,
}

local function nothing() end

return { Start = nothing, Update = nothing, End = nothing }
