-- Pieces of light that one-shot effects are put together from. All share the effect atlas.
local order = require "Kit.order"

local bursts = {}

-- An object with a particle system that fires once. `settings` overrides the builder's own.
local function builder(name, defaults)
  bursts[name:lower()] = function(settings)
    local fields = { sortingOrder = order.effect, blend = "Additive", duration = 0.05 }
    for _, layer in ipairs { defaults, settings or {} } do
      for key, value in pairs(layer) do fields[key] = value end
    end
    return Object(name) { ParticleSystem(fields) }
  end
end

local shrink = { { 0, 0.4 }, { 0.15, 1 }, { 1, 0 } }
local spread = { { 0, 0.15, 0, 2.4 }, { 1, 1, 0, 0 } }

builder("Sparks", {
  sprite = "Art/Effect/spark", burst = 14, lifetime = { 0.3, 0.6 }, speed = { 260, 620 }, drag = 5,
  size = { 22, 48 }, spin = { -200, 200 }, sizeOverLife = shrink,
})
builder("Stars", {
  sprite = "Art/Effect/star", blend = "Alpha", burst = 10, lifetime = { 0.6, 1 }, speed = { 380, 820 },
  drag = 3, gravity = { 0, -700 }, size = { 26, 50 }, spin = { -300, 300 }, sizeOverLife = shrink,
})
builder("Streaks", {
  sprite = "Art/Effect/streak", burst = 14, lifetime = { 0.2, 0.4 }, speed = { 900, 1500 }, drag = 5,
  size = { 50, 90 }, stretch = 0.06, sizeOverLife = shrink,
})
builder("Ring", {
  sprite = "Art/Effect/shock_ring", burst = 1, lifetime = { 0.4, 0.4 }, speed = { 0, 0 }, size = { 300, 300 },
  sizeOverLife = spread, alphaOverLife = { { 0, 1 }, { 0.4, 0.7 }, { 1, 0 } },
})
builder("Flash", {
  sprite = "Art/Effect/glow", burst = 1, lifetime = { 0.25, 0.25 }, speed = { 0, 0 }, size = { 260, 260 },
  alphaOverLife = { { 0, 0.9 }, { 1, 0 } },
})
builder("Confetti", {
  sprite = "Art/Effect/confetti", blend = "Alpha", burst = 45, lifetime = { 1.5, 2.2 }, speed = { 700, 1900 },
  spread = 50, drag = 2.4, gravity = { 0, -900 }, size = { 16, 28 }, rotation = { 0, 360 },
  spin = { -360, 360 }, flutter = 2, colors = { "#4be3c2", "#ffd166", "#ff6f91", "#ffffff", "#9fb2ff" },
})

-- Destroys its object once the bursts below that have died away.
function bursts.self_destroying()
  return ParticleSystem { duration = 0.05, destroyWhenDone = true }
end

-- A put's effect is stretched along its root's x and z, so the root is tipped to make z point up
-- and the parts are tipped back. `rise` lifts them, before the stretch.
function bursts.put(name, rise, parts)
  return Object(name) {
    rotation = { -90, 0, 0 },
    bursts.self_destroying(),
    Object "Upright" { rotation = { 90, 0, 0 }, position = { 0, 0, rise }, parts },
  }
end

return bursts
