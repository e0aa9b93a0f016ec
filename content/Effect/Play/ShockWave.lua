-- The wave that a cleared combo sends through a cell beside it, upwards. One unit is one cell.
local anim = require "Kit.anim"
local order = require "Kit.order"

local function light(name, sprite, size, color)
  return Object(name) {
    SpriteRenderer { sprite = sprite, size = size, color = color, blend = "Additive", sortingOrder = order.effect },
  }
end

return Object "ShockWave" {
  active = false,
  TileEffect { _playStateName = "ShockWave" },
  light("Wash", "Art/Effect/glow", { 1.5, 1.1 }, "#8ffff0"),
  light("Front", "Art/Effect/streak", { 1.05, 0.3 }, "#ffffff"),
  light("Spark", "Art/Effect/spark", { 0.55, 0.55 }, "#ffe9ad"),
  anim.animator { anim.state "ShockWave" {
    anim.keys("Wash", "position.y", { { 0, -0.5 }, { 0.45, 0.2, "Out" } }),
    anim.keys("Wash", "alpha", { { 0, 0.9 }, { 0.45, 0 } }),
    anim.keys("Front", "position.y", { { 0, -0.5 }, { 0.45, 0.5, "Out" } }),
    anim.keys("Front", "alpha", { { 0.1, 1 }, { 0.45, 0 } }),
    anim.keys("Spark", "position.y", { { 0, -0.4 }, { 0.45, 0.7, "Out" } }),
    anim.keys("Spark", "rotation.z", { { 0, 0 }, { 0.45, 120, "Out" } }),
    anim.keys("Spark", "scale", { { 0, 0 }, { 0.12, 1, "Out" }, { 0.45, 0, "In" } }),
  } },
}
