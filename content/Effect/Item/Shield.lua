-- Lies on a cell whose tile can't be turned.
local anim = require "Kit.anim"
local order = require "Kit.order"

return Object "Shield" {
  SpriteRenderer { sprite = "Art/Board/shield", size = { 1, 1 }, sortingOrder = order.combo - 1 },
  anim.animator {
    anim.state "Appear" {
      next = "Gleam",
      anim.factor(".", "scale", { { 0, 1.7 }, { 0.3, 1, "Back" } }),
      anim.keys(".", "alpha", { { 0, 0 }, { 0.15, 1 } }),
    },
    anim.state "Gleam" { loop = true, anim.keys(".", "alpha", { { 0, 1 }, { 0.9, 0.65 }, { 1.8, 1 } }) },
  },
}
