-- Numbers that move; docs/hud.md lists them. Each builder takes `widget`, the component type that
-- feeds the number, `fields`, more settings for it, and `name`, `x`, `y` and `color`.
local anim = require "Kit.anim"
local ui = require "Kit.ui"

local numbers = { sprites = {}, chain_sprites = {} }

for digit = 0, 9 do
  numbers.sprites[digit + 1] = "Art/Digits/" .. digit
  -- Gold, like the combo that a chain belongs to.
  numbers.chain_sprites[digit + 1] = "Art/Digits/Chain/" .. digit
end

-- A digit's picture, and how far the next one stands from it, for a height of 1.
local Width, Advance = 64 / 84, 50 / 84

local function widget(o, default, fields)
  for key, value in pairs(o.fields or {}) do fields[key] = value end
  return (o.widget or default)(fields)
end

local function frame(o, default)
  return ui.rect { name = o.name or default, x = o.x, y = o.y, anchor = o.anchor, active = o.active }
end

local function figure(name, o, x)
  return ui.picture { name = name, sprite = (o.sprites or numbers.sprites)[1], color = o.color, x = x,
                      width = o.size * Width, height = o.size }
end

-- Swells and settles on each of `triggers`.
function numbers.bounce(triggers, target, amount)
  return anim.state "Bounce" {
    on = triggers, anim.factor(target or ".", "scale", { { 0, amount or 1.45 }, { 0.22, 1, "Back" } }),
  }
end

-- An animator that does nothing else.
function numbers.bouncer(target, amount)
  return anim.animator { anim.state "Rest" { length = 0.01 }, numbers.bounce("Trigger", target, amount) }
end

-- A digit of two pictures: its own, the outgoing figure, shows only while the new one drops in.
local function turning_digit(name, o, x)
  local function only_new(parts)
    parts[#parts + 1] = anim.keys(".", "Image.alpha", 0)
    return parts
  end
  return figure(name, o, x) {
    figure("New", o),
    anim.animator {
      anim.state "Rest" (only_new { length = 0.01 }),
      anim.state "Switch" {
        on = { "ImageSwitchTrigger", "scoreTrigger" }, speed = o.speed,
        anim.keys(".", "Image.alpha", { { 0, 0.8 }, { 0.07, 0 }, { 0.22, 0 } }),
        anim.offset("New", "position.y", { { 0, o.size * 0.35 }, { 0.22, 0, "Back" } }),
        anim.keys("New", "Image.alpha", { { 0, 0.2 }, { 0.07, 1 } }),
      },
      anim.state "Spawn" (only_new {
        on = "ImageSpawnTrigger", anim.factor("New", "scale", { { 0, 0.3 }, { 0.3, 1, "Back" } }),
      }),
      anim.state "Death" {
        on = "ImageDeathTrigger",
        anim.keys("New", "Image.alpha", 0),
        anim.keys(".", "Image.alpha", { { 0, 1 }, { 0.15, 0 } }),
        anim.factor(".", "scale", { { 0, 1 }, { 0.15, 1.5, "Out" } }),
      },
    },
  }
end

-- `count` digits called "Digit1" (the ones) and up, with the row's middle at `centre` digits from 0.
local function digits(o, count, centre, make)
  local objects, names = {}, {}
  for place = 1, count do
    names[place] = "Digit" .. place
    objects[place] = make(names[place], o, (centre + (count + 1) / 2 - place) * o.size * Advance)
  end
  return objects, names
end

-- A NumberImageUI of up to `places` digits, `size` high, centred or with `align = "left"`.
function numbers.counter(o)
  local layouts, names = {}, {}
  for count = 1, o.places do
    names[count] = "Layout" .. count
    local row = digits(o, count, o.align == "left" and count / 2 or 0, turning_digit)
    layouts[count] = Object(names[count]) { active = false, row }
  end
  return frame(o, "Counter") {
    widget(o, NumberImageUI, { _countPositions = names, _numberImages = numbers.sprites }), layouts,
  }
end

-- An AnimationScoreUI, a NumberSpriteUI or a ComboChainUI: `places` digits that stay where they
-- are, drawn with `sprites` [numbers.sprites]. Only the first of these wants them `turning`, at any
-- `speed`.
function numbers.meter(o)
  local row, names = digits(o, o.places, 0, o.turning and turning_digit or figure)
  return frame(o, "Meter") {
    widget(o, NumberSpriteUI, { _digitValueNumberTemplates = names, _numberImages = o.sprites or numbers.sprites }), row,
  }
end

-- The animator of a chain counter or of one of its digits.
function numbers.chain_animator()
  return anim.animator {
    anim.state "Rest" { length = 0.01 },
    anim.state "Count" { on = "ChainUIAnimationTrigger", anim.factor(".", "scale", { { 0, 1.3 }, { 0.08, 1 } }) },
    anim.state "Finish" {
      on = "ChainUIFinishAnimationTrigger",
      anim.factor(".", "scale", { { 0, 1 }, { 0.15, 1.5, "Out" }, { 0.45, 0, "In" } }),
    },
  }
end

local function row_digit(name, o, x)
  return figure(name, o, x) {
    o.animated and {
      numbers.chain_animator(),
      OneDigitNumberAnmationUI {
        _numberSprites = numbers.sprites, _currentNumImage = ".", _numberAnimation = ".",
        _changeNumberAnimationKey = "ChainUIAnimationTrigger",
      },
    } or OneDigitNumberImageUI { _numberSprites = numbers.sprites, _showImage = "." },
  }
end

-- An ImmediateNumberUI or one of its kind: `places` digits, `size` high, that may be `animated`.
-- `align` ("Center", "Left", "Right") says which digit's middle lies at x.
function numbers.row(o)
  local row, names = digits(o, o.places, 0, row_digit)
  return frame(o, "Number") {
    widget(o, ImmediateNumberUI, {
      _digits = names, _isAlignUI = true, _alignmentType = o.align or "Center",
      _padding = o.size * (Advance - Width),
    }),
    row,
  }
end

-- A NumberTextUI with commas. All other options are those of ui.label.
function numbers.text(o)
  local label = { text = "0" }
  for key, value in pairs(o) do label[key] = value end
  label.widget, label.fields = nil, nil
  return ui.label(label) {
    widget(o, NumberTextUI, { _text = ".", _displayComma = true, _countCurve = { { 0, 0, 2, 2 }, { 1, 1, 0, 0 } } }),
  }
end

return numbers
