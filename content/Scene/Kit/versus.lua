-- A play scene of two sides; docs/versus.md explains it.
local anim = require "Kit.anim"
local combos = require "Kit.combos"
local duel = require "Kit.duel"
local hud = require "Kit.hud"
local items = require "Kit.items"
local palette = require "Kit.palette"
local pause = require "Kit.pause"
local play = require "Kit.play"
local ui = require "Kit.ui"

local versus = {}

-- The header's three rows, from the top.
local ScoreRow, GaugeRow, RivalRow = 586, 522, 452

-- The rival's colour, with the player's drawn over it as far as her share reaches.
local function tug_of_war()
  local width, height = 444, 28
  return ui.picture { name = "TugOfWar", sprite = "gauge_track", y = GaugeRow, width = width + 8, height = height + 8,
    ui.picture { name = "Rope", sprite = "gauge_fill_coral", width = width, height = height,
      RelativeScoreGaugeUI { _gaugeMaskObject = "Share", _leftSideUserType = "I", _uiDetailRate = 0.9 },
      ui.rect { name = "Share", anchor = "left", pivot = "left", width = width / 2, height = height,
        ui.picture { name = "Fill", sprite = "gauge_fill_mint", stretch = true },
        ui.picture { name = "Glow", sprite = "Art/Effect/glow", anchor = "right", size = 96, color = palette.gold,
                     blend = "Additive", anim.loop { anim.sway(".", "Image.alpha", 0.3, 0.5) } },
        ui.picture { name = "Knot", sprite = "star_full", anchor = "right", size = 50,
                     anim.loop { anim.sway(".", "rotation.z", 16, 0.7) } },
      },
    },
  }
end

local function widgets(rival)
  -- The ozone, which decides other games, is nothing to worry about here.
  local moods = { _beforeGameClearOzonPercent = 0, _beforeGameOverOzonPercent = 0 }
  return hud.canvas {
    hud.header {
      hud.heroine { x = -302, y = 476, scale = 0.39, fields = moods },
      hud.heroine { x = 302, y = 476, scale = 0.39, fields = moods, side = "Other", rival = true, mirrored = true },
      -- Ours has room to the left for six figures and more at full size; the pause button limits theirs.
      hud.score { x = -80, y = ScoreRow, align = "right", size = 56, width = 240, caption = "YOU", color = palette.mint },
      hud.score { name = "RivalScore", side = "Other", x = 80, y = ScoreRow, size = 56, width = 192,
                  caption = rival, color = palette.coral },
      hud.time { y = 604 },
      tug_of_war(),
    },
    combos.popups { -150, ScoreRow },
    pause.all {},
  }
end

-- All of the scene. o.mode: the GameType; o.rival: the caption of the other side's score.
function versus.game(o)
  return {
    play.core { mode = o.mode, result = "MultiPlayResult", sky = "sky_dusk" },
    items.roulette { side = "I", position = { 0, play.footer }, size = 96 },
    play.slots { side = "Other", position = { -42, RivalRow }, size = { 90, 82 }, gap = 6 },
    items.roulette { side = "Other", position = { 194, RivalRow }, size = 70, touch = false },
    combos.outlines "I",
    combos.outlines "Other",
    widgets(o.rival),
    duel.offer(),
    duel.stage(),
    -- The duel stays out: it plays while the clock stands still.
    play.freeze("/RivalComboOutlines", "/RivalSlots", "/PlayerRoulette", "/RivalRoulette", "/DuelOffer"),
  }
end

return versus
