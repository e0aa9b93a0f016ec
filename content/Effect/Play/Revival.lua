-- The light that rises over the screen when a game is continued.
local bursts = require "Kit.bursts"
local order = require "Kit.order"
local view = require "Kit.view"

return view.on_layer(order.layer.ui, Object "Revival" {
  bursts.self_destroying(),
  bursts.ring { color = "#4be3c2", size = { 1100, 1100 }, lifetime = { 0.8, 0.8 }, sortingOrder = order.announcement + 1 },
  bursts.sparks {
    colors = { "#c8fff1", "#ffd166", "#4be3c2" }, sortingOrder = order.announcement + 1, duration = 1.2,
    burst = 0, rate = 70, shape = "Box", shapeSize = { 756, 900 }, spread = 10, drag = 0, lifetime = { 0.6, 1 },
  },
})
