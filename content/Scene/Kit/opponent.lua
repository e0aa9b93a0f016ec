-- The settings of the versus opponent.
local opponent = {}

-- How its finger covers the way from a slot to a cell; each drag follows one of these.
local drags = {
  { { 0, 0, 0, 0 }, { 1, 1, 0, 0 } }, -- smoothly
  { { 0, 0, 2.6, 2.6 }, { 0.55, 0.9, 0.5, 0.5 }, { 1, 1, 0, 0 } }, -- darts, then homes in
  { { 0, 0, 0, 0 }, { 0.35, 0.55, 0, 0 }, { 0.6, 0.6, 0, 0 }, { 1, 1, 0, 0 } }, -- hesitates halfway
  { { 0, 0, 0, 0 }, { 0.4, 0.8, 0, 0 }, { 0.62, 0.66, 0, 0 }, { 1, 1, 0, 0 } }, -- has second thoughts
}

function opponent.control()
  return Object "OpponentControl" {
    SceneObjectContainer { SceneObjectList = { "." } },
    AIPlayerControlUI { _moveCurveArray = drags },
  }
end

return opponent
