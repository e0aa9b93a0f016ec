-- The ozone of one cleared cell, on its way to the special gauge.
local anim = require "Kit.anim"
local order = require "Kit.order"

return Object "GaugeSpark" {
  active = false,
  ParticleSystem {
    sprite = "Art/Effect/glow", blend = "Additive", sortingOrder = order.effect, loop = true, worldSpace = true,
    ratePerDistance = 0.07, lifetime = { 0.18, 0.24 }, speed = { 0, 40 }, size = { 30, 42 }, maxParticles = 24,
    colorOverLife = { "#ffd166", "#4be3c2" }, sizeOverLife = { { 0, 1 }, { 1, 0.1 } },
  },
  Object "Head" {
    SpriteRenderer { sprite = "Art/Effect/spark", size = { 46, 46 }, color = "#fff6d8", sortingOrder = order.effect + 1 },
    anim.loop { anim.keys(".", "rotation.z", { { 0, 0 }, { 0.5, 180 } }, "Linear") },
  },
}
