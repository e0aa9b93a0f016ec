-- After a stage in the sky: the two sides and their scores, and how near Kovra's came to the goal.
local heroine = require "Kit.heroine"
local palette = require "Kit.palette"
local results = require "Kit.results"
local scenery = require "Kit.scenery"
local ui = require "Kit.ui"

-- The score that fills the meter: about twice what a newcomer makes in the sky.
local Goal = 20000

local function grouped(number)
  return (tostring(number):reverse():gsub("(%d%d%d)", "%1,"):reverse():gsub("^,", ""))
end

-- The winner is the larger, and wears the crown.
local function pair(isWon)
  local function side(rival, x)
    local wins = isWon ~= rival
    return heroine.figure {
      rival = rival, mirrored = rival, emotion = wins and "GameClear" or "GameOver", order = results.cast,
      scale = wins and 0.95 or 0.68, position = { wins and x * 0.75 or x * 1.1, wins and -10 or -64 },
      wins and scenery.prop("Ui/icon_crown", 0, 262, { color = palette.gold, scale = 1.3, order = results.cast }) {
        scenery.sway("rotation.z", 8, 1.6),
      },
    }
  end
  return { side(false, -200), side(true, 200) }
end

-- With a `meter`, the score sits higher, above its bar.
local function score(o)
  local lift = o.meter and 18 or 0
  return ui.card { width = 610, height = 160, y = o.y,
    ui.picture { name = "Tile", sprite = "Art/Board/" .. o.tile, size = 88, x = -236 },
    ui.label { name = "Side", text = o.side, size = 30, color = o.color, spacing = 2, align = "left", x = -176, y = lift, width = 120 },
    results.counter(MultiPlayResultNumberTextUI, 0.8, { _pointKind = o.kind, _time = 1.6 },
      { name = o.kind, size = o.meter and 72 or 84, align = "right", x = 276, y = lift, width = 330, bottomColor = o.color, outline = true }),
    o.meter,
  }
end

return Scene {
  results.screen {
    type = "MultiPlayResult",
    won = { title = "YOU WIN!", cast = pair(true) },
    lost = { title = "RIVAL WINS", cast = pair(false) },

    score { side = "YOU", kind = "PlayerScore", tile = "tile_player", color = palette.mint, y = 98,
            meter = results.meter(MultiPlayResultScoreMeterUI, 0.8, { _time = 1.6, _maxPoint = Goal },
              { text = grouped(Goal), size = 24, width = 90 }, { x = -16, y = -46, width = 320, height = 26, color = "mint" }) },
    score { side = "RIVAL", kind = "EnemyScore", tile = "tile_rival", color = palette.coral, y = -94 },
    ui.label { name = "Versus", text = "VS", size = 44, y = 2, color = palette.gold, outline = true },
  },
}
