-- The option window of the first screen and of the pause pop-up. All of it is drawn by its canvas,
-- so it lies over whatever that does.
local anim = require "Kit.anim"
local palette = require "Kit.palette"
local ui = require "Kit.ui"

local options = {}

local Width, Left, Right = 636, -294, 294

local function section(name, y, height, body)
  return ui.card { name = name, y = y, width = Width, height = height, body }
end

local function caption(text, x, y, width)
  return ui.label { name = "Caption", text = text, size = 28, align = "left", x = x, y = y, width = width }
end

-- `kind` is both the volume's type and the start of the controls' names.
local function volume(kind, text, icon, y)
  return ui.rect {
    name = kind, y = y,
    ui.iconToggle { name = kind .. "Toggle", icon = icon, offIcon = "sound_off", on = true, x = Left + 38 },
    caption(text, Left + 94, 0, 124),
    -- The toggle follows the slider's whole number.
    ui.slider {
      name = kind .. "Slider", min = 0, max = 10, value = 10, whole = true, x = 80, width = 320,
      onChange = Call(".", "TextUpdate"),
      VolumeControlSlider { _volumeType = kind, _slider = ".", _volumeText = "../Value" },
    },
    ui.label { name = "Value", size = 30, color = palette.gold, x = Right - 22, width = 52 },
  }
end

local function setting(name, text, hint, y, control)
  return ui.rect {
    name = name, y = y,
    caption(text, Left, 16, 380),
    ui.label { name = "Hint", text = hint, size = 23, color = palette.soft, align = "left", x = Left,
               y = -18, width = 390 },
    control,
  }
end

local function rotation()
  local function choice(name, icon, x, on)
    return ui.iconToggle { name = name, icon = icon, x = x, on = on, group = "..",
                           onChange = Call("#OptionWindow", "OnChangeRotateDirection") }
  end
  return {
    ToggleGroup {},
    choice("TurnLeftToggle", "rotate_left", Right - 136, true),
    choice("TurnRightToggle", "rotate", Right - 38, false),
  }
end

-- A T whose cells are pictures of the canvas.
local function piece_line()
  return Object "Line" {
    TetriminoFactoryLine { _tetrimino = "Piece" },
    Object "Piece" {
      active = false, StaticImageTetrimino { _tetriminoType = "T", _originalPieceImage = "../Image" },
    },
    Object "Image" {
      active = false,
      TetriminoPieceImage { _stanbyPiece = "Tile", _normalPiece = "Unused", _putReadyPiece = "Unused" },
      ui.picture { name = "Tile", sprite = "Art/Board/tile_player", size = 1 },
      Object "Unused" {},
    },
  }
end

-- A finger with its pad and its piece, at half their size in play. As in play, the ring lies over
-- the piece, and only the finger over the ring.
local function preview()
  return ui.picture {
    name = "Preview", sprite = "rounded", x = Right - 102, width = 216, height = 252,
    color = palette.fade(palette.soft, 0.16),
    Object "Finger" {
      position = { 0, -36 }, scale = { 0.5, 0.5 },
      Object "Held" {},
      ui.picture {
        name = "CirclePad", sprite = "Art/Board/drag_ring", size = 1, scale = 84,
        CircleTouchPadUI { _padAnimator = "." },
        anim.loop {
          speedParameter = "ROTATE_DIRECTION",
          anim.keys(".", "rotation.z", { { 0, 0 }, { 5, 360 } }, "Linear"),
        },
      },
      ui.picture { name = "Hand", sprite = "hand", width = 100, height = 120, pivot = { 0.36, 0.94 } },
    },
    piece_line(),
  }
end

local function touch()
  local function slider(name, text, y)
    return { caption(text, Left, y + 46, 340), ui.slider { name = name, x = Left + 178, y = y - 8, width = 380 } }
  end
  return {
    CircleTouchGamePadOptionUI { _circleTouchPadUI = "#CirclePad", _circleScaleSlider = "PadSizeSlider" },
    TetriminoOffsetUI { _line = "#Line", _baseTransform = "#Held", _offsetSlider = "OffsetSlider" },
    slider("PadSizeSlider", "TURN RING SIZE", 52),
    slider("OffsetSlider", "PIECE HEIGHT", -76),
    preview(),
  }
end

-- "OptionWindow", switched off. It spans its parent; o.order gives it a canvas of its own.
function options.window(o)
  return ui.window {
    name = "OptionWindow", title = "OPTIONS", active = false, order = o.order,
    width = 716, height = 1050, y = 44,
    TryvaneOptionWindowUI {
      _bgmSlider = "#BGMSlider", _bgmToggle = "#BGMToggle",
      _seSlider = "#SESlider", _seToggle = "#SEToggle",
      _leftRotationToggle = "#TurnLeftToggle", _rightRotationToggle = "#TurnRightToggle",
      _tetriminoLockToggle = "#InstantPutSwitch", _tetriminoGridLockToggle = "#GridLockSwitch",
      _tetriminoOffsetSlider = "#OffsetSlider", _circleTouchGameOptionUI = "Panel/Touch",
    },
    section("Sound", 282, 220, {
      volume("BGM", "MUSIC", "music", 50),
      volume("SE", "SOUND", "sound_on", -50),
    }),
    section("Piece", -4, 324, {
      setting("Rotation", "TURN", "The way a tap turns the piece", 102, rotation()),
      setting("Landing", "INSTANT PUT", "Lands at once; turns only in its slot", 0,
              ui.switch { name = "InstantPutSwitch", x = Right - 56 }),
      setting("GridLock", "SNAP TO GRID", "Moves from cell to cell", -102,
              ui.switch { name = "GridLockSwitch", x = Right - 56 }),
    }),
    section("Touch", -326, 292, touch()),
  }
end

return options
