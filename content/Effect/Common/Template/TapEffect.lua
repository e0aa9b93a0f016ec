-- The ripple under a finger.
local anim = require "Kit.anim"
local order = require "Kit.order"
local view = require "Kit.view"

-- Over every window, under the transitions.
local top = 8000

local function light(name, sprite, side, color)
  return Object(name) {
    SpriteRenderer { sprite = "Art/Effect/" .. sprite, size = { side, side }, color = color, sortingOrder = top },
  }
end

return view.on_layer(order.layer.ui, Object "TapEffect" {
  light("Ring", "ring", 130, "#ffffff"),
  light("Spark", "spark", 64, "#c8fff1"),
  anim.animator { anim.state "TapEffect" {
    anim.keys("Ring", "scale", { { 0, 0.25 }, { 0.4, 1, "Out" } }),
    anim.keys("Ring", "alpha", { { 0, 0.85 }, { 0.4, 0 } }),
    anim.keys("Spark", "scale", { { 0, 1 }, { 0.3, 0 } }),
    anim.keys("Spark", "rotation.z", { { 0, 0 }, { 0.3, 90, "Out" } }),
  } },
})
