-- What every play scene is made of; docs/play.md shows how the modes compose it.
local board = require "Kit.board"
local effects = require "Kit.effects"
local order = require "Kit.order"
local palette = require "Kit.palette"
local slots = require "Kit.slots"
local ui = require "Kit.ui"
local view = require "Kit.view"

local play = {}

-- The main camera sees the world, and shakes with it. The UI camera draws its layer on top.
play.layer = order.layer

-- The middle of the strip under the slots, which holds the item slots and the two piece buttons.
play.footer = -615

-- Lists objects in the scene's registry, where the game looks for its parts. It can sit on any
-- object that is active when the scene loads.
function play.listed(...)
  return SceneObjectContainer { SceneObjectList = { ... } }
end

-- o.mode: the GameType; o.result: the scene that follows the game.
function play.root(o)
  return Object "Game" {
    GamePlayScene { GameType = o.mode, ResultSceneType = o.result, GameDataManager = "Data" },
    Object "Data" { GameDataManager {} },
  }
end

-- Options as for board.field.
function play.board(o)
  return board.field(o) { play.listed "." }
end

-- A side's slots. Options as for slots.side.
function play.slots(o)
  local row = slots.side(effects.on_slots(o or {}))
  return row { play.listed(row.name .. "Manager") }
end

local Up, Tap = 1, 8

local CancelX, PutX = -318, 318

local function touch_area(name, x, control)
  return Object(name) { position = { x, play.footer }, CircleCollider2D { radius = 52 }, control }
end

-- The buttons over the two touch areas only give under the finger: the game works the areas.
local function button_faces()
  local function face(name, x, color, icon, caption)
    return {
      ui.iconButton { name = name, x = x, y = play.footer, size = 92, color = color, icon = icon, sound = false },
      ui.label { text = caption, x = x < 0 and x + 88 or x - 88, y = play.footer, size = 22, width = 76,
                 color = palette.ink },
    }
  end
  return ui.canvas { name = "Faces", camera = "#UICamera", layer = play.layer.ui, order = order.slot,
    face("CancelPieceButton", CancelX, "coral", "close", "BACK"),
    face("PutPieceButton", PutX, "mint", "put", "DROP"),
  }
end

-- Side I's controls for the piece in the hand. The two buttons are small, and clear of the board:
-- over it they would swallow the release of a tap that turns the piece.
function play.controls()
  return Object "Controls" {
    Object "Landing" {
      BoxCollider2D { size = { 4000, 4000 } },
      LandingTetriminoEvent { _collider2D = ".", _targetPlayerType = "I", _reactionEventType = Up, _priority = 0 },
    },
    touch_area("Cancel", CancelX,
      CancelTetriminoEvent { _collider2D = ".", _targetPlayerType = "I", _reactionEventType = Up }),
    touch_area("ForcePut", PutX, {
      ForcePutTetriminoEvent {
        _collider2D = ".", _targetPlayerType = "I", _reactionEventType = Tap, _syncActiveObject = "Landing",
      },
      Object "Landing" { ActorStateUIEventActivator { _playerType = "I" } },
    }),
    button_faces(),
    slots.pad { layer = play.layer.ui },
  }
end

-- Everything that a game needs to be played. Besides those of play.root, the options are `sky`,
-- the backdrop's picture, and `board` and `slots`, the options of side I's.
function play.core(o)
  return {
    play.root(o),
    view.screen { sky = o.sky },
    play.board(o.board),
    play.slots(o.slots),
    play.controls(),
    effects.play { mode = o.mode },
  }
end

-- Freezes what the pause window lies over, while the player pauses and during the count after the
-- background: the parts of play.core, the hud's and the mode's own, given as root paths. Windows,
-- announcements and cameras stay out, so that they keep their own motion.
function play.freeze(...)
  local roots = {
    "/Sky", "/Holes", "/Board", "/ComboOutlines", "/Controls", "/PlayerSlots", "/Effects",
    "/Hud/Header", "/Hud/ComboPopUps", "/Hud/FlyingScores", ...
  }
  -- A manager reacts to one reason for a stop.
  local function manager(reason)
    return PauseManager {
      IsStopAnimation = true, IsStopEffect = true, _rootObjects = roots, _reactionStopType = reason,
    }
  end
  return Object "Freeze" { manager "Game", manager "BackGround" }
end

return play
