-- The item slots: the stock items of single play and the roulette of versus play.
local anim = require "Kit.anim"
local order = require "Kit.order"
local palette = require "Kit.palette"
local pieces = require "Kit.pieces"
local slots = require "Kit.slots"

local items = {}

-- Slots are drawn 128 across, and scaled to the size asked for.
local Width = 128

-- Up, Down, Tap and Touch, as for a piece slot.
local SlotReactions = 1 + 4 + 8 + 16

local stock = {
  { "Square1x1", "square_1x1" }, { "Square2x2", "square_2x2" },
  { "SpAttackLevelUp", "level_up" }, { "WaitTimeZero", "wait_zero" },
}

-- `rates` run from far ahead to far behind; the roulette reads the middle one.
local prizes = {
  { "InverseProtection", "protection", symbol = "AVoxField", rates = { 30, 25, 20, 15, 10 },
    effects = { _tileEffect = "Effect/Item/Shield", _holderEffect = "Effect/Item/ShieldedSlot" } },
  { "IncreaseSpPoint", "drink", symbol = "Drink", rates = { 35, 30, 20, 15, 10 } },
  { "NextWaitTimeZero", "next_wait_zero", symbol = "KasoVoxMachine", rates = { 15, 20, 25, 25, 25 },
    effects = { _holderEffect = "Effect/Item/QuickSlot" } },
  { "InVoxBomb", "bomb", symbol = "InVoxBomb", rates = { 5, 10, 20, 30, 40 } },
  { "LightVoxbar", "bar", symbol = "LightVoxbar", rates = { 15, 15, 15, 15, 15 },
    effects = { _holderEffect = "Effect/Item/BarSlot" } },
}

local function sprite(item) return "Art/Board/item_" .. item[2] end

local function image(name, size, fields, body)
  fields.raycastTarget = false
  return Object(name) { RectTransform { size = { size, size } }, Image(fields) } (body or {})
end

local function bobbing() return anim.loop { anim.sway(".", "rotation.z", 7, 1.4) } end

-- As with a piece slot, the object's scale is its size and "Body" undoes it.
local function slot(name, o, controller, fields, body)
  fields._userType, fields._holder, fields._shutter = o.side, "Body/Holder", "Body/Shutter"
  fields._itemFactory, fields._itemControllBehaviour = "../ItemFactory", "ItemPieceSlot"
  return Object(name) {
    scale = { o.size, o.size },
    controller(fields),
    o.touch and {
      BoxCollider2D {},
      HolderControllerEvent {
        _collider2D = ".", _reactionEventType = SlotReactions, _targetPlayerType = o.side,
        targetHolderController = ".",
      },
    },
    -- Taking the item switches this on for good, and with it the shade that says the slot is spent.
    slots.item_piece { side = o.side, factory = "../../ItemPieceFactory" } {
      active = false,
      Object "Spent" {
        SpriteRenderer { sprite = "Art/Board/shutter", size = { 0.9, 0.9 }, sortingOrder = order.slot + 1 },
        anim.once { anim.keys(".", "alpha", { { 0, 0 }, { 0.3, 1 } }) },
      },
    },
    Object "Body" {
      scale = { 1 / Width, 1 / Width },
      RectTransform { size = { Width, Width } }, Canvas { mode = "World", sortingOrder = order.slot },
      image("Back", Width, { sprite = "Art/Board/slot_item" }),
      body,
    },
  }
end

local function options(given, size)
  return { side = given.side or "I", size = given.size or size, touch = given.touch ~= false }
end

local function factory(component, rows, line)
  local lines, paths = {}, {}
  for i, item in ipairs(rows) do lines[i], paths[i] = Object(item[1]) { line(item) }, item[1] end
  return Object "ItemFactory" { component { _itemFactoryLineBaseList = paths }, lines }
end

-- A row of the four stock items, each with its count and shaded while there is none. A side
-- without any stock doesn't see the row.
-- o.position, o.size (88), o.gap (12). Nothing above the row may be scaled.
function items.stock_row(given)
  local o = options(given, 88)
  local row = Object "Row" {
    active = false,
    pieces.item_factory { size = o.size * 0.7 },
    factory(ItemFactory, stock, function(item) return ItemFactoryLine { _itemType = item[1] } end),
  }
  for i, item in ipairs(stock) do
    row {
      slot(item[1] .. "Slot", o, ItemHolderController,
           { _itemType = item[1], _itemCountBadgeUI = "Body/Badge" }, {
        image("Holder", 92, { sprite = sprite(item) }, { ItemHolder {} }),
        image("Shutter", Width - 12, { sprite = "Art/Board/shutter" },
              { ItemCountShutterUI { _inverseFillAmount = true } }),
        -- The plate that grows with the count is unseen: a disc holds two digits and stays round.
        image("Badge", 48, { color = palette.clear }, {
          position = { 44, -42 }, SinglePlayItemCountBadgeUI { _text = "Count" },
          image("Disc", 56, { sprite = "Art/Ui/badge" }),
          Object "Count" { RectTransform {}, Text { fontSize = 30, shrink = false, raycastTarget = false } },
        }),
      }) { position = { (i - 2.5) * (o.size + (given.gap or 12)), 0 } },
    }
  end
  return Object "ItemSlots" {
    position = given.position, ItemStockRowUI { _userType = o.side, _row = "Row" }, row,
  }
end

local function reel()
  local symbols, paths = {}, {}
  for i, prize in ipairs(prizes) do
    paths[i] = prize.symbol
    symbols[i] = image(prize.symbol, 88, { sprite = sprite(prize) },
                       { ReelSymbolUI { _symbolID = prize.symbol } })
  end
  return image("Reel", Width - 12, { sprite = "Art/Board/reel_back" }, {
    active = false, Mask {}, symbols,
    SlotReelUI {
      _symbolArray = paths, _symbolSize = { 96, 96 }, _reelSymbolCount = 16, _directionTime = 1.8,
      -- It slows down, slips a little past the prize and settles back.
      _reelMoveCurveArray = { { { 0, 0, 1.9, 1.9 }, { 0.82, 1.02, 0, 0 }, { 0.95, 1, 0, 0 } } },
    },
  })
end

-- A side's roulette. o.side ("I" or "Other"), o.name ("PlayerRoulette" or "RivalRoulette"),
-- o.position, o.size (112), o.touch. Nothing above it may be scaled.
function items.roulette(given)
  local o = options(given, 112)
  return Object(given.name or (o.side == "I" and "PlayerRoulette" or "RivalRoulette")) {
    position = given.position,
    pieces.item_factory { size = o.size * 0.7 },
    factory(SituationItemFactory, prizes, function(prize)
      return SituationItemFactoryLine {
        _itemType = prize[1], _sprite = sprite(prize), _situationRate = prize.rates,
        _itemBuffEffectObject = prize.effects,
      }
    end),
    slot("RouletteSlot", o, SituationItemHolderController,
         { _slotReelUI = "Body/Reel", _originalCreateItemEffect = "Effect/Item/Won" }, {
      image("Shutter", 64, { sprite = "Art/Ui/icon_help", color = palette.fade(palette.soft, 0.35) },
            { SituationShutterUI { _holder = "../Holder", _inverseFillAmount = true } }),
      image("Holder", 92, { enabled = false }, { SituationItemImageHolder {}, bobbing() }),
      reel(),
      image("Frame", Width + 14, { sprite = "Art/Board/reel_frame" }),
    }),
  }
end

-- Marks a piece slot, whose object is 1 across, for as long as its piece carries an item's gift.
function items.slot_effect(icon, color)
  return Object "ItemGift" {
    ParticleSystem {
      sprite = "Art/Effect/spark", blend = "Additive", colors = { color, palette.white }, loop = true,
      rate = 9, shape = "Frame", shapeSize = { 0.9, 0.9 }, lifetime = { 0.5, 0.9 },
      size = { 0.12, 0.24 }, speed = { 0.05, 0.2 }, spread = 40, sortingOrder = order.slot + 8,
      sizeOverLife = { { 0, 0 }, { 0.3, 1 }, { 1, 0 } },
    },
    Object "Icon" {
      position = { 0.34, 0.36 },
      SpriteRenderer { sprite = "Art/Board/item_" .. icon, size = { 0.34, 0.3 }, sortingOrder = order.slot + 9 },
      anim.once { anim.factor(".", "scale", { { 0, 2.6 }, { 0.45, 1, "Bounce" } }) },
    },
  }
end

return items
