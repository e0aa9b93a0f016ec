-- Endless play rewards the holes that a combo mends.
local rules = require "Score.Rules"

return rules.script {
  FinishCombo = function(args)
    return rules.round((rules.group(args) + 60 * args.HoleTileCount) * rules.comboRate(args))
  end,
}
