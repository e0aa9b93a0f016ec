-- The builders that every screen is made of; docs/ui.md lists them. Each takes one table: named
-- options, and in its array part further components and children. Each returns an Object.
local anim = require "Kit.anim"
local palette = require "Kit.palette"

local ui = { width = 756, height = 1344 }

ui.sounds = {
  click = "Sound/trial/SE/Button",
  cancel = "Sound/trial/SE/Back",
  toggle = "Sound/trial/SE/Toggle",
}

-- Above anything that a scene sorts itself.
local popupOrder = 30000

local points = {
  topLeft = { 0, 1 }, top = { 0.5, 1 }, topRight = { 1, 1 },
  left = { 0, 0.5 }, center = { 0.5, 0.5 }, right = { 1, 0.5 },
  bottomLeft = { 0, 0 }, bottom = { 0.5, 0 }, bottomRight = { 1, 0 },
}

local function point(value)
  if type(value) == "table" then return { value[1], value[2] } end
  return point(points[value or "center"] or error(('no point is called "%s"'):format(value), 0))
end

-- "panel" is short for "Art/Ui/panel".
local function sprite(name)
  return name and (name:find("/") and name or "Art/Ui/" .. name)
end

-- The array part of the options: what the caller adds to the object.
local function extras(o)
  local list = {}
  for key, value in pairs(o) do
    if type(key) == "number" then list[key] = value end
  end
  return list
end

local placing =
  " name x y z width height anchor pivot stretch margin active tag layer rotation scale "

-- Defines ui[kind], which takes the placing options and those named in `keys`, and nothing else.
-- `build` gets the options with the defaults filled in.
local function builder(kind, keys, defaults, build)
  local known = placing .. keys .. " "
  ui[kind] = function(given)
    local o = {}
    for key, value in pairs(defaults) do o[key] = value end
    for key, value in pairs(given or {}) do
      if type(key) == "string" and not known:find(" " .. key .. " ", 1, true) then
        error(('ui.%s has no option "%s"'):format(kind, key), 2)
      end
      o[key] = value
    end
    return build(o)
  end
end

-- An object with the rectangle that the placing options describe.
local function place(o)
  local min, max, pivot = point(o.anchor), point(o.anchor), point(o.pivot)
  local size, position = { o.width or 100, o.height or 100 }, { o.x or 0, o.y or 0, o.z or 0 }
  local m = o.margin or 0
  if type(m) == "number" then m = { m, m, m, m } end

  local function stretch(axis, low, high)
    min[axis], max[axis], size[axis] = 0, 1, -low - high
    position[axis] = position[axis] + low + size[axis] * pivot[axis]
  end
  if o.stretch == true or o.stretch == "x" then stretch(1, m[1], m[3]) end
  if o.stretch == true or o.stretch == "y" then stretch(2, m[4], m[2]) end

  return Object(o.name) {
    active = o.active, tag = o.tag, layer = o.layer, position = position,
    rotation = type(o.rotation) == "number" and { 0, 0, o.rotation } or o.rotation,
    scale = type(o.scale) == "number" and { o.scale, o.scale } or o.scale,
    RectTransform { anchorMin = min, anchorMax = max, pivot = pivot, size = size },
  }
end

-- Frames ------------------------------------------------------------------------------------------

builder("camera", "order layers clear background size", { name = "Camera" }, function(o)
  local mask
  for _, layer in ipairs(o.layers or {}) do mask = (mask or 0) + 2 ^ layer end
  return Object(o.name) {
    tag = o.tag, layer = o.layer, active = o.active, position = { o.x or 0, o.y or 0, o.z or -10 },
    Camera { size = o.size, order = o.order, layerMask = mask, clear = o.clear,
             background = o.background or palette.night },
    extras(o),
  }
end)

builder("canvas", "camera mode order", { name = "Canvas", width = ui.width, height = ui.height },
  function(o)
    return place(o) {
      CanvasScaler {},
      Canvas { mode = o.mode or o.camera and "Camera", camera = o.camera, sortingOrder = o.order },
      extras(o),
    }
  end)

builder("rect", "order alpha mask", { name = "Rect" }, function(o)
  return place(o) {
    o.order and Canvas { sortingOrder = o.order },
    o.alpha and CanvasGroup { alpha = o.alpha },
    o.mask and Mask {},
    extras(o),
  }
end)

for kind, horizontal in pairs { column = false, row = true } do
  builder(kind, "spacing padding align fit",
    { name = horizontal and "Row" or "Column", spacing = 16, align = 0.5 },
    function(o)
      return place(o) {
        ListLayout { horizontal = horizontal, spacing = o.spacing, padding = o.padding,
                     alignment = o.align, fitsContent = o.fit },
        extras(o),
      }
    end)
end

builder("grid", "columns cell spacing padding fit", { name = "Grid", spacing = 16 }, function(o)
  return place(o) {
    GridLayout { columns = o.columns, cellSize = o.cell, spacing = { o.spacing, o.spacing },
                 padding = o.padding, fitsContent = o.fit },
    extras(o),
  }
end)

-- Pictures and words ------------------------------------------------------------------------------

builder("label", "text size color align wrap shrink ellipsis outline outlineColor bottomColor "
    .. "shadow spacing lineHeight font",
  { name = "Label", size = 34, width = 600, align = "center" },
  function(o)
    o.height = o.height or o.size * 1.5
    -- x names the edge that the text starts from.
    local side = points[o.align] and point(o.align)[1] or 0.5
    o.pivot = o.pivot or { side, 0.5 }
    return place(o) {
      Text {
        text = o.text, fontSize = o.size, color = o.color, font = o.font,
        alignment = o.align:gsub("^%l", string.upper), wrap = o.wrap, shrink = o.shrink,
        ellipsis = o.ellipsis,
        outlineWidth = o.outline == true and o.size / 9 or o.outline or nil,
        outlineColor = o.outlineColor or palette.ink, bottomColor = o.bottomColor,
        shadowOffset = o.shadow and { 0, -o.size / 12 } or nil,
        letterSpacing = o.spacing, lineHeight = o.lineHeight,
      },
      extras(o),
    }
  end)

local imageKeys = "sprite color size fit fill amount reversed borderScale blend material blocks"

local function image(o)
  o.width, o.height = o.width or o.size, o.height or o.size
  return place(o) {
    Image {
      sprite = sprite(o.sprite), color = o.color, preserveAspect = o.fit, fill = o.fill,
      fillAmount = o.amount, fillReversed = o.reversed, borderScale = o.borderScale,
      blend = o.blend, material = o.material, raycastTarget = o.blocks or false,
    },
    extras(o),
  }
end

builder("picture", imageKeys, { name = "Picture" }, image)
builder("panel", imageKeys,
  { name = "Panel", sprite = "panel_dark", width = 660, height = 400, blocks = true }, image)
builder("card", imageKeys, { name = "Card", sprite = "card", width = 600, height = 120 }, image)

builder("icon", imageKeys .. " icon", { name = "Icon", size = 56 }, function(o)
  o.sprite = o.sprite or "icon_" .. o.icon
  return image(o)
end)

-- Darkens, and takes the touches of, all that is drawn before it.
builder("dimmer", "alpha", { name = "Dimmer", alpha = 0.72, stretch = true, margin = -400 },
  function(o)
    return place(o) {
      Image { color = palette.fade("#0a0d2e", o.alpha) },
      anim.once { anim.keys(".", "Image.alpha", { { 0, 0 }, { 0.16, o.alpha } }, "Out") },
      extras(o),
    }
  end)

builder("gauge", "color amount", { name = "Gauge", width = 600, height = 40, color = "mint" },
  function(o)
    local tinted = o.color:find("^#")
    local scale = math.min(o.height / 40, 1.5)
    return place(o) {
      Image { sprite = sprite "gauge_track", borderScale = scale, raycastTarget = false },
      ui.picture {
        name = "Fill", stretch = true, margin = 4 * scale, fill = "Bar", amount = o.amount,
        sprite = tinted and "gauge_fill" or "gauge_fill_" .. o.color,
        color = tinted and o.color, borderScale = scale,
      },
      extras(o),
    }
  end)

-- Controls ----------------------------------------------------------------------------------------

local inkOn = {
  gold = palette.ink, white = palette.ink, mint = palette.ink,
  coral = palette.white, navy = palette.white, grey = palette.white,
}

-- Splits the caller's additions, so that they can go to different objects.
local function split(list, components, children)
  local indices = {}
  for index, entry in pairs(list) do
    if entry then table.insert(indices, index) end
  end
  table.sort(indices)
  for _, index in ipairs(indices) do
    local entry = list[index]
    if not getmetatable(entry) then
      split(entry, components, children)
    else
      table.insert(entry["$type"] and components or children, entry)
    end
  end
  return components, children
end

local function sound(o, default)
  if o.sound == false then return nil end
  return ui.sounds[o.sound or default] or o.sound
end

-- Only the face gives under the finger, so the touch area stays as it is. Added children ride on it.
-- The face's `inked` children, its icon and label, dim with it.
local function pressable(o, face, inked)
  local components, children = split(extras(o), {}, {})
  return place(o) {
    Button { targetGraphic = "Face", pressedScale = 0.93, sound = sound(o, "click"),
             disabledTint = "#8088b8", onClick = o.onClick, interactable = o.interactable },
    ColorGroup { _ownerCanvasRenderer = "Face", _childCanvasRenderers = inked },
    components,
    face(children),
  }
end

local buttonKeys = "color icon onClick sound interactable"

builder("button", buttonKeys .. " label size sprite textColor",
  { name = "Button", width = 360, height = 100, color = "white" },
  function(o)
    local ink = o.textColor or inkOn[o.color]
    local size = o.size or math.floor(o.height * 0.36)
    local scale = math.min(o.height / 96, 1.3)
    local lift, iconSize = o.sprite and 0 or 5 * scale, o.height * 0.48
    local inset = o.icon and 30 + iconSize or 20
    local inked = {}
    if o.icon then inked[#inked + 1] = "Face/Icon" end
    if o.label then inked[#inked + 1] = "Face/Label" end
    return pressable(o, ui.picture {
      name = "Face", stretch = true, sprite = o.sprite or "button_" .. o.color,
      borderScale = not o.sprite and scale or nil,
      o.icon and ui.icon { icon = o.icon, size = iconSize, color = ink, y = lift,
                           anchor = o.label and "left", x = o.label and 24 + iconSize / 2 },
      o.label and ui.label { text = o.label, size = size, color = ink, y = lift, stretch = true,
                             margin = { inset, 0, 20, 0 } },
    }, inked)
  end)

builder("iconButton", buttonKeys .. " size", { name = "IconButton", size = 96, color = "white" },
  function(o)
    o.width, o.height = math.max(o.size, 88), math.max(o.size, 88)
    return pressable(o, ui.picture {
      name = "Face", size = o.size, sprite = "round_" .. o.color,
      ui.icon { icon = o.icon, size = o.size * 0.54, y = o.size / 24, color = inkOn[o.color] },
    }, { "Face/Icon" })
  end)

local toggleKeys = "on onChange sound interactable"

-- A check box, and its label as part of the touch area.
builder("toggle", toggleKeys .. " label size group", { name = "Toggle", height = 88, size = 32 },
  function(o)
    o.width = o.width or (o.label and 320 or 88)
    local box = math.min(o.height - 8, 56)
    local inset = o.label and box / 2 + 4
    return place(o) {
      Toggle { isOn = o.on, onMark = "Box/Check", group = o.group, onValueChanged = o.onChange,
               targetGraphic = "Box", pressedScale = 0.88, sound = sound(o, "toggle"),
               interactable = o.interactable },
      ui.picture {
        name = "Box", sprite = "checkbox", size = box, anchor = o.label and "left", x = inset,
        ui.picture {
          name = "Check", sprite = "check", size = box * 1.14,
          anim.once { anim.keys(".", "scale", { { 0, { 0.4, 0.4, 1 } }, { 0.18, { 1, 1, 1 } } }, "Back") },
        },
      },
      o.label and ui.label { text = o.label, size = o.size, align = "left", stretch = true,
                             margin = { box + 20, 0, 0, 0 } },
      extras(o),
    }
  end)

-- A round button that shows one icon while it is on and another while it is off.
builder("iconToggle", toggleKeys .. " icon offIcon size group", { name = "Toggle", size = 88 },
  function(o)
    o.width, o.height = o.size, o.size
    local function state(name, color, icon, ink)
      return ui.picture { name = name, sprite = "round_" .. color, stretch = true,
                          ui.icon { icon = icon, size = o.size * 0.54, y = o.size / 24, color = ink } }
    end
    return place(o) {
      Toggle { isOn = o.on, onMark = "Face/On", offMark = "Face/Off", group = o.group,
               onValueChanged = o.onChange, targetGraphic = "Face", pressedScale = 0.9,
               sound = sound(o, "toggle"), interactable = o.interactable },
      ui.picture {
        name = "Face", stretch = true, color = palette.clear,
        state("On", "mint", o.icon, palette.ink),
        state("Off", "navy", o.offIcon or o.icon, palette.soft),
      },
      extras(o),
    }
  end)

-- A toggle whose knob slides from end to end.
builder("switch", toggleKeys, { name = "Switch", width = 112, height = 88 }, function(o)
  return place(o) {
    ToggleSwitch { isOn = o.on, onValueChanged = o.onChange, sound = sound(o, "toggle"),
                   interactable = o.interactable, _handleRectTransform = "Knob",
                   _onIconObject = "On", _transitionSpeed = 7 },
    ui.picture { name = "Off", sprite = "toggle_off", stretch = "x", height = 60 },
    ui.picture { name = "On", sprite = "toggle_on", stretch = "x", height = 60, CanvasGroup {} },
    ui.picture { name = "Knob", sprite = "toggle_knob", size = 60 },
    extras(o),
  }
end)

builder("slider", "min max value whole onChange sound interactable",
  { name = "Slider", width = 420, height = 88 },
  function(o)
    local knob = math.min(o.height, 64)
    return place(o) {
      Slider { minValue = o.min, maxValue = o.max, value = o.value or o.min, wholeNumbers = o.whole,
               fillRect = "Track/Fill", handleRect = "Track/Knob", targetGraphic = "Track/Knob",
               pressedScale = 1.18, pressedTint = palette.white, onValueChanged = o.onChange,
               sound = sound(o, "toggle"), interactable = o.interactable },
      ui.rect {
        name = "Track", stretch = "x", margin = knob / 2, height = 24,
        ui.picture { name = "Groove", sprite = "slider_track", stretch = "x", margin = -12, height = 24 },
        ui.picture { name = "Fill", sprite = "slider_fill", stretch = "x", margin = -12, height = 24 },
        ui.picture { name = "Knob", sprite = "slider_knob", size = knob },
      },
      extras(o),
    }
  end)

-- Added children become the rows. `content` adds components to the rows' parent, "Viewport/Content".
builder("scroll", "spacing padding columns cell content",
  { name = "Scroll", width = 660, height = 600, spacing = 14, padding = 8 },
  function(o)
    local components, rows = split(extras(o), {}, {})
    local padding = { 0, o.padding }
    return place(o) {
      ScrollView { content = "Viewport/Content", thumb = "Bar/Thumb" },
      components,
      ui.picture {
        name = "Viewport", stretch = true, color = palette.clear, blocks = true,
        Mask {},
        ui.rect {
          name = "Content", stretch = "x", anchor = "top", pivot = "top",
          o.columns and GridLayout { columns = o.columns, cellSize = o.cell, padding = padding,
                                     spacing = { o.spacing, o.spacing }, fitsContent = true }
            or ListLayout { spacing = o.spacing, padding = padding, fitsContent = true },
          o.content,
          rows,
        },
      },
      ui.rect {
        name = "Bar", stretch = "y", margin = 18, anchor = "right", x = -9, width = 6,
        ui.picture { name = "Thumb", sprite = "pill", stretch = true, borderScale = 1 / 8,
                     color = palette.fade(palette.soft, 0.6) },
      },
    }
  end)

local function dropdownList(o)
  local row = ui.picture {
    name = "Row", active = false, stretch = "x", margin = 16, height = o.height,
    sprite = "rounded", color = palette.fade(palette.soft, 0.12), borderScale = 0.6,
    DropdownOption { chosenMark = "Chosen", targetGraphic = ".", pressedScale = 0.97,
                     sound = sound(o, "click") },
    ui.picture { name = "Chosen", sprite = "rounded", stretch = true, borderScale = 0.6,
                 color = palette.fade(palette.mint, 0.35) },
    ui.label { size = o.size, align = "left", stretch = true, margin = { 16, 0, 16, 0 } },
  }
  return ui.rect {
    name = "Popup", active = false, stretch = true, order = popupOrder,
    ui.picture { name = "Outside", size = 8000, color = palette.clear, blocks = true },
    ui.picture {
      name = "List", sprite = "rounded", color = palette.night, stretch = "x",
      anchor = "bottom", pivot = "top",
      ui.scroll { stretch = true, spacing = 6, padding = 14, row },
      ui.picture { name = "Edge", sprite = "rounded_outline", stretch = true, color = palette.soft },
    },
  }
end

builder("dropdown", "options value size listHeight onChange sound interactable",
  { name = "Dropdown", width = 420, height = 88 },
  function(o)
    o.size = o.size or math.floor(o.height * 0.2 + 14)
    local arrow = o.height * 0.42
    return place(o) {
      Image { sprite = sprite "input" },
      Dropdown { options = o.options, value = o.value, captionText = "Label", popup = "Popup",
                 listRect = "Popup/List", rowTemplate = "Popup/List/Scroll/Viewport/Content/Row",
                 maxListHeight = o.listHeight,
                 targetGraphic = ".", onValueChanged = o.onChange, sound = sound(o, "click"),
                 interactable = o.interactable },
      -- A long choice, such as a file's name, ends short of the arrow.
      ui.label { size = o.size, color = palette.ink, align = "left", stretch = true,
                 margin = { 22, 0, arrow + 26, 0 }, ellipsis = true },
      ui.icon { icon = "down", size = arrow, anchor = "right", x = -18 - arrow / 2, color = palette.ink },
      dropdownList(o),
      extras(o),
    }
  end)

builder("input", "text placeholder content size onChange onEndEdit sound interactable",
  { name = "Input", width = 420, height = 88 },
  function(o)
    o.size = o.size or math.floor(o.height * 0.2 + 14)
    return place(o) {
      Image { sprite = sprite "input" },
      InputField { text = o.text and tostring(o.text), contentType = o.content,
                   textComponent = "Line/Text", placeholder = "Line/Placeholder",
                   caret = "Line/Text/Caret", targetGraphic = ".", onValueChanged = o.onChange,
                   onEndEdit = o.onEndEdit, sound = sound(o, "click"), interactable = o.interactable },
      ui.rect {
        name = "Line", stretch = true, margin = { o.size * 0.6, 0, o.size * 0.5, 0 }, mask = true,
        ui.label { name = "Placeholder", text = o.placeholder, size = o.size, align = "left",
                   stretch = true, color = palette.fade(palette.ink, 0.35) },
        ui.label {
          name = "Text", size = o.size, align = "left", stretch = true, shrink = false,
          color = palette.ink,
          ui.picture { name = "Caret", anchor = "left", pivot = "left", height = o.size * 1.2,
                       active = false, color = palette.fade(palette.violet, 0.6) },
        },
      },
      extras(o),
    }
  end)

-- Windows -----------------------------------------------------------------------------------------

-- An animator that pops its object up whenever it is switched on, `delay` seconds late.
function ui.popIn(delay)
  delay = delay or 0
  return {
    CanvasGroup {},
    anim.once {
      anim.factor(".", "scale", { { delay, { 0.8, 0.8, 1 } }, { delay + 0.26, { 1, 1, 1 } } }, "Back"),
      anim.keys(".", "CanvasGroup.alpha", { { delay, 0 }, { delay + 0.12, 1 } }, "Out"),
    },
  }
end

-- The window's own object covers its parent and takes the added components; the size, the place
-- and the added children are those of its "Panel".
-- It sounds as it opens, unless `sound` is false: for one that a sound of its own announces.
builder("window", "title close onClose dim order sprite sound",
  { name = "Window", width = 660, height = 640 },
  function(o)
    local components, children = split(extras(o), {}, {})
    return ui.rect {
      name = o.name, active = o.active, tag = o.tag, layer = o.layer, stretch = true, order = o.order,
      components,
      o.dim ~= false and ui.dimmer { alpha = o.dim },
      ui.panel {
        x = o.x, y = o.y, width = o.width, height = o.height, anchor = o.anchor, sprite = o.sprite,
        ui.popIn(),
        o.sound ~= false and SEPlayer { _requestItem = { _audioClip = o.sound or "Sound/trial/SE/WindowOpen" }, _autoPlay = true },
        o.title and ui.label { name = "Title", text = o.title, anchor = "top", y = -74, size = 50,
                               width = o.width - 200, color = "#fff0a8", bottomColor = "#ffb84d",
                               outline = true, spacing = 2 },
        children,
        o.close ~= false and ui.iconButton {
          name = "CloseButton", icon = "close", color = "coral", size = 88, anchor = "topRight",
          x = -38, y = -30, sound = "Sound/trial/SE/WindowClose", onClick = o.onClose or SetActive("../..", false),
        },
      },
    }
  end)

return ui
