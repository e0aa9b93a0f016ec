-- Every emotion and every state of a Zevir, side by side.
local anim = require "Kit.anim"
local heroine = require "Kit.heroine"
local ui = require "Kit.ui"
local zevirs = require "Kit.zevirs"

local world, canvas = Object "Cast" {}, ui.canvas { camera = "/Camera", order = 10 }

local function caption(text, x, y) canvas { ui.label { text = text, size = 14, x = x, y = y } } end

for i, state in ipairs(require "Kit.emotions" "Heroine".states) do
  local x, y = (i - 1) % 6 * 124 - 310, 590 - math.floor((i - 1) / 6) * 270
  world { heroine.figure { emotion = state.name, position = { x, y }, scale = 0.35 } }
  canvas { heroine.figure { emotion = state.name, position = { x, y - 130 }, scale = 0.33, rival = true, canvas = true } }
  caption(state.name, x, y - 58)
end

for row, kind in ipairs { "puff", "diver" } do
  for i, state in ipairs(zevirs.controller(kind).states) do
    local x, y = (i - 1) % 7 * 106 - 318, -110 - row * 110 - math.floor((i - 1) / 7) * 240
    world {
      zevirs.figure { kind = kind, position = { x, y }, scale = 71 } {
        Object "Cue" { anim.loop { length = 2.4, anim.call(0, "..", "Restart", state.name) } },
      },
    }
    caption(state.name, x, y - 46)
  end
end

return Scene { ui.camera { background = "#3556aa" }, world, canvas }
