-- A cell's share of the outline that flies outwards when a combo ends. Each is drawn for the top or
-- the top-left of a group; the cell turns the layer to suit its place.
local anim = require "Kit.anim"

local time, reach = 0.42, 0.3

local function edge(name, sprite, to)
  return anim.state(name) {
    next = "None",
    anim.keys("Edge", "active", true),
    anim.keys("Edge", "sprite", "Art/Board/" .. sprite),
    anim.keys("Edge", "position", { { 0, { 0, 0 } }, { time, to, "Out" } }),
    anim.keys("Edge", "color.a", { { 0.08, 1 }, { time, 0 } }),
  }
end

return Asset(anim.controller {
  anim.state "None" { length = 0.1 },
  edge("SpawnStraight", "edge_straight", { 0, reach }),
  edge("SpawnOutCorner", "edge_out_corner", { -reach, reach }),
  edge("SpawnInCorner", "edge_in_corner", { -reach, reach }),
  edge("SpawnFull", "edge_pinch", { 0, 0 }),
})
