-- Seen for a moment: the night sky out of which the title fades.
local menu = require "Kit.menu"
local sky = require "Kit.sky"

return Scene {
  menu.root { type = "Bootstrap" },
  sky.backdrop { sprite = "sky_night", clouds = false },
}
