-- A game with the touch controls that the play scenes leave out, in a row above the board. The
-- screen is shown 1 : 1, so x = -300 is the driver's pixel 78, and the row is at pixel 100.
local play = require "Kit.play"

local function control(name, x, kind, fields, z)
  fields._collider2D = "."
  fields._targetPlayerType = fields._targetPlayerType or "I"
  return Object(name) { position = { x, 572, z or 0 }, BoxCollider2D { size = { 80, 80 } }, kind(fields) }
end

local function pause(fields)
  fields.PauseUIObject = "/Window"
  return fields
end

return Scene {
  play.core { mode = "Single", result = "SinglePlayResult" },

  control("Pause", -300, PauseWithCancelTetriminoEvent, pause {}),
  Object "Window" {
    active = false,
    control("Return", -200, PauseReturnEvent, { _pauseEvent = "/Pause" }),
    control("Retire", -100, RetireEvent, { _pauseReturnEvent = "../Return" }),
  },

  -- Pause controls under one that serves no side and does nothing.
  control("Outranked", 0, PauseEvent, pause {}, -5),
  control("Higher", 0, ContinueEvent, { _targetPlayerType = "Unknown", _priority = 300001 }),
  control("Behind", 100, PauseEvent, pause {}),
  control("Nearer", 100, ContinueEvent, { _targetPlayerType = "Unknown" }, -1),
  control("Earlier", 200, ContinueEvent, { _targetPlayerType = "Unknown" }),
  control("Later", 200, PauseEvent, pause {}),

  control("Turner", 300, FactoryShutterEvent, { _reactionEventType = "Tap" }),

  -- Hit by the piece rather than the finger, and only while the piece is not landing.
  Object "Bin" {
    position = { 300, 0 },
    BoxCollider2D { size = { 100, 100 } },
    CancelTetriminoEvent {
      _collider2D = ".", _targetPlayerType = "I", _reactionEventType = "Up",
      _reactionPositionType = "Tetrimino", _syncActiveObject = "Landing", _inverseSyncActive = true,
    },
    Object "Landing" { ActorStateUIEventActivator { _playerType = "I" } },
  },
}
