-- Single play with every kind of item slot, and the heroine.
local heroine = require "Kit.heroine"
local items = require "Kit.items"
local play = require "Kit.play"
local zevirs = require "Kit.zevirs"

return Scene {
  play.core { mode = "Single", result = "Title" },
  zevirs.manager(),
  items.stock_row { position = { 0, play.footer } },
  items.roulette { position = { -280, 500 } },
  heroine.actor { position = { 200, 520 }, scale = 0.45 },
}
