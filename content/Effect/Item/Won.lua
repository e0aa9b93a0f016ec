-- Bursts from the roulette's slot, which is 1 across, when the reel stops.
local anim = require "Kit.anim"
local order = require "Kit.order"
local palette = require "Kit.palette"
local sound = require "Kit.sound"

return Object "Won" {
  active = false,
  sound.on_show "ItemGet",
  Object "Ring" {
    SpriteRenderer {
      sprite = "Art/Effect/shock_ring", size = { 1, 1 }, color = palette.gold, blend = "Additive",
      sortingOrder = order.effect,
    },
  },
  ParticleSystem {
    sprite = "Art/Effect/star", colors = { palette.gold, palette.white }, burst = 14,
    lifetime = { 0.4, 0.7 }, speed = { 2.5, 5 }, drag = 4, size = { 0.16, 0.3 }, spin = { -240, 240 },
    sizeOverLife = { { 0, 0.5 }, { 0.2, 1 }, { 1, 0 } }, sortingOrder = order.effect,
  },
  anim.once {
    anim.factor("Ring", "scale", { { 0, 0.8 }, { 0.5, 2.4, "Out" } }),
    anim.keys("Ring", "alpha", { { 0, 1 }, { 0.5, 0 } }),
    -- Switched off, it is ready for the next prize.
    anim.call(0.8, ".", "SetActive", false),
  },
}
