-- Single play rewards what a combo mends and the Zevirs that it beats.
local rules = require "Score.Rules"

return rules.script {
  FinishCombo = function(args)
    local mended = 60 * args.HoleTileCount + 120 * args.OzonGasTileCount + 200 * args.OzonBlockTileCount
    local beaten = args.ZevirCount * args.ZevirScore + args.BossCount * args.BossScore
    return rules.round((rules.group(args) + mended) * rules.comboRate(args)) + beaten
  end,

  FinishGame = function(args) return 50 * math.max(args.RestTime, 0) end,
}
