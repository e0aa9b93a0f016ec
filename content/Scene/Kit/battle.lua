-- The wait for a partner on the battle link.
local anim = require "Kit.anim"
local heroine = require "Kit.heroine"
local palette = require "Kit.palette"
local sky = require "Kit.sky"
local sound = require "Kit.sound"
local ui = require "Kit.ui"

local battle = {}

local function dot(i)
  local at = 0.15 * i
  return ui.picture { name = "Dot" .. i, sprite = "circle", x = (i - 2) * 44, y = -380, size = 24, color = palette.gold,
    anim.loop { length = 1.2, anim.offset(".", "position.y", { { at, 0 }, { at + 0.2, 20 }, { at + 0.4, 0 } }) },
  }
end

-- The link's end, "/Link", with the components in `extra`.
function battle.link(extra)
  return Object "Link" { Server {}, BattleLink { _server = "." }, extra }
end

-- The lobby, which adds the game's scene once a partner has sent its part. Options: title.
function battle.lobby(o)
  return Object "Lobby" {
    BattleLobby { _link = "/Link", _statusText = "#Status", _gameScene = "Play/Battle" },
    -- The wait has a tune, as every menu has; the game brings its own.
    sound.music "Map",
    ui.camera(),
    sky.backdrop { sprite = "sky_dusk", bank = true },
    ui.canvas { camera = "#Camera", order = 10,
      ui.label { name = "Title", text = o.title or "BATTLE", y = 440, size = 120, color = "#fff0a8",
                 bottomColor = "#ffb84d", outline = true, spacing = 4, shrink = true },
      heroine.figure { canvas = true, emotion = "BeforeGameClear0", position = { -205, 90 }, scale = 0.9 },
      heroine.figure { canvas = true, rival = true, mirrored = true, emotion = "Idel1", position = { 205, 90 }, scale = 0.9 },
      ui.label { name = "Versus", text = "VS", y = 50, size = 96, color = palette.gold, outline = true,
                 anim.loop { anim.sway(".", "rotation.z", 6, 1.6) } },
      ui.card { y = -290, width = 640, height = 260 },
      -- A refusal is a long line, wrapped over the card.
      ui.label { name = "Status", text = "", y = -264, size = 40, width = 580, height = 144, wrap = true },
      dot(1), dot(2), dot(3),
      ui.iconButton { name = "CloseButton", icon = "back", anchor = "topLeft", x = 72, y = -75, sound = "cancel",
                      onClick = Call("/Lobby", "ReturnToTitle") },
    },
  }
end

return battle
