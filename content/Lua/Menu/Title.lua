-- The script of the title screens, the results, the mission list and the ending.
local menu = require "msif.cs"

-- The commands that buttons run, such as "LoadScene,s@MissionList".
functionTable = {
  LoadScene = menu._LoadScene,
}

local function nothing() end

return { Start = nothing, Update = nothing, End = nothing }
