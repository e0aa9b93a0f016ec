-- The harm on a cell: a hole that swirls, gas that drifts, a block that stands still.
local anim = require "Kit.anim"
local order = require "Kit.order"

local function body(sprite)
  return { anim.keys("Body", "active", true), anim.keys("Body", "sprite", "Art/Board/" .. sprite) }
end

-- A hole's outline belongs to the ground, where a play scene's metaballs cover it with their own.
-- Only the swirl turns: the ground is drawn far more quickly while all of it is upright.
local hole = {
  body "hole", anim.keys("Body", "layer", order.layer.ground), anim.keys("Body/Swirl", "active", true),
}

local function play(name, time) return anim.call(time, name .. "Sound", "Play") end

-- A picture that flies apart and fades between two times.
local function burst(sprite, color, from, to, scale)
  return {
    anim.keys("Burst", "active", { { 0, false }, { from, true } }),
    anim.keys("Burst", "sprite", "Art/Board/" .. sprite),
    anim.keys("Burst", "color", { { from, color }, { to, color .. "00", "In" } }),
    anim.keys("Burst", "scale", { { from, 0.5 }, { to, scale, "Out" } }),
  }
end

-- Mending comes first: a cell can be mended and torn again in one frame.
local function whenHarmed(mended, torn)
  return {
    { trigger = "Damage", to = mended }, { trigger = "StDamage", to = mended },
    { trigger = "SpDamage", to = "SpDamage" }, { trigger = "Spawn", to = torn },
  }
end
local whenWhole = { { trigger = "Spawn", to = "SpawnOzonHole" } }
local whenHole = whenHarmed("DamageOzpnHole", "SpawnOzonHole")
local whenGas = whenHarmed("DamageOzonGas", "SpawnOzonHole")
local whenBlock = whenHarmed("DamageOzonBlock", "Vibration")
table.insert(whenBlock, { trigger = "Vibration", to = "Vibration" })

return Asset(anim.controller {
  anim.state "None" { length = 0.1, transitions = whenWhole },

  anim.state "SpawnOzonHole" {
    next = "OzonHole", transitions = whenHole,
    hole,
    anim.keys("Body", "scale", { { 0, { 0.05, 0.3 } }, { 0.12, { 0.25, 1.25 }, "Out" }, { 0.45, 1, "Back" } }),
    play("HoleOpen", 0),
    burst("ready_ring", "#b44cff", 0.12, 0.45, 1.5),
  },
  anim.state "OzonHole" {
    loop = true, offsetParameter = "GasStartOffset", transitions = whenHole,
    hole,
    anim.keys("Body/Swirl", "rotation.z", { { 0, 0 }, { 9, -360 } }, "Linear"),
    anim.keys("Body", "scale", { { 0, 1 }, { 1.5, 0.92 }, { 3, 1 }, { 4.5, 0.92 }, { 6, 1 }, { 7.5, 0.92 }, { 9, 1 } }),
  },
  anim.state "DamageOzpnHole" {
    next = "None", transitions = whenWhole,
    hole,
    anim.keys("Body", "scale", { { 0.12, 1 }, { 0.42, 0, "BackIn" } }),
    anim.keys("Body/Swirl", "rotation.z", { { 0, 0 }, { 0.42, -300, "In" } }),
    play("HoleMended", 0.15),
    burst("twinkles", "#c8fff2", 0.3, 0.65, 1.25),
  },

  anim.state "SpawnOzonGas" {
    on = "DirectSpawnOzonGass", next = "OzonGas", transitions = whenGas,
    body "gas",
    anim.keys("Body", "scale", { { 0, 0.2 }, { 0.4, 1, "Back" } }),
    anim.keys("Body", "color.a", { { 0, 0 }, { 0.2, 1 } }),
  },
  anim.state "OzonGas" {
    loop = true, fade = 0.2, offsetParameter = "GasStartOffset", transitions = whenGas,
    body "gas",
    anim.sway("Body", "position.y", 0.035, 2.4),
    anim.keys("Body", "scale", { { 0, 0.97 }, { 0.6, { 1.02, 0.92 } }, { 1.8, { 0.93, 1.01 } }, { 2.4, 0.97 } }),
  },
  anim.state "DamageOzonGas" {
    next = "None", transitions = whenWhole,
    body "gas",
    anim.keys("Body", "scale", { { 0.1, 1 }, { 0.55, 1.5, "Out" } }),
    anim.keys("Body", "position.y", { { 0.1, 0 }, { 0.55, 0.35, "Out" } }),
    anim.keys("Body", "color.a", { { 0.15, 1 }, { 0.55, 0 } }),
    play("Gas", 0.1),
    burst("twinkles", "#e7f58a", 0.25, 0.65, 1.25),
  },

  anim.state "SpawnOzonBlock" {
    on = "DirectSpawnOzonBlock", next = "OzonBlock", transitions = whenBlock,
    body "block",
    anim.keys("Body", "position.y", { { 0, 0.6 }, { 0.4, 0, "Bounce" } }),
    anim.keys("Body", "color.a", { { 0, 0 }, { 0.12, 1 } }),
  },
  anim.state "OzonBlock" { length = 0.1, transitions = whenBlock, body "block" },
  anim.state "Vibration" {
    next = "OzonBlock", transitions = whenBlock,
    body "block",
    anim.keys("Body", "rotation.z", { { 0, 0 }, { 0.05, 8 }, { 0.13, -7 }, { 0.21, 4 }, { 0.3, 0 } }),
  },
  anim.state "DamageOzonBlock" {
    next = "None", transitions = whenWhole,
    anim.keys("Body", "active", { { 0, true }, { 0.16, false } }),
    anim.keys("Body", "sprite", "Art/Board/block"),
    anim.keys("Body", "rotation.z", { { 0, 0 }, { 0.04, 7 }, { 0.1, -7 }, { 0.16, 5 } }),
    anim.keys("Body", "scale", { { 0, 1 }, { 0.16, 1.12 } }),
    play("BlockBreak", 0.16),
    burst("rubble", "#ffffff", 0.16, 0.55, 1.35),
    anim.keys("Burst", "position.y", { { 0.16, 0 }, { 0.55, -0.3, "BackIn" } }),
  },

  -- A special attack leaves nothing of whatever was there.
  anim.state "SpDamage" {
    next = "None", transitions = whenWhole,
    burst("twinkles", "#ffd166", 0.15, 0.7, 1.8),
    anim.keys("Burst", "rotation.z", { { 0.15, 0 }, { 0.7, 90, "Out" } }),
  },
})
