-- Added to a play screen for debugging: a ring where the opponent's finger is. It waits off the
-- screen until there is an opponent.
local order = require "Kit.order"
local palette = require "Kit.palette"

return Scene {
  Object "OpponentTouch" {
    position = { 0, -4000 },
    EnemyInfo {},
    SpriteRenderer { sprite = "Art/Effect/ring", size = { 110, 110 }, color = palette.coral, sortingOrder = order.effect + 9 },
  },
}
