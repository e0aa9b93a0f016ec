local hud = require "Kit.hud"
local items = require "Kit.items"
local play = require "Kit.play"
local zevirs = require "Kit.zevirs"

return Scene {
  play.core { mode = "Single", result = "SinglePlayResult" },
  hud.single(),
  zevirs.manager(),
  items.stock_row { position = { 0, play.footer } },
  play.freeze("/EnemyManager", "/ItemSlots"),
}
