-- What a game looks and sounds like in answer to its events; docs/effects.md explains it.
local anim = require "Kit.anim"
local announce = require "Kit.announce"
local board = require "Kit.board"
local order = require "Kit.order"
local palette = require "Kit.palette"
local sound = require "Kit.sound"

local effects = {}

local tunes = {
  Single = "Single", ReplaySingle = "Single", Endless = "Endless",
  Multi = "Versus", MultiStudy = "Versus", Battle = "Versus", ReplayMulti = "Versus", ReplayBattle = "Versus",
}

local function music(tune)
  local function row(event, control, seconds, name)
    return {
      SequenceType = event, ControlType = control, FedeTime = seconds, OverrideFade = true,
      AudioClip = name and sound.tune(name),
    }
  end
  return {
    SequenceBGMEventListener { _bgmParamArray = {
      row("EarlyStart", "Play", 1.2, tune), row("EarlyEnd", "Stop", 0.5),
      row("DoContinue", "Play", 0.8, tune), row("ExtraStart", "Play", 1, "Result"),
    } },
    SequenceSEEventListener { _seParamArray = {
      { SequenceType = "Start", SERequestItem = sound.request "ShutterReady" },
      { SequenceType = "Continue", SERequestItem = sound.request "WindowOpen" },
      { SequenceType = "PreDoContinue", SERequestItem = sound.request "Continue" },
    } },
  }
end

local function item(name) return { SERequest = sound.request(name) } end

-- The sounds that only the player's own moves make.
local function player_sounds()
  local scale = {}
  for count = 1, 12 do scale[count] = { ComboCount = count, SERequestItem = sound.request("Combo" .. count) } end
  return {
    ComboSoundEventListener { _userType = "I", _comboSoundList = scale, _defaultComboSound = sound.request("ComboMax", 0.6) },
    TileSoundEventListener {
      _userType = "I", _putTileAudioClip = item "Put", _deleteTileAudioClip = item "TileDelete",
      _calcelTileAudioClip = item "Cancel", _rotateTileAudioClip = item "Rotate",
    },
    HolderSoundEventListener { _userType = "I", _createItemSound = item "ShutterReady" },
    RouletteSoundEventListener {
      _userType = "I", _startSERequestItem = sound.request "RouletteStart", _stopSERequestItem = sound.request "RouletteStop",
    },
  }
end

-- The burst and the shake of a side's puts. The rival's plain pieces leave the camera alone.
local function puts(side)
  local scales = {}
  for cells = 1, 5 do
    local zoom = 0.6 + 0.4 * cells
    scales[cells] = { Key = ("Square%dx%d"):format(cells, cells), Value = { zoom, zoom, 1 } }
  end
  local shakes = { { Key = "Strong", Value = "Strong" }, { Key = "Special", Value = "Special" } }
  if side == "I" then table.insert(shakes, { Key = "Normal", Value = "Light" }) end

  return {
    PuttetriminoEffectEventListener {
      _userType = side, _effectParent = ".", _putTetriminoScale = { list = scales },
      _putTetriminoEffectTemplate = side == "I" and "Effect/Play/PutPiece" or "Effect/Play/PutRivalPiece",
      _putKovraEffectTemplate = "Effect/Play/PutStrong", _putSpecialKovraEffectTemplate = "Effect/Play/PutSpecial",
      _putItemETetriminoffectTemplate = "Effect/Play/PutItem",
    },
    PutTetriminoCameraShakeEventListener { _userType = side, _cameraShakemanager = "#MainCamera", _table = { list = shakes } },
  }
end

local function rival()
  return Object "Rival" {
    puts "Other",
    TileSoundEventListener { _userType = "Other", _putTileAudioClip = item "Step", _deleteTileAudioClip = item "TileDelete" },
  }
end

-- A red pulse round the board and the screen near the game-over line; a gold one near the goal.
local function ozone_warning()
  local margin = 40
  local function pulse(target, color, period, peak)
    return {
      anim.keys(target, "active", true),
      anim.keys(target, "color", { { 0, palette.fade(color, 0.1) }, { period * 0.25, palette.fade(color, peak), "Out" },
                                   { period, palette.fade(color, 0.1) } }),
    }
  end
  return Object "OzoneWarning" {
    position = board.centre,
    OzonRangeBlick { _blickAnimator = ".", _failedPercent = 0.08, _failedSpeedUpPercent = 0.06, _clearPercent = 0.04 },
    BoardFrame { _field = "#Board", _pictures = { { renderer = "Glow", margin = margin } } },
    Object "Glow" {
      active = false, layer = order.layer.ground,
      SpriteRenderer { sprite = "Art/Board/frame_glow", sortingOrder = board.order.glow },
    },
    Object "Vignette" {
      active = false, layer = order.layer.sky, position = { -board.centre[1], -board.centre[2] },
      SpriteRenderer { sprite = "Art/Effect/vignette", size = { 756, 1344 } },
      sound.on_show "Danger",
    },
    anim.animator {
      anim.state "Idel" { loop = true },
      anim.state "Failed" { loop = true, pulse("Glow", palette.danger, 1, 1), pulse("Vignette", palette.danger, 1, 0.75) },
      anim.state "Clear" { loop = true, pulse("Glow", palette.gold, 1.6, 0.9) },
    },
  }
end

-- Everything but what belongs to the slots and the continue. o.mode: the GameType.
function effects.play(o)
  local tune = tunes[o.mode]
  return {
    Object "Effects" {
      SceneObjectContainer { SceneObjectList = { "ShockWaves", "OzoneWarning" } },
      music(tune), player_sounds(), puts "I",
      tune == "Versus" and rival(),
      Object "ShockWaves" { TileEffectManager { _shockWaveEffect = "Effect/Play/ShockWave" } },
      Object "GaugeSparks" {},
      ozone_warning(),
    },
    announce.all(),
  }
end

-- Adds to the options of slots.side: a sparkle for each shutter, and the sparks that fly from
-- cleared cells to the special gauge.
function effects.on_slots(given)
  local o = {}
  for key, value in pairs(given) do o[key] = value end
  o.shutter = { given.shutter, TetriminoHolderShutterEffect { _holderOpenEffect = "Effect/Play/SlotOpen" } }
  o.specialShutter = {
    given.specialShutter,
    HolderShutterEffect { _holderOpenEffect = "Effect/Play/GaugeFull" },
    OzonToKovraGaugeEffectEventListener {
      _userType = o.side or "I", _effect = "Effect/Play/GaugeSpark", _effectParent = "#GaugeSparks",
      _speed = 1250, _dyingTime = 0.15, _radius = 58,
    },
  }
  return o
end

-- Stages a continue. o.window: the path of the window that offers it; o.cover: that of what lies
-- over the lost game until it goes on.
function effects.continue(o)
  return Object "Continue" {
    GameContinueEventListener {
      _uiWindow = o.window, _backEffect = o.cover, _effectTemplate = "Effect/Play/Revival", _GameUIPanel = ".",
    },
  }
end

return effects
