-- The combo tables name each of a combo's first ten steps, then all others.
local steps = { "First", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Other" }

local combo = {}

-- The row of a play mode from its eleven values; `quantity` is "Time" or "Exp".
function combo.row(mode, quantity, values)
  assert(#values == #steps, "a combo row has eleven values")
  local params = {}
  for i, step in ipairs(steps) do
    params[step .. (i == 1 and "Combo" or "ComboAdd") .. quantity] = values[i]
  end
  return { ID = mode, Params = params }
end

return combo
