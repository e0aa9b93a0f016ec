-- The night sky behind everything: what shows wherever no scene draws.
local palette = require "Kit.palette"

return Object "BackGroundContent" {
  Camera { order = -1000, layerMask = 0, background = palette.night },
}
