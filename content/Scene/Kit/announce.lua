-- The big words of a game: its announcements, the count after a break, and praise for combos.
local anim = require "Kit.anim"
local bursts = require "Kit.bursts"
local order = require "Kit.order"
local palette = require "Kit.palette"
local sound = require "Kit.sound"
local ui = require "Kit.ui"
local view = require "Kit.view"

local announce = {}

local Shade, Light, Plate, Words, Front =
  order.announcement, order.announcement + 1, order.announcement + 2, order.announcement + 3, order.announcement + 4

-- The top and bottom colours of lettering.
local inks = {
  gold = { "#fff6c9", "#ffb52e" }, mint = { "#f0fffb", "#4be3c2" }, coral = { "#ffe3ea", "#ff6f91" },
  violet = { "#f3e0ff", "#c06bff" }, white = { "#ffffff", "#d5e0ff" }, sky = { "#ffffff", "#7cc8ff" },
}

local function words(name, text, size, ink, sortingOrder)
  return Object(name) {
    TextRenderer {
      text = text, fontSize = size, color = inks[ink][1], bottomColor = inks[ink][2],
      outlineWidth = size * 0.11, shadowOffset = { 0, -size * 0.07 }, sortingOrder = sortingOrder or Words,
    },
  }
end

local function picture(name, sprite, size, color, sortingOrder)
  return Object(name) {
    SpriteRenderer { sprite = "Art/Effect/" .. sprite, size = size, color = color, sortingOrder = sortingOrder },
  }
end

-- Each of the following gives an object and the tracks that move it between two times. ----------

-- Words that slam down from above the screen, and burst away.
local function slam(name, text, size, ink, from, to)
  return words(name, text, size, ink), {
    anim.keys(name, "scale", { { from, 2.6 }, { from + 0.14, 0.9, "In" }, { from + 0.32, 1, "Back" },
                               { to - 0.16, 1.04, "Linear" }, { to, 1.6, "In" } }),
    anim.keys(name, "alpha", { { from, 0 }, { from + 0.08, 1 }, { to - 0.16, 1 }, { to, 0 } }),
  }
end

-- Words that rush in from the left, drift, and rush out to the right.
local function rush(name, text, size, ink, from, to)
  return words(name, text, size, ink), {
    anim.keys(name, "position.x", { { from, -700 }, { from + 0.22, -16, "Out" }, { to - 0.16, 16, "Linear" }, { to, 700, "In" } }),
    anim.keys(name, "alpha", { { from, 0 }, { from + 0.1, 1 }, { to - 0.08, 1 }, { to, 0 } }),
  }
end

-- Letters that arrive one by one: hopping up when `happy`, else falling and landing askew.
local function letters(name, text, size, ink, from, to, happy)
  local widths = { I = 0.42, M = 0.98, W = 1.08, O = 0.86, N = 0.82, L = 0.64, E = 0.68, S = 0.68, ["!"] = 0.42, [" "] = 0.34 }
  local function width(letter) return (widths[letter] or 0.76) * size end
  local x = 0
  for letter in text:gmatch "." do x = x - width(letter) / 2 end

  local row, tracks = Object(name) {}, {}
  for i = 1, #text do
    local letter, path, at = text:sub(i, i), name .. "/Letter" .. i, from + 0.055 * i
    row { words("Letter" .. i, letter, size, ink) { position = { x + width(letter) / 2, 0 } } }
    x = x + width(letter)
    table.insert(tracks, {
      anim.keys(path, "alpha", { { at, 0 }, { at + 0.08, 1 }, { to - 0.25, 1 }, { to, 0 } }),
      happy and {
        anim.keys(path, "scale", { { at, 0 }, { at + 0.35, 1, "Back" } }),
        anim.keys(path, "position.y", { { at, -50 }, { at + 0.2, 34, "Out" }, { at + 0.42, 0, "In" },
                                        { at + 0.9, 0 }, { at + 1.06, 24, "Out" }, { at + 1.24, 0, "In" } }),
      } or {
        anim.keys(path, "position.y", { { at, 420 }, { at + 0.6, 0, "Bounce" }, { to - 0.3, 0 }, { to, -90, "In" } }),
        anim.keys(path, "rotation.z", { { at + 0.3, 0 }, { at + 0.8, i % 2 == 0 and 6 or -5, "Back" } }),
      },
    })
  end
  return row, tracks
end

-- A band that opens across the screen behind words.
local function band(color, from, to)
  return picture("Band", "band", { 980, 210 }, color, Plate), {
    anim.keys("Band", "scale", { { from, { 1, 0 } }, { from + 0.2, 1, "Out" }, { to - 0.16, 1 }, { to, { 1, 0 }, "In" } }),
  }
end

local function ribbon(color, from, to)
  return picture("Ribbon", "ribbon_" .. color, { 740, 230 }, nil, Plate) { position = { 0, -16 } }, {
    anim.keys("Ribbon", "scale", { { from, { 0, 0.6 } }, { from + 0.35, 1, "Back" } }),
    anim.keys("Ribbon", "alpha", { { to - 0.25, 1 }, { to, 0 } }),
  }
end

local function rays(color, from, to)
  return picture("Rays", "rays", { 900, 900 }, color, Light), {
    anim.keys("Rays", "scale", { { from, 0 }, { from + 0.5, 1, "Out" } }),
    anim.keys("Rays", "rotation.z", { { from, 0 }, { to, -18 * (to - from) } }, "Linear"),
    anim.keys("Rays", "alpha", { { to - 0.4, 0.55 }, { to, 0 } }),
  }
end

-- Bursts that go off at a time.
local function fire(name, at, parts)
  return Object(name) { active = false, parts }, { anim.keys(name, "active", { { 0, false }, { at, true } }) }
end

local function blast(name, at, color)
  return fire(name, at, {
    bursts.ring { color = color, size = { 820, 820 }, sortingOrder = Light },
    bursts.streaks { color = color, burst = 20, speed = { 1400, 2400 }, size = { 90, 150 }, sortingOrder = Light },
  })
end

local function confetti(at)
  return fire("Confetti", at, {
    bursts.confetti { direction = 66, sortingOrder = Front } { position = { -380, -300 } },
    bursts.confetti { direction = 114, sortingOrder = Front } { position = { 380, -300 } },
    bursts.stars { colors = { palette.gold, palette.white }, burst = 18, speed = { 600, 1300 }, sortingOrder = Light },
  })
end

local function cue(name, at)
  return sound.cue(name), { anim.call(at, ".", "PlaySE", name .. "Sound") }
end

-- Dims the screen from the start until a time.
local function shade(to)
  return FadeAnimationEvent { _fadeEffectAnimation = "#BlackFade" }, {
    anim.call(0, ".", "FadeIn", 0.25), anim.call(to - 0.3, ".", "FadeOut", 0.3),
  }
end

-- Dims the screen for good. What ends a game keeps it dim until the scene goes, so that the board
-- never shows through between two such announcements, nor before the result; a dim screen stays as
-- it is when the next dims it again.
local function last_shade()
  return FadeAnimationEvent { _fadeEffectAnimation = "#BlackFade" }, { anim.call(0, ".", "FadeIn", 0.25) }
end

-- A one-shot effect of `length` seconds, made of { object, tracks } pairs.
local function effect(name, length, parts, autoDestroy)
  local body, clip = Object "Body" { active = false, SoundAnimationEvent {} }, { length = length }
  for _, part in ipairs(parts) do
    body { part[1] }
    table.insert(clip, part[2])
  end
  return Object(name) {
    AnimatorEffectController { _effect = "Body", _isAutoDestory = autoDestroy },
    body { anim.once(clip) },
  }
end

-- The last holes and tiles leave the board once the shade has come down.
local function wipe()
  return { ClearGameBoardAnimationEvent {}, { anim.call(0.3, ".", "OnClearGameBoard") } }
end

local function triumph(name, text, size, color, jingle, extra)
  return effect(name, 2.6, {
    { last_shade() }, { cue(jingle, 0) }, { rays("#ffe9ad8c", 0, 2.6) }, { ribbon(color, 0, 2.6) },
    { letters("Words", text, size, "gold", 0.1, 2.6, true) }, { confetti(0.25) }, extra,
  })
end

local function defeat(name, text, size, ink, jingle)
  return effect(name, 2.4, {
    { last_shade() }, { cue(jingle, 0) }, { band("#0b0e33e6", 0, 2.4) },
    { letters("Words", text, size, ink, 0, 2.4) },
  })
end

-- A short word on why a game has ended. It is over before a touch could skip it, so that it never
-- lies under the next one.
local function setback(name, text, size, color, jingle)
  return effect(name, 1.3, {
    { cue(jingle, 0) }, { band(color, 0, 1.3) }, { slam("Words", text, size, "white", 0, 1.3) },
    { blast("Blast", 0.14, palette.danger) },
  })
end

-- The clock and the ozone's game-over line share one announcement, which words itself.
local function limit_reached()
  local time, timeTracks = slam("Words", "TIME UP", 128, "white", 0, 1.3)
  local ozone, ozoneTracks = slam("OzoneWords", "OZONE LOST", 96, "white", 0, 1.3)
  return effect("TimeUpEffect", 1.3, {
    { cue("TimeUp", 0) }, { band("#d9822be6", 0, 1.3) }, { time, timeTracks }, { ozone, ozoneTracks },
    { LimitWording { _timeWords = "Words", _ozonWords = "OzoneWords" }, {} },
  })
end

-- The band behind "READY" has the colour of the mode.
local function start_band(to)
  local object, tracks = band("#1fae93e6", 0, to)
  return object { GameTypeAutoColorChanger { _colorParamArray = {
    { _gameType = "Endless", _color = "#6a3fd6e6" }, { _gameType = "Multi", _color = "#e04a72e6" },
    { _gameType = "Battle", _color = "#e04a72e6" },
  } } }, tracks
end

-- Dims all that lies under the announcements; their animation events drive it.
local function black_fade()
  return ui.canvas { name = "Shade", mode = "Camera", order = Shade,
    CameraSetter { _canvas = ".", _cameraType = "UI" },
    ui.rect { name = "BlackFade", stretch = true, active = false,
      Image { color = "#070a24", alpha = 0, raycastTarget = false },
      anim.animator {
        anim.state "BlackOnEffect" { anim.keys(".", "alpha", { { 0, 0 }, { 1, 0.6 } }) },
        anim.state "BlackOffEffect" { anim.keys(".", "alpha", { { 0, 0.6 }, { 1, 0 } }) },
      },
    },
  }
end

local function progress()
  local all = {
    effect("GameStartEffect", 1.65, {
      { start_band(1.05) }, { cue("Ready", 0) }, { rush("Ready", "READY?", 124, "white", 0, 1.05) },
      { cue("Go", 1.08) }, { slam("Go", "GO!", 250, "gold", 1, 1.65) }, { blast("Blast", 1.12, palette.gold) },
    }),
    triumph("GameWinEffect", "YOU WIN!", 96, "mint", "Win"),
    triumph("GameClearEffect", "CLEAR!", 124, "mint", "Clear", wipe()),
    defeat("GameLoseEffect", "YOU LOSE", 108, "coral", "Lose"),
    defeat("GameOverEffect", "GAME OVER", 100, "violet", "GameOver"),
    setback("GameFailedEffect", "OH NO!", 136, "#d62d55e6", "Damage"),
    setback("StailmateEffect", "NO MOVES", 112, "#6a25c4e6", "Denied"),
    limit_reached(),
    effect("ContinueEffect", 1.7, {
      { shade(1.7) }, { rays("#8ffff08c", 0, 1.7) }, { ribbon("gold", 0, 1.7) },
      { letters("Words", "ONE MORE!", 84, "mint", 0, 1.7, true) },
    }),
  }
  local effects = {}
  for _, each in ipairs(all) do effects[each.name] = each.name end
  return Object "Progress" { GameProgressEffectManager { _effects = effects }, all }
end

local function resume()
  local beat, parts = 0.7, { { shade(2.1) } }
  for i, ink in ipairs { "mint", "gold", "coral" } do
    local at, ring = (i - 1) * beat, "Ring" .. i
    table.insert(parts, { slam("Count" .. i, tostring(4 - i), 300, ink, at, at + beat) })
    table.insert(parts, { fire(ring, at + 0.12, bursts.ring { color = inks[ink][2], size = { 620, 620 }, sortingOrder = Light }) })
    table.insert(parts, { false, { anim.call(at + 0.08, ".", "PlaySE", "CountdownSound") } })
  end
  table.insert(parts, { sound.cue "Countdown", {} })
  return effect("Resume", 3 * beat, parts) { ResumeAnimatorEffectController { _animatorEffectController = "." } }
end

-- Praise for a combo by its score, from the least that earns each.
local ratings = {
  { name = "Nice", text = "NICE!", score = 400, size = 76, ink = "sky" },
  { name = "Great", text = "GREAT!", score = 1500, size = 88, ink = "mint", stars = 8 },
  { name = "Super", text = "SUPER!!", score = 5000, size = 100, ink = "gold", stars = 14, cheer = true },
  { name = "Amazing", text = "AMAZING!!", score = 15000, size = 104, ink = "coral", stars = 24, cheer = true },
}

local function rating(o)
  local parts = { { words("Words", o.text, o.size, o.ink, order.hud + 9), {
    anim.keys("Words", "scale", { { 0, 0 }, { 0.3, 1, "Back" }, { 0.85, 1.04 }, { 1.05, { 1.3, 0 }, "In" } }),
    anim.keys("Words", "rotation.z", { { 0, -16 }, { 0.5, 5, "Elastic" } }),
    anim.keys("Words", "position.y", { { 0, -30 }, { 1.05, 14, "Out" } }),
  } } }
  if o.stars then
    table.insert(parts, { fire("Stars", 0.05, bursts.stars {
      burst = o.stars, colors = inks[o.ink], shape = "Box", shapeSize = { 260, 30 }, sortingOrder = order.hud + 8,
    }) })
  end
  if o.cheer then table.insert(parts, { cue("Praise", 0.05) }) end
  return effect(o.name, 1.1, parts, true)
end

local function praise()
  local list, group = {}, Object "Ratings" { position = { 0, 290 } }
  for i, each in ipairs(ratings) do
    group { rating(each) }
    list[i] = { _evaluteAnimation = each.name, Score = each.score }
  end
  return group { ComboResultEvaluteEventListener { _userType = "I", _evaluteList = list } }
end

-- All of them, in the world of the UI camera.
function announce.all()
  return view.on_layer(order.layer.ui, Object "Announcements" {
    position = { 0, 40 },
    SceneObjectContainer { SceneObjectList = { "Progress", "Resume" } },
    black_fade(), progress(), resume(), praise(),
  })
end

return announce
