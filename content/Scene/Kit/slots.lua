-- A side's row of piece slots, the slot of an item's piece, and the circle pad.
local anim = require "Kit.anim"
local order = require "Kit.order"
local palette = require "Kit.palette"
local pieces = require "Kit.pieces"
local sound = require "Kit.sound"

local slots = {}

local BackOrder, GaugeOrder, ShutterOrder, FlashOrder =
  order.slot, order.slot + 2, order.slot + 6, order.slot + 7

-- Up, Down, Tap and Touch. Without Touch a finger would leave the slot a frame after landing.
local SlotReactions = 1 + 4 + 8 + 16

-- Slots are drawn for a width of 167, and scaled to the width asked for.
local Width = 167

local function on_canvas(name, sortingOrder, size, body)
  return Object(name) {
    RectTransform { size = size }, Canvas { mode = "World", sortingOrder = sortingOrder }, body,
  }
end

-- A blind that rolls up as the cool time runs out. The next piece shows through it.
local function wait_shutter(height, extra)
  return on_canvas("Shutter", ShutterOrder, { Width - 18, height - 24 }, {
    Image {
      sprite = "Art/Board/shutter_slats", alpha = 0.58, raycastTarget = false,
      fill = "Vertical", fillReversed = true, fillAmount = 0,
    },
    TetriminoWaitTimeShutterUI { _inverseFillAmount = true },
    extra,
  }) { position = { 0, 3 } }
end

-- A ring that fills towards the next level. The special piece rests on top of its label.
local function special_gauge(height, extra)
  local size = math.min(Width, height) - 30
  return {
    Object "Track" {
      SpriteRenderer { sprite = "Art/Board/sp_track", size = { size, size }, sortingOrder = GaugeOrder },
    },
    Object "Label" {
      TextRenderer { text = "SP", fontSize = 40, color = palette.gold, sortingOrder = GaugeOrder },
    },
    on_canvas("Shutter", GaugeOrder + 1, { size, size }, {
      Image { sprite = "Art/Board/sp_ring", raycastTarget = false, fill = "Radial", fillAmount = 0 },
      SpecialTetriminoExpShutterUI {},
      extra,
    }),
  }
end

-- A rim of light that answers a touch; the slot's control restarts it.
local function reaction(height)
  return Object "Reaction" {
    active = false,
    sound.on_show "Pick",
    SpriteRenderer {
      sprite = "Art/Ui/rounded_outline", size = { Width, height }, alpha = 0, blend = "Additive",
      sortingOrder = FlashOrder,
    },
    anim.once {
      anim.keys(".", "alpha", { { 0, 0.9 }, { 0.35, 0 } }),
      anim.factor(".", "scale", { { 0, 1 }, { 0.35, 1.1, "Out" } }),
    },
  }
end

-- The slot's own scale is its size, which the snap-back and the touch area go by. "Body" undoes it.
local function slot(name, o, parts)
  local zoom = o.size[1] / Width
  return Object(name) {
    active = false, scale = o.size,
    parts.controller {
      _holder = "Body/Holder", _shutter = "Body/Shutter", _stateObserver = ".",
      _tetriminoFactory = parts.factory,
    },
    HolderStateObserver {},
    o.touch and {
      BoxCollider2D {},
      HolderControllerEvent {
        _collider2D = ".", _reactionEventType = SlotReactions, _reactionAnimator = "Body/Reaction",
        _targetPlayerType = o.side, targetHolderController = ".",
      },
    },
    Object "Body" {
      scale = { zoom / o.size[1], zoom / o.size[2] },
      SpriteRenderer { sprite = parts.back, size = { Width, o.height }, sortingOrder = BackOrder },
      Object "Holder" { position = { 0, 3 }, TetriminoHolder { _thumbnailSize = { parts.cell, parts.cell } } },
      parts.shutter,
      reaction(o.height),
    },
  }
end

-- Three normal slots that share one bag, then the special slot, in a row centred on `position`.
-- The scene lists "#<name>Manager" among its objects. Nothing above the row may be scaled.
--
--   side            "I" (the default) or "Other"
--   name            "PlayerSlots" or "RivalSlots", by side
--   position        {0, -463}
--   size, gap       of a slot: {167, 190} and 14
--   places          where the four slots sit instead, from `position`
--   startActive     false when the game switches on the slots that the player has, as in endless play
--   touch           false leaves out the touch controls
--   shutter         more components for each normal slot's shutter
--   specialShutter  more components for the special slot's
function slots.side(given)
  local o = {
    side = given.side or "I", size = given.size or { Width, 190 }, touch = given.touch ~= false,
  }
  o.height = o.size[2] * Width / o.size[1]
  local name = given.name or (o.side == "I" and "PlayerSlots" or "RivalSlots")
  local pitch = o.size[1] + (given.gap or 14)
  local across = math.min(o.size[1], o.size[2])
  local cell = across * 0.21

  local places, rows = {}, {}
  for id = 1, 4 do
    places[id] = Object("Place" .. id) {
      position = given.places and given.places[id] or { (id - 2.5) * pitch, 0 },
    }
    rows[id] = {
      HolderID = id, Parent = places[id].name, OriginalObject = id < 4 and "../Slot" or "../SpecialSlot",
    }
  end

  return Object(name) {
    position = given.position or { 0, -463 },
    -- The factories come first: their bags must exist before a slot starts.
    pieces.factory { side = o.side, cell = cell },
    pieces.special_factory { side = o.side, size = across * 0.6 },
    -- The originals stay outside the manager, under which the game looks for the side's slots.
    slot("Slot", o, {
      controller = TetriminoHolderController, factory = "../PieceFactory", cell = cell,
      back = o.side == "I" and "Art/Board/slot" or "Art/Board/slot_rival",
      shutter = wait_shutter(o.height, given.shutter),
    }),
    slot("SpecialSlot", o, {
      controller = SpecialTetriminoHolderController, factory = "../SpecialFactory", cell = 1,
      back = "Art/Board/slot_special", shutter = special_gauge(o.height, given.specialShutter),
    }),
    Object(name .. "Manager") {
      HolderControllerManager {
        _userType = o.side, _startUpActivateHolderController = given.startActive,
        _holderControlDataList = rows,
      },
      places,
    },
  }
end

-- The unseen slot that hands out an equipped item's piece; it belongs under the item's control
-- component. o.side; o.factory: the path of a pieces.item_factory.
function slots.item_piece(o)
  return Object "ItemPieceSlot" {
    ItemTetriminoHolderController {
      _userType = o.side or "I", _holder = ".", _shutter = ".",
      _tetriminoFactory = o.factory or "#ItemPieceFactory",
    },
    ItemTetriminoHolder { _thumbnailSize = { 1, 1 } },
    ControllableShutterUI { _isOpen = true },
  }
end

-- The ring of the circle pad, 1 across. It spins the way a tap turns the piece.
local function ring(o)
  return {
    SpriteRenderer {
      sprite = "Art/Board/drag_ring", size = { 1, 1 }, sortingOrder = o.order or order.drag,
      enabled = false,
    },
    anim.loop {
      speedParameter = "ROTATE_DIRECTION",
      anim.keys(".", "rotation.z", { { 0, 0 }, { 5, 360 } }, "Linear"),
    },
  }
end

local PadRadius = 84

-- The circle pad of side I. It lives in the world of the UI camera: o.layer is one that sees.
function slots.pad(o)
  return Object "CirclePad" {
    layer = o.layer, scale = { PadRadius, PadRadius },
    TouchGamePadUI { _playerType = "I", _padAnimator = ".", _sprite = ".", _circleCollider = "." },
    CircleCollider2D { radius = 0.5 },
    ring(o),
  }
end

return slots
