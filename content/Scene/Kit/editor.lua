-- What the three stage editors look like: the file rows on top, the board with its tools beside it,
-- and pages of settings under tabs. Places here are top-left corners, in pixels from the top left.
-- The editor finds its controls by their names.
local board = require "Kit.board"
local order = require "Kit.order"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

local editor = {}

local margin, gap, rowHeight, captionHeight = 14, 8, 46, 24
local fullWidth = ui.width - 2 * margin
local view = { x = 26, y = 276, size = 480 }
local tools = { x = 532, y = 258, width = 210, height = 516 }
local tabsY, pagesY, pagePadding = 852, 906, 14

-- Calls a method of the editor.
function editor.call(method)
  return Call("/Editor", method)
end

local function at(x, y, options)
  options.anchor, options.pivot, options.x, options.y = "topLeft", "topLeft", x, -y
  return options
end

-- A caption that names a control is called after it, so that the editor's messages call the
-- control what the screen does.
local function caption(x, y, width, text, control)
  return ui.label(at(x + 4, y, { name = control and control .. "Caption", text = text, width = width - 4,
                                 height = captionHeight, size = 17, align = "left", color = palette.soft,
                                 font = "Font/Bold" }))
end

-- Items -------------------------------------------------------------------------------------------
-- An item has a height, takes `span` columns or else a whole row, and is built once it has a place.

local function item(height, span, build)
  return { height = height, span = span, build = build }
end

-- A control under its caption. o[1] is its name, o[2] the caption.
local function captioned(o, builder, options)
  local top = o[2] and captionHeight or 0
  return item(top + rowHeight, o.span or 1, function(x, y, width)
    options.name, options.width, options.height, options.size = o[1], width, rowHeight, 21
    return { o[2] and caption(x, y, width, o[2], o[1]), builder(at(x, y + top, options)) }
  end)
end

-- o[3] is the text that it starts with.
function editor.input(o)
  return captioned(o, ui.input, { text = o[3], onEndEdit = o.calls and editor.call(o.calls) })
end

-- o[3] is the options, where the editor doesn't supply them.
function editor.choice(o)
  return captioned(o, ui.dropdown,
    { options = o[3], listHeight = 860, onChange = o.calls and editor.call(o.calls) })
end

function editor.toggle(o)
  return item(rowHeight, o.span or 1, function(x, y, width)
    return ui.toggle(at(x, y, { name = o[1], label = o[2], width = width, height = rowHeight, size = 20,
                                onChange = o.calls and editor.call(o.calls) }))
  end)
end

function editor.button(o)
  return item(rowHeight, o.span or 1, function(x, y, width)
    return ui.button(at(x, y, { name = o[1], label = o[2], width = width, height = rowHeight + 2,
                                size = 20, color = o.color, onClick = editor.call(o.calls) }))
  end)
end

local function text(o, height, span)
  return item(height, span, function(x, y, width)
    o.width, o.height = width - 4, height
    return ui.label(at(x + 4, y, o))
  end)
end

function editor.heading(words)
  return text({ text = words, size = 20, color = palette.gold, align = "left" }, 26)
end

function editor.note(words, lines)
  return text({ text = words, size = 17, color = palette.soft, align = "topLeft", wrap = true,
                font = "Font/Bold" }, 25 * (lines or 1))
end

-- Lays items, and lists of them, out in rows of `columns` columns. A row's items share their foot.
local function flow(width, columns, items)
  local pitch = (width + gap) / columns
  local objects, row, used, y = {}, {}, 0, 0

  local function endRow()
    local height = 0
    for _, entry in ipairs(row) do height = math.max(height, entry.item.height) end
    for _, entry in ipairs(row) do
      table.insert(objects, entry.item.build(entry.x, y + height - entry.item.height, entry.width))
    end
    row, used, y = {}, 0, y + height + gap
  end

  local function add(entry)
    for _, inner in ipairs(entry) do add(inner) end
    if not entry.build then return end
    local span = entry.span or columns
    if used + span > columns then endRow() end
    table.insert(row, { item = entry, x = used * pitch, width = span * pitch - gap })
    used = used + span
  end

  add(items)
  endRow()
  return objects
end

-- The parts that every editor has -----------------------------------------------------------------

local function fileRows(defaultName)
  local function label(words, control)
    return text({ name = control .. "Caption", text = words, size = 20, color = palette.soft, align = "left" },
                rowHeight, 3)
  end
  return ui.rect(at(margin, 62, { name = "Files", flow(fullWidth, 24, {
    label("Server", "ServerNameInputField"),
    editor.input { "ServerNameInputField", nil, "127.0.0.1", span = 10 },
    editor.button { "ConnectButton", "CONNECT", calls = "OnConnect", color = "navy", span = 5 },
    editor.toggle { "SaveToServerToggle", "Save there", calls = "SetSavesToServer", span = 6 },
    label("File", "StageFileListDropDown"),
    editor.choice { "StageFileListDropDown", nil, { "--- press LIST" }, span = 10 },
    editor.button { "ListButton", "LIST", calls = "OnUpdateFileList", color = "navy", span = 5 },
    editor.button { "LoadButton", "LOAD", calls = "OnLoad", color = "mint", span = 6 },
    label("Name", "SaveFileNameInputField"),
    editor.input { "SaveFileNameInputField", nil, defaultName, span = 10 },
    editor.button { "SaveButton", "SAVE", calls = "OnSave", color = "gold", span = 5 },
    editor.button { "OverwriteButton", "OVERWRITE", calls = "OnOverwriteSave", color = "coral", span = 6 },
  }) }))
end

local function comboInputs(kind, values)
  local steps = { "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Other" }
  local inputs = { editor.input { "FirstCombo" .. kind .. "Input", "Combo 1", values[1] } }
  for i, step in ipairs(steps) do
    local words = step == "Other" and "Beyond" or "Combo " .. i + 1
    table.insert(inputs, editor.input { step .. "ComboAdd" .. kind .. "Input", words, values[i + 1] })
  end
  return inputs
end

local sharedPages = {
  { "Control", columns = 4,
    editor.heading "The piece in the hand",
    editor.input { "CoolTime", "Cool time (s)", 1 },
    editor.input { "AutoTetriminoFixTimeInput", "Auto-fix time (s)", 1 },
    editor.input { "GamePadSizeInput", "Pad size", 1 },
    editor.input { "MoveDelay", "Move delay", 0.2 },
    editor.input { "MoveScale", "Move scale", 1 },
    editor.input { "MoveOffset", "Move offset", 0 },
    editor.input { "MoveFixRate", "Move fix rate", 1 },
    editor.heading "Switches",
    editor.toggle { "IsEnableUploadPlayLog", "Upload the play log", span = 2 },
    editor.toggle { "IsEnableEndlessGameMode", "The game never ends", span = 2 },
    editor.toggle { "IsEnableAlwaysFixTop", "Always fix top (not saved)", span = 2 },
    editor.toggle { "IsEnableBigSquare", "Big squares (not saved)", span = 2 },
  },
  { "Combos", columns = 6,
    editor.heading "Seconds added to the combo clock",
    comboInputs("Time", { 4, 2, 1.5, 1.2, 1.1, 1, 1, 0.9, 0.8, 0.7, 0.25 }),
    editor.heading "Special-attack experience",
    comboInputs("Exp", { 0.05, 0.075, 0.1, 0.18, 0.25, 0.3, 0.35, 0.8, 0.7, 0.8, 0.9 }),
  },
}

local function tabbedPages(own)
  local pages = { table.unpack(own) }
  for _, page in ipairs(sharedPages) do table.insert(pages, page) end

  local tabs = ui.rect(at(margin, tabsY, { name = "Tabs", ToggleGroup {} }))
  local sheet = ui.picture(at(margin, pagesY, {
    name = "Pages", sprite = "rounded", color = palette.fade(palette.soft, 0.1), borderScale = 0.6,
    width = fullWidth, height = ui.height - margin - pagesY,
  }))
  local pitch = (fullWidth + gap) / #pages
  for i, page in ipairs(pages) do
    local function face(name, color, ink)
      return ui.picture { name = name, sprite = "rounded", color = color, borderScale = 0.5, stretch = true,
                          ui.label { text = page[1], size = 21, color = ink, stretch = true } }
    end
    local tab = page[1] .. "Tab"
    tabs { ui.rect(at((i - 1) * pitch, 0, {
      name = tab, width = pitch - gap, height = rowHeight,
      Toggle { isOn = i == 1, group = "..", onMark = "On", offMark = "Off", sound = ui.sounds.toggle },
      face("On", palette.mint, palette.ink),
      face("Off", palette.fade(palette.soft, 0.18), palette.white),
    })) }
    sheet { ui.rect(at(pagePadding, pagePadding, {
      name = page[1] .. "Page", TabPage { _tab = "#" .. tab },
      flow(fullWidth - 2 * pagePadding, page.columns, { table.unpack(page, 2) }),
    })) }
  end
  return { tabs, sheet }
end

-- The strip between the board and the tabs.
function editor.strip(children)
  return ui.rect(at(margin, 780, { name = "Strip", width = fullWidth, height = 64, children }))
end

-- A strip that says what the board's pictures mean: a list of { sprite, words }.
function editor.legend(entries)
  local parts = {}
  for i, entry in ipairs(entries) do
    local x = (i - 1) * fullWidth / #entries
    parts[i] = {
      ui.picture(at(x, 10, { sprite = entry[1], size = 44 })),
      caption(x + 48, 20, fullWidth / #entries - 56, entry[2]),
    }
  end
  return editor.strip(parts)
end

-- The cell of an overlay, 1 x 1: its `component`, a picture and a caption `y` above the centre.
function editor.overlayTile(o)
  return Object "Mark" {
    o.component { _sprite = ".", _caption = "Caption" },
    BoxCollider2D { size = { 1, 1 } },
    SpriteRenderer { sprite = o.sprite, size = { o.size, o.size }, sortingOrder = order.enemy },
    Object "Caption" {
      position = { 0, o.y }, scale = { 0.01, 0.01 },
      TextRenderer { fontSize = o.fontSize, size = { 100, 50 }, color = palette.gold, outlineWidth = 5,
                     outlineColor = palette.ink, sortingOrder = order.enemy + 1 },
    },
  }
end

editor.gimmickLayer = GimmickLayer { _gimmickRangeTile = "Scene/Editor/GimmickTile" }

-- A whole editor.
--   title, name        the heading, and the file name that it starts with
--   editor, fields     makes the editor's component, and its own settings
--   view, viewFields   the same for the board's view; `overlays` are components beside it
--   tools              the items beside the board, in two columns
--   strip              what lies under the board
--   pages              its own pages: { title, columns =, items... }
function editor.scene(o)
  local settings = {
    _gameFieldUI = "Board", _serverConnectStateText = "#LinkState", _messageText = "#Message",
    _messageColor = palette.paleMint, _failureColor = palette.coral, saveType = "Local",
  }
  for key, value in pairs(o.fields or {}) do settings[key] = value end
  local viewFields = { _viewSize = view.size }
  for key, value in pairs(o.viewFields or {}) do viewFields[key] = value end

  return Scene {
    ui.camera { z = -100, CameraContainer { CameraList = { { CameraType = "Main", Camera = "." } } } },
    Object "Editor" {
      o.editor(settings),
      board.field {
        position = { view.x + (view.size - ui.width) / 2, (ui.height - view.size) / 2 - view.y },
        view = o.view, fields = viewFields, o.overlays,
      },
      ui.canvas {
        camera = "/Camera", order = order.hud,
        ui.label(at(margin + 4, 8, { name = "Title", text = o.title, size = 30, width = 500,
                                     align = "left", color = palette.gold, spacing = 2 })),
        ui.label(at(ui.width - margin - 316, 16, { name = "LinkState", size = 20, width = 150,
                                                   align = "right", color = palette.soft })),
        ui.button(at(ui.width - margin - 150, 6, { name = "CloseButton", label = "CLOSE", icon = "back",
                                                   width = 150, height = 46, size = 20, color = "navy",
                                                   sound = "cancel", onClick = editor.call("OnClose") })),
        fileRows(o.name),
        ui.label(at(margin + 4, 222, { name = "Message", text = o.hint, size = 17, width = fullWidth - 8,
                                       height = 34, align = "left", wrap = true, ellipsis = true,
                                       font = "Font/Bold", color = palette.paleMint })),
        ui.rect(at(tools.x, tools.y, { name = "Tools", width = tools.width, height = tools.height,
          flow(tools.width, 2, {
            editor.input { "WdithInputField", "Width", 10 },
            editor.input { "HeightInputField", "Height", 10 },
            editor.button { "CreateButton", "NEW BOARD", calls = "OnCreateTile", span = 2 },
            o.tools,
          }),
        })),
        o.strip,
        tabbedPages(o.pages),
      },
    },
  }
end

return editor
