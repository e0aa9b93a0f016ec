-- Versus play rewards the opponent's tiles that a piece turns, the more the better.
local rules = require "Score.Rules"

return rules.script {
  FinishCombo = function(args) return rules.round(rules.group(args) * rules.comboRate(args)) end,

  InverseTile = function(args)
    local turned = args.InverseTileCount
    return turned * (20 + 10 * turned)
  end,
}
