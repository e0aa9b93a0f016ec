-- What the modes' score scripts have in common. `args` is the table that the game hands to each
-- entry point; docs/play.md lists its keys.
local rules = {}

-- A group's worth grows faster than its size: 100 for four cells, 280 for eight, 880 for sixteen.
function rules.group(args)
  local cells = args.TileCount
  return cells * (15 + 2.5 * cells) * (1 + 0.25 * args.KovraLevel)
end

-- Every step of a combo after the first adds half.
function rules.comboRate(args)
  return 1 + 0.5 * math.max(args.ComboCount - 1, 0)
end

function rules.round(score)
  return math.floor(score / 10 + 0.5) * 10
end

-- A script's entry points: those given, and the others worth nothing.
function rules.script(entryPoints)
  for _, name in ipairs { "StartCombo", "FinishCombo", "FinishGame", "InverseTile" } do
    entryPoints[name] = entryPoints[name] or function() return 0 end
  end
  return entryPoints
end

return rules
