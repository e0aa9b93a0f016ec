-- The kinds of Zevir. Speeds are cells a second, and the jump times are the speed of a jump. A rate
-- is the chance of that choice whenever it comes up. Hit points stay below MaxHP unless it is MinHP.
local function kind(id, base, changes)
  local params = {}
  for _, source in ipairs { base, changes } do
    for key, value in pairs(source) do params[key] = value end
  end
  return { ID = id, Params = params }
end

local puff = {
  Type = "Normal", Score = 500, MinHP = 2, MaxHP = 2, MinSpeed = 0.45, MaxSpeed = 0.6,
  MinStunTime = 3, MaxStunTime = 5, MinSleepTime = 5, MaxSleepTime = 8,
  MinIdelTime = 2, MaxIdelTime = 4, MinJumpTime = 0.9, MaxJumpTime = 1.2,
  MinWaitTime = 1, MaxWaitTime = 2,
  SleepRate = 0.3, AttackRate = 0.3, DiveRate = 0, IdelRate = 0.6, SurfacingRate = 1,
  JumpRate = 0.25, StunRate = 0.7, MoveRate = 0.5,
}

local diver = kind("", puff, {
  Type = "Dive", Score = 800, MinSpeed = 0.6, MaxSpeed = 0.8, MinIdelTime = 4, MaxIdelTime = 6,
  SleepRate = 0.35, AttackRate = 0.35, DiveRate = 0.7, SurfacingRate = 0.8, JumpRate = 0.1,
}).Params

return { Items = {
  kind("Sleepy", puff, { Score = 300, MinHP = 1, MaxHP = 1, MinSpeed = 0.3, MaxSpeed = 0.4,
                         SleepRate = 0.8, MinSleepTime = 8, MaxSleepTime = 12, JumpRate = 0 }),
  kind("Puff", puff),
  kind("Hopper", puff, { Score = 900, MinHP = 3, MaxHP = 3, MinSpeed = 0.7, MaxSpeed = 0.9,
                         SleepRate = 0.15, AttackRate = 0.35, JumpRate = 0.7 }),
  kind("Diver", diver),
  kind("DeepDiver", diver, { Score = 1500, MinHP = 4, MaxHP = 4, MinSpeed = 0.8, MaxSpeed = 1,
                             DiveRate = 0.85, SurfacingRate = 0.6, SleepRate = 0.2 }),
  -- The enemy of the built-in stage.
  kind("OVERRIDE_ZEVIR_1", puff),
} }
